// SPDX-License-Identifier: MIT
#include "PanelTest.h"

// How the focus enters, moves inside and leaves the panel.
class tst_qIPEditFocus : public PanelTest
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row it added.
    void entry_data();
    void entry();
    void movesInsideAreNotEntries();
    void leaving_data();
    void leaving();
    void windowSwitchIsNotLeaving();
    void activationOfAFreshWindowIsAnEntry();
    void focusMovedInAnInactiveWindow();
    void panelFocusCallInAnInactiveWindowKeepsTheField();
    void hidingThePanelSendsTheFocusOn();
    void selectionSurvivesMovesInside_data();
    void selectionSurvivesMovesInside();
    void selectionIsDroppedOnChangeOrLeaving();
    void disablingLeavesTheField_data();
    void disablingLeavesTheField();
    void signalsTellWhereTheFocusEnded_data();
    void signalsTellWhereTheFocusEnded();
};

// The target matters for clicks and focus calls on a field. The Tab rows start from a neighboring
// control and the panel's row has no field, hence its -1.
void tst_qIPEditFocus::entry_data()
{
    QTest::addColumn<Move>("how");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("Tab from the control before") << Move::Tab << 0 << QStringList{"enter in 0"};
    QTest::newRow("Shift+Tab from the control after lands in field 0")
        << Move::Backtab << 3 << QStringList{"enter in 0"};
    QTest::newRow("click into field 0") << Move::Click << 0 << QStringList{"enter in 0", "click"};
    QTest::newRow("click into field 2 lands in field 0 and is a click")
        << Move::Click << 2 << QStringList{"enter in 0", "click"};
    QTest::newRow("focus call on field 0") << Move::FocusCall << 0 << QStringList{"enter in 0"};
    QTest::newRow("focus call on field 3") << Move::FocusCall << 3 << QStringList{"enter in 0"};
    QTest::newRow("focus call on the panel")
        << Move::PanelFocusCall << -1 << QStringList{"enter in 0"};
}

// Each way in must end in field 0 with a single entry. Three witnesses confirm that the other
// fields were not touched on the way: the focus recorder, the editingFinished spies and the
// unreduced texts.
void tst_qIPEditFocus::entry()
{
    QFETCH(Move, how);
    QFETCH(int, target);
    QFETCH(QStringList, events);

    // Field 2 and 3 hold texts their exit reduction would change, to show they are never left.
    setFields({"1", "2", "300", "007"});
    // The filter installed last runs first: put the recorder behind the panel's own filter.
    FocusRecorder recorder;
    for (int i = 0; i < 4; ++i) {
        field(i)->removeEventFilter(m_panel);
        field(i)->installEventFilter(&recorder);
        // With the panel's filter running first, a focus event it consumes never gets to the
        // recorder, which therefore notes just what the field itself would see.
        field(i)->installEventFilter(m_panel);
    }
    // A line edit emits editingFinished when it loses the focus, so a count of zero means the
    // field never had it to lose.
    QSignalSpy finished2(field(2), &QLineEdit::editingFinished);
    QSignalSpy finished3(field(3), &QLineEdit::editingFinished);
    recordEvents();

    switch (how) {
    case Move::Tab:
        QTest::keyClick(m_before, Qt::Key_Tab);
        break;
    case Move::Backtab:
        // This only prepares the starting point outside the panel; the log stays empty until
        // Shift+Tab is pressed.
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
    // The caret and selection depend on the way in: the keyboard selects the field, while focus
    // calls and a click meant for another field put the caret at 0 with nothing selected.
    if (how == Move::Tab || how == Move::Backtab) {
        // As a line edit: keyboard entry selects, so that typing replaces the address.
        QCOMPARE(field(0)->selectedText(), QStringLiteral("1"));
    } else if (how != Move::Click || target != 0) { // a click places its caret where it hits
        QCOMPARE(field(0)->cursorPosition(), 0);
        QCOMPARE(field(0)->selectedText(), QString());
    }
    QCOMPARE(m_log, events);
    // Fields 1 to 3 never see the focus; field 0 may be handed its event directly.
    recorder.events.removeAll("ByteEdit0 in");
    QCOMPARE(recorder.events, QStringList());
    QCOMPARE(finished2.size(), 0);
    QCOMPARE(finished3.size(), 0);
    // A visit to field 2 or 3 would have turned 300 into 44 and 007 into 7.
    QCOMPARE(fieldTexts(), QStringList({"1", "2", "300", "007"}));
}

// Recording starts after the first Tab, so the entry itself is not in the log. The single change
// comes from 300 in field 1, reduced modulo 256 to 44 when Shift+Tab's target, field 1, is first
// left by Tab; the later visit finds nothing more to reduce.
void tst_qIPEditFocus::movesInsideAreNotEntries()
{
    setFields({"1", "300", "3", "4"});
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

// The controls around the panel continue the numbering of its fields 0 to 3: -1 is the one before
// and 4 the one after, as focusedField() reports them.
void tst_qIPEditFocus::leaving_data()
{
    QTest::addColumn<int>("fromField");
    QTest::addColumn<Move>("how");
    QTest::addColumn<int>("toControl");

    QTest::newRow("Tab from field 3") << 3 << Move::Tab << 4;
    QTest::newRow("Shift+Tab from field 0") << 0 << Move::Backtab << -1;
    QTest::newRow("click on the control after") << 2 << Move::Click << 4;
    QTest::newRow("focus call on the control before") << 1 << Move::FocusCall << -1;
}

void tst_qIPEditFocus::leaving()
{
    QFETCH(int, fromField);
    QFETCH(Move, how);
    QFETCH(int, toControl);

    focusField(fromField);
    // The text is set before recording begins, so the only change in the log is the reduction on
    // leaving, 300 - 256 = 44.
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
    case Move::PanelFocusCall:
        // This row does not exist in the data; the case keeps the switch complete and fails loudly
        // should someone add it.
        QFAIL("the panel cannot be left by focusing it");
    }

    QCOMPARE(focusedField(), toControl);
    QCOMPARE(field(fromField)->text(), QStringLiteral("44"));
    QCOMPARE(m_log, QStringList({"change " + m_panel->text(), "exit"}));

    // Coming back is a new entry.
    m_log.clear();
    field(0)->setFocus();
    QCOMPARE(m_log, QStringList({"enter in 0"}));
}

// Switching windows takes the focus from the field without the user leaving it. The 300 must
// survive the round trip, and neither an exit nor an entry may be reported.
void tst_qIPEditFocus::windowSwitchIsNotLeaving()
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
    // The dot is a real move out of field 2, so the reduction held back during the window switch
    // happens now and 300 becomes 44.
    QCOMPARE(focusedField(), 3);
    QCOMPARE(m_log, QStringList({"change 0.0.44.0"}));
    QTest::keyClick(field(3), Qt::Key_Tab);
    QCOMPARE(m_log, QStringList({"change 0.0.44.0", "exit"}));
}

void tst_qIPEditFocus::activationOfAFreshWindowIsAnEntry()
{
    QStringList log;
    // The handlers outlive this call, so they capture the panel pointer by value; the log is
    // captured by reference and is declared before both windows, which makes it outlive them.
    const auto watch = [&log](qIPEdit* panel) {
        panel->OnEnter = [&log, panel](QObject*) {
            // The handler checks the focus at the moment it runs: field 0 must already have it
            // when the entry is reported.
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
    // Before the window is shown Qt only remembers this field as the window's focus widget. The
    // focus arrives with the activation, which must then count as an entry and end in field 0
    // instead of field 2.
    fresh.panel->byteEdit(2)->setFocus();
    fresh.show();
    fresh.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fresh));
    QCOMPARE(QApplication::focusWidget(), fresh.panel->byteEdit(0));
    QCOMPARE(log, QStringList({"enter in 0"}));
    fresh.before->setFocus();
    QCOMPARE(log, QStringList({"enter in 0", "exit"}));
}

// While its window is inactive, setFocus() changes only which widget gets the focus on return, and
// no focus event tells the panel. Three cases check what it makes of that on coming back: the
// focus went outside, came in from outside, or moved between fields.
void tst_qIPEditFocus::focusMovedInAnInactiveWindow()
{
    QWidget other;
    other.resize(100, 50);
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
    // With the caret between the two digits the new 9 does not end the text, so the third digit
    // causes no advance and 999 stays unreduced in field 0.
    field(0)->setCursorPosition(1);
    typeKeys("9");
    QCOMPARE(field(0)->text(), QStringLiteral("999"));
    recordEvents();
    QVERIFY(switchAway());
    m_before->setFocus();
    QVERIFY(comeBack());
    QCOMPARE(focusedField(), -1);
    // 999 - 3 * 256 = 231. The reduction is due on return, although the focus never comes back to
    // field 0 itself.
    QCOMPARE(field(0)->text(), QStringLiteral("231"));
    QCOMPARE(m_log, QStringList({"change 231...", "exit"}));
    // The exit was reported once and fully, so the next Tab counts as an ordinary entry.
    QTest::keyClick(m_before, Qt::Key_Tab);
    QCOMPARE(m_log, QStringList({"change 231...", "exit", "enter in 0"}));

    // A field given the focus while the window was inactive is entered at field 0.
    m_before->setFocus();
    m_log.clear();
    QVERIFY(switchAway());
    // The focus was on the control before when the window went inactive, so this is an entry from
    // outside and is sent to field 0.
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
    m_log.clear();
    QVERIFY(switchAway());
    field(2)->setFocus();
    QVERIFY(comeBack());
    // Field 2 keeps the focus here, unlike in the case before, because the panel already had it
    // when the window went inactive. Field 0 is still reduced, with no entry or exit in the log.
    QCOMPARE(focusedField(), 2);
    QCOMPARE(field(0)->text(), QStringLiteral("231"));
    QCOMPARE(m_log, QStringList({"change 231..."}));
}

// Found by the random-event soak: the field that had the focus must still be reduced when the
// focus leaves it, after the application called setFocus() on the panel meanwhile.
void tst_qIPEditFocus::panelFocusCallInAnInactiveWindowKeepsTheField()
{
    setFields({"11", "902", "3", "4"});
    focusField(1);
    field(1)->setCursorPosition(1);
    QStringList exits;
    // The text is noted at the moment of the exit, which shows that the reduction was done by
    // then.
    m_panel->OnExit = [this, &exits](QObject*) { exits << m_panel->text(); };
    QWidget other;
    other.resize(100, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // A focus call on the panel normally leads to field 0. Here field 1 still holds the panel's
    // focus, so it must stay the field that is left later.
    m_panel->setFocus();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Coming back is no entry: the focus is where it was, in field 1.
    QCOMPARE(focusedField(), 1);
    // The Tabs go from field 1 to 2, to 3 and out to the control after. Field 1 is reduced at the
    // first of them: 902 - 3 * 256 = 134.
    typeKeys("<Tab><Tab><Tab>");
    QCOMPARE(focusedField(), 4);
    QCOMPARE(exits, QStringList({"11.134.3.4"}));
}

void tst_qIPEditFocus::hidingThePanelSendsTheFocusOn()
{
    setFields({"9", "300", "7", "6"});
    focusField(1);
    recordEvents();
    QSignalSpy finished(m_panel, &qIPEdit::editingFinished);
    m_panel->hide();
    // As from a hidden line edit: the focus goes on to the next control, and the field is left.
    QCOMPARE(focusedField(), 4);
    QCOMPARE(m_log, QStringList({"change 9.44.7.6", "exit"}));
    // Hiding finishes the editing once, just as leaving by Tab would; a second signal could make a
    // form apply the address twice.
    QCOMPARE(finished.size(), 1);
    // The digit must reach the control after and leave the hidden panel's address alone.
    typeKeys("5");
    QCOMPARE(m_panel->text(), QStringLiteral("9.44.7.6"));
    QCOMPARE(m_after->text(), QStringLiteral("5"));
}

// The fields beside field 1 are empty, so a single Left or Right already stands at their edge and
// crosses back into it.
void tst_qIPEditFocus::selectionSurvivesMovesInside_data()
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

void tst_qIPEditFocus::selectionSurvivesMovesInside()
{
    QFETCH(bool, caretAtStart);
    QFETCH(QString, away);
    QFETCH(QString, back);

    setFields({"", "168", "", "40"});
    focusField(1);
    // Both calls select the 68 of 168. A length of -2 from position 3 puts the caret at 1, while a
    // length of 2 from position 1 puts it at 3.
    if (caretAtStart)
        field(1)->setSelection(3, -2);
    else
        field(1)->setSelection(1, 2);
    typeKeys(away);
    // Without this check the test would pass even if the keys never left the field and the
    // selection had merely stayed.
    QVERIFY(focusedField() != 1);
    typeKeys(back);
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->selectedText(), QStringLiteral("68"));
    QCOMPARE(field(1)->cursorPosition(), caretAtStart ? 1 : 3);
}

void tst_qIPEditFocus::selectionIsDroppedOnChangeOrLeaving()
{
    setFields({"", "168", "", "40"});
    focusField(1);
    field(1)->setSelection(1, 2);
    typeKeys("<Tab>");
    // The text changes while the focus is in field 2. A selection remembered for 168 must not be
    // applied to 169.
    field(1)->setText(QStringLiteral("169"));
    typeKeys("<S-Tab>");
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->selectedText(), QString());

    // Leaving the panel deselects, as a line edit does; coming back finds no selection.
    field(1)->setSelection(1, 2);
    // The panel is left from field 2, so the selection of field 1 has to be forgotten although
    // that field does not have the focus at the time.
    typeKeys("<Tab>");
    m_before->setFocus();
    QTest::keyClick(m_before, Qt::Key_Tab);
    typeKeys("<Tab>");
    QCOMPARE(focusedField(), 1);
    QCOMPARE(field(1)->selectedText(), QString());
}

void tst_qIPEditFocus::disablingLeavesTheField_data()
{
    QTest::addColumn<bool>("throughQWidget");
    QTest::newRow("the panel's writer") << false;
    QTest::newRow("QWidget::setEnabled") << true;
}

// A disabled widget loses the focus, which has to count as leaving: the field is reduced and the
// exit reported, whichever setEnabled() was called.
void tst_qIPEditFocus::disablingLeavesTheField()
{
    QFETCH(bool, throughQWidget);

    setFields({"23", "1", "1", "1"});
    focusField(0);
    field(0)->setCursorPosition(0);
    typeKeys("0");
    QCOMPARE(field(0)->text(), QStringLiteral("023"));
    recordEvents();
    // The panel has a setEnabled() of its own that hides the one of QWidget. The cast calls the
    // base version, as code holding a plain QWidget pointer would.
    if (throughQWidget)
        static_cast<QWidget*>(m_panel)->setEnabled(false);
    else
        m_panel->setEnabled(false);
    // Where the focus goes is left open; it just must not stay in one of the fields 0 to 3.
    QVERIFY(focusedField() < 0 || focusedField() > 3);
    // Leaving also drops leading zeros: 023 becomes 23.
    QCOMPARE(field(0)->text(), QStringLiteral("23"));
    QCOMPARE(m_log, QStringList({"change 23.1.1.1", "exit"}));
}

// The handlers column lists the order of the OnEnter and OnExit calls, the emitted column that of
// the signals. The first row ends in field 0 although the handler asks for field 2, because coming
// back after an exit is a new entry.
void tst_qIPEditFocus::signalsTellWhereTheFocusEnded_data()
{
    QTest::addColumn<bool>("exitMovesBackIn");
    QTest::addColumn<QStringList>("handlers");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<int>("focus");

    QTest::newRow("OnExit moves the focus back into field 2")
        << true << QStringList{"OnExit", "OnEnter"}
        << QStringList{"exited", "editingFinished", "entered"} << 0;
    QTest::newRow("OnEnter moves the focus out")
        << false << QStringList{"OnEnter", "OnExit"}
        << QStringList{"entered", "exited", "editingFinished"} << 4;
}

// Handlers keep their order, however they move the focus; the signals follow the true
// sequence, so the last of entered() and exited() says where the focus is.
void tst_qIPEditFocus::signalsTellWhereTheFocusEnded()
{
    QFETCH(bool, exitMovesBackIn);
    QFETCH(QStringList, handlers);
    QFETCH(QStringList, emitted);
    QFETCH(int, focus);

    QStringList heardHandlers;
    QStringList heardSignals;
    // std::exchange returns the old value and stores false, so the handler moves the focus at its
    // first call and leaves it alone afterwards.
    bool once = true;
    m_panel->OnEnter = [&](QObject*) {
        heardHandlers << "OnEnter";
        if (!exitMovesBackIn && std::exchange(once, false))
            m_after->setFocus();
    };
    m_panel->OnExit = [&](QObject*) {
        heardHandlers << "OnExit";
        if (exitMovesBackIn && std::exchange(once, false))
            field(2)->setFocus();
    };
    connect(m_panel, &qIPEdit::entered, this, [&] { heardSignals << "entered"; });
    connect(m_panel, &qIPEdit::exited, this, [&] { heardSignals << "exited"; });
    connect(m_panel, &qIPEdit::editingFinished, this, [&] { heardSignals << "editingFinished"; });
    if (exitMovesBackIn) {
        focusField(1);
        // focusField(1) is an entry itself; what it reported must not mix with the exit under
        // test.
        heardHandlers.clear();
        heardSignals.clear();
        m_after->setFocus();
    } else {
        field(0)->setFocus();
    }
    // Anything posted during the nested focus moves gets its chance to arrive before the lists are
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(heardHandlers, handlers);
    QCOMPARE(heardSignals, emitted);
    QCOMPARE(focusedField(), focus);
}

QTEST_MAIN(tst_qIPEditFocus)
#include "tst_qipedit_focus.moc"
