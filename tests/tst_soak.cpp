// SPDX-License-Identifier: MIT
// A seeded random-event soak: a hurried user and a careless program at once, with the
// widget's invariants checked after every action. A fault prints the seed and the action
// index, so that it can be replayed:
//   IPEDIT_SOAK_SEEDS=7,8 IPEDIT_SOAK_ACTIONS=100000 tst_soak
// IPEDIT_SOAK_TRACE=1 prints every action with the address after it.
#include "EditorWindow.h"
#include "SoakEnvironment.h"
#include <IPEdit/IPEdit.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cstdio>

using namespace IPEdit;

namespace {

// Texts a careless program or a clipboard may hand the editor.
QString hostileText(QRandomGenerator& random)
{
    // Mixes well-formed addresses with too many or too few dots, signs and hex prefixes, blanks
    // and control characters, non-ASCII text, null characters and very long strings. 2147483648 is
    // one above the largest 32-bit signed integer, and -2147483648 is the smallest.
    static const QStringList samples = {
        "192.168.0.1",
        " 010.0.0.300 ",
        "...",
        "1.2.3.4.5.6",
        "$FF.0x10.x1F.-0",
        "-256.-300.256.511",
        "2147483648",
        "-2147483648",
        "1 . 2",
        "\t7\n",
        "",
        "abc",
        QStringLiteral("가.나.다.라"),
        QString(QChar(0xFEFF)) + "1",
        QString(3, QChar(0)),
        QString(200, '.'),
        QString(5000, '9'),
        "999",
        "12",
        "0",
        "-5",
        "1.2",
        QStringLiteral("é"),
    };
    // Three calls in four return a sample; the rest build up to 11 random characters.
    if (random.bounded(4) > 0)
        return samples[random.bounded(samples.size())];
    QString text;
    const int length = random.bounded(12);
    for (int i = 0; i < length; ++i) {
        static const QString alphabet = QStringLiteral("0123456789...-+$xX \t");
        // About one character in six is an arbitrary code unit from 1 to 0x2FFF, which stays below
        // the surrogates and so can't be half of a pair. The others come from an alphabet weighted
        // towards what an address field has to parse.
        text += random.bounded(6) == 0 ? QChar(char16_t(random.bounded(1, 0x3000)))
                                       : alphabet[random.bounded(alphabet.size())];
    }
    return text;
}

// What the exit reduction would make of a field's text; the text itself if it leaves it.
QString reduced(const QString& text)
{
    const std::string bytes = text.toStdString();
    // A blank text and one that gives no number both come back unchanged, so the comparison in
    // brokenInvariant accepts them as they are.
    if (TrimControls(bytes).empty())
        return text;
    const std::optional<int32_t> number = ParseInteger(bytes);
    return number ? QString::fromStdString(DecimalText(ReduceToOctet(*number))) : text;
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEvents_data();
    void randomEvents();
    void tableEvents_data();
    void tableEvents();

private:
    // Has to be called again for each new panel, because the callbacks are stored in the panel
    // itself.
    void attach();
    void act(QRandomGenerator& random, QString& description);
    QString brokenInvariant() const;
    QWidget* focusTarget() const;

    // These point at objects that randomEvents keeps on its stack or at a panel that act has
    // created, so they are valid only while that test runs. tableEvents works without them.
    EditorWindow* m_window = nullptr;
    qIPEdit* m_panel = nullptr;
    QWidget* m_other = nullptr;
    // Where the callbacks say the focus is; brokenInvariant compares it with where the focus
    // really is.
    bool m_inside = false;
    // The panel has been read-only since its fields were last all written.
    bool m_leftReadOnly = false;
    // A callback can't fail the test from inside the editor, so it leaves its complaint here for
    // brokenInvariant to report after the action.
    QString m_eventFault;
};

void tst_Soak::initTestCase()
{
    // Screen readers read the editor on every step: on the offscreen platform only this makes
    // Qt's accessibility active.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void tst_Soak::randomEvents_data()
{
    QTest::addColumn<quint32>("seed");
    // One row per seed, so that a failure names the seed and the others still run.
    for (const quint32 seed : soakSeeds())
        QTest::addRow("seed %u", seed) << seed;
}

void tst_Soak::attach()
{
    m_inside = false;
    m_panel->OnEnter = [this](QObject*) {
        // OnEnter and OnExit must alternate strictly. A second call of the same kind is recorded
        // as a fault, and the flag then follows the latest call.
        if (m_inside)
            m_eventFault = "OnEnter twice without OnExit";
        m_inside = true;
    };
    m_panel->OnExit = [this](QObject*) {
        if (!m_inside)
            m_eventFault = "OnExit without OnEnter";
        m_inside = false;
    };
}

QWidget* tst_Soak::focusTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    // Keys go wherever a user's would, even outside the panel. The window stands in when nothing
    // has the focus, because a key click needs a widget.
    return focus ? focus : static_cast<QWidget*>(m_window);
}

void tst_Soak::act(QRandomGenerator& random, QString& description)
{
    // Drawn before the switch even where the action has no use for it. The whole run depends on
    // the order of draws from this one generator, so adding or moving a draw changes what an old
    // seed replays.
    qIPByteEdit* field = m_panel->byteEdit(random.bounded(4));
    // Stays in place when one of the rarer cases decides not to act.
    description = "nothing";
    // Draws 0 to 22. There is no label for 19, so it falls to the default at the end.
    switch (random.bounded(23)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: { // typing, mostly digits
        // The repeated characters are weights: 31 of the 40 are digits and 5 are dots.
        static const QString typed = QStringLiteral("0123456789012345678901234567890.....ab -");
        const QChar c = typed[random.bounded(typed.size())];
        description = QStringLiteral("type '%1'").arg(c);
        QTest::keyClick(focusTarget(), c.toLatin1());
        break;
    }
    case 5:
    case 6: {
        // Backspace is listed twice to double its share, 2 in 15.
        static const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Backspace, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_Tab, {}},
            {Qt::Key_Tab, Qt::ShiftModifier},
            {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
        };
        const auto key = keys[random.bounded(keys.size())];
        description = QStringLiteral("key %1 with %2").arg(key.first).arg(int(key.second));
        QTest::keyClick(focusTarget(), key.first, key.second);
        break;
    }
    case 7: {
        // Clicks either a field or one of the three labels between them; a label must not end up
        // with the focus, which brokenInvariant checks.
        QWidget* part =
            random.bounded(2)
                ? static_cast<QWidget*>(field)
                : m_panel->findChild<QLabel*>(QStringLiteral("DotLabel%1").arg(random.bounded(3)));
        description = "click " + part->objectName();
        QTest::mouseClick(part, Qt::LeftButton);
        if (random.bounded(3) == 0) {
            description += " twice";
            QTest::mouseDClick(part, Qt::LeftButton);
        }
        break;
    }
    case 8: {
        const int which = random.bounded(4);
        QWidget* target = which == 0   ? static_cast<QWidget*>(m_window->before)
                          : which == 1 ? static_cast<QWidget*>(m_window->after)
                          : which == 2 ? static_cast<QWidget*>(m_panel)
                                       : static_cast<QWidget*>(field);
        description = "focus " + target->objectName() + target->metaObject()->className();
        target->setFocus();
        break;
    }
    case 9:
        // Runs on one draw in four of this case, since it waits for window activation twice.
        if (random.bounded(4) == 0) {
            description = "switch windows";
            m_other->show();
            m_other->activateWindow();
            if (!QTest::qWaitForWindowActive(m_other))
                description += ", the other window did not activate";
            // While the other window is active this only chooses which widget gets the focus when
            // the editor's window comes back, so the focus may return to another place than it
            // left.
            if (random.bounded(2))
                (random.bounded(2) ? m_window->before : field)->setFocus();
            m_window->activateWindow();
            if (!QTest::qWaitForWindowActive(m_window))
                description += ", the editor's window did not activate";
        }
        break;
    case 10: {
        const QString text = hostileText(random);
        // Cut to 20 characters, because a sample can be 5000 digits long.
        description = "setText " + text.left(20);
        m_panel->setText(text);
        break;
    }
    case 11: {
        // Two times in three a full 32-bit value, otherwise 0 to 299. The small ones stay around
        // the carry out of the last field: 299 is 0.0.1.43.
        const quint32 value = random.bounded(3) ? random.generate() : random.bounded(300);
        description = QStringLiteral("setValue %1").arg(value);
        m_panel->setValue(value);
        // All four fields have just been written, so what earlier read-only phases left behind no
        // longer counts, unless the panel is read-only at this moment.
        m_leftReadOnly = m_panel->isReadOnly();
        break;
    }
    case 12: {
        const bool enabled = random.bounded(3) > 0;
        if (random.bounded(2)) {
            description = QStringLiteral("panel setEnabled %1").arg(enabled);
            m_panel->setEnabled(enabled);
        } else {
            description = QStringLiteral("QWidget setEnabled %1").arg(enabled);
            // QWidget::setEnabled is not virtual, so the cast reaches the base class function, as
            // code that knows the panel only as a widget would. Both routes must leave the panel
            // and its parts in the same state.
            static_cast<QWidget*>(m_panel)->setEnabled(enabled);
        }
        break;
    }
    case 13: {
        // A third of the widths and a third of the heights are 0, to include a panel with no room
        // at all.
        const QSize size(random.bounded(3) ? random.bounded(300) : 0,
                         random.bounded(3) ? random.bounded(60) : 0);
        description = QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height());
        m_panel->resize(size);
        break;
    }
    case 14: {
        QFont font = m_panel->font();
        // Gives 1 to 47; a pixel size has to be above 0.
        font.setPixelSize(random.bounded(1, 48));
        description = QStringLiteral("font %1 px").arg(font.pixelSize());
        m_panel->setFont(font);
        break;
    }
    case 15:
    case 16: {
        const QString text = hostileText(random);
        description = "paste " + text.left(20);
        QApplication::clipboard()->setText(text);
        // Pastes into whatever has the focus, which may be a widget outside the panel.
        QTest::keyClick(focusTarget(), Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case 17: {
        const QString text = hostileText(random);
        description = "drop " + text.left(20) + " on " + field->objectName();
        QMimeData data;
        data.setText(text);
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        // Sent straight to the field, so a drop can hit one that is not focused, or one that is
        // disabled or read-only.
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &drop);
        break;
    }
    case 18:
        // One draw in 50 of a case that is itself one in 23, so about 17 times in 20000 actions.
        if (random.bounded(50) == 0) {
            description = "delete the panel with a Backspace hand-over queued";
            m_panel->byteEdit(0)->setFocus();
            m_panel->byteEdit(2)->setFocus();
            // With the cursor at the start of field 2, Backspace belongs to the field before it.
            // The panel is deleted before events are processed, so what the key has queued must
            // not reach a destroyed object.
            m_panel->byteEdit(2)->setCursorPosition(0);
            QTest::keyClick(m_panel->byteEdit(2), Qt::Key_Backspace);
            delete m_panel;
            // A child created under a window that is already visible stays hidden until shown. The
            // flag and the callbacks belonged to the old panel, so both are set up afresh.
            m_panel = new qIPEdit(m_window);
            m_panel->move(10, 45);
            m_panel->Loaded();
            m_panel->show();
            m_leftReadOnly = false;
            attach();
        }
        break;
    case 20: { // the context menu's own entries and ours
        static const char* entries[] = {"copy-address", "paste-address", "edit-paste",
                                        "edit-copy",    "edit-cut",      "edit-undo"};
        const char* entry = entries[random.bounded(6)];
        if (random.bounded(2))
            QApplication::clipboard()->setText(hostileText(random));
        description = QStringLiteral("menu %1 on %2").arg(entry, field->objectName());
        const QPoint at = field->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &request);
        // The menu is found as the active popup; if none has opened, there is nothing to choose.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            break;
        // Looked up by object name while the menu is open, then triggered after it has closed, as
        // a user's choice would be. A missing or disabled entry is skipped.
        QAction* chosen = menu->findChild<QAction*>(QString::fromLatin1(entry));
        menu->close();
        if (chosen && chosen->isEnabled())
            chosen->trigger();
        break;
    }
    case 21:
        if (random.bounded(20) == 0) {
            const QLocale locale = random.bounded(2) ? QLocale(QLocale::Korean, QLocale::SouthKorea)
                                                     : QLocale(QLocale::English);
            description = "translator for " + locale.name();
            // Changes the language under a living editor; afterwards the fields must still have a
            // name and a description for screen readers.
            IPEdit::installTranslator(locale);
        }
        break;
    case 22: { // what a settings form sets
        const int which = random.bounded(4);
        if (which == 0) {
            const bool readOnly = random.bounded(4) == 0;
            description = QStringLiteral("readOnly %1").arg(readOnly);
            m_panel->setReadOnly(readOnly);
            // Turning read-only off does not lower the flag: a field left during the read-only
            // phase may still hold a text that was not reduced. Only setValue and a new panel
            // lower it.
            m_leftReadOnly = m_leftReadOnly || readOnly;
        } else if (which == 1) {
            description = "placeholder";
            m_panel->setPlaceholderText(hostileText(random));
        } else {
            // Gives -1 to 4, one step beyond the fields 0 to 3 on both sides. The bounds are drawn
            // independently from -10 to 299, so the minimum can exceed the maximum and both can
            // lie outside an octet.
            const int index = random.bounded(-1, 5);
            const int minimum = random.bounded(-10, 300);
            const int maximum = random.bounded(-10, 300);
            description = QStringLiteral("range %1: %2-%3").arg(index).arg(minimum).arg(maximum);
            m_panel->setFieldRange(index, minimum, maximum);
        }
        break;
    }
    default: { // a multi-character key event
        // Up to six characters arrive in a single key event, so the editor can't count on one
        // character per key.
        const QString text = hostileText(random).left(6);
        description = "key event with text " + text;
        QTest::sendKeyEvent(QTest::KeyAction::Click, focusTarget(), Qt::Key_unknown, text,
                            Qt::NoModifier);
        break;
    }
    }
    // Lets queued work, such as a Backspace hand-over, finish before the invariants are checked.
    QCoreApplication::processEvents();
}

QString tst_Soak::brokenInvariant() const
{
    // Faults noted by the callbacks come first, then the state is checked from outside. The first
    // broken rule is returned, and an empty string means that none was broken.
    if (!m_eventFault.isEmpty())
        return m_eventFault;
    // What a screen reader reads must agree with the widget.
    QAccessibleInterface* panelReader = QAccessible::queryAccessibleInterface(m_panel);
    if (!panelReader || panelReader->text(QAccessible::Value) != m_panel->text())
        return "the accessible value is not the address";
    QAccessibleTextInterface* panelText = panelReader->textInterface();
    if (!panelText || panelText->text(0, panelText->characterCount()) != m_panel->text())
        return "the accessible text is not the address";
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(m_panel->byteEdit(i));
        // The description has to contain the position counted from 1, so field 0 must mention "1",
        // whereas the fault messages count from 0.
        if (!reader || reader->text(QAccessible::Value) != m_panel->byteEdit(i)->text() ||
            reader->text(QAccessible::Name).isEmpty() ||
            !reader->text(QAccessible::Description).contains(QString::number(i + 1)))
            return QStringLiteral("field %1 reads wrong to a screen reader").arg(i);
        if (reader->state().readOnly != m_panel->isReadOnly())
            return QStringLiteral("field %1's read-only state is not the panel's").arg(i);
    }
    QStringList texts;
    quint32 value = 0;
    // A field may itself hold a dot. The joined address then has more than three, so the count
    // below applies only when no field has one.
    bool fieldHoldsDot = false;
    for (int i = 0; i < 4; ++i) {
        const QString text = m_panel->byteEdit(i)->text();
        texts << text;
        fieldHoldsDot = fieldHoldsDot || text.contains(u'.');
        const std::optional<int32_t> number = ParseInteger(text.toStdString());
        value |= (quint32(number.value_or(0)) & 0xFFu) << (24 - 8 * i);
    }
    const QString text = m_panel->text();
    if (text != texts.join(u'.'))
        return "text() is not the four field texts joined: " + text;
    if (!fieldHoldsDot && text.count(u'.') != 3)
        return "text() does not hold three dots: " + text;
    if (m_panel->value() != value)
        return QStringLiteral("value() %1 is not the packing %2").arg(m_panel->value()).arg(value);
    QWidget* focus = QApplication::focusWidget();
    // Neither the panel nor a dot label may hold the focus; it belongs in a field or outside. No
    // focus at all passes, since qobject_cast of null is null.
    if (focus == m_panel || qobject_cast<QLabel*>(focus))
        return QStringLiteral("the focus is on %1").arg(focus->objectName());
    if (m_panel->isEnabled() != m_panel->enabledState())
        return "Enabled does not follow the panel's state";
    for (const QWidget* part : m_panel->findChildren<QWidget*>()) {
        if (part->isEnabled() != m_panel->isEnabled())
            return part->objectName() + " is not enabled like the panel";
    }
    const bool inside = focus && focus->parentWidget() == m_panel;
    // Compared only while the window is active, because otherwise the application's focus widget
    // says nothing about this window.
    if (m_window->isActiveWindow() && inside != m_inside)
        return inside ? "the focus is inside without OnEnter" : "the focus left without OnExit";
    // A field left while read-only keeps what it had until it is written again.
    if (!m_inside && !m_leftReadOnly) {
        for (int i = 0; i < 4; ++i) {
            // A text that the reduction would still change was missed on leaving. While the focus
            // is inside this is allowed, since the user may be halfway through typing.
            if (reduced(texts[i]) != texts[i])
                return QStringLiteral("field %1 keeps %2 after the panel was left")
                    .arg(i)
                    .arg(texts[i]);
        }
    }
    return QString();
}

void tst_Soak::randomEvents()
{
    QFETCH(quint32, seed);
    const int actions = soakActions(20000);
    EditorWindow window;
    QWidget other;
    other.resize(80, 40);
    m_window = &window;
    m_other = &other;
    m_panel = window.panel;
    // The test object lives on from seed to seed, so a fault recorded in the previous row would
    // otherwise fail this one at once.
    m_eventFault.clear();
    m_leftReadOnly = false;
    // Connected before the window is shown, because showing it may put the focus into the panel
    // and that OnEnter has to be counted.
    attach();
    QVERIFY(window.showActive());

    QRandomGenerator random(seed);
    QString description;
    const bool trace = qEnvironmentVariableIsSet("IPEDIT_SOAK_TRACE");
    for (int i = 0; i < actions; ++i) {
        act(random, description);
        if (trace)
            qInfo("%d: %s -> %s", i, qPrintable(description), qPrintable(m_panel->text()));
        // Checked after each action, so the index reported is that of the action that broke the
        // rule; QFAIL then returns from the test.
        const QString fault = brokenInvariant();
        if (!fault.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(description, fault)));
        }
    }
}

namespace {

// Global because a Qt message handler is a plain function and can't carry a pointer to the test.
QStringList viewWarnings;

void recordViewWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Records warnings and critical messages and passes nothing on, so ordinary Qt output is
    // silent while this handler is installed.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        viewWarnings << message;
}

void fillModel(QStandardItemModel& model, QRandomGenerator& random)
{
    // Resets the model, also under an open editor, and drops the headers, which are therefore set
    // again.
    model.clear();
    model.setHorizontalHeaderLabels({QStringLiteral("Address"), QStringLiteral("Number")});
    const int rows = random.bounded(1, 6);
    for (int row = 0; row < rows; ++row) {
        const quint32 value = random.generate();
        auto* text = new QStandardItem;
        // About one address in five is left empty, so the editor also opens on cells without a
        // value.
        text->setData(random.bounded(5) ? QString::fromStdString(
                                              IPEdit::OctetsToText(IPEdit::ValueToOctets(value)))
                                        : QString(),
                      Qt::EditRole);
        auto* number = new QStandardItem;
        // Stored as an unsigned integer; tableEvents checks later that a commit has kept that
        // type.
        number->setData(QVariant::fromValue(value), Qt::EditRole);
        model.appendRow({text, number});
    }
}

} // namespace

void tst_Soak::tableEvents_data()
{
    randomEvents_data();
}

// The editor inside a table, through the delegate: opening, typing, committing, cancelling,
// moving on, clicking about, and the model changing under an open editor. Each committed
// address cell is a dotted text or empty, each number cell a number, and the view never
// warns about an editor it does not know.
void tst_Soak::tableEvents()
{
    QFETCH(quint32, seed);
    // An eighth of the usual count, 2500 by default. The division gives 0 for counts below 8, so
    // at least one action is enforced.
    const int actions = qMax(1, soakActions(20000) / 8);
    QRandomGenerator random(seed);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QStandardItemModel model;
    fillModel(model, random);
    auto* view = new QTableView(&window);
    view->setModel(&model);
    view->setItemDelegate(new qIPEditDelegate(view));
    view->horizontalHeader()->setDefaultSectionSize(190);
    layout->addWidget(view);
    window.resize(460, 260);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    viewWarnings.clear();
    // Replaces the handler for the whole process, so it has to be restored on each way out,
    // including before both QFAIL calls, which return at once.
    const QtMessageHandler previous = qInstallMessageHandler(recordViewWarning);

    QString description;
    const bool trace = qEnvironmentVariableIsSet("IPEDIT_SOAK_TRACE");
    for (int i = 0; i < actions; ++i) {
        // Looked up again for each action: it is a field while an editor is open and usually the
        // view otherwise.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : view;
        // Removing rows can empty the model, and bounded needs a range that is not empty. The cell
        // is then invalid, and the cases that use it do nothing until a reset brings rows back.
        const QModelIndex cell =
            model.rowCount() > 0 ? model.index(random.bounded(model.rowCount()), random.bounded(2))
                                 : QModelIndex();
        switch (random.bounded(14)) {
        case 0:
            description = "F2 on a cell";
            if (cell.isValid()) {
                view->setCurrentIndex(cell);
                QTest::keyClick(view, Qt::Key_F2);
            }
            break;
        case 1:
            description = "double click on a cell";
            if (cell.isValid()) {
                const QPoint at = view->visualRect(cell).center();
                // A real double click begins with an ordinary click, which moves the current cell
                // and may close an editor elsewhere.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            }
            break;
        case 2:
            description = "click on a cell";
            if (cell.isValid())
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(cell).center());
            break;
        case 3:
        case 4:
        case 5: {
            static const QString typed = QStringLiteral("0123456789012345.....a");
            const QChar c = typed[random.bounded(typed.size())];
            description = QStringLiteral("type '%1'").arg(c);
            QTest::keyClick(focus, c.toLatin1());
            break;
        }
        case 6:
            description = "Backspace";
            QTest::keyClick(focus, Qt::Key_Backspace);
            break;
        case 7:
            description = random.bounded(2) ? "Tab" : "Shift+Tab";
            // Takes the modifier from the description, so the choice is drawn once and the report
            // can't disagree with the key sent.
            QTest::keyClick(focus, Qt::Key_Tab,
                            description == u"Tab" ? Qt::NoModifier : Qt::ShiftModifier);
            break;
        case 8:
            description = "Enter";
            QTest::keyClick(focus, Qt::Key_Return);
            break;
        case 9:
            description = "Escape";
            QTest::keyClick(focus, Qt::Key_Escape);
            break;
        case 10:
            description = "remove the current row";
            // The current row is the one an open editor usually belongs to, so this takes the cell
            // away from under it.
            if (view->currentIndex().isValid())
                model.removeRow(view->currentIndex().row());
            break;
        case 11:
            if (random.bounded(4) == 0) {
                description = "model reset";
                fillModel(model, random);
            }
            break;
        case 12:
            description = "sort";
            view->setSortingEnabled(true);
            // Reorders the rows while an editor may be open, so its cell can move before the
            // commit.
            view->sortByColumn(random.bounded(2),
                               random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
            break;
        case 13: {
            description = "paste";
            QApplication::clipboard()->setText(hostileText(random));
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        }
        QCoreApplication::processEvents();
        if (trace) {
            // Written straight to stderr, because the installed handler would swallow a qInfo.
            std::fprintf(stderr, "%d: %s, focus on %s\n", i, qPrintable(description),
                         QApplication::focusWidget()
                             ? QApplication::focusWidget()->metaObject()->className()
                             : "nothing");
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            const QVariant address = model.index(row, 0).data(Qt::EditRole);
            const QVariant number = model.index(row, 1).data(Qt::EditRole);
            const QString text = address.toString();
            // An address passes if it is empty or holds at least one dot: "1.2" is accepted, "12"
            // is reported. The number must still be an unsigned integer, so a commit that stored a
            // text there is caught.
            if ((!text.isEmpty() && text.count(u'.') != 3 && !text.contains(u'.')) ||
                number.typeId() != QMetaType::UInt) {
                qInstallMessageHandler(previous);
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): row %4 holds %5, %6")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(description)
                                     .arg(row)
                                     .arg(text, number.toString())));
            }
        }
        // The list is not emptied between actions, so the first warning ends the run and is blamed
        // on the action that caused it.
        if (!viewWarnings.isEmpty()) {
            qInstallMessageHandler(previous);
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(description, viewWarnings.join(u'|'))));
        }
    }
    qInstallMessageHandler(previous);
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
