// SPDX-License-Identifier: MIT
#ifndef IPEDIT_CATALOGUE_H
#define IPEDIT_CATALOGUE_H

// Internal, not installed: the library's translation catalogue on the application. The widget
// library and the QML plugin each carry a copy of this code and of the catalogue; they share
// the one translator they install, found on the application by its object name.

#include <QLocale>

namespace IPEdit::Catalogue {

// Installs the catalogue for the locale in place of the one installed before, by whichever
// copy; false, installing nothing, without an application or a translation for the locale.
bool install(const QLocale& locale);

// Installs the catalogue for the application's locale unless one is installed already or the
// application translates the library's texts itself. Runs as the library or the plugin is
// loaded, or as the application is created if that comes later.
void installOnStart();

} // namespace IPEdit::Catalogue

#endif
