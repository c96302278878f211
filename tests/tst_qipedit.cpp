// SPDX-License-Identifier: MIT
#include <IPEdit/qIPEdit.h>

#include "EditorWindow.h"
#include "TypeKeys.h"

#include <IPEdit/FieldLayout.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The ways a user puts text from elsewhere into a field.
enum class Paste
{
    CtrlV,
    ShiftInsert,
    MenuPaste,
    MenuPasteAddress,
    Drop
};

// Gives each way a short name that becomes part of the row names in pasteWithoutDot_data and
// pasteAddress_data, so a failing row tells which way of pasting broke.
const char* pasteName(Paste way)
{
    switch (way) {
    case Paste::CtrlV:
        return "Ctrl+V";
    case Paste::ShiftInsert:
        return "Shift+Insert";
    case Paste::MenuPaste:
        return "menu Paste";
    case Paste::MenuPasteAddress:
        return "menu Paste Address";
    case Paste::Drop:
        return "drop";
    }
    // Reached only by a value outside the enumerators; each named case has returned before this
    // point. A new way of pasting needs its own case, or its rows appear under "?".
    return "?";
}

// How the focus comes into the panel, or leaves it.
enum class Move
{
    // entry() and leaving() each switch over these values. PanelFocusCall makes sense only for
    // entry(), and leaving() fails on it.
    Tab,
    Backtab,
    Click,
    FocusCall,
    PanelFocusCall
};

// Records the focus events a part actually receives, after the panel's own handling.
class FocusRecorder : public QObject
{
public:
    // One entry per focus event in order of arrival, the object name followed by the direction,
    // such as "ByteEdit0 in".
    QStringList events;

protected:
    // Works on the objects it is installed on as an event filter. What it sees depends on the
    // order of installation: a filter installed later runs earlier and can hold an event back from
    // this one.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            events << watched->objectName() + (event->type() == QEvent::FocusIn ? " in" : " out");
        // False lets the event travel on to the watched object, so recording does not alter the
        // focus handling under test.
        return false;
    }
};

} // namespace

using namespace IPEdit;

// Needed so that addColumn and QFETCH can carry the two enums. The macro specialises a Qt template
// and therefore has to stand at global scope, after both enums and before the first column that
// uses them.
Q_DECLARE_METATYPE(Paste)
Q_DECLARE_METATYPE(Move)

// The address editor in a small window, with one control before it and one after it.
class tst_qIPEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row,
    // so a row starts from a new window and inherits no text, focus or callback from the row
    // before.
    void init();
    void cleanup();

    // A slot whose name ends in _data fills the table for the slot of the same name without the
    // suffix. Qt Test finds both by name, so they have to be renamed together.
    void construction();
    void destructionOrder();
    void keys_data();
    void keys();
    void keysSentToThePanelGoToTheField();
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
    void entry_data();
    void entry();
    void movesInsideAreNotEntries();
    void leaving_data();
    void leaving();
    void windowSwitchIsNotLeaving();
    void activationOfAFreshWindowIsAnEntry();
    void focusMovedInAnInactiveWindow();
    void selectionSurvivesMovesInside_data();
    void selectionSurvivesMovesInside();
    void selectionIsDroppedOnChangeOrLeaving();
    void threeDigitsVisibleAtMinimumWidth();
    void contextMenuIsNotLeaving();
    void rightClickFromOutsideOpensTheFocusedFieldsMenu();
    void clicks();
    void skipClick();
    void doubleClicks();
    void enabled();
    void enabledThroughQWidget();
    void disablingLeavesTheField_data();
    void disablingLeavesTheField();
    void textWriterOrder();
    void valueWriterOrder();
    void valueChangedFollowsTextChanged();
    void writersDoNotAdvanceOrMoveFocus();
    void readers_data();
    void readers();
    void textKeepsWhatAPastePutIntoAField();
    void pasteWithoutDot_data();
    void pasteWithoutDot();
    void pasteAddress_data();
    void pasteAddress();
    void dropOnAFieldWithoutTheFocus_data();
    void dropOnAFieldWithoutTheFocus();
    void copyAddress();
    void clipboardRoundTrip();
    void dotConfirmsOnlyRightAfterAdvance_data();
    void dotConfirmsOnlyRightAfterAdvance();
    void layoutPlacesParts_data();
    void layoutPlacesParts();
    void layoutGrowsHeightThenWidth();
    void layoutOfHiddenPanel();
    void sizeHintsFitThreeDigits();
    void fontChangeResizesTheDots();

private:
    // Indexes 0 to 3 name the fields from left to right; outside that range byteEdit gives null,
    // as construction() checks. Not to be called once a test has deleted m_panel.
    qIPByteEdit* field(int index) const { return m_panel->byteEdit(index); }
    // Maps the focus to a number: 0 to 3 for a field, -1 for the control before the panel, 4 for
    // the one after it, -2 for anything else, including no focus. The data tables use the same
    // numbers.
    int focusedField() const;
    void setFields(const QStringList& texts);
    QStringList fieldTexts() const;
    void focusField(int index);
    void pasteInto(QWidget* target, Paste way, const QString& text);
    QAction* openContextMenu(QWidget* target, const QString& actionText);
    void recordEvents();
    IPEdit::GrownLayout expectedLayout(QSize size) const;

    // The window is the only one of these that cleanup deletes. The other three pointers are taken
    // from it in init and mean nothing once the window is gone.
    QWidget* m_window = nullptr;
    QLineEdit* m_before = nullptr;
    qIPEdit* m_panel = nullptr;
    QLineEdit* m_after = nullptr;
    // Written by the callbacks that recordEvents installs, and by a few tests directly. The test
    // object outlives the single rows, so init has to empty the log.
    QStringList m_log;
};

// Builds the window and waits until it is active, because focus events and focusWidget() depend on
// an active window. If the check fails, Qt Test does not run the test function for that row.
void tst_qIPEdit::init()
{
    auto* window = new EditorWindow;
    m_window = window;
    m_before = window->before;
    m_panel = window->panel;
    m_after = window->after;
    QVERIFY(window->showActive());
    m_log.clear();
}

// Deleting the window ends the callbacks stored in its panel, which capture this object and write
// to m_log.
void tst_qIPEdit::cleanup()
{
    delete m_window;
    // Deleting null does nothing, so a later cleanup stays harmless even if init stopped before it
    // had a new window.
    m_window = nullptr;
}

// The fields are compared first and the neighbours afterwards. A null focus widget matches none of
// them and ends at -2.
int tst_qIPEdit::focusedField() const
{
    QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < 4; ++i) {
        if (focus == field(i))
            return i;
    }
    if (focus == m_before)
        return -1;
    if (focus == m_after)
        return 4;
    return -2;
}

// Writes the texts straight into the fields, past the key filter, so a test can start from texts
// that typing would refuse, such as "ab". A list shorter than four leaves the remaining fields
// empty, since value(i) gives an empty string beyond the end.
void tst_qIPEdit::setFields(const QStringList& texts)
{
    for (int i = 0; i < 4; ++i)
        field(i)->setText(texts.value(i));
}

// Reads the fields one by one instead of splitting the panel's text, which would be ambiguous if a
// field itself held a dot.
QStringList tst_qIPEdit::fieldTexts() const
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << field(i)->text();
    return texts;
}

// Enters the panel (into field 0) and then moves inside it, as Tab would.
void tst_qIPEdit::focusField(int index)
{
    // A focus call from outside lands in field 0 whichever field it names, as entry() shows. The
    // panel therefore has to be entered first; only the second call, now a move inside, reaches
    // the wanted field.
    field(0)->setFocus();
    field(index)->setFocus();
    QCOMPARE(focusedField(), index);
}

// Installs callbacks that turn the panel's events into lines of m_log. Tests call it after their
// set-up, so that the changes and the entry made by setFields and focusField stay out of the log.
void tst_qIPEdit::recordEvents()
{
    // The text is read during the callback, so each line shows the state at the moment of that
    // change. This is how the writer tests see the order in which the fields are filled.
    m_panel->OnChange = [this](QObject* sender) {
        QCOMPARE(sender, m_panel);
        m_log << "change " + m_panel->text();
    };
    m_panel->OnClick = [this](QObject* sender) {
        QCOMPARE(sender, m_panel);
        m_log << "click";
    };
    m_panel->OnDblClick = [this](QObject* sender) {
        QCOMPARE(sender, m_panel);
        m_log << "dblclick";
    };
    // Logs the field that holds the focus while the callback runs. "enter in 0" therefore also
    // proves that the focus has already settled in field 0 when the entry is reported.
    m_panel->OnEnter = [this](QObject* sender) {
        QCOMPARE(sender, m_panel);
        m_log << QStringLiteral("enter in %1").arg(focusedField());
    };
    m_panel->OnExit = [this](QObject* sender) {
        QCOMPARE(sender, m_panel);
        m_log << "exit";
    };
}

// Checks a panel that has no parent, was never shown and has not been through Loaded(), so these
// values come from the constructor alone.
void tst_qIPEdit::construction()
{
    qIPEdit panel;
    QCOMPARE(panel.text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(panel.value(), 0u);
    QCOMPARE(panel.size(), QSize(qIPEdit::DefaultWidth, qIPEdit::DefaultHeight));
    QVERIFY(panel.enabledState());
    // A focus target of its own (buddy labels need one), reached through field 0 as its proxy.
    QCOMPARE(panel.focusPolicy(), Qt::TabFocus);
    QCOMPARE(panel.focusProxy(), panel.byteEdit(0));
    QCOMPARE(panel.frameShadow(), QFrame::Sunken);
    QCOMPARE(panel.backgroundRole(), QPalette::Base);

    // findChildren lists the parts in child order, which the comparisons below tie to the index:
    // fields[i] has to be byteEdit(i).
    const QList<qIPByteEdit*> fields = panel.findChildren<qIPByteEdit*>();
    const QList<QLabel*> dots = panel.findChildren<QLabel*>();
    QCOMPARE(fields.size(), 4);
    // There is one label per field although only three dots are needed. The label after field 3
    // has no text and stays hidden.
    QCOMPARE(dots.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(fields[i], panel.byteEdit(i));
        QCOMPARE(fields[i]->objectName(), QStringLiteral("ByteEdit%1").arg(i));
        QCOMPARE(fields[i]->tag(), i);
        QCOMPARE(fields[i]->inputLimit(), 3);
        QVERIFY(!fields[i]->autoSelect());
        QVERIFY(!fields[i]->hasFrame());
        QCOMPARE(fields[i]->alignment(), Qt::AlignCenter);
        QCOMPARE(dots[i]->objectName(), QStringLiteral("DotLabel%1").arg(i));
        QCOMPARE(dots[i]->text(), i < 3 ? QStringLiteral(".") : QString());
        // isVisibleTo tells whether the part would show if the panel did. isVisible would be false
        // for each label here, because the panel itself is not shown.
        QCOMPARE(dots[i]->isVisibleTo(&panel), i < 3);
    }
    // An index just below and just above the range gives null instead of a neighbouring field.
    QCOMPARE(panel.byteEdit(-1), nullptr);
    QCOMPARE(panel.byteEdit(4), nullptr);
    QCOMPARE(panel.property("Text").toString(), QStringLiteral("0.0.0.0"));
}

// Fixes the order in which the named parts die: each field directly followed by its dot, from 0 to
// 3. Inserting a part or creating the parts in another order changes this sequence.
void tst_qIPEdit::destructionOrder()
{
    auto* panel = new qIPEdit;
    QStringList destroyed;
    // Children without an object name are skipped, so unnamed helpers do not disturb the expected
    // list. The name is copied into the lambda up front, because the part is already being
    // destroyed when the signal arrives.
    for (QObject* part : panel->children()) {
        if (!part->objectName().isEmpty()) {
            connect(part, &QObject::destroyed, this,
                    [&destroyed, name = part->objectName()] { destroyed << name; });
        }
    }
    delete panel;
    QCOMPARE(destroyed, QStringList({"ByteEdit0", "DotLabel0", "ByteEdit1", "DotLabel1",
                                     "ByteEdit2", "DotLabel2", "ByteEdit3", "DotLabel3"}));
}

// Each row gives the four texts, the starting field and caret, the keys, and then the expected
// field, caret, selection and panel text. The keys use the notation of typeKeys, where <BS> is
// Backspace and S- or C- stands for Shift or Ctrl.
void tst_qIPEdit::keys_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("startField");
    QTest::addColumn<int>("startCursor"); // -1 selects the whole text
    QTest::addColumn<QString>("keys");
    // The caret and selection expected below belong to this field, not to the one where typing
    // began.
    QTest::addColumn<int>("endField");
    QTest::addColumn<int>("endCursor");
    QTest::addColumn<QString>("endSelection");
    QTest::addColumn<QString>("endText");

    // The texts differ in length on purpose: the end of field 1 is caret 3, of field 2 caret 1 and
    // of field 3 caret 2, so a caret in the wrong field shows up as a wrong number.
    const QStringList address{"1", "168", "5", "40"};
    // The old "0" is selected and gets replaced. After "168" the caret stands at 3, the end of a
    // full field, so the focus goes to field 2, whose "77" is selected with the caret at 2.
    QTest::newRow("third digit at the end advances, next text selected")
        << QStringList{"0", "0", "77", "0"} << 1 << -1 << "168" << 2 << 2 << "77"
        << "0.168.77.0";
    QTest::newRow("two digits stay")
        << QStringList{"0", "0", "0", "0"} << 1 << -1 << "16" << 1 << 2 << ""
        << "0.16.0.0";
    // Typing 3 at caret 1 of "12" gives "132" with the caret at 2. The field is full, but the
    // caret is not at its end, so there is no advance.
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
    // Both kinds of dot occur here. After "192" and "168" the focus has already advanced and the
    // dot only confirms it; after the single "0" nothing has advanced, so that dot does the jump
    // to field 3.
    QTest::newRow("typed with dots: 192.168.0.1")
        << empty << 0 << 0 << "192.168.0.1" << 3 << 1 << ""
        << "192.168.0.1";
    QTest::newRow("typed with dots: 255.255.255.0")
        << empty << 0 << 0 << "255.255.255.0" << 3 << 1 << ""
        << "255.255.255.0";
    // No field receives three digits, so there is no advance and the three dots are all jumps.
    QTest::newRow("typed with dots: 10.0.0.1") << empty << 0 << 0 << "10.0.0.1" << 3 << 1 << ""
                                               << "10.0.0.1";
    QTest::newRow("dot after an advance stays") << empty << 0 << 0 << "192." << 1 << 0 << ""
                                                << "192...";
    // The first dot uses up the advance from field 0 to 1. The second finds nothing left to
    // confirm and jumps from field 1 to 2.
    QTest::newRow("second dot after an advance jumps") << empty << 0 << 0 << "192.." << 2 << 0 << ""
                                                       << "192...";
    QTest::newRow("confirming dot keeps the advanced field selected")
        << QStringList{"1", "168", "100", "254"} << 0 << -1 << "172." << 1 << 3 << "168"
        << "172.168.100.254";
    // Works only if a confirming dot keeps the selection. After "172." the old "168" is still
    // selected, so "16" replaces it instead of being inserted into a full field.
    QTest::newRow("typed with dots over a selected address")
        << QStringList{"192", "168", "100", "254"} << 0 << -1 << "172.16.5.5" << 3 << 1 << ""
        << "172.16.5.5";
    // Left leaves the empty field 1 for the end of field 0, and Right comes back. The keys between
    // cancel the confirmation, so the dot jumps to field 2, where "168" fills the field and
    // advances to field 3.
    QTest::newRow("dot after other keys in the advanced field jumps")
        << empty << 0 << 0 << "192<Left><Right>.168" << 3 << 0 << ""
        << "192..168.";
    // "255" advances into field 3. The dot changes nothing there, and 7 then lands in field 3.
    QTest::newRow("dot after an advance into field 3 is discarded")
        << QStringList{"1", "2", "", ""} << 2 << 0 << "255.7" << 3 << 1 << ""
        << "1.2.255.7";
    // "192" and "168" advance by themselves. "10" has two digits, so a dot is needed to reach
    // field 3.
    QTest::newRow("typing an address with dots only where needed")
        << QStringList{"", "", "", ""} << 0 << 0 << "19216810.25" << 3 << 2 << ""
        << "192.168.10.25";
    QTest::newRow("Backspace deletes before the caret")
        << address << 1 << 3 << "<BS>" << 1 << 2 << ""
        << "1.16.5.40";
    QTest::newRow("Backspace at the start of field 0 does nothing")
        << address << 0 << 0 << "<BS>" << 0 << 0 << ""
        << "1.168.5.40";
    // The focus goes to the end of field 1 and the last character there is deleted: "168" becomes
    // "16" with the caret at 2.
    QTest::newRow("Backspace at the start of field 2 deletes the end of field 1")
        << address << 2 << 0 << "<BS>" << 1 << 2 << ""
        << "1.16.5.40";
    QTest::newRow("Backspace into an empty field only moves")
        << QStringList{"1", "", "5", "40"} << 2 << 0 << "<BS>" << 1 << 0 << ""
        << "1..5.40";
    // The first Backspace enters the empty field 1 and has nothing to delete. The second goes on
    // to field 0 and turns "12" into "1".
    QTest::newRow("second Backspace crosses the empty field")
        << QStringList{"12", "", "5", "40"} << 2 << 0 << "<BS><BS>" << 0 << 1 << ""
        << "1..5.40";
    // The address has seven characters, and crossing into a filled field deletes in the same
    // stroke, so seven Backspaces empty it: two in field 3, one in field 2, three in field 1 and
    // one in field 0. The other three find an empty field 0 and do nothing.
    QTest::newRow("repeated Backspace erases the whole address")
        << address << 3 << 2 << "<BS><BS><BS><BS><BS><BS><BS><BS><BS><BS>" << 0 << 0 << ""
        << "...";
    // The caret may stand at the start after the deletion, but the selection takes precedence:
    // this Backspace stays in its field, and only a further one would move on.
    QTest::newRow("Backspace with a selection deletes it and stays")
        << address << 2 << -1 << "<BS>" << 2 << 0 << ""
        << "1.168..40";
    // A selection that begins at 0 counts as standing at the start. Field 1 gets its own caret
    // back, which was still at 0 after setFields.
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
    // Two Rights bring the caret from 1 to 3 and the third moves to field 2. Left returns to field
    // 1 with its caret still at 3, neither reset to 0 nor selecting the text.
    QTest::newRow("Right and back leaves each caret where it was")
        << address << 1 << 1 << "<Right><Right><Right><Left>" << 1 << 3 << ""
        << "1.168.5.40";
    // Home and End work on the whole address: Home ends at the start of field 0, End behind the
    // last character of field 3, which is caret 2 for "40".
    QTest::newRow("Home from field 2") << address << 2 << 1 << "<Home>" << 0 << 0 << ""
                                       << "1.168.5.40";
    QTest::newRow("Home in field 0") << address << 0 << 1 << "<Home>" << 0 << 0 << ""
                                     << "1.168.5.40";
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
    // No digit was typed before it, so the dot is a plain jump wherever the caret stands. The
    // whole of the next field is selected, which puts the caret at its end.
    QTest::newRow("dot jumps to the next field and selects it")
        << QStringList{"0", "25", "7", "0"} << 1 << 2 << "." << 2 << 1 << "7"
        << "0.25.7.0";
    QTest::newRow("dot in field 3 is discarded") << address << 3 << 1 << "." << 3 << 1 << ""
                                                 << "1.168.5.40";
    // A jump leaves the field like other moves do, and leaving reduces the number: 300 % 256 is
    // 44.
    QTest::newRow("dot reduces the field it leaves")
        << QStringList{"300", "0", "0", "0"} << 0 << 1 << "." << 1 << 1 << "0"
        << "44.0.0.0";
    // The jump selects "168", so the 9 replaces the whole text instead of being put in front of
    // it.
    QTest::newRow("dot then digit replaces the next field")
        << address << 0 << 1 << ".9" << 1 << 1 << ""
        << "1.9.5.40";
}

// Runs one row: sets the texts, places the caret, types, and compares where typing ended.
void tst_qIPEdit::keys()
{
    QFETCH(QStringList, fields);
    QFETCH(int, startField);
    QFETCH(int, startCursor);
    QFETCH(QString, keys);
    QFETCH(int, endField);
    QFETCH(int, endCursor);
    QFETCH(QString, endSelection);
    QFETCH(QString, endText);

    // The order matters. Texts come first, then the focus, and the caret last, because entering
    // the panel resets the caret of field 0.
    setFields(fields);
    focusField(startField);
    if (startCursor < 0)
        field(startField)->selectAll();
    else
        field(startField)->setCursorPosition(startCursor);

    // Rows with a Backspace across fields read the text right after this call, so they rely on the
    // deferred deletion, shown in backspaceHandOverIsDeferred, having run by then.
    typeKeys(keys);
    QCOMPARE(focusedField(), endField);
    QCOMPARE(field(endField)->cursorPosition(), endCursor);
    QCOMPARE(field(endField)->selectedText(), endSelection);
    QCOMPARE(m_panel->text(), endText);
}

// The panel itself is the target of the keys here. They have to reach whichever field holds the
// focus at that moment, so the advance and jump rules work as if the field had been the target.
void tst_qIPEdit::keysSentToThePanelGoToTheField()
{
    // As QTest::keyClicks(editor, ...) does: every key to the panel, none to a field.
    setFields({"", "", "", ""});
    recordEvents();
    QTest::keyClicks(m_panel, QStringLiteral("10.0.0.1"));
    QCOMPARE(m_panel->text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(focusedField(), 3);
    // The entry is logged ahead of the first change: the panel is entered before the first key
    // writes anything.
    QCOMPARE(m_log.first(), QStringLiteral("enter in 0"));

    // A key a field ignores is handled once and goes on to the parent.
    QSignalSpy returns(field(3), &QLineEdit::returnPressed);
    QTest::keyClick(field(3), Qt::Key_Return);
    QTest::keyClick(m_panel, Qt::Key_Return);
    // Return goes once to the field and once to the panel, and each gives one signal. If a key
    // passed up to the parent were handed back to the field, the count would exceed 2.
    QCOMPARE(returns.size(), 2);
}

void tst_qIPEdit::filterDiscardsOtherCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "abZ";
    QTest::newRow("space and signs") << " -+";
    QTest::newRow("comma and colon") << ",:";
    QTest::newRow("non-ASCII letters") << QStringLiteral("é가");
    // Mixed input is not rejected as a whole. The digit is kept and the letter dropped.
    QTest::newRow("a digit composed with a letter") << "1a";
}

// Field 1 holds "12" with the caret at its end, so one accepted digit both shows in the text and
// causes an advance. A discarded character shows neither.
void tst_qIPEdit::filterDiscardsOtherCharacters()
{
    QFETCH(QString, typed);
    setFields({"1", "12", "3", "4"});
    focusField(1);
    field(1)->setCursorPosition(2);
    recordEvents();

    // Sent as one key event with several characters: only the digits get through.
    QTest::sendKeyEvent(QTest::KeyAction::Click, field(1), Qt::Key_unknown, typed, Qt::NoModifier);
    const QString digits = typed == "1a" ? "1" : "";
    // The digit row gives "121". That is below 256, so leaving the field by the advance does not
    // reduce it and the text can be compared as typed.
    QCOMPARE(field(1)->text(), "12" + digits);
    QCOMPARE(focusedField(), digits.isEmpty() ? 1 : 2);
}

// Checks the order within the third digit: the change is reported while field 1 still has the
// focus, and only then does the focus move.
void tst_qIPEdit::advanceRaisesChangeBeforeMoving()
{
    setFields({"0", "0", "0", "0"});
    focusField(1);
    field(1)->selectAll();
    // Replaces the usual logging with one that also notes the focused field, which recordEvents
    // does not do for changes.
    m_panel->OnChange = [this](QObject*) {
        m_log << m_panel->text() + " in " + QString::number(focusedField());
    };
    typeKeys("168");
    // "168" is below 256, so leaving field 1 adds no fourth line. A larger number would be reduced
    // on leaving and raise one more change.
    QCOMPARE(m_log, QStringList({"0.1.0.0 in 1", "0.16.0.0 in 1", "0.168.0.0 in 1"}));
    QCOMPARE(focusedField(), 2);
}

// Backspace at a field start works in two steps: the focus moves at once, while the character is
// deleted from the event loop. This test stops between the two.
void tst_qIPEdit::backspaceHandOverIsDeferred()
{
    setFields({"1", "168", "5", "40"});
    focusField(2);
    field(2)->setCursorPosition(0);
    // Sent with QTest directly, because the state before the event loop runs again is what counts
    // here.
    QTest::keyClick(field(2), Qt::Key_Backspace);
    // The focus has moved, but the deletion waits for the next pass of the event loop.
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->text(), QStringLiteral("168"));
    // The caret has to be behind the last character already, since the queued Backspace deletes
    // what stands in front of it.
    QCOMPARE(field(1)->cursorPosition(), 3);
    // Recording starts only now, so the log shows that the deferred deletion raises exactly one
    // change.
    recordEvents();
    QCoreApplication::processEvents();
    QCOMPARE(field(1)->text(), QStringLiteral("16"));
    QCOMPARE(field(2)->text(), QStringLiteral("5"));
    QCOMPARE(m_log, QStringList({"change 1.16.5.40"}));
}

// The panel dies between the two steps of a Backspace across fields. The queued deletion must not
// reach a field that no longer exists.
void tst_qIPEdit::deletingPanelWithQueuedBackspace()
{
    setFields({"1", "168", "5", "40"});
    focusField(2);
    field(2)->setCursorPosition(0);
    QTest::keyClick(field(2), Qt::Key_Backspace);
    // The QPointer turns null when field 1 is destroyed, which proves that the target of the
    // queued deletion is really gone before the event loop runs.
    QPointer<qIPByteEdit> previous = field(1);
    // m_panel dangles from here on, so the rest of the test keeps away from field() and
    // focusedField().
    delete m_panel;
    QVERIFY(previous.isNull());
    // This pass would deliver the queued deletion. Getting beyond it without touching the dead
    // field is the actual test.
    QCoreApplication::processEvents();
    QVERIFY(m_after->isEnabled());
}

// The queued deletion is meant for field 1 only while that field has the focus. Once the user has
// moved on, it has to lapse and leave the texts alone.
void tst_qIPEdit::handOverIsVoidOnceTheFocusMovedOn()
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
    QCOMPARE(focusedField(), 4);
    QCOMPARE(fieldTexts(), QStringList({"1", "168", "5", "40"}));
    // The Backspace and Home are moves inside the panel and log nothing. A late deletion would add
    // a change here.
    QCOMPARE(m_log, QStringList({"exit"}));
}

// The test starts with "9" in field 0 and the caret behind it, so the first digits of each row are
// appended to that 9.
void tst_qIPEdit::severalCharactersInOneKeyEvent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<int>("endField");

    QTest::newRow("a dot among digits moves the rest on") << "1.2"
                                                          << "91.2.0.0" << 1;
    // "99" completes "999", which advances and is reduced to 231 on leaving. The remaining "123"
    // replaces the selected "0" of field 1 and advances again, to field 2.
    QTest::newRow("an advance moves the rest on") << "99123"
                                                  << "231.123.0.0" << 2;
    // "999" has advanced when the dot arrives, so the dot confirms and 7 goes into field 1. A jump
    // would have put it into field 2.
    QTest::newRow("dot after an advance inside the event confirms it") << "99.7"
                                                                       << "231.7.0.0" << 1;
    QTest::newRow("letters among them are discarded") << "a1b.c2"
                                                      << "91.2.0.0" << 1;
}

// One key event may carry several characters, for example from an input method. They have to act
// one after the other, each in the field that has the focus by then.
void tst_qIPEdit::severalCharactersInOneKeyEvent()
{
    QFETCH(QString, typed);
    QFETCH(QString, endText);
    QFETCH(int, endField);

    setFields({"9", "0", "0", "0"});
    focusField(0);
    field(0)->setCursorPosition(1);
    QTest::sendKeyEvent(QTest::KeyAction::Click, field(0), Qt::Key_unknown, typed, Qt::NoModifier);
    QCoreApplication::processEvents();
    QCOMPARE(m_panel->text(), endText);
    QCOMPARE(focusedField(), endField);
    // Leaves the panel so that the field where typing ended is reduced as well. Without this the
    // loop below would check a field that is still being edited.
    m_after->setFocus();
    // Every field was reduced when it was left.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(field(i)->text(), QString::number(field(i)->text().toInt() % 256));
}

// The table gives the text before and after leaving, and whether a change is reported. Text that
// does not convert to a number is kept as it stands, and an unchanged text must not raise a
// change.
void tst_qIPEdit::exitReduction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<bool>("changes");

    // 300 % 256 is 44. In the same way 999 - 3 * 256 gives 231.
    QTest::newRow("300 becomes 44") << "300"
                                    << "44" << true;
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
    // A blank in front of the digits is accepted by the conversion, one behind them is not, so "12
    // " stays while " 12" in the next row becomes "12".
    QTest::newRow("trailing blank is no number") << "12 "
                                                 << "12 " << false;
    QTest::newRow("leading blank is a number") << " 12"
                                               << "12" << true;
    QTest::newRow("hexadecimal is converted") << "$1F"
                                              << "31" << true;
    // The reduction is a C++ remainder, which takes the sign of the number: -300 % 256 is -44, not
    // 212.
    QTest::newRow("negative keeps its sign") << "-300"
                                             << "-44" << true;
    QTest::newRow("non-ASCII stays") << QStringLiteral("가") << QStringLiteral("가") << false;
}

// The dot serves only to leave field 1. The text came from setText and not from an advance, so the
// dot jumps instead of confirming.
void tst_qIPEdit::exitReduction()
{
    QFETCH(QString, text);
    QFETCH(QString, reduced);
    QFETCH(bool, changes);

    focusField(1);
    field(1)->setText(text);
    recordEvents();
    typeKeys(".");
    QCOMPARE(focusedField(), 2);
    QCOMPARE(field(1)->text(), reduced);
    // One change line if the reduction altered the text, otherwise an empty log. The dot itself
    // reports nothing.
    QCOMPARE(m_log, changes ? QStringList{"change " + m_panel->text()} : QStringList());
}

// target is used only by the click and the focus call on a field. Tab, Shift+Tab and the focus
// call on the panel do not look at it.
void tst_qIPEdit::entry_data()
{
    QTest::addColumn<Move>("how");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("Tab from the control before") << Move::Tab << 0 << QStringList{"enter in 0"};
    QTest::newRow("Shift+Tab from the control after lands in field 0")
        << Move::Backtab << 3 << QStringList{"enter in 0"};
    // The entry comes before the click in the log, since pressing the button moves the focus
    // first.
    QTest::newRow("click into field 0") << Move::Click << 0 << QStringList{"enter in 0", "click"};
    QTest::newRow("click into field 2 lands in field 0 and is a click")
        << Move::Click << 2 << QStringList{"enter in 0", "click"};
    QTest::newRow("focus call on field 0") << Move::FocusCall << 0 << QStringList{"enter in 0"};
    QTest::newRow("focus call on field 3") << Move::FocusCall << 3 << QStringList{"enter in 0"};
    QTest::newRow("focus call on the panel")
        << Move::PanelFocusCall << -1 << QStringList{"enter in 0"};
}

// Whatever way the focus comes in, it has to end in field 0 with one entry reported, and no other
// field may notice it on the way.
void tst_qIPEdit::entry()
{
    QFETCH(Move, how);
    QFETCH(int, target);
    QFETCH(QStringList, events);

    // Field 2 and 3 hold texts their exit reduction would change, to show they are never left.
    setFields({"1", "2", "300", "007"});
    // The filter installed last runs first: put the recorder behind the panel's own filter.
    FocusRecorder recorder;
    // The panel's filter is taken off and put back after the recorder, so it runs first again and
    // the recorder sees only what the panel lets through to the fields.
    for (int i = 0; i < 4; ++i) {
        field(i)->removeEventFilter(m_panel);
        field(i)->installEventFilter(&recorder);
        field(i)->installEventFilter(m_panel);
    }
    // QLineEdit emits editingFinished when it loses the focus. A count of 0 shows that the fields
    // aimed at never had the focus as far as they know.
    QSignalSpy finished2(field(2), &QLineEdit::editingFinished);
    QSignalSpy finished3(field(3), &QLineEdit::editingFinished);
    recordEvents();

    switch (how) {
    case Move::Tab:
        QTest::keyClick(m_before, Qt::Key_Tab);
        break;
    // Starts from the control behind the panel. Going back from there, Qt would reach field 3
    // first, and the entry has to redirect the focus to field 0.
    case Move::Backtab:
        m_after->setFocus();
        QTest::keyClick(m_after, Qt::Key_Tab, Qt::ShiftModifier);
        break;
    case Move::Click:
        QTest::mouseClick(field(target), Qt::LeftButton);
        break;
    case Move::FocusCall:
        field(target)->setFocus();
        break;
    case Move::PanelFocusCall:
        m_panel->setFocus();
        break;
    }

    QCOMPARE(focusedField(), 0);
    if (how != Move::Click || target != 0) // a click into field 0 places its caret where it hits
        QCOMPARE(field(0)->cursorPosition(), 0);
    QCOMPARE(m_log, events);
    // Fields 1 to 3 never see the focus; field 0 may be handed its event directly.
    recorder.events.removeAll("ByteEdit0 in");
    // After the permitted "ByteEdit0 in" is removed, nothing may be left: no arrival in another
    // field and no focus-out from one that was passed over.
    QCOMPARE(recorder.events, QStringList());
    QCOMPARE(finished2.size(), 0);
    QCOMPARE(finished3.size(), 0);
    // 300 and 007 would read 44 and 7 if their fields had been left even once.
    QCOMPARE(fieldTexts(), QStringList({"1", "2", "300", "007"}));
}

// Tab, Shift+Tab and clicks between fields must not report an entry or an exit, yet each move
// still leaves a field and reduces it.
void tst_qIPEdit::movesInsideAreNotEntries()
{
    setFields({"1", "300", "3", "4"});
    // Enters the panel before recording starts, so the one expected entry does not appear in the
    // log.
    QTest::keyClick(m_before, Qt::Key_Tab);
    recordEvents();
    QTest::keyClick(field(0), Qt::Key_Tab);
    QCOMPARE(focusedField(), 1);
    QTest::keyClick(field(1), Qt::Key_Tab);
    QCOMPARE(focusedField(), 2);
    QTest::keyClick(field(2), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedField(), 1);
    QTest::mouseClick(field(3), Qt::LeftButton);
    QCOMPARE(focusedField(), 3);
    // Field 1 was reduced as it was left; nothing entered or left the panel.
    QCOMPARE(m_log, QStringList({"change 1.44.3.4", "click"}));
}

// toControl uses the numbers of focusedField: 4 is the control after the panel and -1 the one
// before it.
void tst_qIPEdit::leaving_data()
{
    QTest::addColumn<int>("fromField");
    QTest::addColumn<Move>("how");
    QTest::addColumn<int>("toControl");

    QTest::newRow("Tab from field 3") << 3 << Move::Tab << 4;
    QTest::newRow("Shift+Tab from field 0") << 0 << Move::Backtab << -1;
    QTest::newRow("click on the control after") << 2 << Move::Click << 4;
    QTest::newRow("focus call on the control before") << 1 << Move::FocusCall << -1;
}

// Leaving the panel does two things in a fixed order: the field is reduced and its change
// reported, then the exit is reported.
void tst_qIPEdit::leaving()
{
    QFETCH(int, fromField);
    QFETCH(Move, how);
    QFETCH(int, toControl);

    focusField(fromField);
    // Set from code, since typing "300" would advance to the next field. It comes before
    // recordEvents, so the only change in the log is the reduction.
    field(fromField)->setText(QStringLiteral("300"));
    recordEvents();
    QWidget* from = field(fromField);
    switch (how) {
    case Move::Tab:
        QTest::keyClick(from, Qt::Key_Tab);
        break;
    case Move::Backtab:
        QTest::keyClick(from, Qt::Key_Tab, Qt::ShiftModifier);
        break;
    case Move::Click:
        QTest::mouseClick(m_after, Qt::LeftButton);
        break;
    case Move::FocusCall:
        m_before->setFocus();
        break;
    // Listed to complete the switch; no row of leaving_data uses it.
    case Move::PanelFocusCall:
        QFAIL("the panel cannot be left by focusing it");
    }

    QCOMPARE(focusedField(), toControl);
    QCOMPARE(field(fromField)->text(), QStringLiteral("44"));
    QCOMPARE(m_log, QStringList({"change " + m_panel->text(), "exit"}));

    // Coming back is a new entry.
    m_log.clear();
    // The exit must have reset the panel's notion of being inside. Otherwise this focus call would
    // count as a move and log nothing.
    field(0)->setFocus();
    QCOMPARE(m_log, QStringList({"enter in 0"}));
}

// Another window taking the activation sends a focus-out to the field, although the user has not
// left it. The text stays unreduced, no exit is reported, and coming back is no entry.
void tst_qIPEdit::windowSwitchIsNotLeaving()
{
    focusField(2);
    field(2)->setText(QStringLiteral("300"));
    recordEvents();

    QWidget other;
    other.resize(100, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));

    QCOMPARE(focusedField(), 2);
    QCOMPARE(field(2)->text(), QStringLiteral("300"));
    QCOMPARE(m_log, QStringList());

    // Moves inside the panel are still moves, not new entries.
    typeKeys(".");
    // The "300" kept during the switch is reduced only now, when the dot really leaves field 2.
    QCOMPARE(focusedField(), 3);
    QCOMPARE(m_log, QStringList({"change 0.0.44.0"}));
    QTest::keyClick(field(3), Qt::Key_Tab);
    QCOMPARE(m_log, QStringList({"change 0.0.44.0", "exit"}));
}

// When a window is activated for the first time, the focus has not been in the panel before. This
// has to count as an entry, in contrast to coming back to a window that was left.
void tst_qIPEdit::activationOfAFreshWindowIsAnEntry()
{
    QStringList log;
    // These panels are not m_panel, so recordEvents does not cover them. The callback notes
    // whether field 0 has the focus at the moment of the entry.
    const auto watch = [&log](qIPEdit* panel) {
        panel->OnEnter = [&log, panel](QObject*) {
            log << (panel->byteEdit(0)->hasFocus() ? "enter in 0" : "enter elsewhere");
        };
        panel->OnExit = [&log](QObject*) { log << "exit"; };
    };

    // The panel is the window's first focus.
    QWidget alone;
    auto* panel = new qIPEdit(&alone);
    panel->Loaded();
    watch(panel);
    alone.show();
    alone.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&alone));
    QCOMPARE(QApplication::focusWidget(), panel->byteEdit(0));
    QCOMPARE(log, QStringList({"enter in 0"}));

    // A field was given the focus before the window was shown.
    log.clear();
    EditorWindow fresh;
    watch(fresh.panel);
    // The window is not active yet, so this only notes where the focus should go. On activation
    // the entry rule applies and redirects it from field 2 to field 0.
    fresh.panel->byteEdit(2)->setFocus();
    fresh.show();
    fresh.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fresh));
    QCOMPARE(QApplication::focusWidget(), fresh.panel->byteEdit(0));
    QCOMPARE(log, QStringList({"enter in 0"}));
    fresh.before->setFocus();
    QCOMPARE(log, QStringList({"enter in 0", "exit"}));
}

// The focus can be moved from code while the window is inactive. The panel has to work out on
// return whether that was an exit, an entry or a move inside, and make up for the reduction that
// did not happen at the time.
void tst_qIPEdit::focusMovedInAnInactiveWindow()
{
    QWidget other;
    other.resize(100, 50);
    // Both helpers return the result instead of checking it, so that a QVERIFY at the call stops
    // the test itself and not just the lambda.
    const auto switchAway = [&other] {
        other.show();
        other.activateWindow();
        return QTest::qWaitForWindowActive(&other);
    };
    const auto comeBack = [this] {
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window);
    };

    // 999 typed without an advance, then the focus moved on while the window was inactive.
    setFields({"99", "", "", ""});
    focusField(0);
    // With the caret at 1, the 9 goes into the middle of "99" and the caret ends at 2. The field
    // is full without having advanced, so an unreduced 999 is left under the focus.
    field(0)->setCursorPosition(1);
    typeKeys("9");
    QCOMPARE(field(0)->text(), QStringLiteral("999"));
    recordEvents();
    QVERIFY(switchAway());
    m_before->setFocus();
    QVERIFY(comeBack());
    QCOMPARE(focusedField(), -1);
    QCOMPARE(field(0)->text(), QStringLiteral("231"));
    // Same order as in an ordinary exit: first the change from the reduction, then the exit, and
    // each only once.
    QCOMPARE(m_log, QStringList({"change 231...", "exit"}));
    QTest::keyClick(m_before, Qt::Key_Tab);
    QCOMPARE(m_log, QStringList({"change 231...", "exit", "enter in 0"}));

    // A field given the focus while the window was inactive is entered at field 0.
    m_before->setFocus();
    m_log.clear();
    QVERIFY(switchAway());
    field(2)->setFocus();
    QVERIFY(comeBack());
    QCOMPARE(focusedField(), 0);
    QCOMPARE(m_log, QStringList({"enter in 0"}));
    m_after->setFocus();
    QCOMPARE(m_log, QStringList({"enter in 0", "exit"}));

    // The focus moved to another field while the window was inactive: a move inside.
    setFields({"99", "", "", ""});
    focusField(0);
    field(0)->setCursorPosition(1);
    typeKeys("9");
    // Drops what setFields, focusField and typing have logged, so that the reduction is the only
    // line expected below.
    m_log.clear();
    QVERIFY(switchAway());
    field(2)->setFocus();
    QVERIFY(comeBack());
    QCOMPARE(focusedField(), 2);
    QCOMPARE(field(0)->text(), QStringLiteral("231"));
    QCOMPARE(m_log, QStringList({"change 231..."}));
}

// The keys in away leave field 1 and those in back return to it. The rows differ in the way they
// travel and in the end of the selection where the caret stands.
void tst_qIPEdit::selectionSurvivesMovesInside_data()
{
    QTest::addColumn<bool>("caretAtStart");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("back");

    QTest::newRow("Tab away, Left back") << false << "<Tab>"
                                         << "<Left>";
    QTest::newRow("Tab away, Shift+Tab back") << false << "<Tab>"
                                              << "<S-Tab>";
    QTest::newRow("Shift+Tab away, Right back") << false << "<S-Tab>"
                                                << "<Right>";
    QTest::newRow("two fields away and back") << false << "<Tab><Tab>"
                                              << "<S-Tab><S-Tab>";
    QTest::newRow("a backward selection keeps its caret at the start") << true << "<Tab>"
                                                                       << "<Left>";
}

// A line edit may lose or replace its selection when the focus comes back by Tab or an arrow.
// Inside the panel the old selection and its caret have to return.
void tst_qIPEdit::selectionSurvivesMovesInside()
{
    QFETCH(bool, caretAtStart);
    QFETCH(QString, away);
    QFETCH(QString, back);

    // Fields 0 and 2 are empty, so one Left or Right is enough to leave them. With text in them,
    // an arrow key might only move the caret.
    setFields({"", "168", "", "40"});
    focusField(1);
    // A negative length selects backward: from 3 by -2 covers "68" with the caret at 1. The other
    // branch covers the same "68" with the caret at 3.
    if (caretAtStart)
        field(1)->setSelection(3, -2);
    else
        field(1)->setSelection(1, 2);
    typeKeys(away);
    QVERIFY(focusedField() != 1);
    typeKeys(back);
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->selectedText(), QStringLiteral("68"));
    QCOMPARE(field(1)->cursorPosition(), caretAtStart ? 1 : 3);
}

// The remembered selection belongs to one text and one stay in the panel. It is dropped when the
// text changes while the focus is elsewhere, or when the panel is left.
void tst_qIPEdit::selectionIsDroppedOnChangeOrLeaving()
{
    setFields({"", "168", "", "40"});
    focusField(1);
    field(1)->setSelection(1, 2);
    typeKeys("<Tab>");
    field(1)->setText(QStringLiteral("169"));
    typeKeys("<S-Tab>");
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->selectedText(), QString());

    // Leaving the panel deselects, as a line edit does; coming back finds no selection.
    field(1)->setSelection(1, 2);
    typeKeys("<Tab>");
    m_before->setFocus();
    // Tab enters at field 0 and the next one moves to field 1, the same move that would have
    // restored the selection had the panel not been left.
    QTest::keyClick(m_before, Qt::Key_Tab);
    typeKeys("<Tab>");
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->selectedText(), QString());
}

namespace {

// The columns that hold dark pixels: the width of the ink of black text on a light ground.
int inkWidth(const QImage& image)
{
    // The start values lie outside the image on opposite sides, so the first dark pixel sets both
    // ends. Without a dark pixel, last stays below first and the result is 0.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Antialiased edges are grey. Only the darker half counts as ink, in the grabbed field
            // and in the reference alike.
            if (qGray(image.pixel(x, y)) < 128) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    // Both end columns belong to the ink: first 3 and last 7 make 5 columns.
    return last < first ? 0 : last - first + 1;
}

} // namespace

// At its smallest the field is exactly as wide as three digits, which leaves no room for a margin
// inside it. The test compares the ink on screen with freely drawn text, for a range of font
// sizes.
void tst_qIPEdit::threeDigitsVisibleAtMinimumWidth()
{
    for (int pixels = 9; pixels <= 40; ++pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        m_panel->setFont(font);
        setFields({"888", "888", "888", "888"});
        m_panel->resize(10, 4); // grows until each field is exactly as wide as "000"
        const QFontMetrics metrics(font);
        QCOMPARE(field(1)->width(), metrics.horizontalAdvance(QStringLiteral("000")));

        // The reference is three fields wide and the text starts in the middle third, so ink
        // reaching beyond the nominal text width is not cut off.
        QImage reference(3 * field(1)->width(), field(1)->height(), QImage::Format_RGB32);
        reference.fill(Qt::white);
        QPainter painter(&reference);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText takes the y of the baseline. The ascent puts the top of the text at the top of
        // the image.
        painter.drawText(field(1)->width(), metrics.ascent(), QStringLiteral("888"));
        painter.end();

        const int shown = inkWidth(field(1)->grab().toImage());
        const int expected = inkWidth(reference);
        // One column of tolerance allows for a different subpixel position of the text. A digit
        // cut off at the edge would lose more than that.
        QVERIFY2(
            qAbs(shown - expected) <= 1,
            qPrintable(QStringLiteral("%1 px: ink %2 of %3").arg(pixels).arg(shown).arg(expected)));
    }
}

// An open popup menu takes the focus from the field for a while. As with a window switch, this
// must neither reduce the text nor report an exit.
void tst_qIPEdit::contextMenuIsNotLeaving()
{
    focusField(2);
    field(2)->setText(QStringLiteral("300"));
    recordEvents();

    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              field(2)->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field(2), &request);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QCOMPARE(m_log, QStringList());
    menu->close();
    // The focus may return only after further events, so the check is repeated until it holds or
    // the time runs out.
    QTRY_COMPARE(focusedField(), 2);
    QCOMPARE(field(2)->text(), QStringLiteral("300"));
    QCOMPARE(m_log, QStringList());
}

// The right click hits field 2, but entering the panel puts the focus into field 0. The menu has
// to work on the field with the focus, not on the one under the mouse.
void tst_qIPEdit::rightClickFromOutsideOpensTheFocusedFieldsMenu()
{
    setFields({"1", "2", "3", "4"});
    QApplication::clipboard()->setText(QStringLiteral("099"));
    // The right click enters the panel, which puts the focus into field 0.
    QTest::mouseClick(field(2), Qt::RightButton);
    QCOMPARE(focusedField(), 0);
    // Whether a simulated right click opens the menu by itself can differ between platforms. If no
    // popup is open, the request is sent by hand.
    if (!QApplication::activePopupWidget()) {
        const QPoint at = field(2)->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, field(2)->mapToGlobal(at));
        QApplication::sendEvent(field(2), &request);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->parentWidget(), field(0));
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // The action text may carry a shortcut after the name, so only its beginning is compared.
        // The ampersand marks the keyboard mnemonic and is part of the text.
        if (action->text().startsWith("&Paste"))
            paste = action;
    }
    QVERIFY(paste);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->close();
    QTRY_COMPARE(focusedField(), 0);
    // Field 0 holds "1" with the caret at 0 and has room for two characters, so "099" is cut to
    // "09" and gives "091". The caret is not at the end, so nothing advances.
    paste->trigger();
    m_after->setFocus();
    QCOMPARE(field(2)->text(), QStringLiteral("3"));
    // Leaving turned "091" into "91". Field 2, where the mouse was, kept its "3".
    QCOMPARE(fieldTexts(), QStringList({"91", "2", "3", "4"}));
}

// A left click counts as the panel's click whether it hits a field, a dot or the panel's own
// surface. The right click at the end adds nothing, so four clicks give three lines.
void tst_qIPEdit::clicks()
{
    focusField(1);
    recordEvents();
    QTest::mouseClick(field(1), Qt::LeftButton);
    QTest::mouseClick(m_panel->findChild<QLabel*>("DotLabel0"), Qt::LeftButton);
    // A point close to the right edge, which belongs to the panel itself and to none of its parts.
    QTest::mouseClick(m_panel, Qt::LeftButton, {}, QPoint(m_panel->width() - 2, 2));
    QTest::mouseClick(field(2), Qt::RightButton);
    QCOMPARE(m_log, QStringList({"click", "click", "click"}));
}

// A dot typed in fields 0 to 2 arms a flag that makes the panel ignore the next click on a field.
// The test shows what arms it, what leaves it alone and what clears it.
void tst_qIPEdit::skipClick()
{
    focusField(0);
    recordEvents();
    typeKeys(".");
    typeKeys("."); // armed twice is still armed once
    QLabel* dot = m_panel->findChild<QLabel*>("DotLabel1");
    QTest::mouseClick(dot, Qt::LeftButton);
    QCOMPARE(m_log, QStringList({"click"})); // a dot's click neither tests nor clears it
    // Typing a digit does not disarm the flag either: the next click on a field is still
    // swallowed.
    typeKeys("1");
    m_log.clear();
    QTest::mouseClick(field(0), Qt::LeftButton);
    QCOMPARE(m_log, QStringList()); // swallowed
    QTest::mouseClick(field(0), Qt::LeftButton);
    QCOMPARE(m_log, QStringList({"click"}));

    // The dot in field 3 leaves the flag as it is.
    focusField(3);
    // Had this dot armed the flag, the click below would be swallowed and the log would keep its
    // single line.
    typeKeys(".");
    QTest::mouseClick(field(3), Qt::LeftButton);
    QCOMPARE(m_log, QStringList({"click", "click"}));
}

void tst_qIPEdit::doubleClicks()
{
    focusField(0);
    recordEvents();
    // A user's double-click is a click followed by the double-click event.
    const auto doubleClick = [](QWidget* widget, QPoint at = QPoint()) {
        // A null point makes QTest use the centre of the widget, which suits the dot and the
        // field. For the panel a point is given, since its centre is covered by parts.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    };
    doubleClick(m_panel->findChild<QLabel*>("DotLabel2"));
    QCOMPARE(m_log, QStringList({"click", "dblclick"}));
    m_log.clear();
    doubleClick(field(2));
    QCOMPARE(m_log, QStringList({"click", "dblclick"}));
    m_log.clear();
    doubleClick(m_panel, QPoint(m_panel->width() - 2, 2));
    QCOMPARE(m_log, QStringList({"click", "dblclick"}));
}

// Uses the Enabled property and the panel's own writer. The state has to reach the four fields and
// the four dots, in both directions.
void tst_qIPEdit::enabled()
{
    const QList<QWidget*> parts = m_panel->findChildren<QWidget*>();
    QCOMPARE(parts.size(), 8);
    recordEvents();
    // The second round disables a panel that is already disabled, which must not upset the stored
    // state.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(m_panel->setProperty("Enabled", false));
        QVERIFY(!m_panel->enabledState());
        QVERIFY(!m_panel->isEnabled());
        for (QWidget* part : parts)
            QVERIFY2(!part->isEnabled(), qPrintable(part->objectName()));
    }
    // A disabled field takes neither the focus nor a click, so the focus stays on the control
    // before the panel and the log stays empty.
    field(1)->setFocus();
    QTest::mouseClick(field(1), Qt::LeftButton);
    QCOMPARE(focusedField(), -1);
    QCOMPARE(m_log, QStringList());

    m_panel->setEnabled(true);
    QVERIFY(m_panel->enabledState());
    for (QWidget* part : parts)
        QVERIFY(part->isEnabled());
    QTest::keyClick(m_before, Qt::Key_Tab);
    QCOMPARE(focusedField(), 0);
}

// QWidget::setEnabled is not virtual, so a call through a QWidget pointer does not reach the
// panel's own setEnabled. The Enabled property and the parts have to follow all the same.
void tst_qIPEdit::enabledThroughQWidget()
{
    QWidget* asWidget = m_panel;
    const QList<QWidget*> parts = m_panel->findChildren<QWidget*>();
    asWidget->setEnabled(false);
    QCOMPARE(m_panel->property("Enabled").toBool(), false);
    for (QWidget* part : parts)
        QVERIFY(!part->isEnabled());

    // Disabled by the panel's own writer, enabled again past it.
    m_panel->setEnabled(false);
    asWidget->setEnabled(true);
    QCOMPARE(m_panel->property("Enabled").toBool(), true);
    for (QWidget* part : parts)
        QVERIFY2(part->isEnabled(), qPrintable(part->objectName()));
    m_panel->setFocus();
    QCOMPARE(focusedField(), 0);

    // Property names are case-sensitive: "enabled" is the one inherited from QWidget, "Enabled"
    // the panel's own. Both have to give the same state.
    QVERIFY(m_panel->setProperty("enabled", false));
    QCOMPARE(m_panel->property("Enabled").toBool(), false);
    QVERIFY(m_panel->setProperty("enabled", true));
    QCOMPARE(m_panel->property("Enabled").toBool(), true);
    for (QWidget* part : parts)
        QVERIFY(part->isEnabled());
}

void tst_qIPEdit::disablingLeavesTheField_data()
{
    QTest::addColumn<bool>("throughQWidget");
    QTest::newRow("the panel's writer") << false;
    QTest::newRow("QWidget::setEnabled") << true;
}

// Disabling the panel takes the focus away from the field being edited. This has to count as
// leaving, with the reduction and one exit, whichever of the two writers is used.
void tst_qIPEdit::disablingLeavesTheField()
{
    QFETCH(bool, throughQWidget);

    setFields({"23", "1", "1", "1"});
    focusField(0);
    field(0)->setCursorPosition(0);
    // The 0 typed in front of "23" gives "023" with the caret at 1, so there is no advance and the
    // field still waits for its reduction.
    typeKeys("0");
    QCOMPARE(field(0)->text(), QStringLiteral("023"));
    recordEvents();
    if (throughQWidget)
        static_cast<QWidget*>(m_panel)->setEnabled(false);
    else
        m_panel->setEnabled(false);
    // Where the focus goes next is left open; it only must not remain in one of the fields.
    QVERIFY(focusedField() < 0 || focusedField() > 3);
    QCOMPARE(field(0)->text(), QStringLiteral("23"));
    QCOMPARE(m_log, QStringList({"change 23.1.1.1", "exit"}));
}

// setText writes the fields from 0 upward and reports each changed text by itself, so a callback
// sees the half-written addresses in between.
void tst_qIPEdit::textWriterOrder()
{
    recordEvents();
    m_panel->setText(QStringLiteral("1.2.3.4"));
    QCOMPARE(m_log,
             QStringList({"change 1.0.0.0", "change 1.2.0.0", "change 1.2.3.0", "change 1.2.3.4"}));
    m_log.clear();
    m_panel->setText(m_panel->text()); // nothing changes, nothing is raised
    // Field 0 already holds 1 and stays silent. Text with fewer than four pieces leaves the
    // remaining fields as they are, here 3 and 4.
    m_panel->setText(QStringLiteral("1.5"));
    QCOMPARE(m_log, QStringList({"change 1.5.3.4"}));
    // The pieces are handled one by one: 300 becomes 44, -5 stays, "a" is no number and empties
    // its field, 7 is taken and the fifth piece is ignored.
    QVERIFY(m_panel->setProperty("Text", QStringLiteral("300.-5.a.7.9")));
    QCOMPARE(m_panel->text(), QStringLiteral("44.-5..7"));
}

// setValue goes the other way round, from the lowest octet in field 3 up to field 0. Callbacks
// that depend on the intermediate texts would notice a change of this order.
void tst_qIPEdit::valueWriterOrder()
{
    recordEvents();
    m_panel->setValue(0x01020304);
    QCOMPARE(m_log,
             QStringList({"change 0.0.0.4", "change 0.0.3.4", "change 0.2.3.4", "change 1.2.3.4"}));
    m_log.clear();
    m_panel->setValue(0x01020304);
    QCOMPARE(m_log, QStringList());
    QVERIFY(m_panel->setProperty("Value", 0u));
    // An octet of 0 empties its field instead of writing "0". The empty fields read back as 0, so
    // the value survives the round trip although the text is "...".
    QCOMPARE(m_log, QStringList({"change 1.2.3.", "change 1.2..", "change 1...", "change ..."}));
    QCOMPARE(m_panel->value(), 0u);
}

// Both signals come once per changed field, the text first. The value is printed in hexadecimal,
// so the octets can be read off: after the second field 0x304 stands for 3 and 4.
void tst_qIPEdit::valueChangedFollowsTextChanged()
{
    QStringList emitted;
    connect(m_panel, &qIPEdit::textChanged, this,
            [&emitted](const QString& text) { emitted << "text " + text; });
    connect(m_panel, &qIPEdit::valueChanged, this,
            [&emitted](quint32 value) { emitted << "value " + QString::number(value, 16); });
    m_panel->setValue(0x01020304);
    QCOMPARE(emitted,
             QStringList({"text 0.0.0.4", "value 4", "text 0.0.3.4", "value 304", "text 0.2.3.4",
                          "value 20304", "text 1.2.3.4", "value 1020304"}));

    // A text that changes without changing the number emits no valueChanged.
    emitted.clear();
    focusField(3);
    field(3)->setCursorPosition(0);
    typeKeys("0");
    // "04" is a new text but still the number 4, so only textChanged is emitted. Leaving the field
    // turns it back into "4" with the same effect.
    QCOMPARE(emitted, QStringList({"text 1.2.3.04"}));
    typeKeys("<Tab>");
    QCOMPARE(emitted, QStringList({"text 1.2.3.04", "text 1.2.3.4"}));
    QCOMPARE(m_panel->property("Value").toUInt(), 0x01020304u);
}

// Writing three digits from code must not act like typing them: no advance, no focus change, and
// the carets stay at 0.
void tst_qIPEdit::writersDoNotAdvanceOrMoveFocus()
{
    focusField(0);
    m_panel->setText(QStringLiteral("192.168.100.200"));
    QCOMPARE(focusedField(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(field(i)->cursorPosition(), 0);
    m_panel->setValue(0xFFFFFFFF);
    QCOMPARE(focusedField(), 0);
    QCOMPARE(field(0)->cursorPosition(), 0);
    // A text written from code is stored whole, beyond what typing may enter.
    m_panel->setText(QStringLiteral("-255.-255.-255.-255"));
    QCOMPARE(m_panel->text(), QStringLiteral("-255.-255.-255.-255"));
}

// The columns give the field texts, the joined text and the number. In the number, field 0 is the
// highest octet and field 3 the lowest.
void tst_qIPEdit::readers_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");

    QTest::newRow("usual address")
        << QStringList{"192", "168", "0", "1"} << "192.168.0.1" << 0xC0A80001u;
    QTest::newRow("empty fields") << QStringList{"", "", "", ""} << "..." << 0u;
    // The text is returned as it stands, while each octet is the number's low eight bits: -5 gives
    // FB, "007" gives 7, "ab" counts 0 and " 7" gives 7.
    QTest::newRow("texts read unchanged")
        << QStringList{"-5", "007", "ab", " 7"} << "-5.007.ab. 7" << 0xFB070007u;
    // Each field gives only its own octet: nothing spills into the neighbours.
    QTest::newRow("300 in field 3 keeps field 2")
        << QStringList{"1", "2", "0", "300"} << "1.2.0.300" << 0x0102002Cu;
    QTest::newRow("-1 in field 3 keeps the others")
        << QStringList{"1", "2", "3", "-1"} << "1.2.3.-1" << 0x010203FFu;
    QTest::newRow("non-ASCII counts 0") << QStringList{QStringLiteral("가"), "1", "2", "3"}
                                        << QStringLiteral("가.1.2.3") << 0x00010203u;
}

// The texts are written without entering or leaving a field, so no reduction comes between the
// input and what the readers return.
void tst_qIPEdit::readers()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    QFETCH(uint, value);

    setFields(fields);
    QCOMPARE(m_panel->text(), text);
    QCOMPARE(m_panel->value(), value);
    QCOMPARE(m_panel->property("Value").toUInt(), value);
}

// Opens the context menu of a field as a right click does, and finds one of its actions.
QAction* tst_qIPEdit::openContextMenu(QWidget* target, const QString& actionText)
{
    // Leaves the menu open, so that the caller can trigger the action and close it. Gives null if
    // no menu opened or no action begins with the given text, which callers have to check.
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        // Comparing only the beginning ignores a shortcut after the name. It also keeps the two
        // paste actions apart, as one begins with "&Paste" and the other with "Paste Address".
        if (action->text().startsWith(actionText))
            return action;
    }
    return nullptr;
}

// Brings the text into a field in the given way. For the menu ways the target has to hold the
// focus already, because the code below waits for the focus to come back to it.
void tst_qIPEdit::pasteInto(QWidget* target, Paste way, const QString& text)
{
    QApplication::clipboard()->setText(text);
    switch (way) {
    case Paste::CtrlV:
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    case Paste::ShiftInsert:
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::MenuPaste:
    case Paste::MenuPasteAddress: {
        QAction* action =
            openContextMenu(target, way == Paste::MenuPaste ? "&Paste" : "Paste Address");
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        // As QMenu does on a click: close the menu, which hands the focus back, then trigger.
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->close();
        // The action must run after the focus has returned, as it would for a user. Triggered
        // earlier, it would work while the field is still without the focus.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        action->trigger();

        break;
    }
    // The drop carries its own data and does not read the clipboard. The enter event comes first,
    // as in a real drag, and both have to be accepted by the field.
    case Paste::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF at = QPointF(target->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
    // Gives work that the paste has queued a chance to run before the caller looks at the result.
    QCoreApplication::processEvents();
}

// A paste is not filtered like typing, so an invisible character can get into a field. The text
// has to report it unchanged, while the value treats the field as no number.
void tst_qIPEdit::textKeepsWhatAPastePutIntoAField()
{
    setFields({"", "0", "0", "0"});
    focusField(0);
    const QString byteOrderMark(QChar(0xFEFF));
    pasteInto(field(0), Paste::CtrlV, byteOrderMark + "1");
    QCOMPARE(field(0)->text(), byteOrderMark + "1");
    QCOMPARE(m_panel->text(), byteOrderMark + "1.0.0.0");
    QCOMPARE(m_panel->value(), 0u); // not a number
}

// Text without a dot goes into the one field only. The columns give the text right after the
// paste, whether the focus advances, and the text once the field has been left.
void tst_qIPEdit::pasteWithoutDot_data()
{
    QTest::addColumn<Paste>("way");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("advances");
    QTest::addColumn<QString>("afterExit");

    for (const Paste way : {Paste::CtrlV, Paste::ShiftInsert, Paste::MenuPaste, Paste::Drop}) {
        // Returns a pointer because a lambda with a deduced return type would drop the reference
        // and try to copy the row. The way in front of the name keeps the row names unique across
        // the outer loop.
        const auto row = [way](const char* name) {
            return &QTest::addRow("%s: %s", pasteName(way), name);
        };
        *row("digits") << way << "25"
                       << "25" << false << "25";
        *row("three digits advance like typed ones") << way << "999"
                                                     << "999" << true << "231";
        *row("letters are not filtered, and stay") << way << "ab"
                                                   << "ab" << false << "ab";
        *row("three letters advance and stay") << way << "abc"
                                               << "abc" << true << "abc";
        *row("blanks stay") << way << "  "
                            << "  " << false << "  ";
        *row("non-ASCII stays") << way << QStringLiteral("가나") << QStringLiteral("가나") << false
                                << QStringLiteral("가나");
        *row("control character stays") << way << "\x01"
                                        << "\x01" << false << "\x01";
        *row("too long is cut to fit, then advances") << way << "2345"
                                                      << "234" << true << "234";
        *row("thousands of characters are cut to three")
            << way << QString(5000, '9') << "999" << true << "231";
    }
}

// Field 1 starts empty, so three characters fit. A paste that fills it moves on like typing does,
// even if the characters are letters.
void tst_qIPEdit::pasteWithoutDot()
{
    QFETCH(Paste, way);
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    QFETCH(bool, advances);
    QFETCH(QString, afterExit);

    setFields({"1", "", "3", "4"});
    focusField(1);
    pasteInto(field(1), way, clipboard);
    QCOMPARE(focusedField(), advances ? 2 : 1);
    if (advances) {
        // Moving on reduced the pasted text already.
        QCOMPARE(field(1)->text(), afterExit);
        // The advance selects the next field just as it does after the third typed digit.
        QCOMPARE(field(2)->selectedText(), QStringLiteral("3"));
        return;
    }
    QCOMPARE(field(1)->text(), pasted);
    QCOMPARE(m_panel->text(), "1." + pasted + ".3.4");
    // Field 1 is the second highest octet, hence the shift by 16. For "25" this is 0x19, and the
    // expected value is 0x01190304.
    const uint octet = uint(pasted.toInt()) & 0xFF; // text that is not a number counts 0
    QCOMPARE(m_panel->value(), 0x01000304u | (octet << 16));
    QTest::keyClick(field(1), Qt::Key_Tab);
    QCOMPARE(field(1)->text(), afterExit);
}

// Text with a dot is taken as an address and spread over the fields from field 0 on. endField is
// the last field that was written, and the caret ends behind its text.
void tst_qIPEdit::pasteAddress_data()
{
    QTest::addColumn<Paste>("way");
    QTest::addColumn<int>("intoField");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("endField");
    QTest::addColumn<int>("endCursor");

    const QList<Paste> ways{Paste::CtrlV, Paste::ShiftInsert, Paste::MenuPaste,
                            Paste::MenuPasteAddress, Paste::Drop};
    for (const Paste way : ways) {
        const auto row = [way](const QString& name) {
            return &QTest::addRow("%s: %s", pasteName(way), qPrintable(name));
        };
        // The same address goes into each field in turn with the same result: the field that
        // receives the paste does not shift where the pieces go.
        for (int into = 0; into < 4; ++into) {
            *row(QStringLiteral("an address into field %1").arg(into)) << way << into << "10.0.0.1"
                                                                       << "10.0.0.1" << 3 << 1;
        }
        *row("blanks trimmed, leading zeros and 300 reduced") << way << 2 << " 010.0.0.300 "
                                                              << "10.0.0.44" << 3 << 2;
        *row("pieces after the fourth are ignored") << way << 0 << "5.6.7.8.9"
                                                    << "5.6.7.8" << 3 << 1;
        *row("two pieces leave fields 2 and 3") << way << 3 << "9.8"
                                                << "9.8.3.4" << 1 << 1;
        *row("empty pieces empty their fields") << way << 1 << "..7"
                                                << "..7.4" << 2 << 1;
        *row("a trailing dot empties field 3") << way << 0 << "1.2.3."
                                               << "1.2.3." << 3 << 0;
        *row("negative and hexadecimal pieces") << way << 0 << "-300.$FF.x10.0"
                                                << "-44.255.16.0" << 3 << 1;
        *row("pieces that are no numbers empty their fields") << way << 0 << "a.1 .2.\t3"
                                                              << "..2." << 3 << 0;
    }
}

// Checks the fields, the focus, and that the log holds nothing but changes. Since the panel had
// the focus before the paste, an entry or exit would be an error.
void tst_qIPEdit::pasteAddress()
{
    QFETCH(Paste, way);
    QFETCH(int, intoField);
    QFETCH(QString, clipboard);
    QFETCH(QString, address);
    QFETCH(int, endField);
    QFETCH(int, endCursor);

    const QStringList start{"1", "2", "3", "4"};
    setFields(start);
    focusField(intoField);
    recordEvents();
    pasteInto(field(intoField), way, clipboard);

    QCOMPARE(m_panel->text(), address);
    QCOMPARE(focusedField(), endField);
    QCOMPARE(field(endField)->cursorPosition(), endCursor);
    QCOMPARE(field(endField)->selectedText(), QString());
    // One change per field whose text changed, fields 0 upward.
    const QStringList texts = fieldTexts();
    QStringList expected;
    QStringList partial = start;
    for (int i = 0; i < 4; ++i) {
        if (texts[i] != start[i]) {
            partial[i] = texts[i];
            expected << "change " + partial.join('.');
        }
    }
    QCOMPARE(m_log, expected);
}

// A drop can hit a field that the user is not editing. The rows combine two starting points,
// outside the panel and in field 0, with a single number and a whole address.
void tst_qIPEdit::dropOnAFieldWithoutTheFocus_data()
{
    QTest::addColumn<int>("focus"); // -1: the control before the panel
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("address");

    // The field has no focus to lose later, so nothing would reduce the 999 afterwards. It becomes
    // 231 with the drop.
    QTest::newRow("digits from outside are reduced at once") << -1 << "999"
                                                             << "1.2.231.4";
    QTest::newRow("digits beside the edited field are reduced at once") << 0 << "999"
                                                                        << "1.2.231.4";
    QTest::newRow("an address from outside leaves the focus outside") << -1 << "9.8.7.6"
                                                                      << "9.8.7.6";
    QTest::newRow("an address beside the edited field takes the focus") << 0 << "9.8.7.6"
                                                                        << "9.8.7.6";
}

// With focus -1 the test stays where init left it, on the control before the panel.
void tst_qIPEdit::dropOnAFieldWithoutTheFocus()
{
    QFETCH(int, focus);
    QFETCH(QString, dropped);
    QFETCH(QString, address);

    setFields({"1", "2", "", "4"});
    if (focus >= 0)
        focusField(focus);
    recordEvents();
    pasteInto(field(2), Paste::Drop, dropped);
    QCOMPARE(m_panel->text(), address);
    // Only an address dropped while the panel is being edited moves the focus, to the last field
    // written. Otherwise the focus stays where it was.
    const bool takesFocus = focus >= 0 && dropped.contains('.');
    QCOMPARE(focusedField(), takesFocus ? 3 : focus);
    // Nothing entered or left the panel.
    QVERIFY(!m_log.contains("exit"));
    QVERIFY(!m_log.join(' ').contains("enter"));
}

// Without a selection, copying in a field yields the whole address. With a selection it yields
// only the selected characters.
void tst_qIPEdit::copyAddress()
{
    setFields({"192", "168", "0", "1"});
    focusField(1);
    QClipboard* clipboard = QApplication::clipboard();

    // A known old text goes in before each copy, so a copy that did nothing cannot pass because of
    // the result of the previous one.
    clipboard->setText("old");
    QTest::keyClick(field(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("192.168.0.1"));

    clipboard->setText("old");
    QTest::keyClick(field(1), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("192.168.0.1"));

    // With a selection, copy is the edit's own.
    field(1)->setSelection(1, 2);
    QTest::keyClick(field(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("68"));

    clipboard->setText("old");
    // The request goes to field 2 while field 1 has the focus. The action concerns the whole
    // address, so the field does not matter.
    QAction* copy = openContextMenu(field(2), "Copy Address");
    QVERIFY(copy);
    copy->trigger();
    QApplication::activePopupWidget()->close();
    QCOMPARE(clipboard->text(), QStringLiteral("192.168.0.1"));
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.0.1"));
}

// Copies from one panel and pastes into another, through the real clipboard. The second panel is a
// child of the window and goes with it in cleanup.
void tst_qIPEdit::clipboardRoundTrip()
{
    auto* other = new qIPEdit(m_window);
    other->move(10, 110);
    other->Loaded();
    other->show();
    setFields({"10", "20", "30", "40"});
    focusField(3);
    QTest::keyClick(field(3), Qt::Key_C, Qt::ControlModifier);

    other->byteEdit(0)->setFocus();
    QTest::keyClick(other->byteEdit(0), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(other->text(), m_panel->text());
    // The octets in hexadecimal: 0A, 14, 1E and 28 are 10, 20, 30 and 40.
    QCOMPARE(other->value(), 0x0A141E28u);
}

// between names what happens after an advance and before the dot. Some rows give a word that the
// test looks up, the others give keys to type.
void tst_qIPEdit::dotConfirmsOnlyRightAfterAdvance_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("endField");

    QTest::newRow("nothing between: the dot confirms") << "" << 1;
    QTest::newRow("a click in the field between: the dot jumps") << "click" << 2;
    QTest::newRow("a click on a dot between: the dot jumps") << "dot click" << 2;
    QTest::newRow("a window switch between: the dot jumps") << "window" << 2;
    QTest::newRow("a digit and a Backspace between: the dot jumps") << "1<BS>" << 2;
    // In the empty fields one Right goes on to field 2 and one Left comes back. The focus is in
    // field 1 again, yet the advance no longer counts as the last thing that happened.
    QTest::newRow("arrows out and back between: the dot jumps") << "<Right><Left>" << 2;
}

// "192" advances into field 1. A dot straight afterwards stays there, while after anything else it
// jumps on to field 2.
void tst_qIPEdit::dotConfirmsOnlyRightAfterAdvance()
{
    QFETCH(QString, between);
    QFETCH(int, endField);

    setFields({"", "", "", ""});
    focusField(0);
    typeKeys("192");
    QCOMPARE(focusedField(), 1);
    if (between == "click") {
        QTest::mouseClick(field(1), Qt::LeftButton);
    } else if (between == "dot click") {
        QTest::mouseClick(m_panel->findChild<QLabel*>("DotLabel2"), Qt::LeftButton);
    } else if (between == "window") {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    } else if (between.startsWith('1') || between.startsWith('<')) {
        typeKeys(between);
    } else {
        // Catches a row whose word none of the branches knows. It would otherwise run as if
        // nothing had happened in between.
        QVERIFY2(between.isEmpty(), qPrintable(between));
    }
    // The steps in between must bring the focus back to field 1, or the dot below would start from
    // a different field than the table assumes.
    QCOMPARE(focusedField(), 1);
    typeKeys(".");
    QCOMPARE(focusedField(), endField);

    // The confirming dot arms the click swallow like any dot in fields 0 to 2.
    recordEvents();
    QTest::mouseClick(field(endField), Qt::LeftButton);
    QTest::mouseClick(field(endField), Qt::LeftButton);
    // Of the two clicks the first is swallowed and the second is reported.
    QCOMPARE(m_log, QStringList({"click"}));
}

void tst_qIPEdit::layoutPlacesParts_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("default size") << QSize(qIPEdit::DefaultWidth, qIPEdit::DefaultHeight);
    QTest::newRow("the demo's stored size") << QSize(145, 25);
    QTest::newRow("wide and tall") << QSize(400, 60);
}

// What the layout arithmetic gives for a panel of this size in the panel's own font.
GrownLayout tst_qIPEdit::expectedLayout(QSize size) const
{
    // The frame is measured as the difference between the panel and its contents. It does not
    // depend on the current size, so the result can be computed before the panel is resized, as
    // layoutGrowsHeightThenWidth does.
    const QFontMetrics metrics(m_panel->font());
    const int border = m_panel->width() - m_panel->contentsRect().width();
    const int borderHeight = m_panel->height() - m_panel->contentsRect().height();
    return CalcGrownLayout(size.width(), size.width() - border, size.height(),
                           size.height() - borderHeight,
                           m_panel->findChild<QLabel*>("DotLabel0")->width(),
                           metrics.horizontalAdvance("000"), metrics.height());
}

// Compares the real geometry with the layout arithmetic. The panel may end up larger than
// requested, so its size is checked against the grown size, not against the row.
void tst_qIPEdit::layoutPlacesParts()
{
    QFETCH(QSize, size);
    m_panel->resize(size);

    const GrownLayout expected = expectedLayout(size);
    QCOMPARE(m_panel->size(), QSize(expected.width, expected.height));
    const FieldLayout& placement = expected.placement;
    // The arithmetic counts from the inside of the frame, whereas geometry() counts from the
    // panel's corner, so the origin has to be added.
    const QPoint origin = m_panel->contentsRect().topLeft();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(field(i)->geometry(),
                 QRect(origin.x() + placement.fieldLeft[i], origin.y() + placement.fieldTop,
                       placement.fieldWidth, placement.fieldHeight));
        // A dot shares top and height with the fields but keeps its own width, which depends on
        // the font and not on the panel.
        const QLabel* label = m_panel->findChild<QLabel*>(QStringLiteral("DotLabel%1").arg(i));
        QCOMPARE(label->geometry(),
                 QRect(origin.x() + placement.dotLeft[i], origin.y() + placement.fieldTop,
                       label->width(), placement.fieldHeight));
    }
}

// A panel resized too small corrects itself in two steps, each with its own resize event. Code
// that reacts to resizing sees the intermediate size as well.
void tst_qIPEdit::layoutGrowsHeightThenWidth()
{
    QList<QSize> sizes;
    struct ResizeRecorder : QObject
    {
        // The list is reached through a pointer, because a local struct cannot use the variables
        // of the function around it.
        QList<QSize>* sizes;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                *sizes << static_cast<QResizeEvent*>(event)->size();
            return false;
        }
    } recorder;
    recorder.sizes = &sizes;
    m_panel->installEventFilter(&recorder);
    // Computed before the resize and handed the requested size, since the panel does not keep that
    // size.
    const GrownLayout expected = expectedLayout(QSize(20, 4));
    m_panel->resize(20, 4);

    // One resize event per step: the height grows first, then the width.
    QCOMPARE(sizes, QList<QSize>({QSize(20, 4), QSize(20, expected.height),
                                  QSize(expected.width, expected.height)}));
    // With the width grown to the minimum, the last field ends exactly at the inner edge of the
    // frame, with no remainder and no overlap.
    QCOMPARE(field(3)->geometry().right(), m_panel->contentsRect().right());
}

// A hidden widget does not get its resize event right away, so Loaded() has to grow the panel and
// place the parts by itself.
void tst_qIPEdit::layoutOfHiddenPanel()
{
    qIPEdit panel;
    panel.resize(20, 4);
    panel.Loaded();
    QVERIFY(panel.width() > 20);
    QVERIFY(panel.height() > 4);
    QCOMPARE(panel.byteEdit(0)->geometry().top(), panel.contentsRect().top());
    QCOMPARE(panel.byteEdit(0)->width(), QFontMetrics(panel.font()).horizontalAdvance("000"));

    // A size that cannot grow still gets its parts placed.
    qIPEdit fixed;
    fixed.setFixedSize(30, 10);
    fixed.Loaded();
    QCOMPARE(fixed.size(), QSize(30, 10));
    QVERIFY(fixed.byteEdit(1)->x() > fixed.byteEdit(0)->x());
}

// Here a layout decides the size, so the hints count. They ask for more than the bare three digits
// that the panel's own growth guarantees.
void tst_qIPEdit::sizeHintsFitThreeDigits()
{
    QWidget form;
    auto* row = new QHBoxLayout(&form);
    auto* panel = new qIPEdit;
    row->addWidget(panel);
    // Far too small on purpose: the layout has to push the form up to the panel's minimum size.
    form.resize(10, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int threeDigits = QFontMetrics(panel->font()).horizontalAdvance("000");
    for (int i = 0; i < 4; ++i)
        QVERIFY(panel->byteEdit(i)->width() > threeDigits);
    // expandedTo takes the larger value of each dimension, so the two sides agree only if the
    // panel is no smaller than its minimum hint in width and in height.
    QCOMPARE(panel->size(), panel->minimumSizeHint().expandedTo(panel->size()));
    QVERIFY(panel->sizeHint().width() >= panel->minimumSizeHint().width());
}

// A new font reaches the fields, the dot widths and the size hints at once, while positions and
// heights stay as they were until the next layout.
void tst_qIPEdit::fontChangeResizesTheDots()
{
    QLabel* dot = m_panel->findChild<QLabel*>("DotLabel0");
    const QSize smallHint = m_panel->minimumSizeHint();
    const int fieldHeight = field(0)->height();
    QFont large = m_panel->font();
    large.setPixelSize(40);
    m_panel->setFont(large);
    QCOMPARE(field(0)->font().pixelSize(), 40);
    QCOMPARE(dot->width(), dot->sizeHint().width());
    QVERIFY(m_panel->minimumSizeHint().width() > smallHint.width());
    // A font change alone does not lay the parts out again: that waits for a resize or Loaded.
    QCOMPARE(field(0)->height(), fieldHeight);
    m_panel->Loaded();
    const int border = m_panel->height() - m_panel->contentsRect().height();
    // The height follows from the font plus the frame: after Loaded() a field is as high as one
    // line of the large font.
    QCOMPARE(m_panel->height(), QFontMetrics(large).height() + border);
    QCOMPARE(field(0)->height(), QFontMetrics(large).height());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_qIPEdit)
#include "tst_qipedit.moc"
