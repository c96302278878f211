// SPDX-License-Identifier: MIT
#include "TypeKeys.h"

#include <IPEdit/IPEdit.h>

#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// Whatever a callback does at any moment of the editor (deleting it later, writing it, hiding
// it, taking the focus, running an event loop), the editor survives in a sound state or goes
// away cleanly. Run under AddressSanitizer and UndefinedBehaviorSanitizer in CI.
namespace {

// Order carries meaning here: momentName indexes its table by position, inView treats ViewEnter
// and whatever follows as table cases, and the data loop stops at ViewClickElsewhere. A new moment
// must go on the right side of ViewEnter, get a name at the same position and keep the loop's
// bound last.
enum class Moment
{
    Typing,
    Advance,
    Paste,
    Drop,
    ReductionOnLeaving,
    BackspaceHandOver,
    Entry,
    Click,
    DoubleClick,
    ViewEnter,
    ViewEscape,
    ViewTab,
    ViewClickElsewhere
};

// The numeric values index the table in actionName, and NestedEventLoop is the upper bound of the
// data loop, so an action added after it would not be run.
enum class Action
{
    DeletePanelLater,
    DeleteWindowLater,
    SetText,
    SetValue,
    Clear,
    Disable,
    Hide,
    Unparent,
    MoveFocus,
    NestedEventLoop
};

const char* momentName(Moment moment)
{
    // Must list the names in the order of the enum; Moment::Drop is 3 and so reads "drop".
    static const char* names[] = {"typing",
                                  "advance",
                                  "paste",
                                  "drop",
                                  "reduction",
                                  "Backspace hand-over",
                                  "entry",
                                  "click",
                                  "double click",
                                  "view Enter",
                                  "view Escape",
                                  "view Tab",
                                  "view click elsewhere"};
    return names[int(moment)];
}

const char* actionName(Action action)
{
    static const char* names[] = {"deleteLater of the panel",
                                  "deleteLater of the window",
                                  "setText",
                                  "setValue",
                                  "clear",
                                  "setEnabled(false)",
                                  "hide",
                                  "setParent(nullptr)",
                                  "moving the focus",
                                  "a nested event loop"};
    return names[int(action)];
}

bool inView(Moment moment)
{
    // ViewEnter is 9, so 9 to 12 open the editor through a table and 0 to 8 use a panel placed
    // straight in the window.
    return moment >= Moment::ViewEnter;
}

} // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Action)

class tst_Reentrancy : public QObject
{
    Q_OBJECT

private slots:
    void callbackAtEveryMoment_data();
    void callbackAtEveryMoment();

private:
    void act(Action action);
    void drive(Moment moment);

    // These become null when the object is destroyed, which is how act and the final checks find
    // out whether a deleting action has already taken effect.
    QPointer<QWidget> m_window;
    QPointer<qIPEdit> m_panel;
    QPointer<QLineEdit> m_other;
    QTableView* m_view = nullptr;
    QStandardItemModel* m_model = nullptr;
    // One-shot latch: while it is true, act does nothing. drive lowers it just before the step
    // under test, so that callbacks fired by the preparation don't use up the action.
    bool m_acted = false;
};

void tst_Reentrancy::callbackAtEveryMoment_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<Action>("action");
    // Crosses 13 moments with 10 actions into 130 rows, each named after its pair so that a
    // failure tells which combination broke.
    for (int m = 0; m <= int(Moment::ViewClickElsewhere); ++m) {
        for (int a = 0; a <= int(Action::NestedEventLoop); ++a) {
            QTest::addRow("%s: %s", momentName(Moment(m)), actionName(Action(a)))
                << Moment(m) << Action(a);
        }
    }
}

void tst_Reentrancy::act(Action action)
{
    // The latch is set before the action runs, so a callback that the action itself provokes
    // returns here instead of recursing.
    if (std::exchange(m_acted, true) || !m_panel)
        return;
    switch (action) {
    case Action::DeletePanelLater:
        // The callback's caller is still on the stack, so the deletion is only posted;
        // callbackAtEveryMoment flushes it after drive has returned.
        m_panel->deleteLater();
        break;
    case Action::DeleteWindowLater:
        m_window->deleteLater();
        break;
    case Action::SetText:
        m_panel->setText(QStringLiteral("1.2.3.4"));
        break;
    case Action::SetValue:
        m_panel->setValue(0x0A000001);
        break;
    case Action::Clear:
        m_panel->clear();
        break;
    case Action::Disable:
        m_panel->setEnabled(false);
        break;
    case Action::Hide:
        m_panel->hide();
        break;
    case Action::Unparent:
        // Takes the panel out of the window's ownership; from here on, deleting the window no
        // longer deletes it.
        m_panel->setParent(nullptr);
        break;
    case Action::MoveFocus:
        m_other->setFocus();
        break;
    case Action::NestedEventLoop: {
        QEventLoop loop;
        // The zero timer ends the loop after one round, enough for events already queued to be
        // delivered while the editor is still inside its callback.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        break;
    }
    }
}

void tst_Reentrancy::drive(Moment moment)
{
    qIPEdit* panel = m_panel;
    switch (moment) {
    case Moment::Typing:
        panel->byteEdit(0)->setFocus();
        typeKeys("7");
        break;
    case Moment::Advance:
        // The first two digits are typed with the latch set, so their changes pass unnoticed; the
        // third, which completes 192, is the one that triggers the action.
        panel->setValue(0);
        panel->byteEdit(0)->setFocus();
        typeKeys("19");
        m_acted = false;
        typeKeys("2");
        break;
    case Moment::Paste:
        panel->byteEdit(0)->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("10.0.0.1"));
        typeKeys("<C-v>");
        break;
    case Moment::Drop: {
        QMimeData data;
        data.setText(QStringLiteral("5"));
        QWidget* field = panel->byteEdit(2);
        const QPointF at = QPointF(field->rect().center());
        // The field gets a drag enter before the drop, as in a real drag. The events keep a
        // pointer to data, which therefore has to outlive both.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &drop);
        break;
    }
    case Moment::ReductionOnLeaving:
        panel->setValue(0);
        panel->byteEdit(0)->setFocus();
        // Tab has to start from the last field to leave the panel. 300 is above 255, so leaving
        // has something to reduce, and the latch is lowered only after the typing.
        panel->byteEdit(3)->setFocus();
        typeKeys("300");
        m_acted = false;
        typeKeys("<Tab>");
        break;
    case Moment::BackspaceHandOver:
        panel->setText(QStringLiteral("192.168.0.1"));
        panel->byteEdit(0)->setFocus();
        panel->byteEdit(1)->setFocus();
        // With the cursor at 0 there is nothing to the left in field 1, so Backspace has to be
        // handed to field 0, which holds 192.
        panel->byteEdit(1)->setCursorPosition(0);
        m_acted = false;
        typeKeys("<BS>");
        break;
    case Moment::Entry:
        // The focus must start outside. The line edit was created before the panel, so Tab goes
        // from it into the panel.
        m_other->setFocus();
        m_acted = false;
        typeKeys("<Tab>");
        break;
    case Moment::Click:
        QTest::mouseClick(panel->byteEdit(1), Qt::LeftButton);
        break;
    case Moment::DoubleClick:
        QTest::mouseDClick(panel->byteEdit(1), Qt::LeftButton);
        break;
    case Moment::ViewEnter:
        typeKeys("<Enter>");
        break;
    case Moment::ViewEscape:
        typeKeys("<Esc>");
        break;
    case Moment::ViewTab:
        panel->byteEdit(3)->setFocus();
        m_acted = false;
        typeKeys("<Tab>");
        break;
    case Moment::ViewClickElsewhere:
        // Row 0 is being edited, so a click on row 1 takes the focus from the editor. visualRect
        // is in viewport coordinates, hence the viewport as target.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_view->visualRect(m_model->index(1, 0)).center());
        break;
    }
}

void tst_Reentrancy::callbackAtEveryMoment()
{
    QFETCH(Moment, moment);
    QFETCH(Action, action);

    m_window = new QWidget;
    m_window->resize(400, 260);
    auto* layout = new QVBoxLayout(m_window);
    m_other = new QLineEdit(m_window);
    layout->addWidget(m_other);
    m_model = nullptr;
    m_view = nullptr;
    if (inView(moment)) {
        m_model = new QStandardItemModel(2, 1, m_window);
        m_model->setData(m_model->index(0, 0), QStringLiteral("192.168.0.1"));
        m_model->setData(m_model->index(1, 0), QStringLiteral("10.0.0.1"));
        m_view = new QTableView(m_window);
        m_view->setModel(m_model);
        // A view does not take ownership of its delegate, so the view is made its parent.
        m_view->setItemDelegate(new qIPEditDelegate(m_view));
        layout->addWidget(m_view);
    } else {
        m_panel = new qIPEdit(m_window);
        layout->addWidget(m_panel);
    }
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    if (m_view) {
        m_view->setFocus();
        m_view->setCurrentIndex(m_model->index(0, 0));
        // The editor exists only once F2 has opened it on the current cell; only then can m_panel
        // be looked up.
        QTest::keyClick(m_view, Qt::Key_F2);
        m_panel = m_view->findChild<qIPEdit*>();
        QVERIFY(m_panel);
    }

    m_acted = false;
    const auto callback = [this, action](QObject*) { act(action); };
    qIPEdit* panel = m_panel;
    switch (moment) {
    case Moment::Entry:
        panel->OnEnter = callback;
        break;
    case Moment::Click:
        panel->OnClick = callback;
        break;
    case Moment::DoubleClick:
        panel->OnDblClick = callback;
        break;
    case Moment::ViewEnter:
    case Moment::ViewEscape:
    case Moment::ViewTab:
    case Moment::ViewClickElsewhere:
        // In a table the moment of interest is the end of editing, so the action hangs on this
        // signal rather than on one of the panel's callbacks.
        connect(panel, &qIPEdit::editingFinished, this, [this, action] { act(action); });
        break;
    default:
        panel->OnChange = callback;
        break;
    }
    // Starts the latch closed for the moments whose preparation in drive may already fire the
    // callback. A moment listed here must lower the latch itself in drive, or its action would not
    // run.
    m_acted = moment == Moment::Entry || moment == Moment::Advance ||
              moment == Moment::ReductionOnLeaving || moment == Moment::BackspaceHandOver ||
              moment == Moment::ViewTab;
    drive(moment);
    QCoreApplication::processEvents();
    // processEvents does not deliver deferred deletions outside a running event loop, so they are
    // sent explicitly before m_panel is examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (m_panel) {
        // Sound: four fields, a dotted address, and a panel that still takes typing.
        QCOMPARE(m_panel->text().count(u'.'), 3);
        for (int i = 0; i < 4; ++i)
            QVERIFY(m_panel->byteEdit(i));
        QWidget* focus = QApplication::focusWidget();
        // Typing is tried only if one of the fields still has the focus; a panel that was hidden
        // or disabled must not have kept it.
        if (focus && focus->parentWidget() == m_panel.data()) {
            QVERIFY(m_panel->isVisible() && m_panel->isEnabled());
            typeKeys("1");
        }
    }
    // The panel goes first because it may no longer belong to the window. If the window does own
    // it, this removes it from the children, and deleting a null pointer does nothing.
    delete m_panel.data();
    delete m_window.data();
}

QTEST_MAIN(tst_Reentrancy)
#include "tst_reentrancy.moc"
