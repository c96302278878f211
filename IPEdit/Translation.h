// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TRANSLATION_H
#define IPEDIT_TRANSLATION_H

#include <IPEdit/ipedit_export.h>

#include <QLocale>

namespace IPEdit {

// The library's translation for the application's locale installs itself when the library is
// loaded and an application object exists (or once it is created), unless the application
// translates the library's texts itself. This installs the translation for another locale in
// its place, for a change of language at run time: accessible names and descriptions and the
// context-menu entries; editors that exist take the new texts when the application sends its
// LanguageChange. Returns false, installing nothing, when there is no translation for the
// locale (English needs none) or no application object exists yet. The library ships Korean;
// the .qm files are built into it and also installed to share/IPEdit1/translations.
IPEDIT_EXPORT bool installTranslator(const QLocale& locale = QLocale());

} // namespace IPEdit

#endif
