// SPDX-License-Identifier: MIT
#include <IPEdit/AddressText.h>

#include <QTest>

#include <string>

using namespace IPEdit;

// Table cells are stored by Qt meta type, so addColumn and QFETCH need both non-Qt types declared.
// The macro specialises a Qt template and has to stay at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(IPEdit::OctetTexts)

namespace {

// Takes an explicit size because the one-argument std::string constructor would stop at the first
// NUL. The size leaves out the literal's own terminator.
std::string bytes(const char* text, size_t size)
{
    return std::string(text, size);
}

// The first argument becomes field 0, the leftmost octet. Each argument ends at its first NUL, so
// a field with an embedded NUL cannot be built here.
OctetTexts octets(const char* a, const char* b, const char* c, const char* d)
{
    return {a, b, c, d};
}

// Nothing is masked, so each argument has to be within 0 to 255 or it would spill into the octet
// above. Expected values are therefore written already reduced, for example 44 for a field holding
// 300. Unsigned parameters keep a shift such as 192 << 24 well defined.
uint32_t address(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return a << 24 | b << 16 | c << 8 | d;
}

// Applies TextToOctets the way the panel's Text writer does: fields beyond the pieces stay.
OctetTexts assignText(OctetTexts fields, const std::string& text)
{
    const std::vector<std::string> pieces = TextToOctets(text);
    // The bound comes from the pieces alone, so this relies on TextToOctets returning no more than
    // four. For "1.2" two pieces come back and fields 2 and 3 keep what they held.
    for (size_t i = 0; i < pieces.size(); ++i)
        fields[i] = pieces[i];
    return fields;
}

} // namespace

// Qt Test pairs slots by name: X_data fills a table, then X runs once for each row and reads its
// cells with QFETCH. Renaming one half breaks the pair. The class has no fields, so rows and tests
// do not depend on each other's order. The tables build on one another: parsing, reducing and
// normalizing a single number first, then whole address texts and 32-bit values.
class tst_AddressText : public QObject
{
    Q_OBJECT

private slots:
    void parseInteger_data();
    void parseInteger();
    void trimControls_data();
    void trimControls();
    void reduceToOctet_data();
    void reduceToOctet();
    void normalizeOctet_data();
    void normalizeOctet();
    void octetsToText_data();
    void octetsToText();
    void textToOctets_data();
    void textToOctets();
    void octetsToValue_data();
    void octetsToValue();
    void valueToOctets_data();
    void valueToOctets();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void hugeInputs();
};

void tst_AddressText::parseInteger_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("number");

    // Literals are wrapped in std::string because streaming a bare one would store a QString,
    // which does not match the column's type.
    QTest::newRow("plain decimal") << std::string("255") << true << 255;
    QTest::newRow("leading zeros are not octal") << std::string("010") << true << 10;
    QTest::newRow("plus sign") << std::string("+7") << true << 7;
    QTest::newRow("minus sign") << std::string("-42") << true << -42;
    QTest::newRow("minus zero") << std::string("-0") << true << 0;
    QTest::newRow("leading spaces skipped") << std::string("   12") << true << 12;
    QTest::newRow("largest int") << std::string("2147483647") << true << INT32_MAX;
    // The magnitude of this number is one more than INT32_MAX, so parsing the digits as a positive
    // int and negating afterwards would overflow.
    QTest::newRow("smallest int") << std::string("-2147483648") << true << INT32_MIN;
    QTest::newRow("many leading zeros") << std::string("000000000000000000001") << true << 1;
    QTest::newRow("dollar hex") << std::string("$FF") << true << 255;
    QTest::newRow("x hex lower digits") << std::string("x1f") << true << 31;
    QTest::newRow("X hex") << std::string("X10") << true << 16;
    QTest::newRow("0x hex") << std::string("0x100") << true << 256;
    QTest::newRow("0X hex") << std::string("0XaB") << true << 171;
    // Hexadecimal digits give a 32-bit pattern, not a magnitude, so values above $7FFFFFFF turn
    // negative. Decimal text gets no such wrap: 2147483648 is rejected below.
    QTest::newRow("hex all ones is -1") << std::string("$FFFFFFFF") << true << -1;
    QTest::newRow("hex top bit is min int") << std::string("$80000000") << true << INT32_MIN;
    // The limit applies to significant digits; eleven digits pass here because nine of them are
    // leading zeros.
    QTest::newRow("hex leading zeros beyond eight digits")
        << std::string("$000000000FF") << true << 255;
    QTest::newRow("space before hex prefix") << std::string(" $10") << true << 16;

    // In the rejected rows the last cell is only a filler, since the test does not compare it.
    QTest::newRow("empty") << std::string() << false << 0;
    QTest::newRow("spaces only") << std::string("   ") << false << 0;
    QTest::newRow("trailing space") << std::string("12 ") << false << 0;
    // Only spaces may lead a number. Tabs are removed by TrimControls, and only at the ends of the
    // text it is given.
    QTest::newRow("leading tab") << std::string("\t12") << false << 0;
    QTest::newRow("space after sign") << std::string("- 1") << false << 0;
    QTest::newRow("sign alone") << std::string("-") << false << 0;
    QTest::newRow("two signs") << std::string("+-1") << false << 0;
    QTest::newRow("prefix alone") << std::string("$") << false << 0;
    QTest::newRow("0x alone") << std::string("0x") << false << 0;
    QTest::newRow("signed hex") << std::string("-$10") << false << 0;
    QTest::newRow("signed 0x hex") << std::string("-0x10") << false << 0;
    QTest::newRow("bad hex digit") << std::string("$1G") << false << 0;
    QTest::newRow("hex beyond 32 bits") << std::string("$100000000") << false << 0;
    QTest::newRow("one above largest int") << std::string("2147483648") << false << 0;
    QTest::newRow("one below smallest int") << std::string("-2147483649") << false << 0;
    // A 64-bit accumulator checked only at the end could wrap and land back in range, so overflow
    // has to be caught while digits are read.
    QTest::newRow("far beyond 64 bits") << std::string("99999999999999999999999") << false << 0;
    QTest::newRow("letters") << std::string("abc") << false << 0;
    QTest::newRow("decimal point") << std::string("1.5") << false << 0;
    // The literal is split because "\02" would be read as one octal escape. The three bytes are
    // '1', NUL and '2', and parsing must not stop at the NUL and accept 1.
    QTest::newRow("embedded NUL") << bytes("1\0"
                                           "2",
                                           3)
                                  << false << 0;
    QTest::newRow("high byte") << std::string("1\xB2") << false << 0;
}

void tst_AddressText::parseInteger()
{
    QFETCH(std::string, text);
    QFETCH(bool, valid);
    QFETCH(int, number);

    const std::optional<int32_t> result = ParseInteger(text);
    // QCOMPARE leaves the function on a mismatch, so the dereference below is reached only when a
    // value is present.
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, number);
}

void tst_AddressText::trimControls_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("trimmed");

    QTest::newRow("nothing to trim") << std::string("1.2") << std::string("1.2");
    QTest::newRow("blanks both ends") << std::string("  1.2 ") << std::string("1.2");
    QTest::newRow("tabs and line breaks") << std::string("\t1.2\r\n") << std::string("1.2");
    // The split ends the hex escape, which would otherwise take the 5 as another digit. Four bytes
    // go in: NUL, code 1, '5', NUL.
    QTest::newRow("NUL and code 1 at ends") << bytes("\0\x01"
                                                     "5\0",
                                                     4)
                                            << std::string("5");
    QTest::newRow("inner blanks stay") << std::string(" 1 . 2 ") << std::string("1 . 2");
    // Code 0x1F is the last one below the blank, so this row covers the upper end of the control
    // range.
    QTest::newRow("controls only") << std::string(" \t\x1F") << std::string();
    QTest::newRow("code 127 is kept") << std::string("\x7F") << std::string("\x7F");
    // Where char is signed these bytes are negative, and a plain comparison with ' ' would trim
    // them as if they were controls.
    QTest::newRow("high bytes are kept") << std::string("\xA0x\xFF") << std::string("\xA0x\xFF");
}

void tst_AddressText::trimControls()
{
    QFETCH(std::string, text);
    QFETCH(std::string, trimmed);
    QCOMPARE(TrimControls(text), trimmed);
}

void tst_AddressText::reduceToOctet_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("octet");

    // The result is the remainder of division by 256, truncated toward zero as C++ does it: 300 -
    // 256 = 44, and -300 + 256 = -44. Masking with 255 would agree for positive numbers but turn
    // -257 into 255 instead of -1.
    QTest::newRow("300") << 300 << 44;
    QTest::newRow("256") << 256 << 0;
    QTest::newRow("511") << 511 << 255;
    QTest::newRow("255 stays") << 255 << 255;
    QTest::newRow("-1 keeps its sign") << -1 << -1;
    QTest::newRow("-5") << -5 << -5;
    QTest::newRow("-256") << -256 << 0;
    QTest::newRow("-257 is -1, not 255") << -257 << -1;
    QTest::newRow("-300") << -300 << -44;
    // INT32_MAX is 8388607 * 256 + 255, while INT32_MIN is an exact multiple of 256, hence 255 and
    // 0.
    QTest::newRow("largest int") << INT32_MAX << 255;
    QTest::newRow("smallest int") << INT32_MIN << 0;
}

void tst_AddressText::reduceToOctet()
{
    QFETCH(int, number);
    QFETCH(int, octet);
    QCOMPARE(ReduceToOctet(number), octet);
}

void tst_AddressText::normalizeOctet_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("normalized");

    // These rows chain the two steps tested above: the text is parsed, reduced and printed as
    // plain decimal, so "007" loses its zeros. Text that does not parse becomes empty rather than
    // "0".
    QTest::newRow("300") << std::string("300") << std::string("44");
    QTest::newRow("256") << std::string("256") << std::string("0");
    QTest::newRow("007") << std::string("007") << std::string("7");
    QTest::newRow("+7") << std::string("+7") << std::string("7");
    QTest::newRow("-0") << std::string("-0") << std::string("0");
    QTest::newRow("-300 keeps its sign") << std::string("-300") << std::string("-44");
    QTest::newRow("leading blank") << std::string(" 12") << std::string("12");
    // A single octet is not trimmed first, so a trailing blank makes it fail even though a leading
    // one is skipped.
    QTest::newRow("trailing blank") << std::string("12 ") << std::string();
    QTest::newRow("0x100") << std::string("0x100") << std::string("0");
    QTest::newRow("x1F") << std::string("x1F") << std::string("31");
    QTest::newRow("hex all ones") << std::string("$FFFFFFFF") << std::string("-1");
    QTest::newRow("smallest int") << std::string("-2147483648") << std::string("0");
    QTest::newRow("beyond int range") << std::string("2147483648") << std::string();
    QTest::newRow("letter") << std::string("a") << std::string();
    QTest::newRow("empty") << std::string() << std::string();
    QTest::newRow("NUL byte") << bytes("\0", 1) << std::string();
}

void tst_AddressText::normalizeOctet()
{
    QFETCH(std::string, text);
    QFETCH(std::string, normalized);
    QCOMPARE(NormalizeOctet(text), normalized);
}

void tst_AddressText::octetsToText_data()
{
    QTest::addColumn<OctetTexts>("fields");
    QTest::addColumn<std::string>("text");

    QTest::newRow("four empty fields") << OctetTexts{} << std::string("...");
    QTest::newRow("usual address") << octets("192", "168", "0", "1") << std::string("192.168.0.1");
    // Joining neither normalizes nor checks anything, so signs, zeros, blanks and letters appear
    // in the result as they stand in the fields.
    QTest::newRow("texts go in unchanged")
        << octets("-5", "007", " 1", "a") << std::string("-5.007. 1.a");
}

void tst_AddressText::octetsToText()
{
    QFETCH(OctetTexts, fields);
    QFETCH(std::string, text);
    QCOMPARE(OctetsToText(fields), text);
}

void tst_AddressText::textToOctets_data()
{
    // Every row starts from fields that show which ones the text did not reach.
    QTest::addColumn<std::string>("text");
    QTest::addColumn<OctetTexts>("fields");

    QTest::newRow("two pieces leave fields 2 and 3")
        << std::string("1.2") << octets("1", "2", "k2", "k3");
    // Empty text still counts as one empty piece, which is why field 0 is cleared while the others
    // keep their markers.
    QTest::newRow("empty text empties field 0 only")
        << std::string() << octets("", "k1", "k2", "k3");
    QTest::newRow("blanks only empty field 0 only")
        << std::string(" \t ") << octets("", "k1", "k2", "k3");
    QTest::newRow("three dots empty all fields") << std::string("...") << octets("", "", "", "");
    // 300 reduces to 44, -5 stays, "a" does not parse and clears its field, 7 stays, and 9 has no
    // field to go to.
    QTest::newRow("fifth piece ignored, others reduced")
        << std::string("300.-5.a.7.9") << octets("44", "-5", "", "7");
    QTest::newRow("outer blanks trimmed")
        << std::string(" 10.0.0.1 ") << octets("10", "0", "0", "1");
    QTest::newRow("trailing tab and line break trimmed")
        << std::string("10.0.0.1\t\r\n") << octets("10", "0", "0", "1");
    // Trimming covers the ends of the whole text, not each piece. The split gives "1 " and " 2":
    // the first fails on its trailing blank, the second parses because leading spaces are skipped.
    QTest::newRow("inner trailing blank fails its piece")
        << std::string("1 . 2") << octets("", "2", "k2", "k3");
    QTest::newRow("inner tab fails its piece")
        << std::string("1.\t2.3.4") << octets("1", "", "3", "4");
    QTest::newRow("leading dot") << std::string(".1") << octets("", "1", "k2", "k3");
    // The final dot opens a fourth, empty piece, so field 3 is cleared instead of keeping "k3".
    QTest::newRow("trailing dot") << std::string("1.2.3.") << octets("1", "2", "3", "");
    QTest::newRow("double dot") << std::string("1..3") << octets("1", "", "3", "k3");
    QTest::newRow("five pieces") << std::string("1.2.3.4.5") << octets("1", "2", "3", "4");
    QTest::newRow("hexadecimal pieces")
        << std::string("$FF.0x10.x1F.-0") << octets("255", "16", "31", "0");
    QTest::newRow("out of range pieces reduced")
        << std::string("-256.-300.256.511") << octets("0", "-44", "0", "255");
    // In order: beyond int range, a sign before a hex prefix, all ones read as -1, and the
    // smallest int reducing to 0.
    QTest::newRow("non-numbers empty their fields")
        << std::string("2147483648.-$10.$FFFFFFFF.-2147483648") << octets("", "", "-1", "0");
    // The NUL sits inside the text, so trimming leaves it and "1\0" followed by "2" fails as a
    // piece. The literal is split for the same octal escape reason as in parseInteger_data.
    QTest::newRow("embedded NUL fails its piece") << bytes("1\0"
                                                           "2.3",
                                                           5)
                                                  << octets("", "3", "k2", "k3");
    QTest::newRow("high bytes fail their piece")
        << std::string("\xEC\x9D\xBC.2") << octets("", "2", "k2", "k3");
}

void tst_AddressText::textToOctets()
{
    QFETCH(std::string, text);
    QFETCH(OctetTexts, fields);
    QCOMPARE(assignText(octets("k0", "k1", "k2", "k3"), text), fields);
}

void tst_AddressText::octetsToValue_data()
{
    QTest::addColumn<OctetTexts>("fields");
    QTest::addColumn<uint>("value");

    QTest::newRow("usual address") << octets("192", "168", "0", "1") << address(192, 168, 0, 1);
    QTest::newRow("all 255") << octets("255", "255", "255", "255") << 0xFFFFFFFFu;
    // The u suffix matters: the cell's type has to match the uint column, and a plain 0 would be
    // an int.
    QTest::newRow("four empty fields") << OctetTexts{} << 0u;
    QTest::newRow("four zeros") << octets("0", "0", "0", "0") << 0u;
    // Text that does not parse counts as 0, so the value alone cannot tell unusable fields from a
    // real 0.0.0.0.
    QTest::newRow("four non-numbers") << octets("a", "-", "$", "1 ") << 0u;
    QTest::newRow("leading blank counts") << octets("0", "0", "0", " 7") << 7u;
    QTest::newRow("trailing blank counts 0") << octets("1", "1", "1", "7 ") << address(1, 1, 1, 0);
    QTest::newRow("hexadecimal field") << octets("0", "0", "0", "$1F") << 31u;
    // Each field contributes only its own octet, so nothing spills into its neighbours.
    QTest::newRow("300 in field 3 stays in field 3")
        << octets("1", "2", "0", "300") << address(1, 2, 0, 44);
    // The sign is dropped by keeping the low byte. Adding -1 as a number would borrow from field 2
    // and give 1.2.2.255.
    QTest::newRow("-1 in field 3 is its low byte")
        << octets("1", "2", "3", "-1") << address(1, 2, 3, 255);
    // 999 is 3 * 256 + 231.
    QTest::newRow("999 while typed") << octets("0", "0", "0", "999") << 231u;
    QTest::newRow("-1 in field 0") << octets("-1", "0", "0", "0") << address(255, 0, 0, 0);
    QTest::newRow("-1 in field 1") << octets("0", "-1", "0", "0") << address(0, 255, 0, 0);
    QTest::newRow("300 in field 0") << octets("300", "0", "0", "0") << address(44, 0, 0, 0);
    QTest::newRow("256 in field 0") << octets("256", "0", "0", "1") << 1u;
    // These are the fields textToOctets expects from "300.-5.a.7.9". The -5 becomes 256 - 5 = 251
    // and the empty field counts as 0.
    QTest::newRow("written text with negative field")
        << octets("44", "-5", "", "7") << address(44, 251, 0, 7);
    QTest::newRow("smallest and largest int")
        << octets("-2147483648", "2147483647", "0", "0") << address(0, 255, 0, 0);
}

void tst_AddressText::octetsToValue()
{
    QFETCH(OctetTexts, fields);
    QFETCH(uint, value);
    QCOMPARE(OctetsToValue(fields), value);
}

void tst_AddressText::valueToOctets_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<OctetTexts>("fields");

    // Zero is the exception: it gives four empty texts, not four "0" texts. Any other value spells
    // out its zero octets, as the next row shows.
    QTest::newRow("zero gives empty texts") << 0u << OctetTexts{};
    QTest::newRow("one") << 1u << octets("0", "0", "0", "1");
    QTest::newRow("256") << 256u << octets("0", "0", "1", "0");
    QTest::newRow("usual address") << address(192, 168, 0, 1) << octets("192", "168", "0", "1");
    QTest::newRow("all ones") << 0xFFFFFFFFu << octets("255", "255", "255", "255");
    // The top octet has to be extracted unsigned, or it would come out as -128.
    QTest::newRow("top bit only") << 0x80000000u << octets("128", "0", "0", "0");
}

void tst_AddressText::valueToOctets()
{
    QFETCH(uint, value);
    QFETCH(OctetTexts, fields);
    QCOMPARE(ValueToOctets(value), fields);
}

void tst_AddressText::valueRoundTrip_data()
{
    QTest::addColumn<uint>("value");
    QTest::newRow("zero") << 0u;
    QTest::newRow("one") << 1u;
    QTest::newRow("private address") << address(10, 0, 0, 138);
    QTest::newRow("all ones") << 0xFFFFFFFFu;
    QTest::newRow("alternating bits") << 0xA5A55A5Au;
}

void tst_AddressText::valueRoundTrip()
{
    QFETCH(uint, value);
    // Zero passes through four empty texts and comes back because empty fields count as 0. A byte
    // order mistake made alike in both directions would cancel out here; the fixed tables above
    // catch that.
    QCOMPARE(OctetsToValue(ValueToOctets(value)), value);
}

void tst_AddressText::hugeInputs()
{
    // A million dots separate over a million empty pieces, yet only the first four may reach
    // assignText, whose loop would otherwise run past the fields.
    const std::string megabyte(1 << 20, '.');
    QCOMPARE(assignText(octets("k0", "k1", "k2", "k3"), megabyte), octets("", "", "", ""));

    const std::string digits(1 << 20, '9');
    QCOMPARE(NormalizeOctet(digits), std::string());
    // The overlong number fails to parse and counts as 0 without disturbing its neighbours.
    // Passing c_str() works because the digits hold no NUL.
    QCOMPARE(OctetsToValue(octets(digits.c_str(), "1", "2", "3")), address(0, 1, 2, 3));
    QCOMPARE(assignText(octets("k0", "k1", "k2", "k3"), "1." + digits + ".3"),
             octets("1", "", "3", "k3"));

    // Length alone is no reason to reject: leading zeros add nothing to the value, however many
    // there are.
    const std::string zeros = std::string(1 << 20, '0') + "7";
    QCOMPARE(NormalizeOctet(zeros), std::string("7"));

    // Holds each byte value once, starting with NUL, so it cannot be a number but must still be
    // joined unchanged. It goes into the fields directly below, because octets() would cut it at
    // that first byte.
    std::string allBytes;
    for (int code = 0; code < 256; ++code)
        allBytes += char(code);
    QCOMPARE(NormalizeOctet(allBytes), std::string());
    QCOMPARE(OctetsToText({allBytes, "", "", ""}), allBytes + "...");
}

// No application object is created, as the tested functions work on plain strings and integers and
// need no event loop. The moc output is included afterwards because the Q_OBJECT class is defined
// in this source file.
QTEST_APPLESS_MAIN(tst_AddressText)
#include "tst_addresstext.moc"
