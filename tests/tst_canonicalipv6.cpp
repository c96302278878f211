// SPDX-License-Identifier: MIT
#include <IPEdit/AddressText.h>

#include <QHostAddress>
#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <algorithm>
#include <array>

using namespace IPEdit;

// Checks canonicalIPv6 in three ways: fixed tables of spellings and results, outsize strings, and
// two random runs that take QHostAddress as the yardstick. An empty result means the text was
// refused, so valid and invalid rows share one comparison. Each _data slot fills a table, and Qt
// Test then runs the slot of the same name once per row, which reads its columns with QFETCH. The
// random runs use fixed seeds, so a failure repeats on the next start, and each counts the rounds
// that mattered, so it cannot pass by testing next to nothing.
class tst_CanonicalIPv6 : public QObject
{
    Q_OBJECT

private slots:
    void canonical_data();
    void canonical();
    void zones_data();
    void zones();
    void canonicalTextIsItsOwnCanonical_data();
    void canonicalTextIsItsOwnCanonical();
    void hugeInput();
    void agreesWithQHostAddress();
    void validityAgreesWithQHostAddress();
};

void tst_CanonicalIPv6::canonical_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");

    // A null QString equals an empty one under QCOMPARE, so these rows hold whether a refusal
    // comes back null or merely empty.
    const QString invalid;
    QTest::newRow("leading zeros go, the zero run compresses")
        << QStringLiteral("2001:0db8:0000:0000:0000:0000:0002:0001")
        << QStringLiteral("2001:db8::2:1");
    QTest::newRow("two runs of two tie: the first compresses")
        << QStringLiteral("2001:db8:0:0:1:0:0:1") << QStringLiteral("2001:db8::1:0:0:1");
    // Counting groups from 0, zeros stand at 1-2 and at 4-6. The run of three wins over the run of
    // two, and the shorter one stays written as 0:0.
    QTest::newRow("the longer run compresses though it comes second")
        << QStringLiteral("2001:0:0:1:0:0:0:1") << QStringLiteral("2001:0:0:1::1");
    QTest::newRow("a single zero group is never compressed")
        << QStringLiteral("2001:db8:0:1:1:1:1:1") << QStringLiteral("2001:db8:0:1:1:1:1:1");
    // Seven groups are written, so the :: stands for 8 - 7 = 1 group. One group alone is not
    // compressed, hence the plain 0 in the result.
    QTest::newRow("a :: standing for one group is written out")
        << QStringLiteral("2001:db8::1:1:1:1:1") << QStringLiteral("2001:db8:0:1:1:1:1:1");
    QTest::newRow("upper case goes lower")
        << QStringLiteral("2001:DB8::1") << QStringLiteral("2001:db8::1");
    QTest::newRow("mixed case and leading zeros")
        << QStringLiteral("2001:0DB8:00aB::0Cd") << QStringLiteral("2001:db8:ab::cd");
    QTest::newRow("all zeros") << QStringLiteral("0:0:0:0:0:0:0:0") << QStringLiteral("::");
    QTest::newRow(":: alone") << QStringLiteral("::") << QStringLiteral("::");
    QTest::newRow("loopback") << QStringLiteral("0:0:0:0:0:0:0:1") << QStringLiteral("::1");
    QTest::newRow("zero run at the end")
        << QStringLiteral("fe80:0:0:0:0:0:0:0") << QStringLiteral("fe80::");
    // Again a tie of two runs of two. The first becomes the leading ::, the last is written 0:0,
    // since a second :: would make the text ambiguous.
    QTest::newRow("zero groups written 0000 at both ends")
        << QStringLiteral("0000:0000:1:1:1:1:0000:0000") << QStringLiteral("::1:1:1:1:0:0");
    QTest::newRow("no zero group")
        << QStringLiteral("1:2:3:4:5:6:7:8") << QStringLiteral("1:2:3:4:5:6:7:8");
    QTest::newRow("ffff groups stay whole")
        << QStringLiteral("FFFF:ffff:ffff:ffff:ffff:ffff:ffff:ffff")
        << QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff");

    QTest::newRow("IPv4-mapped stays dotted")
        << QStringLiteral("::ffff:192.0.2.1") << QStringLiteral("::ffff:192.0.2.1");
    // The last two groups are read byte by byte: c0 is 192, 00 is 0, 02 is 2 and 01 is 1.
    QTest::newRow("IPv4-mapped written in hex becomes dotted")
        << QStringLiteral("::ffff:c000:0201") << QStringLiteral("::ffff:192.0.2.1");
    QTest::newRow("IPv4-mapped written out in full")
        << QStringLiteral("0:0:0:0:0:FFFF:192.0.2.1") << QStringLiteral("::ffff:192.0.2.1");
    // The ffff in the sixth group makes this a mapped address, so the last two groups are written
    // as four octets even when both are zero and could have been compressed.
    QTest::newRow("IPv4-mapped of 0.0.0.0")
        << QStringLiteral("::ffff:0:0") << QStringLiteral("::ffff:0.0.0.0");
    QTest::newRow("a dotted tail elsewhere is written in hex")
        << QStringLiteral("64:ff9b::192.0.2.33") << QStringLiteral("64:ff9b::c000:221");
    // The IPv4-compatible form is deprecated: only the mapped form keeps its dots.
    QTest::newRow("IPv4-compatible is written in hex")
        << QStringLiteral("::1.2.3.4") << QStringLiteral("::102:304");
    QTest::newRow("dotted tail after six groups")
        << QStringLiteral("1:2:3:4:5:6:1.2.3.4") << QStringLiteral("1:2:3:4:5:6:102:304");

    // With two :: nothing tells how many of the missing zero groups belong to each.
    QTest::newRow("two ::") << QStringLiteral("1::2::3") << invalid;
    QTest::newRow(":::") << QStringLiteral("1:::2") << invalid;
    QTest::newRow("five hex digits") << QStringLiteral("12345::") << invalid;
    QTest::newRow("nine groups") << QStringLiteral("1:2:3:4:5:6:7:8:9") << invalid;
    // All eight groups are already there, which leaves none for the :: to stand for.
    QTest::newRow("eight groups and ::") << QStringLiteral("1:2:3:4:5:6:7:8::") << invalid;
    QTest::newRow("seven groups, no ::") << QStringLiteral("1:2:3:4:5:6:7") << invalid;
    QTest::newRow("dotted octet above 255") << QStringLiteral("::ffff:1.2.3.256") << invalid;
    QTest::newRow("dotted tail of three octets") << QStringLiteral("::ffff:1.2.3") << invalid;
    QTest::newRow("dotted tail of five octets") << QStringLiteral("::ffff:1.2.3.4.5") << invalid;
    // Some readers take a leading zero for octal, so it is no address at all.
    QTest::newRow("dotted octet with a leading zero")
        << QStringLiteral("::ffff:1.2.3.04") << invalid;
    QTest::newRow("dotted tail not last") << QStringLiteral("::1.2.3.4:1") << invalid;
    QTest::newRow("dotted tail before ::") << QStringLiteral("1.2.3.4::") << invalid;
    // Seven groups and the two of the dotted tail come to nine.
    QTest::newRow("dotted tail and eight groups")
        << QStringLiteral("1:2:3:4:5:6:7:1.2.3.4") << invalid;
    QTest::newRow("hex letter in the dotted tail") << QStringLiteral("::ffff:1.2.3.a") << invalid;
    QTest::newRow("IPv4 alone") << QStringLiteral("192.0.2.1") << invalid;
    QTest::newRow("not a hex digit") << QStringLiteral("g::1") << invalid;
    // Seven groups and a stray colon: splitting at the colons would give eight parts, one of them
    // empty. An empty part must not pass for a zero group, here or in the next row.
    QTest::newRow("leading single colon") << QStringLiteral(":1:2:3:4:5:6:7") << invalid;
    QTest::newRow("trailing single colon") << QStringLiteral("1:2:3:4:5:6:7:") << invalid;
    QTest::newRow("empty") << QString() << invalid;
    QTest::newRow("surrounding spaces") << QStringLiteral(" ::1 ") << invalid;
    QTest::newRow("brackets") << QStringLiteral("[::1]") << invalid;
    QTest::newRow("prefix length") << QStringLiteral("2001:db8::/32") << invalid;
    // U+FF11 is a digit to Unicode, so a test for digits that asks Unicode rather than comparing
    // with ASCII would let it through.
    QTest::newRow("full-width digit") << QStringLiteral("::\uFF11") << invalid;
    QTest::newRow("zone without allowing zones") << QStringLiteral("fe80::1%eth0") << invalid;
}

// Every row runs twice, once with the policy left out and once with Refuse, which pins Refuse as
// the default.
void tst_CanonicalIPv6::canonical()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);

    QCOMPARE(canonicalIPv6(text), canonical);
    QCOMPARE(canonicalIPv6(text, ZonePolicy::Refuse), canonical);
}

void tst_CanonicalIPv6::zones_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");

    const QString invalid;
    QTest::newRow("link-local with an interface")
        << QStringLiteral("fe80::1%eth0") << QStringLiteral("fe80::1%eth0");
    // Only the part before the percent sign changes case. The zone names an interface, whose
    // spelling can matter, so Wlan0 keeps its capital.
    QTest::newRow("the address part is made canonical, the zone kept as written")
        << QStringLiteral("FE80:0:0:0:0:0:0:1%Wlan0") << QStringLiteral("fe80::1%Wlan0");
    QTest::newRow("numeric zone") << QStringLiteral("fe80::1%3") << QStringLiteral("fe80::1%3");
    QTest::newRow("zone with dot, dash, underscore, tilde")
        << QStringLiteral("fe80::1%br-lan.10_a~") << QStringLiteral("fe80::1%br-lan.10_a~");
    QTest::newRow("no zone is fine too") << QStringLiteral("fe80::1") << QStringLiteral("fe80::1");
    QTest::newRow("IPv4-mapped with a zone")
        << QStringLiteral("::FFFF:192.0.2.1%eth0") << QStringLiteral("::ffff:192.0.2.1%eth0");
    QTest::newRow("empty zone") << QStringLiteral("fe80::1%") << invalid;
    QTest::newRow("zone alone") << QStringLiteral("%eth0") << invalid;
    QTest::newRow("two percent signs") << QStringLiteral("fe80::1%eth0%1") << invalid;
    QTest::newRow("space in the zone") << QStringLiteral("fe80::1%eth 0") << invalid;
    QTest::newRow("slash in the zone") << QStringLiteral("fe80::1%eth0/64") << invalid;
    QTest::newRow("invalid address with a zone") << QStringLiteral("fe80::1::2%eth0") << invalid;
}

void tst_CanonicalIPv6::zones()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);

    QCOMPARE(canonicalIPv6(text, ZonePolicy::Allow), canonical);
    // Whatever Allow makes of a text with a percent sign, the default policy must refuse it. Rows
    // without one are left out here, because a plain fe80::1 is valid under both policies.
    if (text.contains(u'%'))
        QCOMPARE(canonicalIPv6(text), QString());
}

// One column is enough, as the same text is both the input and the expected result. The rows are
// outputs of the rules above: a compressed run, a mapped address, a tie, a run at the start and a
// kept zone.
void tst_CanonicalIPv6::canonicalTextIsItsOwnCanonical_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("compressed") << QStringLiteral("2001:db8::2:1");
    QTest::newRow("mapped") << QStringLiteral("::ffff:10.0.0.1");
    QTest::newRow("tie") << QStringLiteral("2001:db8::1:0:0:1");
    QTest::newRow("zero run at the start") << QStringLiteral("::1:2");
    QTest::newRow("zoned") << QStringLiteral("fe80::a%eth0");
}

void tst_CanonicalIPv6::canonicalTextIsItsOwnCanonical()
{
    QFETCH(QString, text);

    QCOMPARE(canonicalIPv6(text, ZonePolicy::Allow), text);
}

// Two of these are refused, one for its endless colons and one for a group far over four digits.
// The third is valid, since the zone has no upper length here, and it must come back whole.
void tst_CanonicalIPv6::hugeInput()
{
    QCOMPARE(canonicalIPv6(QString(100000, u':')), QString());
    QCOMPARE(canonicalIPv6(QStringLiteral("::") + QString(100000, u'1')), QString());
    QCOMPARE(canonicalIPv6(QStringLiteral("::1%") + QString(100000, u'a'), ZonePolicy::Allow),
             QStringLiteral("::1%") + QString(100000, u'a'));
}

// Qt Network writes RFC 5952 text too: a seeded run of addresses spelt in every way (leading
// zeros, upper case, zero runs of every length, mapped ones) must read alike, but for the
// deprecated IPv4-compatible form ::a.b.c.d, which Qt writes dotted and the editor in hex.
void tst_CanonicalIPv6::agreesWithQHostAddress()
{
    // The fixed seed gives the same addresses on each start.
    QRandomGenerator random(5952);
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        std::array<quint16, 8> groups{};
        for (quint16& group : groups) {
            // Kinds 0 to 2 out of six give a zero group, so half of the groups are zero and runs
            // of many lengths turn up. Evenly drawn 16-bit values would hardly ever be zero. The 1
            // and ffff kinds add the shortest and the longest nonzero groups.
            const quint32 kind = random.bounded(6);
            group = kind < 3    ? 0
                    : kind == 3 ? 1
                    : kind == 4 ? 0xffff
                                : quint16(random.bounded(65536));
        }
        // By chance the draw above would give five zeros and then ffff in only about one round of
        // 190, so one round in ten is made a mapped address outright.
        if (random.bounded(10) == 0) {
            groups = {0,
                      0,
                      0,
                      0,
                      0,
                      0xffff,
                      quint16(random.bounded(65536)),
                      quint16(random.bounded(65536))};
        }
        QStringList parts;
        // Padding and upper case are drawn separately for each group, so one address mixes
        // spellings: ab may come out as ab, 00ab, AB or 00AB.
        for (const quint16 group : groups) {
            QString part = QString::number(group, 16);
            if (random.bounded(3) == 0)
                part = part.rightJustified(4, u'0');
            if (random.bounded(3) == 0)
                part = part.toUpper();
            parts << part;
        }
        const QString text = parts.join(u':');
        // Six zero groups with a tail above 1 make the compatible form. The tails 0 and 1 stay in
        // the comparison, because :: and ::1 are the unspecified and loopback addresses and are
        // not written dotted.
        const bool compatible = std::all_of(groups.begin(), groups.begin() + 6,
                                            [](quint16 group) { return group == 0; }) &&
                                (groups[6] != 0 || groups[7] > 1);
        if (compatible)
            continue;
        QCOMPARE(canonicalIPv6(text), QHostAddress(text).toString());
        ++compared;
    }
    // Roughly one round in a hundred is skipped as compatible, about 190 of 20000, so 19000 leaves
    // ample room and still catches a skip condition that grows too wide.
    QVERIFY(compared > 19000);
    // The form they write differently, on purpose.
    QCOMPARE(QHostAddress(QStringLiteral("::1.2.3.4")).toString(), QStringLiteral("::1.2.3.4"));
    QCOMPARE(canonicalIPv6(QStringLiteral("::1.2.3.4")), QStringLiteral("::102:304"));
}

// Addresses with one to three characters inserted, removed or replaced are valid exactly when
// Qt Network reads them as IPv6, and then read alike. Qt also takes a "::" that stands for no
// group at all ("1:2:3:4:5:6:7:8::"), which RFC 4291 does not: those are left out.
void tst_CanonicalIPv6::validityAgreesWithQHostAddress()
{
    const QStringList bases = {QStringLiteral("2001:db8::1"),
                               QStringLiteral("::ffff:192.0.2.1"),
                               QStringLiteral("1:2:3:4:5:6:7:8"),
                               QStringLiteral("::"),
                               QStringLiteral("fe80::1:2:3"),
                               QStringLiteral("1:2:3:4:5:6:1.2.3.4"),
                               QStringLiteral("1::"),
                               QStringLiteral("0:0:0:0:0:0:0:0")};
    // Besides the hex digits only the colon and the dot occur, so the edits break groups,
    // separators and dotted tails. There is no percent sign, as zones are outside this comparison.
    const QString alphabet = QStringLiteral("0123456789abcdefA:.");
    QRandomGenerator random(4291);
    int valid = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text = bases[int(random.bounded(qint64(bases.size())))];
        // The upper bound of bounded is exclusive, so this makes one, two or three edits.
        for (int edit = int(random.bounded(1, 4)); edit > 0; --edit) {
            // The position may be the end of the text, which lets an insertion append. The + 1
            // also keeps the bound above zero when earlier edits have emptied the text.
            const int at = int(random.bounded(qint64(text.size() + 1)));
            const QChar character = alphabet[int(random.bounded(qint64(alphabet.size())))];
            switch (random.bounded(3)) {
            case 0:
                text.insert(at, character);
                break;
            case 1:
                text.remove(at, 1);
                break;
            default:
                text.replace(at, 1, character);
                break;
            }
        }
        const QHostAddress host(text);
        // Asking for the protocol, and not just for a valid host, matters: a text edited into a
        // plain IPv4 address is readable to Qt, but counts as refused here.
        const bool qtReadsIPv6 = host.protocol() == QAbstractSocket::IPv6Protocol;
        const QString canonical = canonicalIPv6(text);
        // A valid text has at most eight colons, as in 1:2:3:4:5:6:7::, where the :: stands for
        // one group. With 1:2:3:4:5:6:7:8:: there are nine, which marks the form to skip.
        if (qtReadsIPv6 && canonical.isEmpty() && text.count(u':') > 8)
            continue;
        QVERIFY2(qtReadsIPv6 == !canonical.isEmpty(), qPrintable(text));
        // The wording is compared only for results that start with ::ffff:, where both sides write
        // a mapped address dotted. For the others this run checks validity alone.
        if (!canonical.isEmpty() && canonical.startsWith(QLatin1String("::ffff:")))
            QCOMPARE(canonical, host.toString());
        valid += canonical.isEmpty() ? 0 : 1;
    }
    // Guards against edits so destructive that both sides merely agree on refusing everything.
    QVERIFY(valid > 1000);
}

// Only value classes are used, so no application object is needed.
QTEST_APPLESS_MAIN(tst_CanonicalIPv6)
#include "tst_canonicalipv6.moc"
