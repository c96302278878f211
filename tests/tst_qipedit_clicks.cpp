// SPDX-License-Identifier: MIT
#include "PanelTest.h"

// Clicks, double-clicks and the context menu on the parts.
class tst_qIPEditClicks : public PanelTest
{
    Q_OBJECT

private slots:
    void clicks();
    void skipClick();
    void doubleClicks();
    void contextMenuIsNotLeaving();
    void rightClickFromOutsideOpensTheFocusedFieldsMenu();
};

// Field 1 gets the focus before recording starts, so no entry shows up in the log; four presses
// leave three clicks because the right button reports none.
void tst_qIPEditClicks::clicks()
{
    focusField(1);
    recordEvents();
    QTest::mouseClick(field(1), Qt::LeftButton);
    QTest::mouseClick(m_panel->findChild<QLabel*>("DotLabel0"), Qt::LeftButton);
    QTest::mouseClick(m_panel, Qt::LeftButton, {}, QPoint(m_panel->width() - 2, 2));
    QTest::mouseClick(field(2), Qt::RightButton);
    QCOMPARE(m_log, QStringList({"click", "click", "click"}));
}

void tst_qIPEditClicks::skipClick()
{
    focusField(0);
    recordEvents();
    typeKeys(".");
    typeKeys("."); // armed twice is still armed once
    QLabel* dot = m_panel->findChild<QLabel*>("DotLabel1");
    QTest::mouseClick(dot, Qt::LeftButton);
    QCOMPARE(m_log, QStringList({"click"})); // a dot's click neither tests nor clears it
    // Typing does not use up the armed skip either. The log is cleared because the digit is a
    // change of its own.
    typeKeys("1");
    m_log.clear();
    QTest::mouseClick(field(0), Qt::LeftButton);
    QCOMPARE(m_log, QStringList()); // swallowed
    QTest::mouseClick(field(0), Qt::LeftButton);
    QCOMPARE(m_log, QStringList({"click"}));

    // The dot in field 3 leaves the flag as it is.
    focusField(3);
    // The skip was spent on field 0, so this dot must not arm a new one: the click below joins the
    // one already in the log.
    typeKeys(".");
    QTest::mouseClick(field(3), Qt::LeftButton);
    QCOMPARE(m_log, QStringList({"click", "click"}));
}

void tst_qIPEditClicks::doubleClicks()
{
    focusField(0);
    recordEvents();
    // A user's double-click is a click followed by the double-click event.
    const auto doubleClick = [](QWidget* widget, QPoint at = QPoint()) {
        // A null point makes QTest aim at the widget's center.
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

// 300 would become 44 if the popup counted as leaving the field, so the unchanged text and the
// empty log both show that it does not.
void tst_qIPEditClicks::contextMenuIsNotLeaving()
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
    // The focus may return only after events have run, hence the polling comparison.
    QTRY_COMPARE(focusedField(), 2);
    QCOMPARE(field(2)->text(), QStringLiteral("300"));
    QCOMPARE(m_log, QStringList());
}

void tst_qIPEditClicks::rightClickFromOutsideOpensTheFocusedFieldsMenu()
{
    setFields({"1", "2", "3", "4"});
    QApplication::clipboard()->setText(QStringLiteral("099"));
    // The right click enters the panel, which puts the focus into field 0.
    QTest::mouseClick(field(2), Qt::RightButton);
    QCOMPARE(focusedField(), 0);
    // The simulated click need not produce a context menu request by itself; without a popup the
    // request is sent by hand.
    if (!QApplication::activePopupWidget()) {
        const QPoint at = field(2)->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, field(2)->mapToGlobal(at));
        QApplication::sendEvent(field(2), &request);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The parent tells whom the menu serves: field 0, although the click and the request went to
    // field 2.
    QCOMPARE(menu->parentWidget(), field(0));
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // Only the start is compared, since the action's text can carry its shortcut behind the
        // label.
        if (action->text().startsWith("&Paste"))
            paste = action;
    }
    QVERIFY(paste);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->close();
    QTRY_COMPARE(focusedField(), 0);
    // The caret stands before the 1 and two more digits fit, so 099 gives 091; leaving the field
    // then drops the zero: 91.
    paste->trigger();
    m_after->setFocus();
    QCOMPARE(field(2)->text(), QStringLiteral("3"));
    QCOMPARE(fieldTexts(), QStringList({"91", "2", "3", "4"}));
}

QTEST_MAIN(tst_qIPEditClicks)
#include "tst_qipedit_clicks.moc"
