// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TRANSLATION_H
#define IPEDIT_TRANSLATION_H

#include <IPEdit/ipedit_export.h>

#include <QLocale>

namespace IPEdit {

// Installs the library's translation for the locale (by default the system's) on the
// application, replacing one installed before: accessible names and descriptions and the
// context-menu entries. Call it before creating editors; editors that exist take the new
// texts when the application sends its LanguageChange. Returns false, installing nothing,
// when there is no translation for the locale (English needs none) or no application object
// exists yet. The library ships Korean;
// the .qm files are built into it and also installed to share/IPEdit1/translations.
IPEDIT_EXPORT bool installTranslator(const QLocale& locale = QLocale());

} // namespace IPEdit

#endif
