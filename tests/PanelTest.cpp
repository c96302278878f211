// SPDX-License-Identifier: MIT
#include "PanelTest.h"

// Puts each test in its own new window with the focus on the control before, and starts it with an
// empty log. The controls are borrowed from the window; m_window alone is what cleanup() deletes.
void PanelTest::init()
{
    auto* window = new EditorWindow;
    m_window = window;
    m_before = window->before;
    m_panel = window->panel;
    m_after = window->after;
    QVERIFY(window->showActive());
    m_log.clear();
}

void PanelTest::cleanup()
{
    // The three controls are children of the window and go with it, so m_before, m_panel and
    // m_after must not be used again until the next init().
    delete m_window;
    m_window = nullptr;
}

int PanelTest::focusedField() const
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
    // Neither a field nor a neighbour has the focus, or no widget has it at all.
    return -2;
}

void PanelTest::setFields(const QStringList& texts)
{
    // value() gives an empty string past the end of the list, so a short list clears the remaining
    // fields: {"10", "0"} empties fields 2 and 3. Texts after the fourth are ignored.
    for (int i = 0; i < 4; ++i)
        field(i)->setText(texts.value(i));
}

QStringList PanelTest::fieldTexts() const
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << field(i)->text();
    return texts;
}

// Enters the panel (into field 0) and then moves inside it, as Tab would.
void PanelTest::focusField(int index)
{
    field(0)->setFocus();
    field(index)->setFocus();
    QCOMPARE(focusedField(), index);
}

void PanelTest::recordEvents()
{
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
    m_panel->OnEnter = [this](QObject* sender) {
        QCOMPARE(sender, m_panel);
        // Looks up the focus while the handler runs, so the entry tells where it was at that
        // moment: "enter in -1" would mean the control before still had it.
        m_log << QStringLiteral("enter in %1").arg(focusedField());
    };
    m_panel->OnExit = [this](QObject* sender) {
        QCOMPARE(sender, m_panel);
        m_log << "exit";
    };
}

// Opens the context menu of a field as a right click does, and finds one of its actions.
QAction* PanelTest::openContextMenu(QWidget* target, const QString& actionText)
{
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        // Matching the start lets "&Paste" find a text with a shortcut after it, while its
        // ampersand keeps it from matching "Paste Address".
        if (action->text().startsWith(actionText))
            return action;
    }
    return nullptr;
}

void PanelTest::pasteInto(QWidget* target, Paste way, const QString& text)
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
        QTRY_COMPARE(QApplication::focusWidget(), target);
        action->trigger();

        break;
    }
    case Paste::PasteSlot:
        QVERIFY(QMetaObject::invokeMethod(target, "paste"));
        break;
    case Paste::Drop: {
        // The events hold only a pointer to the data, so it has to outlive both of them.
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
    // Lets work queued by the paste finish before the caller looks at the fields or the log.
    QCoreApplication::processEvents();
}
