// SPDX-License-Identifier: MIT
#include <IPEdit/Subnet.h>

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTest>

using namespace IPEdit;

// Checks Subnet by rows of text and by random comparison with Qt. In the table-driven tests a data
// function fills named columns, and its partner parses the row's text with Subnet::fromString and
// compares what the object derives from it. Refused input is seen through the null subnet, whose
// text is empty. The last two tests build subnets from random addresses and prefixes and hold
// their network, prefix and membership against QHostAddress. No state is shared between the tests,
// so they can run singly or in another order.
class tst_Subnet : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data by name: ipv4_data() runs first and ipv4() is then called
    // once for each row. The _data slots are not run as tests themselves, so renaming one of a
    // pair without the other cuts the rows off.
    void ipv4_data();
    void ipv4();
    void ipv6_data();
    void ipv6();
    void hostCount_data();
    void hostCount();
    void fromString_data();
    void fromString();
    void netmask_data();
    void netmask();
    void contains_data();
    void contains();
    void invalid();
    void agreesWithQtParseSubnetIPv4();
    void agreesWithQtParseSubnetIPv6();
};

// The text column is both the input and the expected toString(), so its rows must already be in
// canonical form. An empty expected address stands for a null QHostAddress, as textOf() turns one
// into the other.
void tst_Subnet::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("firstHost");
    QTest::addColumn<QString>("lastHost");
    QTest::addColumn<bool>("isNetwork");
    QTest::addColumn<bool>("isBroadcast");

    // A null QString compares equal to an empty one, so this matches what textOf() gives for a
    // null address.
    const QString none;
    QTest::newRow("a /24 host") << "192.168.1.10/24"
                                << "192.168.1.0"
                                << "192.168.1.255"
                                << "255.255.255.0"
                                << "192.168.1.1"
                                << "192.168.1.254" << false << false;
    // The prefix ends inside the last octet: 13 & 128 is 0, so the network ends in .0, and the 7
    // host bits set give .127 as the broadcast. The hosts lie strictly between, .1 to .126.
    QTest::newRow("a /25, as a settings page pastes it") << "10.11.12.13/25"
                                                         << "10.11.12.0"
                                                         << "10.11.12.127"
                                                         << "255.255.255.128"
                                                         << "10.11.12.1"
                                                         << "10.11.12.126" << false << false;
    QTest::newRow("the network address itself is flagged") << "192.168.1.0/24"
                                                           << "192.168.1.0"
                                                           << "192.168.1.255"
                                                           << "255.255.255.0"
                                                           << "192.168.1.1"
                                                           << "192.168.1.254" << true << false;
    QTest::newRow("the broadcast address itself is flagged") << "192.168.1.255/24"
                                                             << "192.168.1.0"
                                                             << "192.168.1.255"
                                                             << "255.255.255.0"
                                                             << "192.168.1.1"
                                                             << "192.168.1.254" << false << true;
    // Two host bits: 5 & 252 is 4 for the network and 4 | 3 is 7 for the broadcast, which leaves 5
    // and 6.
    QTest::newRow("/30: two hosts between network and broadcast") << "10.0.0.5/30"
                                                                  << "10.0.0.4"
                                                                  << "10.0.0.7"
                                                                  << "255.255.255.252"
                                                                  << "10.0.0.5"
                                                                  << "10.0.0.6" << false << false;
    // RFC 3021: a point-to-point /31 has no network or broadcast, both addresses are hosts.
    QTest::newRow("/31: both addresses are hosts, none is flagged")
        << "10.0.0.0/31"
        << "10.0.0.0" << none << "255.255.255.254"
        << "10.0.0.0"
        << "10.0.0.1" << false << false;
    QTest::newRow("/31: its upper address is a host too") << "10.0.0.1/31"
                                                          << "10.0.0.0" << none << "255.255.255.254"
                                                          << "10.0.0.0"
                                                          << "10.0.0.1" << false << false;
    // A /32 is one host route: the address is its only host.
    QTest::newRow("/32: the one address is the host") << "10.0.0.1/32"
                                                      << "10.0.0.1" << none << "255.255.255.255"
                                                      << "10.0.0.1"
                                                      << "10.0.0.1" << false << false;
    QTest::newRow("/0: the whole space") << "10.1.2.3/0"
                                         << "0.0.0.0"
                                         << "255.255.255.255"
                                         << "0.0.0.0"
                                         << "0.0.0.1"
                                         << "255.255.255.254" << false << false;
    // The address is its own broadcast, so isBroadcast is true although the prefix is short. The
    // last host still stops one below, at 255.255.255.254.
    QTest::newRow("/8 over an address with every bit set") << "255.255.255.255/8"
                                                           << "255.0.0.0"
                                                           << "255.255.255.255"
                                                           << "255.0.0.0"
                                                           << "255.0.0.1"
                                                           << "255.255.255.254" << false << true;
    QTest::newRow("/1 in the upper half") << "200.0.0.0/1"
                                          << "128.0.0.0"
                                          << "255.255.255.255"
                                          << "128.0.0.0"
                                          << "128.0.0.1"
                                          << "255.255.255.254" << false << false;
}

// Makes "no address" comparable with the empty cells of the tables, so a row can expect a null
// broadcast without a column of its own for it.
static QString textOf(const QHostAddress& address)
{
    return address.isNull() ? QString() : address.toString();
}

void tst_Subnet::ipv4()
{
    QFETCH(QString, text);
    const Subnet subnet = Subnet::fromString(text);
    QVERIFY(subnet.isValid());
    QCOMPARE(subnet.protocol(), QAbstractSocket::IPv4Protocol);
    QCOMPARE(subnet.toString(), text);
    // QTEST fetches the named column of the current row and compares it as QCOMPARE does. The
    // types must match exactly, hence QString on both sides here and bool for the flags.
    QTEST(textOf(subnet.network()), "network");
    QTEST(textOf(subnet.broadcast()), "broadcast");
    QTEST(textOf(subnet.netmask()), "netmask");
    QTEST(textOf(subnet.firstHost()), "firstHost");
    QTEST(textOf(subnet.lastHost()), "lastHost");
    QTEST(subnet.isNetworkAddress(), "isNetwork");
    QTEST(subnet.isBroadcastAddress(), "isBroadcast");
}

// There are no columns for broadcast, netmask or the two flags, because ipv6() expects the same
// answer for them in every row. The canonical column is separate from the text since some input is
// spelled differently from the output.
void tst_Subnet::ipv6_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("firstHost");
    QTest::addColumn<QString>("lastHost");

    QTest::newRow("a /64 host") << "2001:db8::1/64"
                                << "2001:db8::1/64"
                                << "2001:db8::"
                                << "2001:db8::"
                                << "2001:db8::ffff:ffff:ffff:ffff";
    // IPv6 keeps no address of a prefix from its hosts: the range is the whole prefix.
    QTest::newRow("the network address is the first host") << "2001:db8::/48"
                                                           << "2001:db8::/48"
                                                           << "2001:db8::"
                                                           << "2001:db8::"
                                                           << "2001:db8:0:ffff:ffff:ffff:ffff:ffff";
    // 52 bits are three whole groups of 16 and 4 bits of the fourth. So 1234 keeps only its first
    // hex digit: 1000 starts the range and 1fff, followed by all ones, ends it.
    QTest::newRow("a prefix across the middle of a group")
        << "2001:db8:abcd:1234::5/52"
        << "2001:db8:abcd:1234::5/52"
        << "2001:db8:abcd:1000::"
        << "2001:db8:abcd:1000::"
        << "2001:db8:abcd:1fff:ffff:ffff:ffff:ffff";
    // 100 bits are six groups and 4 bits of the seventh, so the cut falls in the second half of
    // the address: 1234 becomes 1000 and the last group is cleared. This catches code that masks
    // only the upper 64 bits.
    QTest::newRow("a prefix in the low 64 bits") << "fe80::1234:5678/100"
                                                 << "fe80::1234:5678/100"
                                                 << "fe80::1000:0"
                                                 << "fe80::1000:0"
                                                 << "fe80::1fff:ffff";
    QTest::newRow("/127: two hosts, as on a point-to-point link") << "2001:db8::1/127"
                                                                  << "2001:db8::1/127"
                                                                  << "2001:db8::"
                                                                  << "2001:db8::"
                                                                  << "2001:db8::1";
    QTest::newRow("/128: one host") << "2001:db8::1/128"
                                    << "2001:db8::1/128"
                                    << "2001:db8::1"
                                    << "2001:db8::1"
                                    << "2001:db8::1";
    QTest::newRow("/0: every address") << "2001:db8::1/0"
                                       << "2001:db8::1/0"
                                       << "::"
                                       << "::"
                                       << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff";
    QTest::newRow("upper case and leading zeros come out canonical")
        << "2001:0DB8:0000::0001/64"
        << "2001:db8::1/64"
        << "2001:db8::"
        << "2001:db8::"
        << "2001:db8::ffff:ffff:ffff:ffff";
    QTest::newRow("an IPv4-mapped address stays IPv6") << "::ffff:192.0.2.1/120"
                                                       << "::ffff:192.0.2.1/120"
                                                       << "::ffff:192.0.2.0"
                                                       << "::ffff:192.0.2.0"
                                                       << "::ffff:192.0.2.255";
}

void tst_Subnet::ipv6()
{
    QFETCH(QString, text);
    const Subnet subnet = Subnet::fromString(text);
    QVERIFY(subnet.isValid());
    QCOMPARE(subnet.protocol(), QAbstractSocket::IPv6Protocol);
    QTEST(subnet.toString(), "canonical");
    QTEST(textOf(subnet.network()), "network");
    QTEST(textOf(subnet.firstHost()), "firstHost");
    QTEST(textOf(subnet.lastHost()), "lastHost");
    // IPv6 has no broadcast, and no netmask as a dotted text.
    QVERIFY(subnet.broadcast().isNull());
    QVERIFY(subnet.netmask().isNull());
    // This must hold even for "2001:db8::/48", where the address equals network(): the flag means
    // an address kept from the hosts, not mere equality.
    QVERIFY(!subnet.isNetworkAddress());
    QVERIFY(!subnet.isBroadcastAddress());
}

// The expected number is carry * 2^128 + high * 2^64 + low. The extra bit is needed because 2^128,
// the size of an IPv6 /0, is one more than two 64-bit halves can hold.
void tst_Subnet::hostCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("carry");
    QTest::addColumn<quint64>("high");
    QTest::addColumn<quint64>("low");
    QTest::addColumn<QString>("countText");

    // 8 host bits give 256 addresses, less network and broadcast: 254. The /31 and /32 rows below
    // must skip that subtraction, or they would give 0 and -1 instead of 2 and 1.
    QTest::newRow("IPv4 /24") << "10.0.0.1/24" << false << quint64(0) << quint64(254) << "254";
    QTest::newRow("IPv4 /30") << "10.0.0.1/30" << false << quint64(0) << quint64(2) << "2";
    QTest::newRow("IPv4 /31") << "10.0.0.1/31" << false << quint64(0) << quint64(2) << "2";
    QTest::newRow("IPv4 /32") << "10.0.0.1/32" << false << quint64(0) << quint64(1) << "1";
    // 2^32 - 2. The full 2^32 does not fit in 32 bits, so the sum has to be done in a wider type.
    QTest::newRow("IPv4 /0") << "10.0.0.1/0" << false << quint64(0) << quint64(4294967294u)
                             << "4294967294";
    QTest::newRow("IPv6 /128") << "::1/128" << false << quint64(0) << quint64(1) << "1";
    QTest::newRow("IPv6 /65: below 2^64")
        << "::1/65" << false << quint64(0) << (quint64(1) << 63) << "9223372036854775808";
    // 64 host bits set the lowest bit of the high half. A single 64-bit shift by 64 would be
    // undefined, so /65 and /64 stand on either side of that step.
    QTest::newRow("IPv6 /64: 2^64, just past 64 bits")
        << "2001:db8::1/64" << false << quint64(1) << quint64(0) << "18446744073709551616";
    // 127 host bits: 2^127 is 2^63 * 2^64, so it is the top bit of the high half and the carry
    // stays clear.
    QTest::newRow("IPv6 /1: 2^127") << "::/1" << false << (quint64(1) << 63) << quint64(0)
                                    << "170141183460469231731687303715884105728";
    QTest::newRow("IPv6 /0: 2^128, past 128 bits")
        << "::/0" << true << quint64(0) << quint64(0) << "340282366920938463463374607431768211456";
}

void tst_Subnet::hostCount()
{
    QFETCH(QString, text);
    QFETCH(bool, carry);
    QFETCH(quint64, high);
    QFETCH(quint64, low);
    const Subnet subnet = Subnet::fromString(text);
    QVERIFY(subnet.isValid());
    // The three parts are compared before the text, so a wrong number fails here and a failure
    // further down points at the decimal conversion.
    const Subnet::Count count = subnet.hostCount();
    QCOMPARE(count.carry, carry);
    QCOMPARE(count.high, high);
    QCOMPARE(count.low, low);
    QTEST(subnet.hostCountText(), "countText");
}

// Pairs each input with the canonical text it must give. Accepted forms are address/prefix and,
// for IPv4, address/netmask; both come out with a prefix.
void tst_Subnet::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("subnet"); // empty: null

    // An invalid subnet has an empty toString(), so a null string as the expected value means the
    // text is refused.
    const QString null;
    QTest::newRow("prefix") << "10.11.12.13/25"
                            << "10.11.12.13/25";
    // Three octets of 255 are 24 one bits and 128 adds one more, giving 25.
    QTest::newRow("netmask becomes the prefix") << "10.11.12.13/255.255.255.128"
                                                << "10.11.12.13/25";
    // A mask without a one bit is valid and means prefix 0. It must not be taken for a failed
    // conversion.
    QTest::newRow("netmask 0.0.0.0") << "10.0.0.1/0.0.0.0"
                                     << "10.0.0.1/0";
    QTest::newRow("white space around") << "  192.168.0.1/24 \n"
                                        << "192.168.0.1/24";
    QTest::newRow("IPv6") << "2001:DB8::1/64"
                          << "2001:db8::1/64";
    QTest::newRow("IPv4 prefix 33") << "10.0.0.1/33" << null;
    QTest::newRow("IPv6 prefix 129") << "::1/129" << null;
    QTest::newRow("non-contiguous netmask") << "10.0.0.1/255.0.255.0" << null;
    QTest::newRow("netmask for IPv6") << "::1/255.255.255.0" << null;
    QTest::newRow("no prefix") << "10.0.0.1" << null;
    QTest::newRow("empty prefix") << "10.0.0.1/" << null;
    QTest::newRow("negative prefix") << "10.0.0.1/-1" << null;
    // As a number this would be 24, within the range; it is refused for its length, so a check of
    // the value alone is not enough.
    QTest::newRow("prefix of four digits") << "10.0.0.1/0024" << null;
    QTest::newRow("a second slash") << "10.0.0.1/24/8" << null;
    QTest::newRow("inet_aton's short form is no address") << "10.1/8" << null;
    QTest::newRow("an octet above 255") << "10.0.0.256/8" << null;
    // Some parsers read a leading zero as octal, so the same text could name different addresses;
    // the strict form refuses it.
    QTest::newRow("a leading zero in an octet") << "10.0.0.01/8" << null;
    QTest::newRow("a zone id") << "fe80::1%eth0/64" << null;
    QTest::newRow("empty") << "" << null;
    QTest::newRow("a slash alone") << "/" << null;
}

void tst_Subnet::fromString()
{
    QFETCH(QString, text);
    // If a text that should be refused were accepted, toString() would be non-empty and differ
    // from the empty cell, so this one comparison covers both kinds of row.
    QTEST(Subnet::fromString(text).toString(), "subnet");
}

// A valid mask is a run of ones followed by zeros only, from none to 32 ones.
void tst_Subnet::netmask_data()
{
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<int>("prefix"); // -1: refused

    QTest::newRow("255.255.255.0") << "255.255.255.0" << 24;
    QTest::newRow("255.255.255.128") << "255.255.255.128" << 25;
    QTest::newRow("255.255.255.255") << "255.255.255.255" << 32;
    QTest::newRow("255.255.255.254") << "255.255.255.254" << 31;
    QTest::newRow("128.0.0.0") << "128.0.0.0" << 1;
    QTest::newRow("0.0.0.0") << "0.0.0.0" << 0;
    // This has 16 one bits, so simply counting them would wrongly give prefix 16. The rows after
    // it would likewise give 8, 25 and 31.
    QTest::newRow("255.0.255.0: a hole") << "255.0.255.0" << -1;
    QTest::newRow("0.0.0.255: zeros first") << "0.0.0.255" << -1;
    QTest::newRow("255.255.255.1: a lone low bit") << "255.255.255.1" << -1;
    QTest::newRow("255.255.254.255: one zero inside") << "255.255.254.255" << -1;
    QTest::newRow("three pieces") << "255.255.255" << -1;
    QTest::newRow("a prefix is no netmask") << "24" << -1;
}

void tst_Subnet::netmask()
{
    QFETCH(QString, netmask);
    QFETCH(int, prefix);
    QCOMPARE(Subnet::prefixLengthOfNetmask(netmask).value_or(-1), prefix);
}

void tst_Subnet::contains_data()
{
    QTest::addColumn<QString>("subnet");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("contained");

    QTest::newRow("inside") << "192.168.1.10/24"
                            << "192.168.1.200" << true;
    QTest::newRow("the network address") << "192.168.1.10/24"
                                         << "192.168.1.0" << true;
    QTest::newRow("the broadcast address") << "192.168.1.10/24"
                                           << "192.168.1.255" << true;
    QTest::newRow("just past") << "192.168.1.10/24"
                               << "192.168.2.0" << false;
    QTest::newRow("/0 holds every IPv4 address") << "10.0.0.0/0"
                                                 << "255.1.2.3" << true;
    QTest::newRow("/32 holds its address only") << "10.0.0.1/32"
                                                << "10.0.0.2" << false;
    QTest::newRow("IPv6 inside") << "2001:db8::/32"
                                 << "2001:db8:ffff::1" << true;
    QTest::newRow("IPv6 outside") << "2001:db8::/32"
                                  << "2001:db9::1" << false;
    // With prefix 0 there are no bits to compare, so only the check of the protocol can tell these
    // apart. This row and the next try it in both directions.
    QTest::newRow("IPv6 /0 holds no IPv4 address") << "::/0"
                                                   << "10.0.0.1" << false;
    QTest::newRow("IPv4 /0 holds no IPv6 address") << "0.0.0.0/0"
                                                   << "::1" << false;
}

void tst_Subnet::contains()
{
    QFETCH(QString, subnet);
    QFETCH(QString, address);
    QTEST(Subnet::fromString(subnet).contains(QHostAddress(address)), "contained");
}

// Covers the null subnet, whose getters must answer harmlessly without a validity check first, and
// the ranges the constructor accepts.
void tst_Subnet::invalid()
{
    const Subnet null;
    QVERIFY(!null.isValid());
    // -1 rather than 0, since 0 is a real prefix length.
    QCOMPARE(null.prefixLength(), -1);
    QVERIFY(null.toString().isEmpty());
    QVERIFY(null.network().isNull());
    QVERIFY(null.firstHost().isNull());
    QVERIFY(null.lastHost().isNull());
    QCOMPARE(null.hostCount(), Subnet::Count());
    QCOMPARE(null.hostCountText(), QStringLiteral("0"));
    QVERIFY(!null.contains(QHostAddress(QStringLiteral("10.0.0.1"))));
    // Prefix 0 is in range for both families, so it is the null address that makes this invalid.
    QVERIFY(!Subnet(QHostAddress(), 0).isValid());
    QVERIFY(!Subnet(QHostAddress(QStringLiteral("10.0.0.1")), 33).isValid());
    QVERIFY(!Subnet(QHostAddress(QStringLiteral("10.0.0.1")), -1).isValid());
    // The upper limit depends on the family: 33 is refused for IPv4 above, while IPv6 takes up to
    // 128 and refuses 129.
    QVERIFY(Subnet(QHostAddress(QStringLiteral("::1")), 128).isValid());
    QVERIFY(!Subnet(QHostAddress(QStringLiteral("::1")), 129).isValid());
}

// Qt's own subnet arithmetic is the oracle: a seeded stream of random addresses and prefixes,
// each subnet's network and membership compared with QHostAddress::parseSubnet and isInSubnet.
void tst_Subnet::agreesWithQtParseSubnetIPv4()
{
    // The fixed seed gives the same sequence on every run, so a failing case can be repeated.
    QRandomGenerator random(20261225);
    for (int i = 0; i < 20000; ++i) {
        const QHostAddress address(random.generate());
        // bounded() excludes its limit, so this draws 0 to 32 and reaches both ends.
        const int prefix = int(random.bounded(33));
        const Subnet subnet(address, prefix);
        const QString text = subnet.toString();
        const QPair<QHostAddress, int> qt = QHostAddress::parseSubnet(text);
        QCOMPARE(subnet.network(), qt.first);
        QCOMPARE(subnet.prefixLength(), qt.second);
        // The text must be enough to rebuild an equal subnet, so toString() and fromString() have
        // to change together.
        QCOMPARE(Subnet::fromString(text), subnet);
        // A neighbour of the subnet's edges, and an address anywhere.
        const quint32 network = subnet.network().toIPv4Address();
        const quint32 last = subnet.lastHost().toIPv4Address() + (prefix <= 30 ? 1 : 0);
        for (const quint32 probe : {network - 1, network, last, last + 1, random.generate()}) {
            const QHostAddress other(probe);
            // These cases have no row name, so the message carries the subnet and the probed
            // address.
            QVERIFY2(subnet.contains(other) == other.isInSubnet(qt),
                     qPrintable(text + QLatin1Char(' ') + other.toString()));
        }
        QCOMPARE(subnet.contains(subnet.firstHost()), true);
        QCOMPARE(subnet.contains(subnet.lastHost()), true);
    }
}

void tst_Subnet::agreesWithQtParseSubnetIPv6()
{
    QRandomGenerator random(1225);
    for (int i = 0; i < 20000; ++i) {
        Q_IPV6ADDR bytes;
        for (quint8& byte : bytes.c)
            byte = quint8(random.bounded(256));
        const QHostAddress address(bytes);
        // 0 to 128 inclusive, as bounded() excludes its limit.
        const int prefix = int(random.bounded(129));
        const Subnet subnet(address, prefix);
        const QString text = subnet.toString();
        const QPair<QHostAddress, int> qt = QHostAddress::parseSubnet(text);
        QCOMPARE(subnet.network(), qt.first);
        QCOMPARE(subnet.prefixLength(), qt.second);
        QCOMPARE(Subnet::fromString(text), subnet);
        // Flip one random bit: inside the prefix it leaves the subnet, past it it stays.
        Q_IPV6ADDR flipped = bytes;
        const int bit = int(random.bounded(128));
        // Bits count from the most significant bit of the first byte, the order in which a prefix
        // covers them. Bit 52 is in byte 6, with mask 0x80 >> 4, which is 0x08.
        flipped[bit / 8] ^= quint8(0x80 >> (bit % 8));
        // IPv6 reserves no address, so the first and last host are the true edges of the prefix
        // and need no adjustment as in the IPv4 test.
        for (const QHostAddress& other :
             {subnet.firstHost(), subnet.lastHost(), QHostAddress(flipped)}) {
            QVERIFY2(subnet.contains(other) == other.isInSubnet(qt),
                     qPrintable(text + QLatin1Char(' ') + other.toString()));
        }
        // Checks the answer without Qt: bits 0 to prefix - 1 are fixed. With prefix 64, flipping
        // bit 63 leaves the subnet and flipping bit 64 stays in it. At /0 each flip stays, at /128
        // none does.
        QCOMPARE(subnet.contains(QHostAddress(flipped)), bit >= prefix);
    }
}

// Generates a main() without an application object, which suffices since these tests need no event
// loop. The moc output is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(tst_Subnet)
#include "tst_subnet.moc"
