// SPDX-License-Identifier: MIT
#include <IPEdit/AddressEditRules.h>
#include <IPEdit/Translation.h>

#include <QCoreApplication>
#include <QTest>

// The translation before and after the application object exists.
class tst_Translation : public QObject
{
    Q_OBJECT

private slots:
    void needsTheApplication();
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

QTEST_APPLESS_MAIN(tst_Translation)
#include "tst_translation.moc"
