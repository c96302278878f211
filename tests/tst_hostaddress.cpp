// SPDX-License-Identifier: MIT
#include <IPEdit/HostAddress.h>

#include <QTest>

// The bridge to Qt Network's address type.
class tst_HostAddress : public QObject
{
    Q_OBJECT

private slots:
    void hostAddress_data();
    void hostAddress();
    void setHostAddress_data();
    void setHostAddress();
};

void tst_HostAddress::hostAddress_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("address"); // empty: a null QHostAddress

    QTest::newRow("an address") << QStringList{"192", "168", "0", "1"} << "192.168.0.1";
    QTest::newRow("four zeros") << QStringList{"0", "0", "0", "0"} << "0.0.0.0";
    // An octet keeps its low eight bits: 300 - 256 = 44.
    QTest::newRow("300 as the 44 it becomes") << QStringList{"10", "300", "0", "1"} << "10.44.0.1";
    QTest::newRow("a blank field") << QStringList{"10", "", "0", "1"} << "";
    QTest::newRow("a negative octet") << QStringList{"10", "-5", "0", "1"} << "";
}

// Fills the four fields one by one and reads them back as one address; a blank or negative field
// must make the entire result null, not just its octet.
void tst_HostAddress::hostAddress()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, address);

    qIPEdit editor;
    for (int i = 0; i < 4; ++i)
        editor.byteEdit(i)->setText(fields[i]);
    const QHostAddress host = IPEdit::hostAddress(editor);
    if (address.isEmpty())
        QVERIFY(host.isNull());
    else
        QCOMPARE(host, QHostAddress(address));
}

void tst_HostAddress::setHostAddress_data()
{
    QTest::addColumn<QHostAddress>("host");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("text");

    QTest::newRow("IPv4") << QHostAddress("10.1.2.3") << true << "10.1.2.3";
    QTest::newRow("IPv4 zero shows four zeros") << QHostAddress("0.0.0.0") << true << "0.0.0.0";
    // The mapped form carries an IPv4 address in its last 32 bits, and that address is what gets
    // written.
    QTest::newRow("IPv4-mapped IPv6") << QHostAddress("::ffff:172.16.0.9") << true << "172.16.0.9";
    QTest::newRow("pure IPv6 changes nothing")
        << QHostAddress("2001:db8::1") << false << "192.168.0.1";
    QTest::newRow("a null address changes nothing") << QHostAddress() << false << "192.168.0.1";
    QTest::newRow("Any of both protocols changes nothing")
        << QHostAddress(QHostAddress::Any) << false << "192.168.0.1";
}

void tst_HostAddress::setHostAddress()
{
    QFETCH(QHostAddress, host);
    QFETCH(bool, written);
    QFETCH(QString, text);

    qIPEdit editor;
    editor.setText(QStringLiteral("192.168.0.1"));
    QCOMPARE(IPEdit::setHostAddress(editor, host), written);
    QCOMPARE(editor.text(), text);
}

QTEST_MAIN(tst_HostAddress)
#include "tst_hostaddress.moc"
