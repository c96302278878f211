// SPDX-License-Identifier: MIT
#include <IPEdit/Translation.h>

#include <QCoreApplication>
#include <QTest>

// The translation before and after the application object exists, and the one that loads
// itself with the application.
class tst_Translation : public QObject
{
    Q_OBJECT

private slots:
    void needsTheApplication();
    void theApplicationGetsTheCatalogueOfItsLocale();
};

void tst_Translation::needsTheApplication()
{
    // Qt would only warn and install nothing: say so.
    QVERIFY(!IPEdit::installTranslator(QLocale(QLocale::Korean, QLocale::SouthKorea)));
    int argc = 1;
    char name[] = "tst_translation";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QVERIFY(IPEdit::installTranslator(QLocale(QLocale::Korean, QLocale::SouthKorea)));
    QCOMPARE(QCoreApplication::translate("qIPEdit", "IP address"), QStringLiteral("IP 주소"));
}

void tst_Translation::theApplicationGetsTheCatalogueOfItsLocale()
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    int argc = 1;
    char name[] = "tst_translation";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(QCoreApplication::translate("qIPEdit", "IP address"), QStringLiteral("IP 주소"));
    // A language chosen at run time replaces it; English needs no catalogue.
    QVERIFY(!IPEdit::installTranslator(QLocale(QLocale::English, QLocale::UnitedStates)));
    QCOMPARE(QCoreApplication::translate("qIPEdit", "IP address"), QStringLiteral("IP address"));
}

QTEST_APPLESS_MAIN(tst_Translation)
#include "tst_translation.moc"
