// SPDX-License-Identifier: MIT
#include "IPEdit/NetworkEditRules.h"

#include <QTest>

using namespace IPEdit;

// Tests the rules that decide what may go into the prefix and address fields of a network editor,
// without an editor on screen. A test builds a rules object, sets its protocol or locked network,
// then asks it about a text, a paste or an address. Answers about the prefix field come back as
// replacements, which the test applies to a string itself. A lock holds only for a network of the
// protocol in force, so the protocol has to be set first. The metatype declared here lets a
// protocol be a column of the test tables.
Q_DECLARE_METATYPE(QAbstractSocket::NetworkLayerProtocol)

class tst_NetworkEditRules : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void pastePrefix_data();
    void pastePrefix();
    void splitPaste_data();
    void splitPaste();
    void prefixLength_data();
    void prefixLength();
    void lockedNetworkIPv4_data();
    void lockedNetworkIPv4();
    void lockedNetworkKeepsItsBits_data();
    void lockedNetworkKeepsItsBits();
    void lockedOrReadOnlyRefusesPrefixEdits();
    void protocolChangeUnlocksAnotherProtocol();
    void addressWarning_data();
    void addressWarning();
};

// Only the protocol is set: the rules come back without a lock and editable, so a test adds just
// the restriction it is about.
static NetworkEditRules rulesFor(QAbstractSocket::NetworkLayerProtocol protocol)
{
    NetworkEditRules rules;
    rules.setProtocol(protocol);
    return rules;
}

// Characters typed one at a time into an empty prefix field, each applied as the front end
// applies it.
void tst_NetworkEditRules::typing_data()
{
    QTest::addColumn<QAbstractSocket::NetworkLayerProtocol>("protocol");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusals");

    const auto v4 = QAbstractSocket::IPv4Protocol;
    const auto v6 = QAbstractSocket::IPv6Protocol;
    QTest::newRow("a prefix length") << v4 << "24"
                                     << "24" << 0;
    QTest::newRow("32 is the longest IPv4 prefix") << v4 << "32"
                                                   << "32" << 0;
    QTest::newRow("33 is refused its 3") << v4 << "33"
                                         << "3" << 1;
    QTest::newRow("0 alone") << v4 << "0"
                             << "0" << 0;
    QTest::newRow("no leading zero") << v4 << "024"
                                     << "0" << 2;
    QTest::newRow("letters and signs are refused") << v4 << "a2-4 "
                                                   << "24" << 3;
    // 255 is past 32 but may begin a netmask, so it is let through. The last 0 completes four
    // octets with 24 leading ones, and the entire text turns into 24.
    QTest::newRow("a netmask becomes its prefix once whole") << v4 << "255.255.255.0"
                                                             << "24" << 0;
    // The last octet passes through 1 and 12, which are no mask octets but lead to 128. Only 128
    // completes the mask: 24 + 1 = 25 ones.
    QTest::newRow("a netmask of three digits in the last octet") << v4 << "255.255.255.128"
                                                                 << "25" << 0;
    QTest::newRow("the all-ones netmask") << v4 << "255.255.255.255"
                                          << "32" << 0;
    QTest::newRow("the all-zeros netmask") << v4 << "0.0.0.0"
                                           << "0" << 0;
    QTest::newRow("a netmask on its way stays as typed") << v4 << "255.255.2"
                                                         << "255.255.2" << 0;
    // The mask 255.0.255.0 has a hole: its second 255 is refused digit by digit, and the dot
    // after nothing; its last 0 still fits.
    QTest::newRow("a non-contiguous netmask is refused") << v4 << "255.0.255.0"
                                                         << "255.0.0" << 4;
    // 253 is 11111101 in binary, with a zero before its last one. 25 stays because 252, 254 and
    // 255 begin with it.
    QTest::newRow("an octet that is no mask octet is refused") << v4 << "255.255.253"
                                                               << "255.255.25" << 1;
    // By the time the extra dot arrives the text is already 24, and a dot cannot follow that.
    QTest::newRow("a fifth netmask piece is refused") << v4 << "255.255.255.0."
                                                      << "24" << 1;
    QTest::newRow("a dot after a prefix length that starts no netmask") << v4 << "24."
                                                                        << "24" << 1;
    QTest::newRow("a doubled dot") << v4 << "255..0"
                                   << "255.0" << 1;
    QTest::newRow("IPv6 takes up to 128") << v6 << "128"
                                          << "128" << 0;
    QTest::newRow("IPv6 refuses 129's 9") << v6 << "129"
                                          << "12" << 1;
    // The dot is refused first; the 0 would then make 640, past 128, and is refused as well.
    QTest::newRow("IPv6 takes no netmask") << v6 << "64.0"
                                           << "64" << 2;
    QTest::newRow("IPv6 refuses a fourth digit") << v6 << "1281"
                                                 << "128" << 1;
}

// The rules object is const and learns nothing between characters; text, caret and selection live
// in field, which the loop must bring up to date before the next call.
void tst_NetworkEditRules::typing()
{
    QFETCH(QAbstractSocket::NetworkLayerProtocol, protocol);
    QFETCH(QString, typed);
    const NetworkEditRules rules = rulesFor(protocol);
    NetworkEditRules::Field field;
    int refusals = 0;
    for (const QChar character : typed) {
        const NetworkEditRules::Typing typing = rules.typeText(field, QString(character));
        refusals += typing.refused ? 1 : 0;
        field.text = Address6EditRules::applied(field.text, typing.replacement);
        // The caret goes behind the inserted text. When a netmask shrinks to 24 that is position
        // 2; the old position, 12, would lie past the end of the text.
        field.selectionStart = typing.replacement.start + int(typing.replacement.text.size());
        field.selectionLength = 0;
    }
    QTEST(field.text, "text");
    QTEST(refusals, "refusals");
}

void tst_NetworkEditRules::pastePrefix_data()
{
    QTest::addColumn<QAbstractSocket::NetworkLayerProtocol>("protocol");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after"); // empty: refused

    const auto v4 = QAbstractSocket::IPv4Protocol;
    const auto v6 = QAbstractSocket::IPv6Protocol;
    const QString refused;
    // The caret stands behind the 8, yet the paste does not join it to make 824: it takes the
    // place of the old text.
    QTest::newRow("a prefix replaces the text") << v4 << "8"
                                                << "24"
                                                << "24";
    QTest::newRow("a netmask becomes its prefix") << v4 << ""
                                                  << "255.255.255.0"
                                                  << "24";
    QTest::newRow("spaces and a slash go") << v4 << ""
                                           << " /25 "
                                           << "25";
    QTest::newRow("a non-contiguous netmask is refused") << v4 << "8"
                                                         << "255.0.255.0" << refused;
    QTest::newRow("too long a prefix is refused") << v4 << ""
                                                  << "33" << refused;
    QTest::newRow("letters are refused") << v4 << ""
                                         << "abc" << refused;
    // Unfinished but still able to become a netmask, so it is accepted and left as it is, with no
    // prefix worked out yet.
    QTest::newRow("the start of a netmask goes in") << v4 << ""
                                                    << "255.255."
                                                    << "255.255.";
    QTest::newRow("nothing to paste") << v4 << "8"
                                      << "  " << refused;
    QTest::newRow("IPv6 takes 64") << v6 << ""
                                   << "64"
                                   << "64";
    QTest::newRow("IPv6 takes no netmask") << v6 << ""
                                           << "255.255.255.0" << refused;
}

void tst_NetworkEditRules::pastePrefix()
{
    QFETCH(QAbstractSocket::NetworkLayerProtocol, protocol);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    const NetworkEditRules rules = rulesFor(protocol);
    const NetworkEditRules::Field field{before, int(before.size()), 0};
    const std::optional<NetworkEditRules::Replacement> replacement = rules.paste(field, pasted);
    if (after.isEmpty()) {
        QVERIFY(!replacement);
        return;
    }
    // QVERIFY leaves the function on failure, so the next line never reads an empty optional.
    QVERIFY(replacement);
    QCOMPARE(Address6EditRules::applied(before, *replacement), after);
}

void tst_NetworkEditRules::splitPaste_data()
{
    QTest::addColumn<QAbstractSocket::NetworkLayerProtocol>("protocol");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("address"); // empty: refused
    QTest::addColumn<QString>("prefix");

    const auto v4 = QAbstractSocket::IPv4Protocol;
    const auto v6 = QAbstractSocket::IPv6Protocol;
    const QString refused;
    QTest::newRow("CIDR") << v4 << "10.11.12.13/25"
                          << "10.11.12.13"
                          << "25";
    // The 128 adds one bit to the 24 of the three full octets, so both spellings of this network
    // give 25.
    QTest::newRow("address and netmask") << v4 << "10.11.12.13/255.255.255.128"
                                         << "10.11.12.13"
                                         << "25";
    QTest::newRow("spaces around the parts") << v4 << " 10.0.0.1 / 8\n"
                                             << "10.0.0.1"
                                             << "8";
    QTest::newRow("a non-contiguous netmask") << v4 << "10.0.0.1/255.0.255.0" << refused << "";
    QTest::newRow("a prefix past 32") << v4 << "10.0.0.1/33" << refused << "";
    QTest::newRow("an address that is not whole") << v4 << "10.0.0/24" << refused << "";
    QTest::newRow("IPv6 into IPv4") << v4 << "2001:db8::1/64" << refused << "";
    // The address comes back in its canonical spelling: lower case, with the zero group folded
    // into the double colon.
    QTest::newRow("IPv6") << v6 << "2001:DB8:0::1/64"
                          << "2001:db8::1"
                          << "64";
    QTest::newRow("IPv6 in brackets") << v6 << "[2001:db8::1]/48"
                                      << "2001:db8::1"
                                      << "48";
    QTest::newRow("IPv4 into IPv6") << v6 << "10.0.0.1/8" << refused << "";
    QTest::newRow("IPv6 with a netmask") << v6 << "::1/255.0.0.0" << refused << "";
}

void tst_NetworkEditRules::splitPaste()
{
    QFETCH(QAbstractSocket::NetworkLayerProtocol, protocol);
    QFETCH(QString, pasted);
    QFETCH(QString, address);
    const NetworkEditRules rules = rulesFor(protocol);
    QVERIFY(NetworkEditRules::holdsPrefix(pasted));
    const std::optional<NetworkEditRules::SplitPaste> split = rules.splitPaste(pasted);
    if (address.isEmpty()) {
        QVERIFY(!split);
        return;
    }
    QVERIFY(split);
    QCOMPARE(split->address, address);
    QTEST(split->prefix, "prefix");
}

void tst_NetworkEditRules::prefixLength_data()
{
    QTest::addColumn<QAbstractSocket::NetworkLayerProtocol>("protocol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("prefix"); // -1: none
    QTest::addColumn<QString>("written");

    const auto v4 = QAbstractSocket::IPv4Protocol;
    const auto v6 = QAbstractSocket::IPv6Protocol;
    QTest::newRow("digits") << v4 << "24" << 24 << "24";
    QTest::newRow("empty") << v4 << "" << -1 << "";
    QTest::newRow("a whole netmask is written as its prefix") << v4 << "255.255.0.0" << 16 << "16";
    QTest::newRow("an unfinished netmask stays") << v4 << "255.255" << -1 << "255.255";
    // 255 is past 32, so it can only be the first octet of a mask; until the other three follow
    // there is no length.
    QTest::newRow("the start of a netmask is no prefix") << v4 << "255" << -1 << "255";
    QTest::newRow("a non-contiguous netmask stays as written")
        << v4 << "255.0.255.0" << -1 << "255.0.255.0";
    QTest::newRow("IPv6 128") << v6 << "128" << 128 << "128";
    QTest::newRow("IPv6 keeps a netmask text as written")
        << v6 << "255.255.0.0" << -1 << "255.255.0.0";
}

void tst_NetworkEditRules::prefixLength()
{
    QFETCH(QAbstractSocket::NetworkLayerProtocol, protocol);
    QFETCH(QString, text);
    const NetworkEditRules rules = rulesFor(protocol);
    // -1 stands for no prefix because 0 is a valid length.
    QTEST(rules.prefixLength(text).value_or(-1), "prefix");
    QTEST(rules.writtenText(text), "written");
}

void tst_NetworkEditRules::lockedNetworkIPv4_data()
{
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<QString>("lockedOctets");

    QTest::newRow("/24: three octets fixed, the last free") << "192.168.1.0/24"
                                                            << "192-192 168-168 1-1 0-255"
                                                            << "yyyn";
    // 20 bits are two octets and 4 bits of the third. 48 is 00110000, so its top half is fixed and
    // the low four bits run from 48 to 48 + 15 = 63. The octet still has free bits and does not
    // count as locked.
    QTest::newRow("/20: the third octet keeps its top four bits") << "172.16.48.0/20"
                                                                  << "172-172 16-16 48-63 0-255"
                                                                  << "yynn";
    QTest::newRow("a host address locks its network") << "10.1.2.3/8"
                                                      << "10-10 0-255 0-255 0-255"
                                                      << "ynnn";
    QTest::newRow("/0 locks nothing of the address") << "10.1.2.3/0"
                                                     << "0-255 0-255 0-255 0-255"
                                                     << "nnnn";
    QTest::newRow("/32 locks every octet") << "10.1.2.3/32"
                                           << "10-10 1-1 2-2 3-3"
                                           << "yyyy";
    // 200 is 11001000; its top two bits give 192, and the six free bits reach 192 + 63 = 255.
    QTest::newRow("/26 leaves the low six bits") << "10.0.0.200/26"
                                                 << "10-10 0-0 0-0 192-255"
                                                 << "yyyn";
}

void tst_NetworkEditRules::lockedNetworkIPv4()
{
    QFETCH(QString, network);
    // The rules are used as constructed. A lock takes hold only if the network has the protocol of
    // the rules, so this test also relies on IPv4 being the default.
    NetworkEditRules rules;
    rules.setLockedNetwork(Subnet::fromString(network));
    QVERIFY(rules.isNetworkLocked());
    QStringList ranges;
    QString locked;
    for (int octet = 0; octet < 4; ++octet) {
        // minimum and maximum are what the fixed bits allow, while isOctetLocked is true only when
        // no bit is free. Checking both shows that a narrowed octet, such as 48-63, does not count
        // as locked.
        const NetworkEditRules::OctetRange range = rules.lockedOctetRanges()[size_t(octet)];
        ranges << QStringLiteral("%1-%2").arg(range.minimum).arg(range.maximum);
        locked += rules.isOctetLocked(octet) ? u'y' : u'n';
    }
    QTEST(ranges.join(u' '), "ranges");
    QTEST(locked, "lockedOctets");
}

void tst_NetworkEditRules::lockedNetworkKeepsItsBits_data()
{
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("kept");

    QTest::newRow("IPv4 /24") << "192.168.1.0/24"
                              << "10.0.0.7"
                              << "192.168.1.7";
    // The third octet mixes both sides: the top four bits of 48 and the low four of 255, 48 + 15 =
    // 63. The 9 is free and passes through.
    QTest::newRow("IPv4 /20 across an octet") << "172.16.48.0/20"
                                              << "1.2.255.9"
                                              << "172.16.63.9";
    QTest::newRow("IPv6 /64") << "2001:db8:1:2::/64"
                              << "fe80::1234"
                              << "2001:db8:1:2::1234";
    // 52 bits are three groups and 4 bits of the fourth: the 1 of 1000 stays and the other twelve
    // bits come from the address, giving 1fff.
    QTest::newRow("IPv6 /52 across a group") << "2001:db8:abcd:1000::/52"
                                             << "::ffff:ffff:ffff:ffff:ffff"
                                             << "2001:db8:abcd:1fff:ffff:ffff:ffff:ffff";
    QTest::newRow("an address of the other protocol stays") << "192.168.1.0/24"
                                                            << "::1"
                                                            << "::1";
}

void tst_NetworkEditRules::lockedNetworkKeepsItsBits()
{
    QFETCH(QString, network);
    QFETCH(QString, address);
    const Subnet subnet = Subnet::fromString(network);
    NetworkEditRules rules = rulesFor(subnet.protocol());
    // The lock must come after the protocol: a network of another protocol than that of the rules
    // does not lock, and an IPv6 address would then keep its own bits.
    rules.setLockedNetwork(subnet);
    QTEST(rules.withLockedNetwork(QHostAddress(address)).toString(), "kept");
}

void tst_NetworkEditRules::lockedOrReadOnlyRefusesPrefixEdits()
{
    NetworkEditRules rules;
    rules.setLockedNetwork(Subnet::fromString(QStringLiteral("10.0.0.0/8")));
    const NetworkEditRules::Field field{QStringLiteral("8"), 1, 0};
    QVERIFY(rules.typeText(field, QStringLiteral("1")).refused);
    QVERIFY(!rules.paste(field, QStringLiteral("16")));
    QVERIFY(rules.refusesKey(NetworkEditRules::KeyRole::Edit));
    // Only a subnet inside the locked network, with its prefix, may be pasted in the address.
    QVERIFY(rules.splitPaste(QStringLiteral("10.9.8.7/8")));
    QVERIFY(!rules.splitPaste(QStringLiteral("11.9.8.7/8")));
    QVERIFY(!rules.splitPaste(QStringLiteral("10.9.8.7/16")));

    NetworkEditRules readOnly;
    readOnly.setReadOnly(true);
    QVERIFY(readOnly.typeText(field, QStringLiteral("1")).refused);
    QVERIFY(!readOnly.paste(field, QStringLiteral("16")));
    // Read-only blocks changes, not every key: those of role Other still pass.
    QVERIFY(!readOnly.refusesKey(NetworkEditRules::KeyRole::Other));
}

void tst_NetworkEditRules::protocolChangeUnlocksAnotherProtocol()
{
    NetworkEditRules rules;
    rules.setLockedNetwork(Subnet::fromString(QStringLiteral("10.0.0.0/8")));
    QVERIFY(rules.isNetworkLocked());
    rules.setProtocol(QAbstractSocket::IPv6Protocol);
    QVERIFY(!rules.isNetworkLocked());
    QCOMPARE(rules.maximumPrefixLength(), 128);
    // A network of the other protocol does not lock.
    rules.setLockedNetwork(Subnet::fromString(QStringLiteral("10.0.0.0/8")));
    QVERIFY(!rules.isNetworkLocked());
    // The locked network is kept as its network address.
    rules.setLockedNetwork(Subnet::fromString(QStringLiteral("2001:db8::5/64")));
    // The 5 lies in the 64 free bits and is cleared, so a host address may be given as a lock.
    QCOMPARE(rules.lockedNetwork().toString(), QStringLiteral("2001:db8::/64"));
}

void tst_NetworkEditRules::addressWarning_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("warning");

    const QString none;
    QTest::newRow("a host") << "192.168.1.10/24" << none;
    // With 24 fixed bits the last octet is the host part: all zeros is the network address, all
    // ones, 255, the broadcast address.
    QTest::newRow("the network address") << "192.168.1.0/24"
                                         << "This is the network address, not a host";
    QTest::newRow("the broadcast address") << "192.168.1.255/24"
                                           << "This is the broadcast address, not a host";
    QTest::newRow("/31: both are hosts") << "10.0.0.0/31" << none;
    QTest::newRow("/32: the one host") << "10.0.0.0/32" << none;
    QTest::newRow("IPv6: the prefix's first address is a host") << "2001:db8::/64" << none;
    QTest::newRow("no subnet") << "" << none;
}

void tst_NetworkEditRules::addressWarning()
{
    QFETCH(QString, subnet);
    // The full sentence is compared, so a change of wording in the rules has to be made in the
    // table too.
    QTEST(NetworkEditRules::addressWarning(Subnet::fromString(subnet)), "warning");
}

QTEST_MAIN(tst_NetworkEditRules)
#include "tst_networkeditrules.moc"
