// SPDX-License-Identifier: MIT
#include <IPEdit/AddressEditRules.h>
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
    // The texts screen readers read are the rules', for both front ends.
    QCOMPARE(IPEdit::AddressEditRules::accessibleName(), QStringLiteral("IP 주소"));
    QCOMPARE(IPEdit::AddressEditRules::fieldAccessibleName(1), QStringLiteral("옥텟 2/4"));
    QCOMPARE(QCoreApplication::translate("qIPEdit", "Copy Address"), QStringLiteral("주소 복사"));
}

void tst_Translation::theApplicationGetsTheCatalogueOfItsLocale()
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    int argc = 1;
    char name[] = "tst_translation";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(QCoreApplication::translate("AddressEditRules", "IP address"),
             QStringLiteral("IP 주소"));
    // A language chosen at run time replaces it; English needs no catalogue.
    QVERIFY(!IPEdit::installTranslator(QLocale(QLocale::English, QLocale::UnitedStates)));
    QCOMPARE(QCoreApplication::translate("AddressEditRules", "IP address"),
             QStringLiteral("IP address"));
}

QTEST_APPLESS_MAIN(tst_Translation)
#include "tst_translation.moc"
