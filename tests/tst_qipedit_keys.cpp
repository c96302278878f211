// SPDX-License-Identifier: MIT
#include "PanelTest.h"

#include <QShortcut>

// Typing, the character filter, the moves across the fields and the exit reduction.
class tst_qIPEditKeys : public PanelTest
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot ending in _data only fills the table for
    // the slot it is named after, so the two names have to change together.
    void keys_data();
    void keys();
    void keysSentToThePanelGoToTheField();
    void keyNobodyTakesReachesTheParentOnce_data();
    void keyNobodyTakesReachesTheParentOnce();
    void filterDiscardsOtherCharacters_data();
    void filterDiscardsOtherCharacters();
    void advanceRaisesChangeBeforeMoving();
    void backspaceHandOverIsDeferred();
    void deletingPanelWithQueuedBackspace();
    void handOverIsVoidOnceTheFocusMovedOn();
    void severalCharactersInOneKeyEvent_data();
    void severalCharactersInOneKeyEvent();
    void exitReduction_data();
    void exitReduction();
    void dotConfirmsOnlyRightAfterAdvance_data();
    void dotConfirmsOnlyRightAfterAdvance();
    void keysThatTypeNoOctet_data();
    void keysThatTypeNoOctet();
    void typingTakesTheKeyFromAWindowShortcut_data();
    void typingTakesTheKeyFromAWindowShortcut();
};

// Each row gives a start state, the keys and the state they should leave. In the keys column a
// plain character is typed as it stands, while <...> names a key, with S- for Shift and C- for
// Ctrl. The rows stream their values in column order, so a new column needs a value at the same
// place in every row.
void tst_qIPEditKeys::keys_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("startField");
    QTest::addColumn<int>("startCursor"); // -1 selects the whole text
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("endField");
    QTest::addColumn<int>("endCursor");
    // Compared even when empty: an empty value demands that nothing is selected in the end field.
    QTest::addColumn<QString>("endSelection");
    QTest::addColumn<QString>("endText");

    const QStringList address{"1", "168", "5", "40"};
    // Typing 1 replaces the selected "0", then 6 and 8 follow. The third digit stands at the end,
    // so the focus goes to field 2, whose "77" is selected with the caret after it, at 2.
    QTest::newRow("third digit at the end advances, next text selected")
        << QStringList{"0", "0", "77", "0"} << 1 << -1 << "168" << 2 << 2 << "77"
        << "0.168.77.0";
    QTest::newRow("two digits stay")
        << QStringList{"0", "0", "0", "0"} << 1 << -1 << "16" << 1 << 2 << ""
        << "0.16.0.0";
    // The 3 goes between 1 and 2 and leaves the caret at 2 of 3. Three digits alone do not
    // advance; the caret has to be at the end as well.
    QTest::newRow("third digit inside the text stays")
        << QStringList{"0", "12", "0", "0"} << 1 << 1 << "3" << 1 << 2 << ""
        << "0.132.0.0";
    QTest::newRow("field 3 never advances, a fourth digit is refused")
        << QStringList{"0", "0", "0", ""} << 3 << 0 << "1234" << 3 << 3 << ""
        << "0.0.0.123";
    QTest::newRow("advance into an empty field puts the caret at 0")
        << QStringList{"", "", "", ""} << 0 << 0 << "192" << 1 << 0 << ""
        << "192...";
    // A dot right after an advance confirms it, as people type addresses; a second one jumps.
    const QStringList empty{"", "", "", ""};
    // Both kinds of dot occur here. After 192 and after 168 the field has already advanced, so the
    // dot only confirms; after the single 0 nothing has advanced, so the dot itself moves to field
    // 3.
    QTest::newRow("typed with dots: 192.168.0.1")
        << empty << 0 << 0 << "192.168.0.1" << 3 << 1 << ""
        << "192.168.0.1";
    QTest::newRow("typed with dots: 255.255.255.0")
        << empty << 0 << 0 << "255.255.255.0" << 3 << 1 << ""
        << "255.255.255.0";
    // No field gets a third digit here, so each dot is a jump.
    QTest::newRow("typed with dots: 10.0.0.1") << empty << 0 << 0 << "10.0.0.1" << 3 << 1 << ""
                                               << "10.0.0.1";
    QTest::newRow("dot after an advance stays") << empty << 0 << 0 << "192." << 1 << 0 << ""
                                                << "192...";
    // The first dot confirms the advance into field 1, the second leaves that field empty and
    // lands in field 2.
    QTest::newRow("second dot after an advance jumps") << empty << 0 << 0 << "192.." << 2 << 0 << ""
                                                       << "192...";
    // If the confirming dot dropped the selection, the next digit would be added to 168 instead of
    // replacing it.
    QTest::newRow("confirming dot keeps the advanced field selected")
        << QStringList{"1", "168", "100", "254"} << 0 << -1 << "172." << 1 << 3 << "168"
        << "172.168.100.254";
    // The selection has to survive the confirming dot after 172, so that 16 replaces 168. The
    // later dots jump, and each selects the text that the next 5 replaces.
    QTest::newRow("typed with dots over a selected address")
        << QStringList{"192", "168", "100", "254"} << 0 << -1 << "172.16.5.5" << 3 << 1 << ""
        << "172.16.5.5";
    // Left goes back to field 0 and Right returns to field 1, so the advance no longer counts as
    // just made. The dot therefore jumps to field 2, where 168 advances once more, into field 3.
    QTest::newRow("dot after other keys in the advanced field jumps")
        << empty << 0 << 0 << "192<Left><Right>.168" << 3 << 0 << ""
        << "192..168.";
    QTest::newRow("dot after an advance into field 3 is discarded")
        << QStringList{"1", "2", "", ""} << 2 << 0 << "255.7" << 3 << 1 << ""
        << "1.2.255.7";
    // 192 and 168 advance by themselves; only the two-digit 10 needs its dot.
    QTest::newRow("typing an address with dots only where needed")
        << QStringList{"", "", "", ""} << 0 << 0 << "19216810.25" << 3 << 2 << ""
        << "192.168.10.25";
    QTest::newRow("Backspace deletes before the caret")
        << address << 1 << 3 << "<BS>" << 1 << 2 << ""
        << "1.16.5.40";
    QTest::newRow("Backspace at the start of field 0 does nothing")
        << address << 0 << 0 << "<BS>" << 0 << 0 << ""
        << "1.168.5.40";
    // One key press does two things: it moves to the end of field 1 and deletes the 8 there,
    // leaving "16" with the caret at 2.
    QTest::newRow("Backspace at the start of field 2 deletes the end of field 1")
        << address << 2 << 0 << "<BS>" << 1 << 2 << ""
        << "1.16.5.40";
    QTest::newRow("Backspace into an empty field only moves")
        << QStringList{"1", "", "5", "40"} << 2 << 0 << "<BS>" << 1 << 0 << ""
        << "1..5.40";
    // The first press only enters the empty field 1. The second goes on to field 0 and deletes its
    // 2, which leaves "1".
    QTest::newRow("second Backspace crosses the empty field")
        << QStringList{"12", "", "5", "40"} << 2 << 0 << "<BS><BS>" << 0 << 1 << ""
        << "1..5.40";
    // Seven presses empty the address: two for 40, one for 5, three for 168 and one for 1.
    // Crossing into a field costs no extra press, and the three left over do nothing at the start
    // of field 0.
    QTest::newRow("repeated Backspace erases the whole address")
        << address << 3 << 2 << "<BS><BS><BS><BS><BS><BS><BS><BS><BS><BS>" << 0 << 0 << ""
        << "...";
    QTest::newRow("Backspace with a selection deletes it and stays")
        << address << 2 << -1 << "<BS>" << 2 << 0 << ""
        << "1.168..40";
    // Field 1 is entered with its caret at 0, not at its end as Backspace would do.
    QTest::newRow("Left from a selection starting at 0 moves")
        << address << 2 << -1 << "<Left>" << 1 << 0 << ""
        << "1.168.5.40";
    QTest::newRow("Left inside the text moves the caret")
        << address << 1 << 2 << "<Left>" << 1 << 1 << ""
        << "1.168.5.40";
    QTest::newRow("Left at the start of field 0 stays")
        << address << 0 << 0 << "<Left>" << 0 << 0 << ""
        << "1.168.5.40";
    QTest::newRow("Right at the end of field 3 stays")
        << address << 3 << 2 << "<Right>" << 3 << 2 << ""
        << "1.168.5.40";
    QTest::newRow("Right in an empty field moves")
        << QStringList{"", "", "5", ""} << 1 << 0 << "<Right>" << 2 << 0 << ""
        << "..5.";
    // Two presses of Right take the caret from 1 to 3, the third leaves for field 2, and Left
    // comes straight back because the caret there is at 0. Field 1 still has its caret at 3.
    QTest::newRow("Right and back leaves each caret where it was")
        << address << 1 << 1 << "<Right><Right><Right><Left>" << 1 << 3 << ""
        << "1.168.5.40";
    QTest::newRow("Home from field 2") << address << 2 << 1 << "<Home>" << 0 << 0 << ""
                                       << "1.168.5.40";
    QTest::newRow("Home in field 0") << address << 0 << 1 << "<Home>" << 0 << 0 << ""
                                     << "1.168.5.40";
    // Shift does not extend a selection across or inside the fields, hence the empty end
    // selection.
    QTest::newRow("Shift+Home does the same") << address << 3 << 1 << "<S-Home>" << 0 << 0 << ""
                                              << "1.168.5.40";
    QTest::newRow("End from field 1") << address << 1 << 0 << "<End>" << 3 << 2 << ""
                                      << "1.168.5.40";
    QTest::newRow("End in field 3") << address << 3 << 0 << "<End>" << 3 << 2 << ""
                                    << "1.168.5.40";
    QTest::newRow("Shift+End does the same") << address << 0 << 0 << "<S-End>" << 3 << 2 << ""
                                             << "1.168.5.40";
    QTest::newRow("modifiers are not examined: Ctrl+Left at a field start moves")
        << address << 2 << 0 << "<C-Left>" << 1 << 0 << ""
        << "1.168.5.40";
    QTest::newRow("dot jumps to the next field and selects it")
        << QStringList{"0", "25", "7", "0"} << 1 << 2 << "." << 2 << 1 << "7"
        << "0.25.7.0";
    QTest::newRow("dot in field 3 is discarded") << address << 3 << 1 << "." << 3 << 1 << ""
                                                 << "1.168.5.40";
    // 300 is 256 + 44, so leaving the field turns it into 44.
    QTest::newRow("dot reduces the field it leaves")
        << QStringList{"300", "0", "0", "0"} << 0 << 1 << "." << 1 << 1 << "0"
        << "44.0.0.0";
    // The dot selects 168, so the 9 replaces it rather than joining it.
    QTest::newRow("dot then digit replaces the next field")
        << address << 0 << 1 << ".9" << 1 << 1 << ""
        << "1.9.5.40";
}

// Runs one row: fill the fields, place focus and caret, type, then compare the focus, caret,
// selection and address.
void tst_qIPEditKeys::keys()
{
    QFETCH(QStringList, fields);
    QFETCH(int, startField);
    QFETCH(int, startCursor);
    QFETCH(QString, keys);
    QFETCH(int, endField);
    QFETCH(int, endCursor);
    QFETCH(QString, endSelection);
    QFETCH(QString, endText);

    setFields(fields);
    focusField(startField);
    // Caret and selection are set after the focus, so the row's start state holds whatever taking
    // the focus did to them.
    if (startCursor < 0)
        field(startField)->selectAll();
    else
        field(startField)->setCursorPosition(startCursor);

    typeKeys(keys);
    QCOMPARE(focusedField(), endField);
    QCOMPARE(field(endField)->cursorPosition(), endCursor);
    QCOMPARE(field(endField)->selectedText(), endSelection);
    QCOMPARE(m_panel->text(), endText);
}

// No field is given the focus first: the panel has to pass it to field 0 when the first key
// arrives, which is why the log starts with "enter in 0".
void tst_qIPEditKeys::keysSentToThePanelGoToTheField()
{
    // As QTest::keyClicks(editor, ...) does: every key to the panel, none to a field.
    setFields({"", "", "", ""});
    recordEvents();
    QTest::keyClicks(m_panel, QStringLiteral("10.0.0.1"));
    QCOMPARE(m_panel->text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(focusedField(), 3);
    QCOMPARE(m_log.first(), QStringLiteral("enter in 0"));

    // A key a field ignores is handled once and goes on to the parent.
    QSignalSpy returns(field(3), &QLineEdit::returnPressed);
    // Return goes once to the field and once to the panel, and each should reach field 3 exactly
    // once. Handling a key again on its way through the parent would push the count above 2.
    QTest::keyClick(field(3), Qt::Key_Return);
    QTest::keyClick(m_panel, Qt::Key_Return);
    QCOMPARE(returns.size(), 2);
}

namespace {

// Counts the key presses of one key that reach the widget it watches.
class KeyCounter : public QObject
{
public:
    explicit KeyCounter(Qt::Key key) : m_key(key) {}
    int count = 0;

protected:
    // Returning false lets the event go on to the watched widget, so counting does not change what
    // happens to the key.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because the cast to QKeyEvent holds only for key events.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_key)
            ++count;
        return false;
    }

private:
    Qt::Key m_key;
};

} // namespace

void tst_qIPEditKeys::keyNobodyTakesReachesTheParentOnce_data()
{
    QTest::addColumn<bool>("toThePanel");
    QTest::newRow("sent to the field that has the focus") << false;
    QTest::newRow("sent to the panel itself") << true;
}

// F5 means nothing to a field, so it travels up to the window. The count has to be 1 on both
// routes, also when the panel first hands the key down to field 2 and then meets it again on its
// way up.
void tst_qIPEditKeys::keyNobodyTakesReachesTheParentOnce()
{
    QFETCH(bool, toThePanel);

    focusField(2);
    KeyCounter counter(Qt::Key_F5);
    // The counter lives on the stack; Qt drops an event filter when the filter object is
    // destroyed, so it needs no removal.
    m_window->installEventFilter(&counter);
    QTest::keyClick(toThePanel ? static_cast<QWidget*>(m_panel) : field(2), Qt::Key_F5);
    QCOMPARE(counter.count, 1);
    QCOMPARE(focusedField(), 2);
}

void tst_qIPEditKeys::filterDiscardsOtherCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "abZ";
    QTest::newRow("space and signs") << " -+";
    QTest::newRow("comma and colon") << ",:";
    QTest::newRow("non-ASCII letters") << QStringLiteral("é가");
    // The odd row out: its digit is kept and only the letter is dropped, which the test works out
    // from the text itself.
    QTest::newRow("a digit composed with a letter") << "1a";
}

void tst_qIPEditKeys::filterDiscardsOtherCharacters()
{
    QFETCH(QString, typed);
    setFields({"1", "12", "3", "4"});
    focusField(1);
    // With the caret behind "12" there is room for one more digit, so a character let through by
    // mistake would show in the text.
    field(1)->setCursorPosition(2);
    recordEvents();

    // Sent as one key event with several characters: only the digits get through.
    QTest::sendKeyEvent(QTest::KeyAction::Click, field(1), Qt::Key_unknown, typed, Qt::NoModifier);
    // For "1a" the 1 makes "121", a third digit at the end, so the focus advances to field 2. In
    // the other rows text and focus stay put.
    const QString digits = typed == "1a" ? "1" : "";
    QCOMPARE(field(1)->text(), "12" + digits);
    QCOMPARE(focusedField(), digits.isEmpty() ? 1 : 2);
}

void tst_qIPEditKeys::advanceRaisesChangeBeforeMoving()
{
    setFields({"0", "0", "0", "0"});
    focusField(1);
    field(1)->selectAll();
    m_panel->OnChange = [this](QObject*) {
        m_log << m_panel->text() + " in " + QString::number(focusedField());
    };
    typeKeys("168");
    // One entry for each digit: the first replaces the selected 0 in a single change, and the
    // advance adds none.
    QCOMPARE(m_log, QStringList({"0.1.0.0 in 1", "0.16.0.0 in 1", "0.168.0.0 in 1"}));
    QCOMPARE(focusedField(), 2);
}

void tst_qIPEditKeys::backspaceHandOverIsDeferred()
{
    setFields({"1", "168", "5", "40"});
    focusField(2);
    field(2)->setCursorPosition(0);
    // Sent with keyClick, and the event loop is run by hand further down, so that the state
    // between the move and the deletion can be checked.
    QTest::keyClick(field(2), Qt::Key_Backspace);
    // The focus has moved, but the deletion waits for the next pass of the event loop.
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->text(), QStringLiteral("168"));
    QCOMPARE(field(1)->cursorPosition(), 3);
    // Recording starts after the focus move, so the log holds only what the deferred deletion
    // raises.
    recordEvents();
    QCoreApplication::processEvents();
    QCOMPARE(field(1)->text(), QStringLiteral("16"));
    QCOMPARE(field(2)->text(), QStringLiteral("5"));
    QCOMPARE(m_log, QStringList({"change 1.16.5.40"}));
}

// Destroys the panel while the deletion in field 1 is still waiting for the event loop; the
// pending work must not touch the destroyed field.
void tst_qIPEditKeys::deletingPanelWithQueuedBackspace()
{
    setFields({"1", "168", "5", "40"});
    focusField(2);
    field(2)->setCursorPosition(0);
    QTest::keyClick(field(2), Qt::Key_Backspace);
    // A QPointer becomes null when its object is destroyed, which proves that the field went with
    // the panel before the loop runs.
    QPointer<qIPByteEdit> previous = field(1);
    delete m_panel;
    QVERIFY(previous.isNull());
    // This is the pass in which the queued deletion would have been carried out.
    QCoreApplication::processEvents();
    QVERIFY(m_after->isEnabled());
}

// Backspace moves to field 1 and queues a deletion there, Home moves on to field 0, and the click
// leaves the panel. When the loop runs, field 1 no longer has the focus, so the deletion is
// dropped and 168 stays whole.
void tst_qIPEditKeys::handOverIsVoidOnceTheFocusMovedOn()
{
    setFields({"1", "168", "5", "40"});
    focusField(2);
    field(2)->setCursorPosition(0);
    recordEvents();
    // A hurried user: Backspace, Home and a click elsewhere before the event loop runs.
    QTest::keyClick(field(2), Qt::Key_Backspace);
    QTest::keyClick(field(1), Qt::Key_Home);
    QTest::mouseClick(m_after, Qt::LeftButton);
    QCoreApplication::processEvents();
    // 4 stands for the focus being outside the four fields, here on m_after.
    QCOMPARE(focusedField(), 4);
    QCOMPARE(fieldTexts(), QStringList({"1", "168", "5", "40"}));
    // A single entry: no change was raised, and the moves between fields do not count as leaving
    // the panel.
    QCOMPARE(m_log, QStringList({"exit"}));
}

// Each text arrives as one event in field 0, behind its "9". The characters have to act one by
// one, so those after a move belong to the field that has the focus by then.
void tst_qIPEditKeys::severalCharactersInOneKeyEvent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<int>("endField");

    QTest::newRow("a dot among digits moves the rest on") << "1.2"
                                                          << "91.2.0.0" << 1;
    // 9 and 99 make 999, which advances and is reduced to 231 (999 - 3 * 256). The remaining 123
    // replaces the 0 in field 1 and advances again, to field 2.
    QTest::newRow("an advance moves the rest on") << "99123"
                                                  << "231.123.0.0" << 2;
    // The advance after 999 and the dot lie in the same event, yet the dot still confirms, so the
    // 7 lands in field 1 and not in field 2.
    QTest::newRow("dot after an advance inside the event confirms it") << "99.7"
                                                                       << "231.7.0.0" << 1;
    QTest::newRow("letters among them are discarded") << "a1b.c2"
                                                      << "91.2.0.0" << 1;
}

void tst_qIPEditKeys::severalCharactersInOneKeyEvent()
{
    QFETCH(QString, typed);
    QFETCH(QString, endText);
    QFETCH(int, endField);

    setFields({"9", "0", "0", "0"});
    focusField(0);
    field(0)->setCursorPosition(1);
    // Key_unknown is used because no single key stands for several characters; the text alone
    // decides what is typed.
    QTest::sendKeyEvent(QTest::KeyAction::Click, field(0), Qt::Key_unknown, typed, Qt::NoModifier);
    QCoreApplication::processEvents();
    QCOMPARE(m_panel->text(), endText);
    QCOMPARE(focusedField(), endField);
    // A field is reduced only when it is left, so the focus moves out to settle the last one too.
    // The comparison below then also catches leading zeros, as "007" would differ from "7".
    m_after->setFocus();
    // Every field was reduced when it was left.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(field(i)->text(), QString::number(field(i)->text().toInt() % 256));
}

// The changes column tells whether leaving the field raises a change. It is true exactly where the
// reduced text differs from the one put in.
void tst_qIPEditKeys::exitReduction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<bool>("changes");

    QTest::newRow("300 becomes 44") << "300"
                                    << "44" << true;
    // Below 256, yet still rewritten: the number is written back without its leading zeros.
    QTest::newRow("007 becomes 7") << "007"
                                   << "7" << true;
    QTest::newRow("999 becomes 231") << "999"
                                     << "231" << true;
    QTest::newRow("255 stays") << "255"
                               << "255" << false;
    QTest::newRow("empty stays empty") << ""
                                       << "" << false;
    QTest::newRow("blanks stay") << "   "
                                 << "   " << false;
    QTest::newRow("a tab stays") << "\t"
                                 << "\t" << false;
    QTest::newRow("non-number stays") << "ab"
                                      << "ab" << false;
    QTest::newRow("trailing blank is no number") << "12 "
                                                 << "12 " << false;
    // Blanks are not treated alike: one in front is skipped and the number rewritten, while one
    // behind makes the text no number and leaves it untouched.
    QTest::newRow("leading blank is a number") << " 12"
                                               << "12" << true;
    // A leading $ marks hexadecimal: 1F is 1 * 16 + 15 = 31.
    QTest::newRow("hexadecimal is converted") << "$1F"
                                              << "31" << true;
    // The remainder takes the sign of the number, as % does in C++: -300 gives -44, not 212.
    QTest::newRow("negative keeps its sign") << "-300"
                                             << "-44" << true;
    QTest::newRow("non-ASCII stays") << QStringLiteral("가") << QStringLiteral("가") << false;
}

void tst_qIPEditKeys::exitReduction()
{
    QFETCH(QString, text);
    QFETCH(QString, reduced);
    QFETCH(bool, changes);

    focusField(1);
    // Set directly, because typing would filter out letters, blanks and signs. Recording starts
    // afterwards, so the change raised by this call is not in the log.
    field(1)->setText(text);
    recordEvents();
    typeKeys(".");
    QCOMPARE(focusedField(), 2);
    QCOMPARE(field(1)->text(), reduced);
    // One change at most, and by then the address already shows the reduced text.
    QCOMPARE(m_log, changes ? QStringList{"change " + m_panel->text()} : QStringList());
}

// Each row names something done between the advance into field 1 and the dot. Only the row with
// nothing between expects the dot to stay in field 1.
void tst_qIPEditKeys::dotConfirmsOnlyRightAfterAdvance_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("endField");

    QTest::newRow("nothing between: the dot confirms") << "" << 1;
    QTest::newRow("a click in the field between: the dot jumps") << "click" << 2;
    QTest::newRow("a click on a dot between: the dot jumps") << "dot click" << 2;
    QTest::newRow("a window switch between: the dot jumps") << "window" << 2;
    // The Backspace takes the digit away again, so the field looks as it did after the advance.
    // The keys typed count, not the resulting text.
    QTest::newRow("a digit and a Backspace between: the dot jumps") << "1<BS>" << 2;
    QTest::newRow("arrows out and back between: the dot jumps") << "<Right><Left>" << 2;
}

void tst_qIPEditKeys::dotConfirmsOnlyRightAfterAdvance()
{
    QFETCH(QString, between);
    QFETCH(int, endField);

    setFields({"", "", "", ""});
    focusField(0);
    typeKeys("192");
    QCOMPARE(focusedField(), 1);
    // Each branch has to end with the focus in field 1 again, which is checked before the dot is
    // typed; otherwise the dot would start from the wrong field.
    if (between == "click") {
        QTest::mouseClick(field(1), Qt::LeftButton);
    } else if (between == "dot click") {
        QTest::mouseClick(m_panel->findChild<QLabel*>("DotLabel2"), Qt::LeftButton);
    } else if (between == "window") {
        QWidget other;
        other.show();
        other.activateWindow();
        // Window activation is asynchronous, so both switches are waited for; without that the dot
        // could be typed before the focus has come back.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    } else if (between.startsWith('1') || between.startsWith('<')) {
        typeKeys(between);
    } else {
        // A row whose text matches no branch fails here instead of passing as if nothing had been
        // done.
        QVERIFY2(between.isEmpty(), qPrintable(between));
    }
    QCOMPARE(focusedField(), 1);
    typeKeys(".");
    QCOMPARE(focusedField(), endField);

    // The confirming dot arms the click swallow like any dot in fields 0 to 2.
    recordEvents();
    // Two clicks but one logged: the dot makes the field swallow the first, and the second is
    // reported as usual.
    QTest::mouseClick(field(endField), Qt::LeftButton);
    QTest::mouseClick(field(endField), Qt::LeftButton);
    QCOMPARE(m_log, QStringList({"click"}));
}

// The rejected column counts signals, and a refused character gives one. The last two rows type
// digits and mark the border between going on to the next field and being refused.
void tst_qIPEditKeys::keysThatTypeNoOctet_data()
{
    QTest::addColumn<int>("startField");
    QTest::addColumn<bool>("homeFirst");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<int>("rejected");

    // A row value must have exactly its column's type. A lone modifier is an enum value and not
    // Qt::KeyboardModifiers, hence this constant and the explicit conversions in the rows.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const QString unchanged = QStringLiteral("1.12.5.40");
    QTest::newRow("Alt+a") << 1 << false << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << "a" << unchanged << 1;
    QTest::newRow("Ctrl+Alt+q") << 1 << false << int(Qt::Key_Q)
                                << (Qt::ControlModifier | Qt::AltModifier) << "q" << unchanged << 1;
    // Home leads to field 0, where "1" leaves room for a 7, so only the Alt modifier can be the
    // reason for the refusal.
    QTest::newRow("Home then Alt+7")
        << 2 << true << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::AltModifier) << "7" << unchanged
        << 1;
    QTest::newRow("a left-to-right mark")
        << 1 << false << int(Qt::Key_unknown) << none << QStringLiteral("\u200E") << unchanged << 1;
    // The emoji takes two UTF-16 units, which would fit behind the "1" in field 0. It is still one
    // character and is reported once, not twice.
    QTest::newRow("an emoji where it would fit") << 0 << false << int(Qt::Key_unknown) << none
                                                 << QStringLiteral("\U0001F600") << unchanged << 1;
    // The 3 completes 123 and advances; the 4 then replaces the selected 5. Nothing is refused.
    QTest::newRow("one event of two digits: the third digit advances, the fourth goes on")
        << 1 << false << int(Qt::Key_unknown) << none << "34"
        << "1.123.4.40" << 0;
    // The 3 makes 403 and the 4 finds no room and no next field. 403 stands unreduced because the
    // field has not been left.
    QTest::newRow("one event of two digits in field 3: the fourth digit is refused")
        << 3 << false << int(Qt::Key_unknown) << none << "34"
        << "1.12.5.403" << 1;
}

void tst_qIPEditKeys::keysThatTypeNoOctet()
{
    QFETCH(int, startField);
    QFETCH(bool, homeFirst);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, endText);
    QFETCH(int, rejected);

    setFields({"1", "12", "5", "40"});
    focusField(startField);
    field(startField)->setCursorPosition(int(field(startField)->text().size()));
    QSignalSpy rejections(m_panel, &qIPEdit::inputRejected);
    if (homeFirst) {
        typeKeys("<Home>");
        QCOMPARE(focusedField(), 0);
    }
    // Sent to whichever widget has the focus now, since Home may have moved it away from the start
    // field.
    QTest::sendKeyEvent(QTest::KeyAction::Click, QApplication::focusWidget(), Qt::Key(key), text,
                        modifiers);
    QCoreApplication::processEvents();
    QCOMPARE(m_panel->text(), endText);
    QCOMPARE(rejections.count(), rejected);
}

// The last column counts how often the shortcut fires. Either the text changes or the shortcut
// fires, never both in a row of this table.
void tst_qIPEditKeys::typingTakesTheKeyFromAWindowShortcut_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shortcuts");

    QTest::newRow("a digit is typed, not the shortcut")
        << int(Qt::Key_5) << int(Qt::NoModifier) << false << "10.0.0.15" << 0;
    // Keypad digits carry a modifier of their own, which must not be taken for one that turns the
    // key into a shortcut.
    QTest::newRow("a keypad digit is typed, not the shortcut")
        << int(Qt::Key_5) << int(Qt::KeypadModifier) << false << "10.0.0.15" << 0;
    QTest::newRow("Backspace erases, not the shortcut")
        << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false << "10.0.0." << 0;
    QTest::newRow("Ctrl with the digit is the shortcut's")
        << int(Qt::Key_5) << int(Qt::ControlModifier) << false << "10.0.0.1" << 1;
    // As a read-only line edit lets the shortcut have a key it would not type.
    QTest::newRow("read-only, the digit is the shortcut's")
        << int(Qt::Key_5) << int(Qt::NoModifier) << true << "10.0.0.1" << 1;
}

// A field takes the keys it types over the window's shortcuts, as a line edit does.
void tst_qIPEditKeys::typingTakesTheKeyFromAWindowShortcut()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(int, shortcuts);

    m_panel->setText(QStringLiteral("10.0.0.1"));
    m_panel->setReadOnly(readOnly);
    // The shortcut belongs to the window, so it is in reach whenever a field of the panel has the
    // focus.
    auto* shortcut =
        new QShortcut(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key)), m_window);
    QSignalSpy activated(shortcut, &QShortcut::activated);
    focusField(3);
    field(3)->setCursorPosition(1);
    // Before a shortcut fires, Qt offers the key to the focus widget in a ShortcutOverride event.
    // If the field accepts it, the key arrives as an ordinary press; if not, the shortcut is
    // activated and nothing is typed.
    QTest::keyClick(field(3), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_panel->text(), text);
    QCOMPARE(activated.size(), shortcuts);
    delete shortcut;
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_qIPEditKeys)
#include "tst_qipedit_keys.moc"
