// SPDX-License-Identifier: MIT
#include <IPEdit/Address6EditRules.h>

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTest>

using namespace IPEdit;

// Checks the rules behind a one-field IPv6 address editor by calling them directly, with no
// widget. The table slots each put a text, a selection or a key into the rules and compare the
// answer with the row. An edit comes back as a replacement, which applied() turns into the
// resulting text, so the rules themselves hold no text between calls. The last slot runs long
// random sequences of edits instead of a table and uses QHostAddress as an independent judge of
// what the rules accept.
class tst_Address6EditRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these through the meta-object and pairs a slot with the one of the same name
    // plus _data. A renamed half of a pair leaves the other without its rows, so rename both
    // together.
    void typeText_data();
    void typeText();
    void paste_data();
    void paste();
    void leaving_data();
    void leaving();
    void acceptable_data();
    void acceptable();
    void classifyKey_data();
    void classifyKey();
    void focusReasons_data();
    void focusReasons();
    void randomTypingKeepsAWholeAddressReadable();
};

namespace {

// Builds fresh rules for one row, so no setting carries over from the row before.
Address6EditRules makeRules(bool allowZone, bool readOnly)
{
    Address6EditRules rules;
    rules.setAllowZone(allowZone);
    rules.setReadOnly(readOnly);
    return rules;
}

enum Flag
{
    // The values are bits, tested with & in the test slots, so a new flag needs the next free bit,
    // 4.
    Plain = 0,
    Zone = 1,
    ReadOnly = 2
};

} // namespace

void tst_Address6EditRules::typeText_data()
{
    // The order and types of the columns have to match the << chain in the row lambda below; Qt
    // Test checks the types as the rows are filled, not the meaning of two neighbouring ints.
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("refused");

    // The strings go through fromUtf8(), which lets a row hold a character outside ASCII as its
    // bytes. The caret is a selection of length 0 at start.
    auto row = [](const char* name, int flags, const char* text, int start, int length,
                  const char* typed, const char* result, bool refused) {
        QTest::newRow(name) << flags << QString::fromUtf8(text) << start << length
                            << QString::fromUtf8(typed) << QString::fromUtf8(result) << refused;
    };
    row("hex digit into an empty field", Plain, "", 0, 0, "2", "2", false);
    row("lower-case hex letter", Plain, "2001:", 5, 0, "d", "2001:d", false);
    row("upper-case hex letter", Plain, "2001:", 5, 0, "D", "2001:D", false);
    row("a letter after f is refused", Plain, "2001:", 5, 0, "g", "2001:", true);
    row("colon after a group", Plain, "2001", 4, 0, ":", "2001:", false);
    row("a second colon makes ::", Plain, "2001:", 5, 0, ":", "2001::", false);
    // A lone colon is no address, yet it has to be let in, or ::1 could not be typed from its
    // first character.
    row("colon first, toward ::1", Plain, "", 0, 0, ":", ":", false);
    row("a third colon is refused", Plain, "2001::", 6, 0, ":", "2001::", true);
    // The colon would give 1::2::, and with two gaps nobody could tell how many zero groups each
    // stands for.
    row("a second :: is refused", Plain, "1::2:", 5, 0, ":", "1::2:", true);
    // Position 1 is just before the existing pair, so the text would become 1:::2:3.
    row("a second :: elsewhere is refused", Plain, "1::2:3", 1, 0, ":", "1::2:3", true);
    row("a fifth hex digit is refused", Plain, "1234", 4, 0, "5", "1234", true);
    // The 9 would land inside the first group and make it 12934. The length is judged on the group
    // as it would become, not on the digits before the caret.
    row("a fifth hex digit inside the group is refused", Plain, "1234:5", 2, 0, "9", "1234:5",
        true);
    row("a fourth digit fits", Plain, "fe8", 3, 0, "0", "fe80", false);
    row("a ninth group is refused", Plain, "1:2:3:4:5:6:7:8", 15, 0, ":", "1:2:3:4:5:6:7:8", true);
    // A second colon after the 1 would give :: with eight groups around it, and :: has to stand
    // for at least one group.
    row(":: among eight groups is refused", Plain, "1:2:3:4:5:6:7:8", 1, 0, ":", "1:2:3:4:5:6:7:8",
        true);
    // Seven groups and :: already fill the address. One more colon would ask for an eighth written
    // group and leave nothing for :: to stand for.
    row("a colon after seven groups and :: is refused", Plain, "1::3:4:5:6:7:8", 14, 0, ":",
        "1::3:4:5:6:7:8", true);
    // The counterpart of the row above: seven written groups leave exactly one for ::, which is
    // enough.
    row(":: after seven groups stands for the eighth", Plain, "1:2:3:4:5:6:7:", 14, 0, ":",
        "1:2:3:4:5:6:7::", false);
    row("a dot starts a dotted tail", Plain, "::ffff:192", 10, 0, ".", "::ffff:192.", false);
    // The dotted octets are checked as decimal numbers while they grow: 25 becomes 255 here and is
    // taken, 256 in the next row is not.
    row("dotted octet 255", Plain, "::ffff:1.2.3.25", 15, 0, "5", "::ffff:1.2.3.255", false);
    row("a dotted octet above 255 is refused", Plain, "::ffff:1.2.3.25", 15, 0, "6",
        "::ffff:1.2.3.25", true);
    // 300 is a good hex group until the dot turns it into a decimal octet, so the dot has to check
    // the digits that are already there.
    row("a first dotted octet above 255 is refused", Plain, "::ffff:300", 10, 0, ".", "::ffff:300",
        true);
    row("a dot after a hex letter is refused", Plain, "::ffff:c0", 9, 0, ".", "::ffff:c0", true);
    row("a hex letter in the dotted tail is refused", Plain, "::ffff:1.", 9, 0, "a", "::ffff:1.",
        true);
    // A dotted tail needs six groups or a :: before it. With neither, the first dot is where the
    // text stops being able to become an IPv6 address.
    row("an IPv4 address alone is refused at its dot", Plain, "192", 3, 0, ".", "192", true);
    row("a fifth dotted octet is refused", Plain, "::ffff:1.2.3.4", 14, 0, ".", "::ffff:1.2.3.4",
        true);
    row("two dots together are refused", Plain, "::ffff:1.", 9, 0, ".", "::ffff:1.", true);
    row("a colon after the dotted tail is refused", Plain, "::ffff:1.2.3.4", 14, 0, ":",
        "::ffff:1.2.3.4", true);
    // Some readers take a leading zero for octal.
    row("a digit after a dotted 0 is refused", Plain, "::ffff:1.2.3.0", 14, 0, "1",
        "::ffff:1.2.3.0", true);
    // The dotted tail takes the room of two groups: seven before it would make nine. The next row
    // has six before it, and six and two make eight.
    row("a dotted tail after seven groups is refused", Plain, "1:2:3:4:5:6:7:1", 15, 0, ".",
        "1:2:3:4:5:6:7:1", true);
    row("a dotted tail after six groups", Plain, "1:2:3:4:5:6:1", 13, 0, ".", "1:2:3:4:5:6:1.",
        false);
    row("% without zones is refused", Plain, "fe80::1", 7, 0, "%", "fe80::1", true);
    row("% with zones", Zone, "fe80::1", 7, 0, "%", "fe80::1%", false);
    row("a zone id after %", Zone, "fe80::1%", 8, 0, "eth0", "fe80::1%eth0", false);
    row("zone letters past f", Zone, "fe80::1%", 8, 0, "wlp2s0", "fe80::1%wlp2s0", false);
    row("% first is refused", Zone, "", 0, 0, "%", "", true);
    row("a second % is refused", Zone, "fe80::1%eth0", 12, 0, "%", "fe80::1%eth0", true);
    // Position 7 is before the %, where hex rules hold. The same letter after the % would be part
    // of the zone id, as wlp2s0 shows.
    row("a letter after f before the % is refused", Zone, "fe80::1%eth0", 7, 0, "x", "fe80::1%eth0",
        true);
    row("a space is refused", Plain, "fe80::1", 7, 0, " ", "fe80::1", true);
    row("a slash is refused", Plain, "2001:db8::", 10, 0, "/", "2001:db8::", true);
    // The bytes are U+FF11, a digit to Unicode but not to an address, so a check by Unicode digit
    // class would wrongly let it in.
    row("a full-width digit is refused", Plain, "2001:", 5, 0, "\xef\xbc\x91", "2001:", true);
    row("a typed digit replaces the selection", Plain, "2001:db8::1", 0, 11, "f", "f", false);
    // A refused character must not cost the user the selected text: the replacement is empty and
    // the field is left alone.
    row("a refused character leaves the selection's text", Plain, "2001:db8::1", 0, 11, "g",
        "2001:db8::1", true);
    // The selection of 3 characters from position 5 is db8; what counts is the text after the
    // swap, 2001:a::1.
    row("a digit in place of the selected group", Plain, "2001:db8::1", 5, 3, "a", "2001:a::1",
        false);
    row("a commit of a whole address", Plain, "", 0, 0, "2001:DB8::1", "2001:DB8::1", false);
    // An input method can commit several characters at once. The x is dropped and reported, the
    // other four are kept, so refused is true although text is inserted.
    row("a commit keeps the characters that fit", Plain, "", 0, 0, "20x01", "2001", true);
    row("read-only refuses a hex digit", ReadOnly, "2001::", 6, 0, "1", "2001::", true);
}

// Feeds one row to typeText() and checks the refusal, the span to be replaced and the text that
// results.
void tst_Address6EditRules::typeText()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, refused);

    // flags & ReadOnly gives 0 or 2, and the conversion to bool turns 2 into true.
    const Address6EditRules rules = makeRules(flags & Zone, flags & ReadOnly);
    const Address6EditRules::Typing typing =
        rules.typeText({text, selectionStart, selectionLength}, typed);
    // Compared before the branch below, because a refusal can come with or without text to insert.
    QCOMPARE(typing.refused, refused);
    if (typing.replacement.text.isEmpty()) {
        // Nothing taken: the front end leaves the field, selection included, alone.
        QCOMPARE(result, text);
        return;
    }
    // The replacement covers the selection as it was passed in, no more, so a front end can insert
    // the text in place of its own selection.
    QCOMPARE(typing.replacement.start, selectionStart);
    QCOMPARE(typing.replacement.length, selectionLength);
    QCOMPARE(Address6EditRules::applied(text, typing.replacement), result);
}

void tst_Address6EditRules::paste_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result"); // a null text: refused

    auto row = [](const char* name, int flags, const char* text, int start, int length,
                  const char* pasted, const char* result) {
        // A null QString marks a refusal. An empty literal would give an empty but not null
        // string, which paste() below treats as a result.
        QTest::newRow(name) << flags << QString::fromUtf8(text) << start << length
                            << QString::fromUtf8(pasted)
                            << (result ? QString::fromUtf8(result) : QString());
    };
    // The caret stands at the end of 1:2, yet nothing of the old text remains: a whole address is
    // not inserted but takes the place of the text.
    row("an address replaces the whole text", Plain, "1:2", 3, 0, "2001:db8::1", "2001:db8::1");
    row("surrounding white space is trimmed", Plain, "", 0, 0, " \t2001:db8::1\n", "2001:db8::1");
    row("brackets are dropped", Plain, "", 0, 0, "[2001:db8::1]", "2001:db8::1");
    row("brackets and a port are dropped", Plain, "", 0, 0, " [2001:db8::1]:8080 ", "2001:db8::1");
    // In a URL the % itself is escaped as %25, so the two digits after it belong to the escape and
    // not to the zone id.
    row("a URL's %25 in brackets is the zone's %", Zone, "", 0, 0, "[fe80::1%25eth0]:22",
        "fe80::1%eth0");
    // Until the field is left, a paste shows what was pasted.
    row("upper case is taken as pasted", Plain, "", 0, 0, "2001:DB8::1", "2001:DB8::1");
    row("an IPv4 address alone is refused", Plain, "", 0, 0, "192.168.0.1", nullptr);
    row("an IPv4 address over the whole text is refused", Plain, "::1", 0, 3, "10.0.0.1", nullptr);
    row("an IPv4 address after a mapped prefix is its tail", Plain, "::ffff:", 7, 0, "192.0.2.1",
        "::ffff:192.0.2.1");
    // db8: is not an address, so it is inserted at position 5: 2001: and db8: and :1 join to
    // 2001:db8::1.
    row("a group is inserted at the caret", Plain, "2001::1", 5, 0, "db8:", "2001:db8::1");
    row("a part in place of the selection", Plain, "2001:db8::1", 10, 1, "abcd", "2001:db8::abcd");
    row("a zone is refused without zones", Plain, "", 0, 0, "fe80::1%eth0", nullptr);
    row("a zone is taken with zones", Zone, "", 0, 0, "fe80::1%eth0", "fe80::1%eth0");
    row("two :: are refused", Plain, "", 0, 0, "1::2::3", nullptr);
    // The pasted part has one :: of its own and the text has another, so the joined 1::2:3:: is
    // refused whole; a paste is not cut to the part that would fit.
    row("a second :: by insertion is refused", Plain, "1::2", 4, 0, ":3::", nullptr);
    // As in the IPv4 editor, a pasted address is the whole address, wherever the caret is.
    row("a whole address pasted at a caret inside replaces the text", Plain, "1::2", 4, 0, "::3",
        "::3");
    row("a fifth digit by insertion is refused", Plain, "1234:", 2, 0, "5", nullptr);
    row("words are refused", Plain, "", 0, 0, "hello", nullptr);
    row("an unclosed bracket is refused", Plain, "", 0, 0, "[::1", nullptr);
    row("words after the brackets are refused", Plain, "", 0, 0, "[::1] port 80", nullptr);
    // 65535 is the highest port there is. A suffix that is no port makes the whole paste
    // unreadable, even though the address in the brackets is good.
    row("a port above 65535 is refused", Plain, "", 0, 0, "[::1]:65536", nullptr);
    row("an invalid address in brackets is refused", Plain, "", 0, 0, "[::g]:80", nullptr);
    // Only brackets tell a port from a last group.
    row("a colon and a number without brackets stay a group", Plain, "", 0, 0, "::1:80", "::1:80");
    // Trimming leaves nothing, and that is a refusal rather than an empty insertion.
    row("nothing to paste is refused", Plain, "::1", 3, 0, "   ", nullptr);
    row("read-only refuses a paste", ReadOnly, "::1", 0, 3, "2001:db8::1", nullptr);
}

// The optional answer is compared with the row first; only a replacement that exists is applied to
// the text.
void tst_Address6EditRules::paste()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    const Address6EditRules rules = makeRules(flags & Zone, flags & ReadOnly);
    const std::optional<Address6EditRules::Replacement> replacement =
        rules.paste({text, selectionStart, selectionLength}, pasted);
    QCOMPARE(replacement.has_value(), !result.isNull());
    if (replacement)
        QCOMPARE(Address6EditRules::applied(text, *replacement), result);
}

// left is what the field shows once the user goes away, written is what it shows when a program
// writes the same text. They differ in the read-only row alone.
void tst_Address6EditRules::leaving_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("written");

    auto row = [](const char* name, int flags, const char* text, const char* left,
                  const char* written) {
        QTest::newRow(name) << flags << QString::fromUtf8(text) << QString::fromUtf8(left)
                            << QString::fromUtf8(written);
    };
    // Leading zeros go and the longest run of zero groups, the four in the middle, becomes ::.
    row("a valid address takes its canonical form", Plain,
        "2001:0db8:0000:0000:0000:0000:0002:0001", "2001:db8::2:1", "2001:db8::2:1");
    row("upper case goes lower", Plain, "2001:DB8::1", "2001:db8::1", "2001:db8::1");
    // The last 32 bits c000:0201 are the bytes c0, 00, 02 and 01, that is 192.0.2.1.
    row("mapped in hex becomes dotted", Plain, "::ffff:c000:201", "::ffff:192.0.2.1",
        "::ffff:192.0.2.1");
    row("an invalid text stays as typed", Plain, "2001:DB8::1::", "2001:DB8::1::", "2001:DB8::1::");
    row("an unfinished text stays as typed", Plain, "fe80:", "fe80:", "fe80:");
    row("empty stays empty", Plain, "", "", "");
    // The hex digits go lower but Eth0 keeps its capital, since the name of an interface can
    // depend on case.
    row("a zone is kept with zones", Zone, "FE80::0001%Eth0", "fe80::1%Eth0", "fe80::1%Eth0");
    row("a zoned text stays as given without zones", Plain, "FE80::1%eth0", "FE80::1%eth0",
        "FE80::1%eth0");
    row("read-only, leaving changes nothing but a write still does", ReadOnly, "2001:DB8::1",
        "2001:DB8::1", "2001:db8::1");
}

void tst_Address6EditRules::leaving()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(QString, written);

    const Address6EditRules rules = makeRules(flags & Zone, flags & ReadOnly);
    QCOMPARE(rules.leftText(text), left);
    QCOMPARE(rules.writtenText(text), written);
}

// These rows judge finished texts. Typing lets in 2001:db8: as a step on the way, but here it does
// not count as an address.
void tst_Address6EditRules::acceptable_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");

    auto row = [](const char* name, int flags, const char* text, bool acceptable) {
        QTest::newRow(name) << flags << QString::fromUtf8(text) << acceptable;
    };
    row("compressed", Plain, "2001:db8::1", true);
    row("written out", Plain, "2001:db8:0:0:1:0:0:1", true);
    row("upper case", Plain, "2001:DB8::1", true);
    row("all zeros", Plain, "::", true);
    row("mapped", Plain, "::ffff:192.0.2.1", true);
    row("zoned with zones", Zone, "fe80::1%eth0", true);
    row("zoned without zones", Plain, "fe80::1%eth0", false);
    row("two ::", Plain, "1::2::3", false);
    row("five digits", Plain, "12345::", false);
    row("nine groups", Plain, "1:2:3:4:5:6:7:8:9", false);
    row("dotted octet above 255", Plain, "::ffff:1.2.3.256", false);
    row("not a hex digit", Plain, "g::1", false);
    row("unfinished", Plain, "2001:db8:", false);
    row("blank", Plain, "", false);
}

void tst_Address6EditRules::acceptable()
{
    QFETCH(int, flags);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);

    // Read-only is fixed to false here, as the rows vary only whether zones are allowed.
    QCOMPARE(makeRules(flags & Zone, false).isAcceptable(text), acceptable);
    QCOMPARE(Address6EditRules::isBlank(text), text.isEmpty());
}

// The text column holds what a keyboard sends with the key, which for Ctrl combinations is a
// control character such as \x16 for Ctrl+V.
void tst_Address6EditRules::classifyKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Address6EditRules::KeyRole>("role");

    using Role = Address6EditRules::KeyRole;
    QTest::newRow("digit") << int(Qt::Key_1) << Qt::KeyboardModifiers() << QStringLiteral("1")
                           << Role::Character;
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                            << QStringLiteral("A") << Role::Character;
    // Classed as a character so that it reaches typeText() and is refused there with the feedback
    // the user gets for other bad characters.
    QTest::newRow("letter no address holds, still typed to be refused")
        << int(Qt::Key_Z) << Qt::KeyboardModifiers() << QStringLiteral("z") << Role::Character;
    QTest::newRow("colon") << int(Qt::Key_Colon) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                           << QStringLiteral(":") << Role::Character;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << QStringLiteral("5") << Role::Character;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << QStringLiteral("\x16") << Role::Paste;
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << QString() << Role::Paste;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << QStringLiteral("\x03") << Role::Other;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << QStringLiteral("\x18") << Role::Edit;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << QStringLiteral("\x1a") << Role::Undo;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << QString()
                            << Role::Edit;
    QTest::newRow("Ctrl+Backspace")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString()
        << Role::Edit;
    QTest::newRow("Ctrl+A selects") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                    << QStringLiteral("\x01") << Role::Other;
    // The event carries the text 1, so the modifier has to be looked at before the text, or the
    // shortcut would type a digit.
    QTest::newRow("Alt+1 is a shortcut") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::AltModifier)
                                         << QStringLiteral("1") << Role::Other;
    // Backspace is an edit here, while AddressEditRules calls it a character because its own
    // filter has to see it.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers()
                               << QStringLiteral("\b") << Role::Edit;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers()
                            << QStringLiteral("\r") << Role::Other;
    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QString()
                          << Role::Other;
}

void tst_Address6EditRules::classifyKey()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(Address6EditRules::KeyRole, role);

    const Address6EditRules::KeyRole classified =
        Address6EditRules::classifyKey(key, modifiers, text);
    QCOMPARE(classified, role);
    // Read-only, only an edit or an undo is kept from the field: characters and pastes are
    // refused by typeText() and paste().
    QCOMPARE(makeRules(false, true).refusesKey(classified),
             role == Address6EditRules::KeyRole::Edit || role == Address6EditRules::KeyRole::Undo);
    // An editable field keeps no key of this table from the toolkit.
    QVERIFY(!makeRules(false, false).refusesKey(classified));
}

// leaves says whether a loss of focus for that reason ends the editing, selects whether a gain for
// it selects the text. Lent focus is expected back, so it does neither.
void tst_Address6EditRules::focusReasons_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("windowActive");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("selects");

    QTest::newRow("Tab") << Qt::TabFocusReason << true << true << true;
    QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << true << true << true;
    QTest::newRow("a mnemonic") << Qt::ShortcutFocusReason << true << true << true;
    QTest::newRow("a click") << Qt::MouseFocusReason << true << true << false;
    QTest::newRow("a program") << Qt::OtherFocusReason << true << true << false;
    QTest::newRow("another window, lent") << Qt::ActiveWindowFocusReason << true << false << false;
    QTest::newRow("a popup, lent") << Qt::PopupFocusReason << true << false << false;
    QTest::newRow("a menu bar, lent") << Qt::MenuBarFocusReason << true << false << false;
    // Qt Wayland gives a switch to another window as Qt::OtherFocusReason.
    QTest::newRow("another window on Wayland, lent")
        << Qt::OtherFocusReason << false << false << false;
}

// The window's state matters for leaving only; selectsOnEntry() goes by the reason alone.
void tst_Address6EditRules::focusReasons()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, windowActive);
    QFETCH(bool, leaves);
    QFETCH(bool, selects);

    QCOMPARE(Address6EditRules::leavesField(reason, windowActive), leaves);
    QCOMPARE(Address6EditRules::selectsOnEntry(reason), selects);
}

// A seeded soak: characters typed, deletions and pastes at random places. Whatever the rules
// let in, a text they take as a whole address is one Qt Network reads alike, and leaving gives
// its canonical form, which leaving again keeps.
void tst_Address6EditRules::randomTypingKeepsAWholeAddressReadable()
{
    // Colons and dots are repeated to make them likelier, so that more of the runs grow into whole
    // addresses. Characters that get refused are mixed in.
    const QString alphabet = QStringLiteral("0123456789abcdefABCDEFg:::..%ez /[]");
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    QRandomGenerator random(5952);
    int wholeAddresses = 0;
    for (int run = 0; run < 200; ++run) {
        Address6EditRules rules;
        rules.setAllowZone(run % 2 == 1);
        QString text;
        for (int step = 0; step < 60; ++step) {
            // bounded() excludes its upper limit; the 1 added lets the position fall at the very
            // end of the text.
            const int at = int(random.bounded(qint64(text.size() + 1)));
            const int length = int(random.bounded(qint64(text.size() - at + 1)));
            // One draw in four passes a real selection, the others a plain caret. The length was
            // drawn up to the end of the text, so the selection stays inside it.
            const Address6EditRules::Field field{text, at, random.bounded(4) == 0 ? length : 0};
            switch (random.bounded(10)) {
            case 0:
                text.remove(at, 1); // deleting is the field's own, never refused
                break;
            case 1:
                if (const auto pasted = rules.paste(field, QStringLiteral(" [2001:DB8::7]:80 ")))
                    text = Address6EditRules::applied(text, *pasted);
                break;
            // Eight draws in ten type one character, one deletes and one pastes.
            default: {
                const QChar typed = alphabet[int(random.bounded(qint64(alphabet.size())))];
                const Address6EditRules::Typing typing = rules.typeText(field, typed);
                if (!typing.replacement.text.isEmpty())
                    text = Address6EditRules::applied(text, typing.replacement);
                break;
            }
            }
            // Half-typed texts are expected here and promise nothing, so only whole addresses go
            // on to the checks.
            if (!rules.isAcceptable(text))
                continue;
            ++wholeAddresses;
            // Leaving twice must give the same text as leaving once, or a field would change each
            // time the focus passes through it.
            const QString left = rules.leftText(text);
            QCOMPARE(rules.leftText(left), left);
            const QHostAddress host(text);
            QVERIFY2(host.protocol() == QAbstractSocket::IPv6Protocol, qPrintable(text));
            // The canonical form may look different but has to name the same address, zone
            // included.
            QCOMPARE(QHostAddress(left), host);
        }
    }
    // Without this floor the test would also pass if the rules refused nearly everything and the
    // checks above hardly ran. There are 200 times 60, or 12000, steps.
    QVERIFY(wholeAddresses > 500);
}

QTEST_MAIN(tst_Address6EditRules)
#include "tst_address6editrules.moc"
