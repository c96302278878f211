// SPDX-License-Identifier: MIT
#include "Translation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace IPEdit {

bool installTranslator(const QLocale& locale)
{
    // Without the application there is nothing to install on.
    if (!QCoreApplication::instance())
        return false;
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("ipedit"), QStringLiteral("_"),
                          QStringLiteral(":/IPEdit/i18n"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace IPEdit
