// SPDX-License-Identifier: MIT
#include "Catalogue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTranslator>

// A binary loaded while the application runs installs from its static initialisers, in an
// order that need not have registered its resources yet. (Q_INIT_RESOURCE cannot be used in
// a namespace.)
static void registerCatalogueResource()
{
#ifdef IPEDIT_HAS_CATALOGUE
    Q_INIT_RESOURCE(ipedit_catalogue);
#endif
}

namespace IPEdit::Catalogue {

namespace {

const QString& translatorName()
{
    static const QString name = QStringLiteral("IPEdit catalogue");
    return name;
}

QList<QTranslator*> installedCatalogues()
{
    return QCoreApplication::instance()->findChildren<QTranslator*>(translatorName(),
                                                                    Qt::FindDirectChildrenOnly);
}

// A translator the application installed for these texts, which the catalogue must not hide.
bool applicationTranslates()
{
    const QString source = QStringLiteral("IP address");
    return QCoreApplication::translate("AddressEditRules", "IP address") != source;
}

// Once per application: every editor asks, and a locale with no catalogue (English) would
// otherwise look for one again with each.
void installInApplicationThread()
{
    static QPointer<QCoreApplication> triedFor;
    if (triedFor == QCoreApplication::instance())
        return;
    triedFor = QCoreApplication::instance();
    if (!installedCatalogues().isEmpty() || applicationTranslates())
        return;
    install(QLocale());
}

} // namespace

bool install(const QLocale& locale)
{
    registerCatalogueResource();
    // Without the application there is nothing to install on.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    for (QTranslator* installed : installedCatalogues()) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* translator = new QTranslator(application);
    if (!translator->load(locale, QStringLiteral("ipedit"), QStringLiteral("_"),
                          QStringLiteral(":/IPEdit/i18n"))) {
        delete translator;
        return false;
    }
    translator->setObjectName(translatorName());
    QCoreApplication::installTranslator(translator);
    return true;
}

void installOnStart()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // A binary loaded by another thread (QML loads plugins on its own) installs from the
    // application's thread, once its event loop runs.
    if (application->thread() == QThread::currentThread())
        installInApplicationThread();
    else
        QTimer::singleShot(0, application, &installInApplicationThread);
}

} // namespace IPEdit::Catalogue

// Compiled into each binary that carries the catalogue (the widget library, the QML plugin), so
// an application does nothing to have the library's texts in its locale.
namespace {
void installIPEditCatalogueOnStart()
{
    IPEdit::Catalogue::installOnStart();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installIPEditCatalogueOnStart)
