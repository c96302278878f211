// SPDX-License-Identifier: MIT
#include <IPEdit/AddressEditRules.h>

#include <QKeySequence>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <array>
#include <limits>
#include <vector>

using IPEdit::AddressEditRules;
using KeyRole = AddressEditRules::KeyRole;

// Exercises the rules of an IPv4 editor made of four fields, with plain arrays in place of
// widgets. The rules act on the fields through an access interface, and the fake behind it calls
// them back: a changed text leads to takeReport() and then fieldChanged(), a moved focus to
// fieldLeft(). Typed strings run through keyDown(), the character filter and the edit, in that
// order, and a Backspace handed to another field waits in a queue until the key is done. The tests
// then read texts, carets, focus, refusals and reports from the fake. The metatype declarations
// let the enums serve as table columns.
Q_DECLARE_METATYPE(AddressEditRules::KeyRole)
Q_DECLARE_METATYPE(QKeySequence::StandardKey)

namespace {

// Four fields as plain data, with a line edit's caret and selection, and a focus that runs the
// exit rule of the field it leaves: what a front end gives the rules, without any widget. Every
// access goes through at(), so an index outside the fields that reaches them throws.
class FakeFields : public IPEdit::FieldAccess
{
public:
    // The rules get a reference to this object while it is being built. They are declared after
    // the arrays, so those exist by the time the rules are constructed.
    FakeFields() : rules(*this) {}

    // A negative index turns into a huge size_t, so at() throws for -1 just as it does for 4.
    QString fieldText(int field) const override { return texts.at(size_t(field)); }
    // Writing the text a field already has is no change: nothing is reported and the caret stays.
    // Otherwise the text and caret are in place before changed() lets the rules react.
    void writeFieldText(int field, const QString& text) override
    {
        if (texts.at(size_t(field)) == text)
            return;
        texts.at(size_t(field)) = text;
        setCursorPosition(field, 0);
        changed(field);
    }
    int cursorPosition(int field) const override { return cursors.at(size_t(field)); }
    // -1 stands for no selection, as in QLineEdit. The stored start may be left over from an
    // earlier selection, so the length decides.
    int selectionStart(int field) const override
    {
        return selectionLengths.at(size_t(field)) > 0 ? selectionStarts.at(size_t(field)) : -1;
    }
    int selectionLength(int field) const override { return selectionLengths.at(size_t(field)); }
    // Placing the caret drops the selection, which insertText() and deleteBackward() rely on after
    // they have used it.
    void setCursorPosition(int field, int position) override
    {
        cursors.at(size_t(field)) = position;
        selectionLengths.at(size_t(field)) = 0;
    }
    // A negative length selects backwards, the caret at the selection's start.
    void setSelection(int field, int start, int length) override
    {
        // For start 3 and length -2 the selection runs from 1 with length 2, and the caret ends at
        // 1.
        selectionStarts.at(size_t(field)) = length < 0 ? start + length : start;
        selectionLengths.at(size_t(field)) = qAbs(length);
        cursors.at(size_t(field)) = start + length;
    }
    // Replaces the selection if there is one, else inserts at the caret. The caret goes behind the
    // new text before changed() runs, so the rules see the field as the user would.
    void insertText(int field, const QString& text) override
    {
        QString& target = texts.at(size_t(field));
        int at = cursors.at(size_t(field));
        if (selectionLengths.at(size_t(field)) > 0) {
            at = selectionStarts.at(size_t(field));
            target.remove(at, selectionLengths.at(size_t(field)));
        }
        target.insert(at, text);
        // Also clears the selection length; with 7 typed over a selected 10 the text is 7 and the
        // caret 1.
        setCursorPosition(field, at + int(text.size()));
        changed(field);
    }
    int focusedField() const override { return focus; }
    void focusField(int field) override
    {
        if (field == focus)
            return;
        // The old field is remembered and the focus moved first, so the exit rule already finds
        // the focus in the new field. Focusing the same field again does not count as leaving it.
        const int left = focus;
        focus = field;
        if (left >= 0)
            rules.fieldLeft(left);
    }
    // Only queued, as an event posted to the toolkit would be. It is carried out by
    // deliverPosted() after the current key.
    void postBackspace(int field) override { posted.push_back(field); }
    void inputRejected() override { ++rejected; }

    // One key as the panel hands it over: navigation, the filter, then the edit itself.
    void typeKey(QChar character)
    {
        // keyDown() may move the focus. The filter and the edit still belong to the field that got
        // the key, so its index is kept here.
        const int field = focus;
        const bool backspace = character == u'\b';
        rules.keyDown(field,
                      backspace ? AddressEditRules::Key::Backspace : AddressEditRules::Key::Other,
                      QString(character));
        // A null character means the filter has used the key up or refused it, for instance a dot
        // that jumped to the next field, and nothing is left to insert.
        const QChar passed = rules.filterCharacter(field, character);
        if (passed.isNull())
            return;
        if (backspace) {
            // After a hand-over to the previous field the caret of this one is at 0, so this
            // deletes nothing and the queued Backspace does the work.
            deleteBackward(field);
        } else if (rules.fitsOneMore(field)) {
            insertText(field, QString(passed));
        }
    }
    // The queue is emptied after each key, so a handed-over Backspace takes effect before the next
    // key is typed.
    void type(const QString& keys)
    {
        for (const QChar key : keys) {
            typeKey(key);
            deliverPosted();
        }
    }
    void deliverPosted()
    {
        // The queue is swapped for an empty one first: a Backspace typed below can post another,
        // which must not grow the vector being looped over.
        const std::vector<int> pending = std::exchange(posted, {});
        for (const int field : pending) {
            // A Backspace posted to a field that has lost the focus meanwhile is dropped.
            if (field == focus)
                typeKey(u'\b');
        }
    }
    // Joins the raw texts itself rather than asking rules.text(), so a fault in that reader cannot
    // hide behind the other tests.
    QString address() const
    {
        return texts[0] + u'.' + texts[1] + u'.' + texts[2] + u'.' + texts[3];
    }

    std::array<QString, 4> texts{"0", "0", "0", "0"};
    std::array<int, 4> cursors{};
    std::array<int, 4> selectionStarts{};
    std::array<int, 4> selectionLengths{};
    // -1 means that no field of the editor has the focus.
    int focus = 0;
    std::vector<int> posted;
    int rejected = 0;
    // The fields in the order they changed, one entry per change, so a test can check the order as
    // well as the number.
    std::vector<int> changes;
    // What each change made due, taken as a front end takes it.
    std::vector<AddressEditRules::Report> reports;
    AddressEditRules rules;

private:
    // The report is taken before fieldChanged(), because that call can move the focus on. The
    // field left may then be reduced, which enters this method again, and its report has to come
    // second.
    void changed(int field)
    {
        changes.push_back(field);
        reports.push_back(rules.takeReport());
        rules.fieldChanged(field);
    }
    // Deletes the selection if there is one, else the character before the caret. At the start of
    // the field it does nothing and reports no change.
    void deleteBackward(int field)
    {
        QString& target = texts.at(size_t(field));
        if (selectionLengths.at(size_t(field)) > 0) {
            target.remove(selectionStarts.at(size_t(field)), selectionLengths.at(size_t(field)));
            setCursorPosition(field, selectionStarts.at(size_t(field)));
        } else if (cursors.at(size_t(field)) > 0) {
            // The caret steps back first and then marks the character to remove: with 192 and the
            // caret at 3, position 2 goes and 19 remains.
            target.remove(--cursors.at(size_t(field)), 1);
        } else {
            return;
        }
        changed(field);
    }
};

} // namespace

// The class holds no data; a slot that needs fields makes its own FakeFields, so neither rows nor
// slots influence each other.
class tst_AddressEditRules : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void backspaceHandsOverToThePreviousField();
    void navigationKeysCrossTheFields_data();
    void navigationKeysCrossTheFields();
    void exitReduction_data();
    void exitReduction();
    void dotSuppressesTheNextFieldClickOnce();
    void receivedText_data();
    void receivedText();
    void droppedTextIntoAnUnfocusedFieldIsReducedAtOnce();
    void writersStoreWhatTheyAreGiven();
    void rejectedInput_data();
    void rejectedInput();
    void qtKeysTheRulesMoveWith();
    void keypadSeparatorIsADot();
    void aTappedDotFocusesTheFieldAfterIt_data();
    void aTappedDotFocusesTheFieldAfterIt();
    void readOnlyRefusesEveryEditButMoves();
    void fieldRangeClampsAFieldLeft_data();
    void fieldRangeClampsAFieldLeft();
    void fieldRangeBounds();
    void acceptableWithinTheRanges_data();
    void acceptableWithinTheRanges();
    void readersOfTheAddress_data();
    void readersOfTheAddress();
    void placeholderPieces_data();
    void placeholderPieces();
    void indexesOutsideTheFieldsAreIgnored_data();
    void indexesOutsideTheFieldsAreIgnored();
    void pasteInsertionAtTheLimits_data();
    void pasteInsertionAtTheLimits();
    void keyboardEntrySelectsFieldZero();
    void focusPath_data();
    void focusPath();
    void selectionKeptAcrossAMoveInside_data();
    void selectionKeptAcrossAMoveInside();
    void focusCauses_data();
    void focusCauses();
    void keysTheRulesTake_data();
    void keysTheRulesTake();
    void accessibleTexts();
    void undoOfAPastedAddress();
    void reportsAreDueOnlyForWhatChanged();
    void textChangeIsTheSpanThatChanged_data();
    void textChangeIsTheSpanThatChanged();
    void keyRoles_data();
    void keyRoles();
    void everyBindingOfAStandardKeyHasItsRole_data();
    void everyBindingOfAStandardKeyHasItsRole();
    void charactersAKeyTypes_data();
    void charactersAKeyTypes();
    void keyOrigins();
    void refusedKeys_data();
    void refusedKeys();
    void commitsAreTyped_data();
    void commitsAreTyped();
    void aCommitWithNoFieldFocusedIsRefused_data();
    void aCommitWithNoFieldFocusedIsRefused();
    void hintsAskForNumbersWithASeparator();
};

// address shows the raw fields with dots between them, so 192... is one filled field and three
// empty ones.
void tst_AddressEditRules::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("focus");

    // Each field starts selected, as when the editor is entered and field 0 is replaced.
    QTest::newRow("address with dots") << "192.168.0.1"
                                       << "192.168.0.1" << 3;
    // The third digit moves on by itself. The dot typed next only confirms that move; if it jumped
    // as well, field 1 would be skipped.
    QTest::newRow("netmask, every dot confirming an advance") << "255.255.255.0"
                                                              << "255.255.255.0" << 3;
    // Field 2 received 001 and became 1 when the focus left it. Field 3 received the same digits
    // but was never left, so its zeros are still there.
    QTest::newRow("twelve digits advance by themselves") << "192168001001"
                                                         << "192.168.1.001" << 3;
    QTest::newRow("a dot after an advance stays in the next field") << "192."
                                                                    << "192..." << 1;
    // The first dot confirms the advance after 192, the second one finds nothing left to confirm
    // and jumps from field 1 to field 2.
    QTest::newRow("a second dot jumps on") << "192.."
                                           << "192..." << 2;
    QTest::newRow("dots after the last field are discarded") << "10.0.0.1..."
                                                             << "10.0.0.1" << 3;
    // The characters that do not fit vanish without breaking up the number: 1, 2 and 3 end up
    // together in field 0 and fill it, which moves the focus on.
    QTest::newRow("letters, signs and spaces are discarded") << "1a-2 +3"
                                                             << "123..." << 1;
    // There is no field to advance to after field 3, so the full field keeps 456 and the 7 is
    // dropped.
    QTest::newRow("a fourth digit into a full last field is refused") << "1.2.3.4567"
                                                                      << "1.2.3.456" << 3;
}

void tst_AddressEditRules::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, address);
    QFETCH(int, focus);

    FakeFields fields;
    // Starts from empty fields, since a 0 from the fake's defaults would take up room beside the
    // typed digits.
    fields.texts = {"", "", "", ""};
    fields.type(keys);
    QCOMPARE(fields.address(), address);
    QCOMPARE(fields.focusedField(), focus);
}

// Backspace at the start of a field moves the focus back and posts a second Backspace, which
// deletes there.
void tst_AddressEditRules::backspaceHandsOverToThePreviousField()
{
    FakeFields fields;
    fields.texts = {"192", "", "", ""};
    // The caret of field 1 is at 0, the only place from which Backspace crosses to the previous
    // field.
    fields.focus = 1;
    // One key, two steps: keyDown() moves to field 0 and posts, then type() delivers the posted
    // key, which removes the 2 of 192.
    fields.type(QStringLiteral("\b"));
    // The posted Backspace deleted the last digit of field 0, where the focus and caret went.
    QCOMPARE(fields.focusedField(), 0);
    QCOMPARE(fields.texts[0], QStringLiteral("19"));
    QCOMPARE(fields.cursorPosition(0), 2);

    // Into an empty field 0 nothing is posted: only the focus moves.
    fields.texts = {"", "5", "", ""};
    fields.focus = 1;
    // The 5 stands after the caret, so the Backspace may neither delete it nor do more than move.
    fields.setCursorPosition(1, 0);
    fields.type(QStringLiteral("\b"));
    QCOMPARE(fields.focusedField(), 0);
    QVERIFY(fields.posted.empty());
    QCOMPARE(fields.texts[1], QStringLiteral("5"));

    // At the start of field 0 there is no previous field.
    fields.type(QStringLiteral("\b"));
    QCOMPARE(fields.focusedField(), 0);
}

void tst_AddressEditRules::navigationKeysCrossTheFields_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<AddressEditRules::Key>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("cursorThere");

    using Key = AddressEditRules::Key;
    // Field 1 holds two digits, so a caret at 1 is neither end: it shows that the field entered
    // keeps the caret it had.
    QTest::newRow("Left at the start goes back") << 2 << 0 << Key::Left << 1 << 1;
    QTest::newRow("Left inside stays") << 2 << 1 << Key::Left << 2 << 1;
    QTest::newRow("Right at the end goes on, the caret kept") << 1 << 2 << Key::Right << 2 << 1;
    QTest::newRow("Right inside stays") << 1 << 1 << Key::Right << 1 << 1;
    // Right has nowhere to go from the last field, so the caret stays at the end of 40.
    QTest::newRow("Right in the last field stays") << 3 << 2 << Key::Right << 3 << 2;
    // Home and End work on the whole address and cross several fields at once, and unlike Left and
    // Right they do set the caret.
    QTest::newRow("Home goes to the start of field 0") << 2 << 1 << Key::Home << 0 << 0;
    QTest::newRow("End goes to the end of field 3") << 1 << 0 << Key::End << 3 << 2;
}

void tst_AddressEditRules::navigationKeysCrossTheFields()
{
    QFETCH(int, from);
    QFETCH(int, cursor);
    QFETCH(AddressEditRules::Key, key);
    QFETCH(int, to);
    QFETCH(int, cursorThere);

    FakeFields fields;
    fields.texts = {"10", "20", "30", "40"};
    // Each caret starts in the middle of its two digits, so a caret that was moved to an end can
    // be told from one left alone.
    for (int i = 0; i < 4; ++i)
        fields.setCursorPosition(i, 1);
    fields.focus = from;
    fields.setCursorPosition(from, cursor);
    // Only the crossing between fields is done here. Moving the caret inside a field is the
    // field's own work, so those rows expect it unchanged.
    fields.rules.keyDown(from, key, QString());
    QCOMPARE(fields.focusedField(), to);
    QCOMPARE(fields.cursorPosition(to), cursorThere);
}

void tst_AddressEditRules::exitReduction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");

    // The number is taken modulo 256: 300 - 256 = 44.
    QTest::newRow("over 255 takes the remainder") << "300"
                                                  << "44";
    QTest::newRow("leading zeros go") << "007"
                                      << "7";
    // The remainder takes the sign of the number: -257 is -1 times 256 with -1 left over.
    QTest::newRow("a negative number keeps its sign") << "-257"
                                                      << "-1";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    // Blank text is not read as 0, or a field the user only passed through would fill itself.
    QTest::newRow("blanks stay as they are") << "  "
                                             << "  ";
    QTest::newRow("no number stays as it is") << "ab"
                                              << "ab";
}

void tst_AddressEditRules::exitReduction()
{
    QFETCH(QString, text);
    QFETCH(QString, left);

    FakeFields fields;
    fields.texts[1] = text;
    fields.focus = 1;
    // The move to field 2 makes the fake call fieldLeft(1), which does the reduction being tested.
    fields.focusField(2);
    QCOMPARE(fields.texts[1], left);
    // A field that stays the same reports no change.
    QCOMPARE(fields.changes.size(), size_t(text == left ? 0 : 1));
}

void tst_AddressEditRules::dotSuppressesTheNextFieldClickOnce()
{
    FakeFields fields;
    // Asking also uses up the mark. With nothing marked the click counts.
    QVERIFY(fields.rules.takeFieldClick());
    fields.type(QStringLiteral("."));
    QCOMPARE(fields.focusedField(), 1);
    // The jump marked the next click as not to be acted on. This call clears the mark, so the one
    // after it is true again.
    QVERIFY(!fields.rules.takeFieldClick());
    QVERIFY(fields.rules.takeFieldClick());
    // A dot in field 3 neither jumps nor arms it.
    fields.focus = 3;
    fields.type(QStringLiteral("."));
    QCOMPARE(fields.focusedField(), 3);
    QVERIFY(fields.rules.takeFieldClick());
}

void tst_AddressEditRules::receivedText_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("focus");

    // Spaces are trimmed, 010 becomes 10 and 300 becomes 44. There is no fourth piece, so field 3
    // is emptied, and the focus rests on field 2, the last one that got a number.
    QTest::newRow("an address replaces the whole one, focus at the last field written")
        << 2 << " 010.1.300 "
        << "10.1.44." << 2;
    QTest::newRow("a whole address ends in field 3") << 0 << "10.1.2.3"
                                                     << "10.1.2.3" << 3;
    // Without dots this is no address. The selected 0 gives way, which leaves room for three
    // characters, so 1234 is cut to 123.
    QTest::newRow("other text is cut to fit in place of the selection") << 3 << "1234"
                                                                        << "0.123.0.123" << 3;
    // The last piece is everything after the third dot, 40 and more. That is no number, so the
    // field is emptied instead of keeping part of it.
    QTest::newRow("words after an address make its last piece empty") << 1 << "10.20.30.40 and more"
                                                                      << "10.20.30." << 3;
    // Field 1 holds three characters with none selected, so there is no room and nothing changes.
    QTest::newRow("nothing fits beside a full field") << 1 << "5"
                                                      << "0.123.0.0" << 1;
}

void tst_AddressEditRules::receivedText()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(int, focus);

    FakeFields fields;
    fields.texts[1] = QStringLiteral("123");
    fields.setCursorPosition(1, 3);
    fields.focus = field;
    // The selection is made in field 3 whichever field receives the text; only the row that drops
    // into field 3 uses it.
    fields.setSelection(3, 0, 1);
    fields.rules.receiveText(field, text, AddressEditRules::TextSource::Paste);
    QCOMPARE(fields.address(), address);
    QCOMPARE(fields.focusedField(), focus);
}

void tst_AddressEditRules::droppedTextIntoAnUnfocusedFieldIsReducedAtOnce()
{
    FakeFields fields;
    // Emptied so that the three characters of 300 fit.
    fields.texts[2] = QString();
    // With the focus outside, no later leaving would reduce the field, so 300 has to become 44 at
    // the moment of the drop.
    fields.focus = -1;
    fields.rules.receiveText(2, QStringLiteral("300"), AddressEditRules::TextSource::Drop);
    QCOMPARE(fields.texts[2], QStringLiteral("44"));
    // A dropped address leaves the focus outside.
    fields.rules.receiveText(2, QStringLiteral("1.2.3.4"), AddressEditRules::TextSource::Drop);
    QCOMPARE(fields.address(), QStringLiteral("1.2.3.4"));
    QCOMPARE(fields.focusedField(), -1);
}

void tst_AddressEditRules::writersStoreWhatTheyAreGiven()
{
    FakeFields fields;
    // The Text writer stores a negative number whole, beyond the input limit.
    QCOMPARE(fields.rules.writeText(QStringLiteral("-255.7")), 2);
    QCOMPARE(fields.address(), QStringLiteral("-255.7.0.0"));
    // One byte per field, the highest first: C0 is 192, A8 is 168, then 0 and 1.
    fields.rules.writeValue(0xC0A80001);
    QCOMPARE(fields.address(), QStringLiteral("192.168.0.1"));
    // Value 0 leaves the fields empty, field 3 first.
    fields.changes.clear();
    fields.rules.writeValue(0);
    QCOMPARE(fields.address(), QStringLiteral("..."));
    QCOMPARE(fields.changes, (std::vector<int>{3, 2, 1, 0}));
}

// rejected counts the calls of inputRejected(), through which a front end gives its feedback. A
// key that did something useful must not add to it.
void tst_AddressEditRules::rejectedInput_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("rejected");

    QTest::newRow("a letter") << "a" << 1;
    // The 7 is the only key refused, since field 3 is full after 456.
    QTest::newRow("a digit into a full field with nothing selected") << "1.2.3.4567" << 1;
    QTest::newRow("a dot in the last field") << "1.2.3.4." << 1;
    QTest::newRow("a comma") << "1," << 1;
    // The dots after 192 and 168 move nothing, because the third digit already did, yet they are
    // not errors and give no feedback.
    QTest::newRow("the dot that confirms an advance has done its job") << "192.168.0.1" << 0;
    QTest::newRow("a dot that jumps") << "1.." << 0;
    QTest::newRow("digits after an advance") << "192168001001" << 0;
}

void tst_AddressEditRules::rejectedInput()
{
    QFETCH(QString, keys);
    QFETCH(int, rejected);

    FakeFields fields;
    fields.texts = {"", "", "", ""};
    fields.type(keys);
    QCOMPARE(fields.rejected, rejected);
}

void tst_AddressEditRules::qtKeysTheRulesMoveWith()
{
    // The rules move with a small key set of their own, and a Qt key that does not cross fields
    // becomes Other.
    QCOMPARE(AddressEditRules::keyFromQt(Qt::Key_Left), AddressEditRules::Key::Left);
    QCOMPARE(AddressEditRules::keyFromQt(Qt::Key_Backspace), AddressEditRules::Key::Backspace);
    // Delete edits the field alone.
    QCOMPARE(AddressEditRules::keyFromQt(Qt::Key_Delete), AddressEditRules::Key::Other);
}

void tst_AddressEditRules::keypadSeparatorIsADot()
{
    // The second argument says whether the key is on the keypad, whose separator is a comma in
    // many layouts.
    QCOMPARE(AddressEditRules::typedCharacter(u',', true), QChar(u'.'));
    // From the main keyboard a "," stays a "," and is discarded.
    QCOMPARE(AddressEditRules::typedCharacter(u',', false), QChar(u','));
    // Only the comma is translated; digits and dots from the keypad pass as they are.
    QCOMPARE(AddressEditRules::typedCharacter(u'5', true), QChar(u'5'));
    QCOMPARE(AddressEditRules::typedCharacter(u'.', true), QChar(u'.'));
}

// Dot n stands between field n and field n + 1, so tapping it enters field n + 1.
void tst_AddressEditRules::aTappedDotFocusesTheFieldAfterIt_data()
{
    QTest::addColumn<int>("dot");
    QTest::addColumn<int>("focus");

    QTest::newRow("dot 0") << 0 << 1;
    QTest::newRow("dot 2") << 2 << 3;
    // Field 3 has no dot after it; an index outside the fields reaches none.
    QTest::newRow("after field 3") << 3 << 0;
    QTest::newRow("outside the fields") << 7 << 0;
}

void tst_AddressEditRules::aTappedDotFocusesTheFieldAfterIt()
{
    QFETCH(int, dot);
    QFETCH(int, focus);

    FakeFields fields;
    fields.texts = {"192", "168", "30", "1"};
    fields.focus = 0;
    // The carets of the fields to be entered start away from 0, so that the move to the start can
    // be seen.
    fields.setCursorPosition(0, 2);
    fields.setCursorPosition(1, 2);
    fields.setCursorPosition(3, 1);
    fields.rules.dotTapped(dot);

    QCOMPARE(fields.focusedField(), focus);
    // The caret stands beside the dot, at the start; a tap that moves nothing moves no caret.
    QCOMPARE(fields.cursorPosition(focus), focus == 0 ? 2 : 0);
}

// Read-only blocks the user's edits but neither navigation nor a program's writes, and each
// blocked edit counts as one refusal.
void tst_AddressEditRules::readOnlyRefusesEveryEditButMoves()
{
    FakeFields fields;
    // The 300 in field 2 is out of range on purpose: passing through would normally turn it into
    // 44.
    fields.texts = {"192", "168", "300", "1"};
    fields.focus = 1;
    fields.setCursorPosition(1, 0);
    fields.rules.setReadOnly(true);

    fields.type(QStringLiteral("5\b"));
    // Backspace at the start hands nothing over: it does nothing at all.
    QCOMPARE(fields.focusedField(), 1);
    QVERIFY(fields.posted.empty());
    fields.rules.receiveText(1, QStringLiteral("9"), AddressEditRules::TextSource::Paste);
    fields.rules.receiveText(1, QStringLiteral("9"), AddressEditRules::TextSource::Drop);
    fields.rules.receiveText(1, QStringLiteral("1.2.3.4"), AddressEditRules::TextSource::Paste);
    fields.rules.pasteAddress(QStringLiteral("1.2.3.4"));
    QCOMPARE(fields.address(), QStringLiteral("192.168.300.1"));
    // The digit, the Backspace, three received texts and the pasted address make six.
    QCOMPARE(fields.rejected, 6);

    // A jump is navigation; the field jumped from and into keeps its 300.
    fields.type(QStringLiteral("."));
    QCOMPARE(fields.focusedField(), 2);
    // End leaves field 2 for field 3 and so calls the exit rule, which must leave the 300 alone.
    fields.rules.keyDown(2, AddressEditRules::Key::End, QString());
    QCOMPARE(fields.focusedField(), 3);
    QCOMPARE(fields.texts[2], QStringLiteral("300"));
    QCOMPARE(fields.rejected, 6);

    // The program's own write goes through although the user's edits are refused.
    fields.rules.writeText(QStringLiteral("10.0.0.1"));
    QCOMPARE(fields.address(), QStringLiteral("10.0.0.1"));
}

void tst_AddressEditRules::fieldRangeClampsAFieldLeft_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");

    // Leaving first reduces the number modulo 256 and then brings it into the range of the field.
    QTest::newRow("1-254 lowers 255 to 254") << 1 << 254 << "255"
                                             << "254";
    QTest::newRow("1-254 raises 0 to 1") << 1 << 254 << "0"
                                         << "1";
    // Shows the order of the two steps: clamping first would give 254, reducing first gives 44,
    // which is inside the range already.
    QTest::newRow("1-254 reduces 300 to 44 and keeps it") << 1 << 254 << "300"
                                                          << "44";
    // Blank is no number, so the minimum does not fill it in.
    QTest::newRow("1-254 keeps a blank field blank") << 1 << 254 << ""
                                                     << "";
    QTest::newRow("1-254 raises a negative octet to 1") << 1 << 254 << "-5"
                                                        << "1";
    QTest::newRow("min = max allows one number") << 7 << 7 << "200"
                                                 << "7";
    // When the maximum is below the minimum, the range shrinks to 10 to 10, so 3 becomes 10.
    QTest::newRow("max below min makes the minimum the only value") << 10 << 5 << "3"
                                                                    << "10";
    // The default range must change nothing of the reduction, which keeps the sign.
    QTest::newRow("the default range keeps a negative octet") << 0 << 255 << "-5"
                                                              << "-5";
    // The bounds are cut to 0 and 255. That is the default range, in which a negative number is
    // not clamped.
    QTest::newRow("bounds beyond 0-255 are the default range") << -20 << 900 << "-5"
                                                               << "-5";
}

void tst_AddressEditRules::fieldRangeClampsAFieldLeft()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(QString, left);

    FakeFields fields;
    fields.rules.setFieldRange(3, minimum, maximum);
    fields.writeFieldText(3, text);
    // Setting a range changes no text of its own.
    QCOMPARE(fields.texts[3], text);
    // The write above may have been recorded as a change; from here only what fieldLeft() does is
    // counted.
    fields.changes.clear();
    fields.rules.fieldLeft(3);
    QCOMPARE(fields.texts[3], left);
    QCOMPARE(int(fields.changes.size()), text == left ? 0 : 1);
}

// Reads the ranges back as they were stored, after correction.
void tst_AddressEditRules::fieldRangeBounds()
{
    FakeFields fields;
    // The minimum wins over a smaller maximum, so both ends read 10.
    fields.rules.setFieldRange(1, 10, 5);
    QCOMPARE(fields.rules.fieldMinimum(1), 10);
    QCOMPARE(fields.rules.fieldMaximum(1), 10);
    fields.rules.setFieldRange(2, -5, 300);
    QCOMPARE(fields.rules.fieldMinimum(2), 0);
    QCOMPARE(fields.rules.fieldMaximum(2), 255);
    // Fields 4 and -1 do not exist: setting them has no effect, and asking for them gives the
    // default bounds 0 and 255.
    fields.rules.setFieldRange(4, 1, 2);
    fields.rules.setFieldRange(-1, 1, 2);
    QCOMPARE(fields.rules.fieldMinimum(4), 0);
    QCOMPARE(fields.rules.fieldMaximum(-1), 255);
    // The fields whose range was not set still have the default, so the calls above did not spill
    // over.
    QCOMPARE(fields.rules.fieldMinimum(0), 0);
    QCOMPARE(fields.rules.fieldMaximum(3), 255);
}

void tst_AddressEditRules::acceptableWithinTheRanges_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("inside") << "192.168.0.254" << true;
    QTest::newRow("above the maximum") << "192.168.0.255" << false;
    QTest::newRow("below the minimum") << "192.168.0.0" << false;
    // The judgement is made on the number the field will hold when left: 300 becomes 44, which
    // lies within 1 to 254.
    QTest::newRow("300 counts as the 44 it becomes") << "192.168.0.300" << true;
    QTest::newRow("a blank field") << "192.168.0." << false;
}

void tst_AddressEditRules::acceptableWithinTheRanges()
{
    QFETCH(QString, address);
    QFETCH(bool, acceptable);

    FakeFields fields;
    // Only field 3 is limited, so the rows differ in the last octet alone.
    fields.rules.setFieldRange(3, 1, 254);
    // As typed: the writers would reduce the 300 themselves.
    const QStringList octets = address.split(u'.');
    for (int i = 0; i < 4; ++i)
        fields.writeFieldText(i, octets[i]);
    QCOMPARE(fields.rules.isAcceptable(), acceptable);
}

// Three readers on the same texts: text() gives them as they stand, value() as a 32-bit number,
// and isBlank() is true only when the four fields are empty.
void tst_AddressEditRules::readersOfTheAddress_data()
{
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("blank");

    QTest::newRow("an address") << QStringList{"192", "168", "0", "1"} << "192.168.0.1"
                                << 0xC0A80001u << false;
    // text() still shows 300 while the number is already 0x0A00002C, whose last byte 2C is 44.
    QTest::newRow("the value counts 300 as the 44 it becomes")
        << QStringList{"10", "0", "0", "300"} << "10.0.0.300" << 0x0A00002Cu << false;
    QTest::newRow("four empty fields are blank")
        << QStringList{"", "", "", ""} << "..." << 0u << true;
    // Empty fields count as 0 in the number, and the 5 in field 2 is the second lowest byte: 5
    // times 256 is 0x500.
    QTest::newRow("one empty field is not blank")
        << QStringList{"", "", "5", ""} << "..5." << 0x00000500u << false;
}

void tst_AddressEditRules::readersOfTheAddress()
{
    QFETCH(QStringList, octets);
    QFETCH(QString, text);
    QFETCH(uint, value);
    QFETCH(bool, blank);

    FakeFields fields;
    for (int i = 0; i < 4; ++i)
        fields.texts[size_t(i)] = octets[i];
    QCOMPARE(fields.rules.text(), text);
    QCOMPARE(fields.rules.value(), value);
    QCOMPARE(fields.rules.isBlank(), blank);
}

void tst_AddressEditRules::placeholderPieces_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("a whole address") << "192.168.1.1" << QStringList{"192", "168", "1", "1"};
    // Field 3 has no piece and gets an empty placeholder, so the caller can ask for each of the
    // four without checking the length.
    QTest::newRow("trimmed, fewer pieces than fields")
        << " 192.168.1 " << QStringList{"192", "168", "1", ""};
    QTest::newRow("none") << "" << QStringList{"", "", "", ""};
}

void tst_AddressEditRules::placeholderPieces()
{
    QFETCH(QString, placeholder);
    QFETCH(QStringList, pieces);

    // Each field asks for its own piece of the one placeholder text.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(AddressEditRules::placeholderPiece(placeholder, i), pieces[i]);
}

void tst_AddressEditRules::indexesOutsideTheFieldsAreIgnored_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("below the fields") << -1;
    QTest::newRow("past the fields") << 4;
    QTest::newRow("far past the fields") << 1000;
}

// The fake throws on a bad index, so a call that passed one on to the fields would fail this test
// even if it changed nothing.
void tst_AddressEditRules::indexesOutsideTheFieldsAreIgnored()
{
    QFETCH(int, field);
    FakeFields fields;
    fields.texts = {"1", "2", "3", "4"};
    AddressEditRules& rules = fields.rules;
    for (const auto key : {AddressEditRules::Key::Backspace, AddressEditRules::Key::Left,
                           AddressEditRules::Key::Right, AddressEditRules::Key::Other})
        rules.keyDown(field, key, QString());
    // A digit and a dot take different ways through the filter, so both are tried; a null
    // character means there is nothing to insert.
    QVERIFY(rules.filterCharacter(field, u'5').isNull());
    QVERIFY(rules.filterCharacter(field, u'.').isNull());
    QVERIFY(!rules.fitsOneMore(field));
    rules.fieldChanged(field);
    rules.fieldLeft(field);
    rules.receiveText(field, QStringLiteral("7"), AddressEditRules::TextSource::Paste);
    QCOMPARE(fields.address(), QStringLiteral("1.2.3.4"));
    // Key handling can move the focus without touching a text, so it is checked apart from the
    // address.
    QCOMPARE(fields.focus, 0);
}

// length is how much the field holds, selected how much of that will be replaced, and limit the
// most it may hold, with 0 for no limit.
void tst_AddressEditRules::pasteInsertionAtTheLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("inserted"); // "none" for nothing at all

    // The limit is 3 and the field is far beyond it with nothing selected, so there is no room and
    // the answer is no text at all.
    QTest::newRow("a field as long as an int can count has no room")
        << "12" << std::numeric_limits<int>::max() << 0 << 3 << "none";
    // Taking the room as 3 - 1 plus the selected length would go past the largest int. The room is
    // held to the limit, which gives 123.
    QTest::newRow("more selected than the field holds frees no more than the limit")
        << "12345" << 1 << std::numeric_limits<int>::max() << 3 << "123";
    // The emoji is two UTF-16 units, so a cut after two units would keep its first half. That half
    // is dropped too, since it is no character.
    QTest::newRow("half a surrogate pair is dropped where the limit cuts")
        << QString::fromUtf16(u"1\U0001F600") << 0 << 0 << 2 << "1";
    // Here the text itself ends in the first half of a pair. With limit 0 nothing is cut, yet the
    // broken half still goes.
    QTest::newRow("half a surrogate pair at the end is dropped without a limit")
        << QString::fromUtf16(u"12\xD83D") << 0 << 0 << 0 << "12";
}

void tst_AddressEditRules::pasteInsertionAtTheLimits()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, selected);
    QFETCH(int, limit);
    QFETCH(QString, inserted);

    const std::optional<QString> piece =
        AddressEditRules::pasteInsertion(text, length, selected, limit);
    // The word none makes an absent answer differ from an empty string, which a plain empty
    // default would not.
    QCOMPARE(piece.value_or(QStringLiteral("none")), inserted);
}

void tst_AddressEditRules::keyboardEntrySelectsFieldZero()
{
    FakeFields fields;
    fields.texts = {"10", "0", "0", "1"};
    using FocusCause = AddressEditRules::FocusCause;
    // A click has chosen a place for the caret, so nothing is selected on entry.
    QVERIFY(fields.rules.focusIn(0, FocusCause::Pointer).entered);
    QCOMPARE(fields.selectionLengths[0], 0);
    // The last argument says whether the focus goes to another field of the editor; false makes
    // this a real exit, so the next focusIn() is a new entry.
    QVERIFY(fields.rules.focusOut(0, FocusCause::Keyboard, false).exited);
    QVERIFY(fields.rules.focusIn(0, FocusCause::Keyboard).entered);
    QCOMPARE(fields.selectionStarts[0], 0);
    QCOMPARE(fields.selectionLengths[0], 2);
    // Typing replaces the selected 10 instead of adding to it, which is the purpose of the
    // selection.
    fields.type(QStringLiteral("7"));
    QCOMPARE(fields.address(), QStringLiteral("7.0.0.1"));
}

// Makes the enum usable as a column type in focusCauses_data().
Q_DECLARE_METATYPE(AddressEditRules::FocusCause)

void tst_AddressEditRules::focusPath_data()
{
    // Steps: "in F CAUSE", "out F CAUSE" (out of the editor), "to F CAUSE" (out of a field to
    // another field), "moved-on" (the lent focus went on elsewhere). CAUSE: key, mnemonic,
    // pointer, window, lent, program. The reductions asked for are made as they are asked.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("address");
    // entered, exited and redirects count how often the rules answered so over all the steps of a
    // row.
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("exited");
    QTest::addColumn<QString>("reduced"); // the fields asked to be reduced, in order
    QTest::addColumn<int>("redirects");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("selected"); // field 0's selection length

    // The selection has length 3 because field 0 still holds 300 at this point.
    QTest::newRow("Tab in selects field 0 and enters")
        << QStringList{"in 0 key"} << "300.1.2.300" << 1 << 0 << "" << 0 << true << 3;
    QTest::newRow("a click in enters and keeps the caret")
        << QStringList{"in 0 pointer"} << "300.1.2.300" << 1 << 0 << "" << 0 << true << 0;
    // The answer asks the front end to send the focus to field 0. The editor does not count as
    // entered until that happens, so entered is 0 and inside is false.
    QTest::newRow("a program's focus on field 2 from outside goes to field 0")
        << QStringList{"in 2 program"} << "300.1.2.300" << 0 << 0 << "" << 1 << false << 0;
    QTest::newRow("a move to the next field reduces the field left")
        << QStringList{"in 0 pointer", "to 0 key", "in 1 key"} << "44.1.2.300" << 1 << 0 << "0" << 0
        << true << 0;
    // Qt Quick tells of the gain before the loss.
    QTest::newRow("a gain told before the loss reduces the field left once")
        << QStringList{"in 0 pointer", "in 1 key", "to 0 key"} << "44.1.2.300" << 1 << 0 << "0" << 0
        << true << 0;
    // The loss of field 0 is never told here. Its reduction comes with the gain of field 3, and
    // that of field 3 with the exit, hence 03.
    QTest::newRow("leaving reduces and exits")
        << QStringList{"in 0 pointer", "in 3 key", "out 3 key"} << "44.1.2.44" << 1 << 1 << "03"
        << 0 << false << 0;
    // Field 3 keeps its 300, since going to another window is no leaving. Only field 0, left for
    // field 3 earlier, was reduced.
    QTest::newRow("another window and back: no reduction, no exit, no entry")
        << QStringList{"in 0 pointer", "in 3 key", "out 3 window", "in 3 window"} << "44.1.2.300"
        << 1 << 0 << "0" << 0 << true << 0;
    QTest::newRow("a popup and back: the same")
        << QStringList{"in 0 pointer", "out 0 lent", "in 0 lent"} << "300.1.2.300" << 1 << 0 << ""
        << 0 << true << 0;
    // While the focus is lent nothing is reduced. That it comes back in field 2 shows that field 0
    // has been left after all, so the reduction is made then.
    QTest::newRow("lent, then back in another field: the field that lent it is left")
        << QStringList{"in 0 pointer", "out 0 window", "in 2 window"} << "44.1.2.300" << 1 << 0
        << "0" << 0 << true << 0;
    // The exit is put off until it is known that the focus will not return; then the reduction and
    // the exit come in one answer.
    QTest::newRow("lent, then moved on elsewhere: the editor is left")
        << QStringList{"in 0 pointer", "out 0 lent", "moved-on"} << "44.1.2.300" << 1 << 1 << "0"
        << 0 << false << 0;
    QTest::newRow("moved on without a lending is nothing")
        << QStringList{"in 0 pointer", "moved-on"} << "300.1.2.300" << 1 << 0 << "" << 0 << true
        << 0;
    // A loss with no gain before it may come from a redirected focus and must not count as an
    // exit.
    QTest::newRow("a loss outside is nothing")
        << QStringList{"out 1 key"} << "300.1.2.300" << 0 << 0 << "" << 0 << false << 0;
    // A mnemonic means going to the editor anew, so it selects even without a new entry. The
    // length is 2, as field 0 was reduced from 300 to 44.
    QTest::newRow("a mnemonic from inside selects field 0 again")
        << QStringList{"in 0 pointer", "to 0 key", "in 2 key", "to 2 mnemonic", "in 0 mnemonic"}
        << "44.1.2.300" << 1 << 0 << "02" << 0 << true << 2;
    // The cause is the keyboard, as for Tab into the editor, but the focus was inside already, and
    // then field 0 is not selected.
    QTest::newRow("Shift+Tab back into field 0 from inside makes no selection")
        << QStringList{"in 0 pointer", "to 0 key", "in 1 key", "to 1 key", "in 0 key"}
        << "44.1.2.300" << 1 << 0 << "01" << 0 << true << 0;
    QTest::newRow("out and in again enters again")
        << QStringList{"in 0 key", "out 0 key", "in 0 pointer"} << "44.1.2.300" << 2 << 1 << "0"
        << 0 << true << 0;
}

void tst_AddressEditRules::focusPath()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, address);
    QFETCH(int, entered);
    QFETCH(int, exited);
    QFETCH(QString, reduced);
    QFETCH(int, redirects);
    QFETCH(bool, inside);
    QFETCH(int, selected);

    using FocusCause = AddressEditRules::FocusCause;
    // Maps the words of the steps to causes, which keeps the rows readable as short sentences.
    const QMap<QString, FocusCause> causes{
        {"key", FocusCause::Keyboard},    {"mnemonic", FocusCause::Mnemonic},
        {"pointer", FocusCause::Pointer}, {"window", FocusCause::WindowDeactivation},
        {"lent", FocusCause::Lent},       {"program", FocusCause::Program}};
    FakeFields fields;
    fields.texts = {"300", "1", "2", "300"};
    fields.focus = -1;
    AddressEditRules& rules = fields.rules;
    int enteredCount = 0;
    int exitedCount = 0;
    int redirectCount = 0;
    QString reductions;
    for (const QString& step : steps) {
        // The step moved-on is a single word, so the field and cause may only be read in the other
        // branch.
        const QStringList words = step.split(u' ');
        AddressEditRules::FocusAnswer answer;
        if (words[0] == u"moved-on") {
            answer = rules.lentFocusMovedOn();
        } else {
            const int field = words[1].toInt();
            const FocusCause cause = causes.value(words[2]);
            if (words[0] == u"in") {
                // Set directly and not through focusField(), which would call fieldLeft() itself.
                // Reductions are to happen only where an answer asks for them.
                fields.focus = field;
                answer = rules.focusIn(field, cause);
            } else {
                // -2 differs from -1 because the focus is between two fields and not outside the
                // editor.
                fields.focus = words[0] == u"to" ? -2 : -1; // the next step says where
                answer = rules.focusOut(field, cause, words[0] == u"to");
            }
        }
        enteredCount += answer.entered ? 1 : 0;
        exitedCount += answer.exited ? 1 : 0;
        redirectCount += answer.redirectToFirst ? 1 : 0;
        // The editor cannot be left without leaving a field, so an exit names the field to reduce.
        QVERIFY(!answer.exited || answer.reduce >= 0);
        if (answer.reduce >= 0) {
            // The indexes are single digits, so joining them keeps the order readable: 02 is field
            // 0, then field 2.
            reductions += QString::number(answer.reduce);
            // The rules only ask for the reduction; the front end has to make it, and it does so
            // before the next step.
            rules.fieldLeft(answer.reduce);
        }
    }
    QCOMPARE(fields.address(), address);
    QCOMPARE(enteredCount, entered);
    QCOMPARE(exitedCount, exited);
    QCOMPARE(reductions, reduced);
    QCOMPARE(redirectCount, redirects);
    QCOMPARE(rules.hasFocusInside(), inside);
    QCOMPARE(fields.selectionLengths[0], selected);
}

void tst_AddressEditRules::selectionKeptAcrossAMoveInside_data()
{
    QTest::addColumn<bool>("caretAtStart");
    QTest::addColumn<QString>("between"); // "", "write" field 0's text, "leave" the editor
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cursor");

    // The selection covers the 23 of 123, from 1 with length 2, and the caret may be at either end
    // of it.
    QTest::newRow("given back, caret at its end") << false << "" << 1 << 2 << 3;
    QTest::newRow("given back, caret at its start") << true << "" << 1 << 2 << 1;
    // Length 0 and caret 1 are what the toolkit left behind, so these rows show that nothing was
    // given back.
    QTest::newRow("not after a change of the text") << false << "write" << 0 << 0 << 1;
    QTest::newRow("forgotten once the editor is left") << false << "leave" << 0 << 0 << 1;
}

void tst_AddressEditRules::selectionKeptAcrossAMoveInside()
{
    QFETCH(bool, caretAtStart);
    QFETCH(QString, between);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, cursor);

    using FocusCause = AddressEditRules::FocusCause;
    FakeFields fields;
    fields.texts = {"123", "4", "5", "6"};
    AddressEditRules& rules = fields.rules;
    rules.focusIn(0, FocusCause::Pointer);
    // A negative length selects backwards: from 3 by -2 gives the same two characters with the
    // caret at 1 instead of 3.
    if (caretAtStart)
        fields.setSelection(0, 3, -2);
    else
        fields.setSelection(0, 1, 2);
    // The toolkit drops the selection as the field loses the focus.
    rules.fieldLosingFocus(0);
    // Plays the toolkit's part and clears the selection. It comes after fieldLosingFocus(), the
    // last moment at which the rules can still read it.
    fields.setCursorPosition(0, 1);
    fields.focus = 1;
    rules.focusOut(0, FocusCause::Keyboard, true);
    rules.focusIn(1, FocusCause::Keyboard);
    if (between == u"write") {
        // Written straight into the array, so the rules get no fieldChanged() for it. They have to
        // find out from the text itself that the kept selection no longer fits.
        fields.texts[0] = QStringLiteral("12");
    } else if (between == u"leave") {
        // Goes out of the editor and back in by a click. What was kept belongs to one stay inside
        // and must be gone after that.
        fields.focus = -1;
        rules.fieldLosingFocus(1);
        rules.focusOut(1, FocusCause::Keyboard, false);
        fields.focus = 0;
        rules.focusIn(0, FocusCause::Pointer);
    }
    // The common end of the rows: the focus returns from field 1 to field 0, where a kept
    // selection would be given back.
    fields.focus = 0;
    rules.fieldLosingFocus(1);
    rules.focusOut(1, FocusCause::Keyboard, true);
    rules.focusIn(0, FocusCause::Keyboard);
    // The fake clears only the length when a selection goes, so the start is read only while there
    // is one.
    QCOMPARE(fields.selectionLengths[0] > 0 ? fields.selectionStarts[0] : 0, start);
    QCOMPARE(fields.selectionLengths[0], length);
    QCOMPARE(fields.cursors[0], cursor);
}

void tst_AddressEditRules::focusCauses_data()
{
    using FocusCause = AddressEditRules::FocusCause;
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<FocusCause>("cause");

    QTest::newRow("Tab") << Qt::TabFocusReason << FocusCause::Keyboard;
    QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << FocusCause::Keyboard;
    // Kept apart from Tab, because a mnemonic selects field 0 even when the focus is already
    // inside.
    QTest::newRow("a buddy's mnemonic") << Qt::ShortcutFocusReason << FocusCause::Mnemonic;
    QTest::newRow("a click") << Qt::MouseFocusReason << FocusCause::Pointer;
    QTest::newRow("another window")
        << Qt::ActiveWindowFocusReason << FocusCause::WindowDeactivation;
    // Popups and menu bars give the focus back, so they share one cause, while a change of window
    // has its own.
    QTest::newRow("a popup") << Qt::PopupFocusReason << FocusCause::Lent;
    QTest::newRow("a menu bar") << Qt::MenuBarFocusReason << FocusCause::Lent;
    QTest::newRow("setFocus()") << Qt::OtherFocusReason << FocusCause::Program;
}

void tst_AddressEditRules::focusCauses()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(AddressEditRules::FocusCause, cause);

    QCOMPARE(AddressEditRules::focusCause(reason), cause);
}

// taken tells the front end to swallow the key. With false the toolkit's field goes on to handle
// it.
void tst_AddressEditRules::keysTheRulesTake_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted"); // pasted into field 0 first, when not empty
    QTest::addColumn<int>("field");      // where the key is pressed, the focus being there
    QTest::addColumn<KeyRole>("role");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("focus");

    // The paste had emptied field 3, and undo brings its 5 back. It works from field 2 too,
    // because it restores the whole address and not one field.
    QTest::newRow("undo right after a pasted address takes the paste back")
        << "10.0.0.5"
        << "1.2.3" << 2 << KeyRole::Undo << int(Qt::Key_Z) << true << "10.0.0.5" << 2;
    // Not taken, so the undo history of the single field gets the key.
    QTest::newRow("undo with no paste is the field's own")
        << "10.0.0.5"
        << "" << 0 << KeyRole::Undo << int(Qt::Key_Z) << false << "10.0.0.5" << 0;
    QTest::newRow("Home from field 2 moves to field 0, and the key is taken")
        << "1.2.3.4"
        << "" << 2 << KeyRole::Move << int(Qt::Key_Home) << true << "1.2.3.4" << 0;
    // Field 0 is where Home leads, so there is nothing to cross and the field moves its own caret.
    QTest::newRow("Home in field 0 is the field's own")
        << "1.2.3.4"
        << "" << 0 << KeyRole::Move << int(Qt::Key_Home) << false << "1.2.3.4" << 0;
    // The rules leave inserting to the field, so the address stays the same in this call.
    QTest::newRow("a digit is the field's")
        << "1.2.3.4"
        << "" << 1 << KeyRole::Character << int(Qt::Key_5) << false << "1.2.3.4" << 1;
}

void tst_AddressEditRules::keysTheRulesTake()
{
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(int, field);
    QFETCH(KeyRole, role);
    QFETCH(int, key);
    QFETCH(bool, taken);
    QFETCH(QString, address);
    QFETCH(int, focus);

    FakeFields fields;
    fields.rules.writeText(start);
    if (!pasted.isEmpty())
        fields.rules.receiveText(0, pasted, AddressEditRules::TextSource::Paste);
    // Set after the paste, which has moved the focus itself, to put the key in the field the row
    // names.
    fields.focus = field;
    fields.setCursorPosition(field, 0);
    QCOMPARE(fields.rules.takeKey(field, role, key, QString()), taken);
    QCOMPARE(fields.address(), address);
    QCOMPARE(fields.focus, focus);
    // A key that is taken or passed on is no refusal, so the user gets no feedback for it.
    QCOMPARE(fields.rejected, 0);
}

void tst_AddressEditRules::accessibleTexts()
{
    QCOMPARE(AddressEditRules::accessibleName(), QStringLiteral("IP address"));
    QCOMPARE(AddressEditRules::accessibleDescription(),
             QStringLiteral("IPv4 address in four octets; type digits, \".\" moves on"));
    // The index counts from 0 and the spoken number from 1, so field 2 is octet 3.
    QCOMPARE(AddressEditRules::fieldAccessibleName(2), QStringLiteral("Octet 3 of 4"));
    QCOMPARE(AddressEditRules::fieldAccessibleDescription(0),
             QStringLiteral("Octet 1 of the IP address, 0 to 255"));
    // With the address given, the description names it, which lets a listener hear the whole while
    // in one field.
    QCOMPARE(AddressEditRules::fieldAccessibleDescription(3, QStringLiteral("10.0.0.1")),
             QStringLiteral("Octet 4 of the IP address 10.0.0.1, 0 to 255"));
}

// A pasted address changes four fields at once, which no undo of a single field can take back, so
// the rules keep the texts from before it.
void tst_AddressEditRules::undoOfAPastedAddress()
{
    FakeFields fields;
    fields.texts = {"10", "0", "0", "5"};
    AddressEditRules& rules = fields.rules;
    QVERIFY(!rules.undoPaste()); // nothing pasted yet: the field's own undo
    rules.receiveText(0, QStringLiteral("1.2.3"), AddressEditRules::TextSource::Paste);
    QCOMPARE(fields.address(), QStringLiteral("1.2.3."));
    QVERIFY(rules.undoPaste());
    QCOMPARE(fields.address(), QStringLiteral("10.0.0.5"));
    // There is one step of undo: once used, the key is the field's own again.
    QVERIFY(!rules.undoPaste());

    // Any other change ends the paste's undo.
    rules.receiveText(0, QStringLiteral("1.2.3.4"), AddressEditRules::TextSource::Paste);
    // A later edit would be lost if the old address were put back, so it ends the undo.
    fields.type(QStringLiteral("\b"));
    QVERIFY(!rules.undoPaste());
}

// Each report compares with the state last reported, so the test can follow what a listener would
// be told change by change.
void tst_AddressEditRules::reportsAreDueOnlyForWhatChanged()
{
    FakeFields fields;
    fields.texts = {"", "", "", ""};
    AddressEditRules& rules = fields.rules;
    // Takes the four empty fields as already reported. The first write is then compared with them.
    rules.markReported();

    rules.writeText(QStringLiteral("10.0.0.1"));
    // Four fields went from empty to a number, and the fake takes a report at each change.
    QCOMPARE(fields.reports.size(), size_t(4));
    const AddressEditRules::Report first = fields.reports.front();
    QVERIFY(!first.edited); // a writer's change
    QVERIFY(first.valueChanged);
    QVERIFY(!first.acceptableChanged); // three fields are still empty
    QVERIFY(first.blankChanged);
    QCOMPARE(first.previousText, QStringLiteral("..."));
    // The address becomes acceptable with the last field filled. Blank ended with the first one,
    // so it is not reported again.
    QVERIFY(fields.reports.back().acceptableChanged);
    QVERIFY(!fields.reports.back().blankChanged);

    fields.reports.clear();
    fields.focus = 3;
    // A written field has its caret at 0; at 1 the typed 0 goes behind the 1 and makes 10.
    fields.setCursorPosition(3, 1);
    fields.type(QStringLiteral("0"));
    QCOMPARE(fields.reports.size(), size_t(1));
    const AddressEditRules::Report typed = fields.reports.front();
    QVERIFY(typed.edited);
    QVERIFY(typed.valueChanged); // 1 became 10
    QVERIFY(!typed.acceptableChanged);
    QVERIFY(!typed.blankChanged);
    QCOMPARE(typed.previousText, QStringLiteral("10.0.0.1"));
}

// The change is found from the two texts alone, by leaving out what they share at the start and at
// the end.
void tst_AddressEditRules::textChangeIsTheSpanThatChanged_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");

    // Both texts begin with 1.2 and end with .3.4, so what remains is a 5 inserted at 3.
    QTest::newRow("a digit typed") << "1.2.3.4"
                                   << "1.25.3.4" << 3 << ""
                                   << "5";
    QTest::newRow("a digit erased") << "1.25.3.4"
                                    << "1.2.3.4" << 3 << "5"
                                    << "";
    // Nothing is shared at the start, but .0.0.1 is at the end, so the 10 goes and the 7 comes at
    // 0.
    QTest::newRow("a field replaced") << "10.0.0.1"
                                      << "7.0.0.1" << 0 << "10"
                                      << "7";
    // The new 1 could be placed anywhere in the run. The start is matched as far as it goes, 1.11,
    // so it is placed at 4, the end of the run.
    QTest::newRow("the same digit again inside a run") << "1.11.1"
                                                       << "1.111.1" << 4 << ""
                                                       << "1";
    // Equal texts match to their full length, so start is 7 and both parts are empty.
    QTest::newRow("nothing changed") << "1.2.3.4"
                                     << "1.2.3.4" << 7 << ""
                                     << "";
}

void tst_AddressEditRules::textChangeIsTheSpanThatChanged()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, start);
    QFETCH(QString, removed);
    QFETCH(QString, inserted);

    const AddressEditRules::TextChange change = AddressEditRules::textChange(before, after);
    QCOMPARE(change.start, start);
    QCOMPARE(change.removed, removed);
    QCOMPARE(change.inserted, inserted);
}

void tst_AddressEditRules::keyRoles_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<KeyRole>("role");

    // Typed as the flags and not the single enum, because a value has to have exactly the type of
    // its column.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("a digit types") << int(Qt::Key_7) << none << "7" << KeyRole::Character;
    QTest::newRow("a letter types, for the filter to discard")
        << int(Qt::Key_A) << none << "a" << KeyRole::Character;
    // Some input sources put several characters into one event, so the whole text has to be looked
    // at and not only its first character.
    QTest::newRow("a key event of two digits types both")
        << int(Qt::Key_unknown) << none << "34" << KeyRole::Character;
    QTest::newRow("Shift+digit types, as on a French keyboard")
        << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "3" << KeyRole::Character;
    QTest::newRow("the keypad's separator types")
        << int(Qt::Key_Comma) << Qt::KeyboardModifiers(Qt::KeypadModifier) << ","
        << KeyRole::Character;
    // Backspace has to pass the filter like a typed character, since there it may be handed to the
    // previous field.
    QTest::newRow("Backspace types its character")
        << int(Qt::Key_Backspace) << none << "\b" << KeyRole::Character;
    QTest::newRow("Ctrl+Backspace types its character too")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\b"
        << KeyRole::Character;
    // Refused and not Other: left to the field, a letter with Alt could be inserted past the
    // filter.
    QTest::newRow("Alt+a is refused")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "a" << KeyRole::Refused;
    QTest::newRow("Alt+7 is refused")
        << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::AltModifier) << "7" << KeyRole::Refused;
    QTest::newRow("Ctrl+Alt+q is refused")
        << int(Qt::Key_Q) << (Qt::ControlModifier | Qt::AltModifier) << "q" << KeyRole::Refused;
    QTest::newRow("Meta+7 is refused")
        << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::MetaModifier) << "7" << KeyRole::Refused;
    // An invisible mark would stand in the field unseen, so it is refused before it can get there.
    QTest::newRow("a left-to-right mark is refused")
        << int(Qt::Key_unknown) << none << QStringLiteral("\u200E") << KeyRole::Refused;
    QTest::newRow("a left-to-right mark with Ctrl+Shift is refused")
        << int(Qt::Key_unknown) << (Qt::ControlModifier | Qt::ShiftModifier)
        << QStringLiteral("\u200E") << KeyRole::Refused;
    // The emoji is two UTF-16 units, neither of which is a character by itself, so the key is
    // refused as one.
    QTest::newRow("an emoji is refused")
        << int(Qt::Key_unknown) << none << QStringLiteral("\U0001F600") << KeyRole::Refused;
    QTest::newRow("a private-use character is refused")
        << int(Qt::Key_unknown) << none << QStringLiteral("\uE000") << KeyRole::Refused;
    QTest::newRow("Left moves") << int(Qt::Key_Left) << none << "" << KeyRole::Move;
    QTest::newRow("Ctrl+Left moves")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << KeyRole::Move;
    QTest::newRow("Shift+Home moves")
        << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << KeyRole::Move;
    QTest::newRow("End moves") << int(Qt::Key_End) << none << "" << KeyRole::Move;
    QTest::newRow("Ctrl+V with the control character of a real X11 keyboard pastes")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x16" << KeyRole::Paste;
    // The text is v here and a control character in the row above. Paste must be recognised from
    // the key and its modifier, whatever the text says.
    QTest::newRow("Ctrl+V as QTest sends it pastes")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "v" << KeyRole::Paste;
    QTest::newRow("Ctrl+A is the field's own")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "a" << KeyRole::Other;
    // Return carries a control character, which is no typed text, so the key is left for the
    // dialog or the field to use.
    QTest::newRow("Enter is the field's own")
        << int(Qt::Key_Return) << none << "\r" << KeyRole::Other;
    // Alt refuses keys that would type something. Return types nothing, so Alt does not change its
    // role.
    QTest::newRow("Alt+Enter is the field's own")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << "\r" << KeyRole::Other;
    QTest::newRow("Escape is the field's own")
        << int(Qt::Key_Escape) << none << "\x1b" << KeyRole::Other;
    QTest::newRow("F5 is the field's own") << int(Qt::Key_F5) << none << "" << KeyRole::Other;
    QTest::newRow("Alt+F4 is the field's own")
        << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier) << "" << KeyRole::Other;
    QTest::newRow("the Alt key itself is the field's own")
        << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << "" << KeyRole::Other;
}

void tst_AddressEditRules::keyRoles()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(KeyRole, role);

    QCOMPARE(AddressEditRules::classifyKey(key, modifiers, text), role);
}

void tst_AddressEditRules::everyBindingOfAStandardKeyHasItsRole_data()
{
    QTest::addColumn<QKeySequence::StandardKey>("standardKey");
    QTest::addColumn<KeyRole>("role");

    QTest::newRow("paste") << QKeySequence::Paste << KeyRole::Paste;
    QTest::newRow("copy") << QKeySequence::Copy << KeyRole::Copy;
    QTest::newRow("cut") << QKeySequence::Cut << KeyRole::Cut;
    QTest::newRow("undo") << QKeySequence::Undo << KeyRole::Undo;
    QTest::newRow("redo edits") << QKeySequence::Redo << KeyRole::Edit;
    QTest::newRow("delete edits") << QKeySequence::Delete << KeyRole::Edit;
    QTest::newRow("delete to the end of the word edits")
        << QKeySequence::DeleteEndOfWord << KeyRole::Edit;
    QTest::newRow("select all is the field's own") << QKeySequence::SelectAll << KeyRole::Other;
}

void tst_AddressEditRules::everyBindingOfAStandardKeyHasItsRole()
{
    QFETCH(QKeySequence::StandardKey, standardKey);
    QFETCH(KeyRole, role);

    // The bindings depend on the platform, so the test asks Qt for them instead of naming keys.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standardKey);
    // With an empty list the loop below would check nothing and the row would pass unnoticed.
    QVERIFY(!bindings.isEmpty());
    for (const QKeySequence& binding : bindings) {
        const QKeyCombination combination = binding[0];
        // The text a keyboard gives such a key: none, or its letter.
        const int key = int(combination.key());
        // Counts from Key_A: Key_V is 21 further, and 21 after a is v. Keys that are no letters
        // get an empty text.
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z
                                 ? QString(QChar(u'a' + (key - Qt::Key_A)))
                                 : QString();
        QCOMPARE(AddressEditRules::classifyKey(key, combination.keyboardModifiers(), text), role);
    }
}

// Unlike the role of a key, this is about the characters it hands to the filter, after the
// separator has been made a dot.
void tst_AddressEditRules::charactersAKeyTypes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromApplication");
    QTest::addColumn<QString>("typed");

    QTest::newRow("a digit") << int(Qt::Key_5) << Qt::KeyboardModifiers() << "5" << false << "5";
    QTest::newRow("two digits of one event")
        << int(Qt::Key_unknown) << Qt::KeyboardModifiers() << "34" << false << "34";
    // Taken from the key code, because the event may carry no text for Backspace.
    QTest::newRow("Backspace, whatever its text")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << "" << false << "\b";
    QTest::newRow("the keypad's comma is a dot")
        << int(Qt::Key_Comma) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "," << false << ".";
    QTest::newRow("the main keyboard's comma stays")
        << int(Qt::Key_Comma) << Qt::KeyboardModifiers() << "," << false << ",";
    // A keyboard on the screen often has only the decimal separator of its locale to offer, so its
    // comma is taken as the dot the user means.
    QTest::newRow("an on-screen keyboard's comma is a dot")
        << int(Qt::Key_Comma) << Qt::KeyboardModifiers() << "," << true << ".";
    QTest::newRow("an on-screen keyboard's digit stays")
        << int(Qt::Key_7) << Qt::KeyboardModifiers() << "7" << true << "7";
}

void tst_AddressEditRules::charactersAKeyTypes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, fromApplication);
    QFETCH(QString, typed);

    // The row keeps a plain bool, which is turned here into the origin the rules expect.
    const auto origin = fromApplication ? AddressEditRules::KeyOrigin::Application
                                        : AddressEditRules::KeyOrigin::WindowSystem;
    QCOMPARE(AddressEditRules::typedText(key, modifiers, text, origin), typed);
}

void tst_AddressEditRules::keyOrigins()
{
    using KeyOrigin = AddressEditRules::KeyOrigin;
    // A key event the application makes and sends itself is not spontaneous.
    const QKeyEvent sent(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCOMPARE(AddressEditRules::keyOrigin(sent), KeyOrigin::Application);
    // What the window system delivers, as a keyboard or a test types.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    // Qt lets only its own classes set this flag; the helper from the Qt Test header gives access
    // to it.
    QSpontaneKeyEvent::setSpontaneous(&typed);
    QCOMPARE(AddressEditRules::keyOrigin(typed), KeyOrigin::WindowSystem);
}

// refused is the answer of takeKey(): true keeps the key from the field.
void tst_AddressEditRules::refusedKeys_data()
{
    QTest::addColumn<KeyRole>("role");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("refused");

    // The role decides here, so the key is refused whether or not the field can be edited.
    QTest::newRow("a refused key, editable") << KeyRole::Refused << false << true;
    QTest::newRow("a refused key, read-only") << KeyRole::Refused << true << true;
    QTest::newRow("Delete, editable") << KeyRole::Edit << false << false;
    QTest::newRow("Delete, read-only") << KeyRole::Edit << true << true;
    QTest::newRow("cut, read-only") << KeyRole::Cut << true << true;
    QTest::newRow("undo, read-only") << KeyRole::Undo << true << true;
    // No address has been pasted, so there is nothing for the rules to undo and the field gets the
    // key.
    QTest::newRow("undo, editable") << KeyRole::Undo << false << false;
    // The character filter and the paste refuse those on their own.
    QTest::newRow("a character, read-only") << KeyRole::Character << true << false;
    QTest::newRow("a paste, read-only") << KeyRole::Paste << true << false;
    QTest::newRow("a copy, read-only") << KeyRole::Copy << true << false;
    QTest::newRow("a move, read-only") << KeyRole::Move << true << false;
    QTest::newRow("another key, read-only") << KeyRole::Other << true << false;
}

void tst_AddressEditRules::refusedKeys()
{
    QFETCH(KeyRole, role);
    QFETCH(bool, readOnly);
    QFETCH(bool, refused);

    FakeFields fields;
    fields.rules.setReadOnly(readOnly);
    QCOMPARE(fields.rules.takeKey(0, role, Qt::Key_unknown, QString()), refused);
    // A refused key gives feedback exactly once, and a key that is let through gives none.
    QCOMPARE(fields.rejected, refused ? 1 : 0);
    QCOMPARE(fields.address(), QStringLiteral("0.0.0.0"));
}

// A commit is text an input method delivers in one piece. It is typed character by character, so
// it can cross fields.
void tst_AddressEditRules::commitsAreTyped_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selected"); // field 0's whole text, else the caret at its end
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("commits");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("rejected");

    QTest::newRow("a whole address in one commit")
        << "..." << false << false << QStringList{"192.168.0.1"} << "192.168.0.1" << 3 << 0;
    QTest::newRow("letters are refused one by one")
        << "..." << false << false << QStringList{"abc"} << "..." << 0 << 3;
    // The third 9 fills field 0 and moves on; leaving turns 999 into 999 - 768 = 231. The fourth 9
    // goes into field 1.
    QTest::newRow("a fourth digit carries on, the field left reduced")
        << "..." << false << false << QStringList{"9999"} << "231.9.." << 1 << 0;
    // The caret was put into a field that was full before. An advance follows a digit that has
    // been entered, and here none fits, so both are refused.
    QTest::newRow("digits with no room left are refused")
        << "123..." << false << false << QStringList{"45"} << "123..." << 0 << 2;
    QTest::newRow("commits of one character each, the dot jumping")
        << "..." << false << false << QStringList{"1", ".", "2"} << "1.2.." << 1 << 0;
    QTest::newRow("a sign is refused, the digit after it typed")
        << "..." << false << false << QStringList{"-5"} << "5..." << 0 << 1;
    // Had the dot jumped again, the 4 would be in field 2.
    QTest::newRow("a dot right after the advance confirms it")
        << "..." << false << false << QStringList{"123.4"} << "123.4.." << 1 << 0;
    QTest::newRow("a commit replaces the selection")
        << "123.4.5.6" << true << false << QStringList{"7"} << "7.4.5.6" << 0 << 0;
    // The emoji is two UTF-16 units but one character to the user, so it counts as one refusal.
    QTest::newRow("an emoji is one refused character")
        << "..." << false << false << QStringList{QStringLiteral("1\U0001F600")} << "1..." << 0
        << 1;
    // A control character in a commit is no key press, so it is refused and not carried out.
    QTest::newRow("a Backspace in a commit deletes nothing")
        << "12..." << false << false << QStringList{"\b"} << "12..." << 0 << 1;
    // A number layout's decimal separator, "," in much of Europe.
    QTest::newRow("a comma is the separator")
        << "..." << false << false << QStringList{"10,0", ","} << "10.0.." << 2 << 0;
    // Two commits give two refusals, although the first has two characters. The dot does not jump
    // either, while a dot typed as a key still does in a read-only editor.
    QTest::newRow("read-only refuses each commit whole")
        << "1.2.3.4" << false << true << QStringList{"56", "."} << "1.2.3.4" << 0 << 2;
}

void tst_AddressEditRules::commitsAreTyped()
{
    QFETCH(QString, start);
    QFETCH(bool, selected);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, commits);
    QFETCH(QString, address);
    QFETCH(int, focus);
    QFETCH(int, rejected);

    FakeFields fields;
    // An address of dots alone splits into four empty pieces, so ... stands for four empty fields.
    const QStringList pieces = start.split(u'.');
    for (int i = 0; i < 4; ++i)
        fields.texts.at(size_t(i)) = pieces.value(i);
    if (selected)
        fields.setSelection(0, 0, int(fields.texts[0].size()));
    else
        fields.setCursorPosition(0, int(fields.texts[0].size()));
    fields.rules.setReadOnly(readOnly);
    for (const QString& commit : commits) {
        // No field is named: the commit goes to whichever field has the focus, and that can change
        // while the text is typed.
        fields.rules.commitText(commit);
        // Nothing longer than a typed octet ever stands in a field.
        for (const QString& text : fields.texts)
            QVERIFY2(text.size() <= AddressEditRules::InputLimit, qPrintable(text));
    }
    QCOMPARE(fields.address(), address);
    QCOMPARE(fields.focusedField(), focus);
    QCOMPARE(fields.rejected, rejected);
}

// An input method commits what it was composing when the window loses the focus, and the field
// has no focus by then: nothing types it, and the user is told.
void tst_AddressEditRules::aCommitWithNoFieldFocusedIsRefused_data()
{
    QTest::addColumn<QString>("commit");
    QTest::newRow("a syllable") << QStringLiteral("한");
    QTest::newRow("digits") << QStringLiteral("12");
}

void tst_AddressEditRules::aCommitWithNoFieldFocusedIsRefused()
{
    QFETCH(QString, commit);

    FakeFields fields;
    fields.texts = {"1", "2", "3", "4"};
    fields.focus = -1;
    // Neither text may find its way into a field, even the digits that would fit elsewhere.
    fields.rules.commitText(commit);
    QCOMPARE(fields.address(), QStringLiteral("1.2.3.4"));
    QCOMPARE(fields.focusedField(), -1);
    // One refusal for the whole commit, so the two digits do not give feedback twice.
    QCOMPARE(fields.rejected, 1);
}

void tst_AddressEditRules::hintsAskForNumbersWithASeparator()
{
    const Qt::InputMethodHints hints = AddressEditRules::inputMethodHints();
    // Qt Virtual Keyboard's digits layout has the separator key; its numbers layout adds signs
    // and operators that no octet takes.
    QVERIFY(hints.testFlag(Qt::ImhDigitsOnly));
    QVERIFY(!hints.testFlag(Qt::ImhFormattedNumbersOnly));
    // An octet has no words to predict and no capitals, so both aids are switched off.
    QVERIFY(hints.testFlag(Qt::ImhNoPredictiveText));
    QVERIFY(hints.testFlag(Qt::ImhNoAutoUppercase));
}

// QKeyEvent::matches() reads the platform's key bindings, which need a GUI application.
QTEST_MAIN(tst_AddressEditRules)
#include "tst_addresseditrules.moc"
