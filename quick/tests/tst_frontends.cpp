// SPDX-License-Identifier: MIT
// One table of cases for the rules that the widget and AddressField both follow, run against
// each of them through the same small fixture: a line edit before the editor, the editor, a
// line edit after it, typed into with key events as a user types.
#include "EditorWindow.h"
#include "FindItem.h"
#include "TypeKeys.h"

#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

// Another application's window takes the activation and gives it back, as Qt Wayland
// reports both: with Qt::OtherFocusReason, where X11 says Qt::ActiveWindowFocusReason.
bool switchWindowAwayAndBackAsWayland(QWindow* window)
{
    // A null window reports that none of the application's windows is active. The wait below
    // handles events until the window has noticed, so the second report cannot arrive before the
    // first has taken effect.
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::OtherFocusReason);
    if (!QTest::qWaitFor([window] { return !window->isActive(); }))
        return false;
    // Gives the activation back with the same reason. False means that the window did not become
    // active in time, and the caller's QVERIFY then fails the row.
    QWindowSystemInterface::handleWindowActivated(window, Qt::OtherFocusReason);
    return QTest::qWaitForWindowActive(window);
}

// What a case needs of an editor, whichever front end it is.
class FrontEnd
{
public:
    // Virtual because makeFrontEnd() hands out the front ends as pointers to this class, and they
    // are deleted through it.
    virtual ~FrontEnd() = default;
    // True once the window is active with the focus in the control before the editor, from where a
    // case's first <Tab> enters field 0. False means the editor could not be built or its window
    // did not become active, and a test must stop there.
    virtual bool show() = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
    // The four fields joined by dots, an empty field leaving nothing between them: a blank editor
    // reads "..." and one with just a 1 in field 0 reads "1...".
    virtual QString text() const = 0;
    virtual void focusBefore() = 0;
    virtual void focusAfter() = 0;
    virtual void type(const QString& keys) = 0;
    // A mouse click on the middle of the field. The focus need not end up there: coming from
    // outside the editor, a click on field 2 enters at field 0.
    virtual void click(int field) = 0;
    // A program gives the field the focus (setFocus(), forceActiveFocus()).
    virtual void focusField(int field) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setVisible(bool visible) = 0;
    // Another window takes the activation, then gives it back. While it is away, an input
    // method's commit of commitWhileAway, if any, reaches the field that had the focus, as an
    // input method commits what it was composing when the window loses the focus.
    virtual bool switchWindowAwayAndBack(const QString& commitWhileAway) = 0;
    // The window that window system events are reported for. Ask for it after show(), as a widget
    // has no window handle before its native window exists.
    virtual QWindow* window() = 0;
    // The field that has the focus; -1 for the control before the editor, 4 for the one after.
    virtual int focusedField() const = 0;
    virtual QString selectedText(int field) const = 0;
    // The three spies count from the construction of the front end and are not cleared in between,
    // so a case's expected numbers are totals that include what its set-up caused.
    virtual QSignalSpy& entered() = 0;
    virtual QSignalSpy& exited() = 0;
    virtual QSignalSpy& rejected() = 0;
    // Sends an input method's commit to the focused field, or to field 0 when none has it.
    virtual void commit(const QString& text) = 0;
    // The focus moves to the line edit before the editor, and then an input method's commit
    // reaches the field that had it, as Qt Quick hands on what was being composed.
    virtual void commitAfterLeaving(const QString& text) = 0;
    // What the field answers to an input method's query, not a property read from the editor.
    virtual int inputMethodHints(int field) const = 0;
};

// Hands the commit straight to the target, with no preedit text and without asking who has the
// focus. That is how a commit can reach a field whose window has already lost the activation.
void sendCommit(QObject* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

// Types as Qt Virtual Keyboard does: each key is sent to the focus window by the application
// itself, with the key code of its digits layout's keys.
void sendKeysFromApplication(const QString& characters)
{
    // An empty string sends nothing, which the rows that type on the main keyboard alone rely on.
    for (const QChar c : characters) {
        // For a digit Qt's key code equals its character code: '5' gives 0x35, which is Qt::Key_5.
        const int key = c == u','   ? int(Qt::Key_Comma)
                        : c == u'.' ? int(Qt::Key_Period)
                                    : c.unicode();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(c));
            // An event sent this way is not marked spontaneous, while one that comes in through
            // the platform window is. The focus must already be in the editor, as the window
            // passes the key on to whatever has it.
            QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &event);
        }
        // What one character posted is handled before the next is sent, as between two taps on a
        // screen.
        QCoreApplication::processEvents();
    }
}

// The widget side of the fixture: qIPEdit inside an EditorWindow, its four fields reached through
// byteEdit(0) to byteEdit(3). Most methods pass straight on to the panel or to the line edits
// around it; those that send a commit first work out which field is to get it.
class WidgetFrontEnd : public FrontEnd
{
public:
    bool show() override { return m_window.showActive(); }
    void setText(const QString& text) override { m_window.panel->setText(text); }
    void clear() override { m_window.panel->clear(); }
    QString text() const override { return m_window.panel->text(); }
    void focusBefore() override { m_window.before->setFocus(); }
    void focusAfter() override { m_window.after->setFocus(); }
    void type(const QString& keys) override { typeKeys(keys); }
    void click(int field) override
    {
        // With no position given, QTest clicks the centre of the widget.
        QTest::mouseClick(m_window.panel->byteEdit(field), Qt::LeftButton);
    }
    void focusField(int field) override { m_window.panel->byteEdit(field)->setFocus(); }
    void setReadOnly(bool readOnly) override { m_window.panel->setReadOnly(readOnly); }
    void setEnabled(bool enabled) override { m_window.panel->setEnabled(enabled); }
    void setVisible(bool visible) override { m_window.panel->setVisible(visible); }
    bool switchWindowAwayAndBack(const QString& commitWhileAway) override
    {
        // Remembered before the other window opens: once that is active, focusWidget() no longer
        // names the field that the late commit is meant for.
        QWidget* field = QApplication::focusWidget();
        // A local, so it is closed again on whichever return is taken. On the way back it is still
        // showing while the editor's window takes the activation from it.
        QWidget other;
        other.resize(100, 50);
        other.show();
        other.activateWindow();
        // The commit has to wait for this: sent earlier, it would reach a field whose window is
        // still active and test an ordinary commit.
        if (!QTest::qWaitForWindowActive(&other))
            return false;
        if (!commitWhileAway.isEmpty())
            sendCommit(field, commitWhileAway);
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }
    QWindow* window() override { return m_window.windowHandle(); }
    int focusedField() const override
    {
        // Null when no widget of the application has the focus, which ends as -2 below.
        QWidget* focus = QApplication::focusWidget();
        for (int i = 0; i < 4; ++i) {
            if (focus == m_window.panel->byteEdit(i))
                return i;
        }
        // -2 stands for a focus anywhere else. No row expects it, so a lost focus fails the
        // comparison and is not taken for one of the neighbouring line edits.
        return focus == m_window.before ? -1 : focus == m_window.after ? 4 : -2;
    }
    QString selectedText(int field) const override
    {
        return m_window.panel->byteEdit(field)->selectedText();
    }
    QSignalSpy& entered() override { return m_entered; }
    QSignalSpy& exited() override { return m_exited; }
    QSignalSpy& rejected() override { return m_rejected; }
    void commit(const QString& text) override
    {
        // Disabling or hiding the editor takes the focus from its fields. Field 0 then gets the
        // commit, so that the event still reaches the editor and its refusal is really tested.
        const int field = focusedField();
        sendCommit(m_window.panel->byteEdit(field >= 0 && field < 4 ? field : 0), text);
    }
    void commitAfterLeaving(const QString& text) override
    {
        // Taken before focusBefore() moves the focus, or the commit would go to the line edit
        // before the editor.
        QWidget* field = QApplication::focusWidget();
        focusBefore();
        sendCommit(field, text);
    }
    int inputMethodHints(int field) const override
    {
        return m_window.panel->byteEdit(field)->inputMethodQuery(Qt::ImHints).toInt();
    }

private:
    // Must stay above the spies: members are initialised in the order of their declaration, and
    // each spy below connects to m_window.panel. In the other direction the spies go first, while
    // the panel they watch still exists.
    EditorWindow m_window;
    QSignalSpy m_entered{m_window.panel, &qIPEdit::entered};
    QSignalSpy m_exited{m_window.panel, &qIPEdit::exited};
    QSignalSpy m_rejected{m_window.panel, &qIPEdit::inputRejected};
};

// The Qt Quick side: an AddressField between two TextFields, built from QML text in a plain
// QQuickWindow. The editor has no C++ class here, so its properties, its clear() and its signals
// are reached by name. Its parts are looked up once, in the constructor, and show() tells whether
// that worked.
class QuickFrontEnd : public FrontEnd
{
public:
    // A constructor cannot report failure, so when the QML does not load it leaves the item
    // pointers and the spies null. Nothing but show() may be called before show() has returned
    // true.
    QuickFrontEnd()
    {
        // Comes before setData(), which compiles the text and has to find the IPEdit module on
        // this path.
        m_engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import IPEdit
            Item {
                TextField { objectName: "before"; width: 100 }
                AddressField { objectName: "editor"; y: 40 }
                TextField { objectName: "after"; y: 80; width: 100 }
            }
        )",
                          QUrl());
        // Null when create() fails or the root is no QQuickItem. From here on m_root owns the
        // whole tree of items.
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_root) {
            // Printed because the test itself would say no more than that show() returned false.
            qWarning() << component.errors();
            return;
        }
        // Sets the visual parent, which puts the items into the window's scene; ownership stays
        // with m_root.
        m_root->setParentItem(m_window.contentItem());
        // High enough for the three controls at y 0, 40 and 80, as a simulated click has to fall
        // inside the window.
        m_window.resize(260, 120);
        m_editor = findItem(m_root.get(), QStringLiteral("editor"));
        m_before = findItem(m_root.get(), QStringLiteral("before"));
        m_after = findItem(m_root.get(), QStringLiteral("after"));
        for (int i = 0; i < 4; ++i)
            m_fields[size_t(i)] = findItem(m_root.get(), QStringLiteral("field%1").arg(i));
        // The string form of the signals, since a type written in QML offers no member function
        // pointers to connect to, as qIPEdit does.
        m_entered = std::make_unique<QSignalSpy>(m_editor, SIGNAL(entered()));
        m_exited = std::make_unique<QSignalSpy>(m_editor, SIGNAL(exited()));
        m_rejected = std::make_unique<QSignalSpy>(m_editor, SIGNAL(inputRejected()));
    }

    bool show() override
    {
        // Turns a failed constructor into a false, before the pointers are used.
        if (!m_editor || !m_fields[3])
            return false;
        m_window.show();
        m_window.requestActivate();
        // An item has active focus only in an active window, so focusBefore() and the check after
        // it come behind this wait.
        if (!QTest::qWaitForWindowActive(&m_window))
            return false;
        focusBefore();
        return m_before->hasActiveFocus();
    }
    // A property write through the meta-object, which is how a C++ application sets the text of a
    // QML editor.
    void setText(const QString& text) override { m_editor->setProperty("text", text); }
    void clear() override { QMetaObject::invokeMethod(m_editor, "clear"); }
    QString text() const override { return m_editor->property("text").toString(); }
    void focusBefore() override { m_before->forceActiveFocus(); }
    void focusAfter() override { m_after->forceActiveFocus(); }
    // The window is named because the focus is in a Qt Quick item, and there is no focus widget to
    // type into.
    void type(const QString& keys) override { typeKeys(keys, &m_window); }
    void click(int field) override
    {
        QQuickItem* item = m_fields[size_t(field)];
        // Scene coordinates are the window's own coordinates here, so the mapped centre can be
        // clicked without a further conversion.
        const QPointF centre = item->mapToScene(item->boundingRect().center());
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, centre.toPoint());
    }
    void focusField(int field) override { m_fields[size_t(field)]->forceActiveFocus(); }
    void setReadOnly(bool readOnly) override { m_editor->setProperty("readOnly", readOnly); }
    void setEnabled(bool enabled) override { m_editor->setEnabled(enabled); }
    void setVisible(bool visible) override { m_editor->setVisible(visible); }
    bool switchWindowAwayAndBack(const QString& commitWhileAway) override
    {
        // Remembered first, because a window that loses the activation no longer has an active
        // focus item to ask for.
        QQuickItem* field = m_window.activeFocusItem();
        QQuickWindow other;
        other.resize(100, 50);
        other.show();
        other.requestActivate();
        // As in the widget front end, the commit must find the editor's window already inactive.
        if (!QTest::qWaitForWindowActive(&other))
            return false;
        if (!commitWhileAway.isEmpty())
            sendCommit(field, commitWhileAway);
        m_window.requestActivate();
        return QTest::qWaitForWindowActive(&m_window);
    }
    QWindow* window() override { return &m_window; }
    int focusedField() const override
    {
        // Null while the window is inactive, and so -2 below, provided that the items were found.
        QQuickItem* focus = m_window.activeFocusItem();
        for (int i = 0; i < 4; ++i) {
            if (focus == m_fields[size_t(i)])
                return i;
        }
        // The same numbering as in WidgetFrontEnd, so that one expected value in a row serves both
        // front ends.
        return focus == m_before ? -1 : focus == m_after ? 4 : -2;
    }
    QString selectedText(int field) const override
    {
        return m_fields[size_t(field)]->property("selectedText").toString();
    }
    QSignalSpy& entered() override { return *m_entered; }
    QSignalSpy& exited() override { return *m_exited; }
    QSignalSpy& rejected() override { return *m_rejected; }
    void commit(const QString& text) override
    {
        // An editor that is disabled or hidden has no active focus in it; field 0 gets the commit
        // then, as on the widget side.
        const int field = focusedField();
        sendCommit(m_fields[size_t(field >= 0 && field < 4 ? field : 0)], text);
    }
    void commitAfterLeaving(const QString& text) override
    {
        // The field that is about to lose the focus, read before focusBefore() changes the answer.
        QQuickItem* field = m_window.activeFocusItem();
        focusBefore();
        sendCommit(field, text);
    }
    int inputMethodHints(int field) const override
    {
        return m_fields[size_t(field)]->inputMethodQuery(Qt::ImHints).toInt();
    }

private:
    // The order of these members is the order of safe destruction, read backwards: the spies, then
    // the items, then the window that shows them, and last the engine, which objects it created
    // must not outlive.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    // This and the item pointers below point into the tree that m_root owns and are not to be
    // deleted. They stay null when the QML fails to load.
    QQuickItem* m_editor = nullptr;
    QQuickItem* m_before = nullptr;
    QQuickItem* m_after = nullptr;
    // The braces make the four pointers null until the constructor has filled them.
    std::array<QQuickItem*, 4> m_fields{};
    std::unique_ptr<QSignalSpy> m_entered;
    std::unique_ptr<QSignalSpy> m_exited;
    std::unique_ptr<QSignalSpy> m_rejected;
};

// Adds a row named after the front end and the case, its first column the front end's name.
auto rowsFor(const char* frontEnd)
{
    // Returns a pointer so that a table can be written as *row("name") << values. QtTest owns the
    // row, so the pointer outlives the call. With "quick", the row "a letter is refused" is named
    // "quick: a letter is refused" and its first column already holds "quick"; the values streamed
    // in afterwards start with the second column.
    return [frontEnd](const char* name) {
        return &(QTest::addRow("%s: %s", frontEnd, name) << QString::fromLatin1(frontEnd));
    };
}

std::unique_ptr<FrontEnd> makeFrontEnd(const QString& name)
{
    // Any other name gives the Qt Quick front end, so a misspelt one is not noticed here.
    if (name == QLatin1String("widget"))
        return std::make_unique<WidgetFrontEnd>();
    return std::make_unique<QuickFrontEnd>();
}

} // namespace

// QtTest calls each test slot once for every row that the slot of the same name ending in _data
// has added. Each row builds its own editor, so no text, focus or signal count carries over from
// one row to the next. The system clipboard is what the rows share.
class tst_FrontEnds : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void commitsToAnEditorThatTakesNone_data();
    void commitsToAnEditorThatTakesNone();
    void keysTheApplicationSends_data();
    void keysTheApplicationSends();
    void keysTheApplicationSendsToAQuickWidget_data();
    void keysTheApplicationSendsToAQuickWidget();
    void inputMethodHints_data();
    void inputMethodHints();
    void changeSignalsReachAConnectionFromCpp_data();
    void changeSignalsReachAConnectionFromCpp();
};

// The columns up to "keys" set a case up and drive it, those from "text" on say what must have
// come of it. The values of a row have to follow in the same order and with the same types as the
// columns.
void tst_FrontEnds::cases_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("start"); // "blank" for clear()
    // True starts in the line edit after the editor, for the rows that enter with Shift+Tab;
    // otherwise the focus starts before it.
    QTest::addColumn<bool>("fromAfter");
    // Empty for the rows that paste nothing; the clipboard is then left as it is.
    QTest::addColumn<QString>("clipboard");
    // Keys as typeKeys() takes them, and what the user does between them: {click N} on field
    // N, {focus N} a program's focus on field N, {away} another window taking the activation
    // and giving it back, {away as Wayland} the same reported as Qt Wayland does, {read-only}.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // Numbered as focusedField() does: 0 to 3 for the fields, -1 when the focus is before the
    // editor and 4 when it is after.
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("selected"); // in the field that has the focus
    // Counts for the editor as a whole: moving from one field to another adds nothing, while Tab
    // out and back in gives 2 entered and 1 exited.
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("exited");
    QTest::addColumn<int>("rejected");

    // Every row is added once for each front end with the same expected values, so a rule that one
    // of them stops following fails under its name.
    for (const char* frontEnd : {"widget", "quick"}) {
        const auto row = rowsFor(frontEnd);
        *row("Tab selects field 0, so a digit replaces the first octet")
            << "10.0.0.1" << false << ""
            << "<Tab>7"
            << "7.0.0.1" << 0 << "" << 1 << 0 << 0;
        *row("Shift+Tab from after also enters at field 0, selected")
            << "10.0.0.1" << true << ""
            << "<S-Tab>"
            << "10.0.0.1" << 0 << "10" << 1 << 0 << 0;
        *row("an address typed with its dots, each dot confirming an advance")
            << "blank" << false << ""
            << "<Tab>192.168.0.1"
            << "192.168.0.1" << 3 << "" << 1 << 0 << 0;
        *row("typed over 0.0.0.0") << "0.0.0.0" << false << ""
                                   << "<Tab>192.168.0.1"
                                   << "192.168.0.1" << 3 << "" << 1 << 0 << 0;
        *row("an advance selects the next field's text") << "1.2.3.4" << false << ""
                                                         << "<Tab>123"
                                                         << "123.2.3.4" << 1 << "2" << 1 << 0 << 0;
        *row("dots after the last field are refused") << "blank" << false << ""
                                                      << "<Tab>10.0.0.1..."
                                                      << "10.0.0.1" << 3 << "" << 1 << 0 << 3;
        *row("a letter is refused") << "blank" << false << ""
                                    << "<Tab>1a"
                                    << "1..." << 0 << "" << 1 << 0 << 1;
        *row("Backspace at a field's start takes the previous field's last digit")
            << "blank" << false << ""
            << "<Tab>12.<BS>"
            << "1..." << 0 << "" << 1 << 0 << 0;
        *row("the advance reduces the field it leaves") << "blank" << false << ""
                                                        << "<Tab>300"
                                                        << "44..." << 1 << "" << 1 << 0 << 0;
        *row("Tab out of field 3 reduces it and leaves") << "1.2.3.4" << false << ""
                                                         << "<Tab><End><BS>300<Tab>"
                                                         << "1.2.3.44" << 4 << "" << 1 << 1 << 0;
        *row("Home leaves the caret of the field it left where it was")
            << "blank" << false << ""
            << "<Tab>1.23<Home><Tab>7"
            << "1.237.." << 2 << "" << 1 << 0 << 0;
        *row("Shift+Home leaves no hidden selection behind") << "blank" << false << ""
                                                             << "<Tab>1.23<S-Home><Tab>7"
                                                             << "1.237.." << 2 << "" << 1 << 0 << 0;
        *row("Right at a field's end goes on to the next field")
            << "1.2.3.4" << false << ""
            << "<Tab><Right><Right>5"
            << "1.52.3.4" << 1 << "" << 1 << 0 << 0;
        *row("a pasted address replaces the whole address") << "10.0.0.5" << false << "1.2.3"
                                                            << "<Tab><C-v>"
                                                            << "1.2.3." << 2 << "" << 1 << 0 << 0;
        *row("Ctrl+Z right after a pasted address gives the old one back")
            << "10.0.0.5" << false << "1.2.3"
            << "<Tab><C-v><C-z>"
            << "10.0.0.5" << 2 << "" << 1 << 0 << 0;
        *row("a paste of letters is refused") << "10.0.0.5" << false << "abc"
                                              << "<Tab><C-v>"
                                              << "10.0.0.5" << 0 << "10" << 1 << 0 << 1;
        *row("Alt with a digit types nothing") << "1.2.3.4" << false << ""
                                               << "<Tab><Home><A-7>"
                                               << "1.2.3.4" << 0 << "" << 1 << 0 << 1;
        *row("a click from outside enters at field 0 and selects nothing")
            << "1.2.3.4" << false << ""
            << "{click 2}"
            << "1.2.3.4" << 0 << "" << 1 << 0 << 0;
        *row("a digit right after a click from outside goes to field 0")
            << "1.2.3.4" << false << ""
            << "{click 2}7"
            << "71.2.3.4" << 0 << "" << 1 << 0 << 0;
        *row("a click inside moves to the field and is no entry")
            << "1.2.3.4" << false << ""
            << "<Tab>{click 2}"
            << "1.2.3.4" << 2 << "" << 1 << 0 << 0;
        *row("another window taking the activation leaves nothing")
            << "1.2.3.4" << false << ""
            << "<Tab><End><BS>300{away}"
            << "1.2.3.300" << 3 << "" << 1 << 0 << 0;
        // A read-only editor is one Tab stop, as a read-only line edit: Tab and Shift+Tab
        // leave from any field, which the arrows still reach.
        *row("read-only: Tab from field 0 leaves") << "1.2.3.4" << false << ""
                                                   << "{read-only}<Tab><Tab>"
                                                   << "1.2.3.4" << 4 << "" << 1 << 1 << 0;
        *row("read-only: the arrows cross to field 2, Tab leaves from there")
            << "1.2.3.4" << false << ""
            << "{read-only}<Tab><Right><Right><Right><Tab>"
            << "1.2.3.4" << 4 << "" << 1 << 1 << 0;
        *row("read-only: Shift+Tab from field 2 leaves backwards")
            << "1.2.3.4" << false << ""
            << "{read-only}<Tab><Right><Right><Right><S-Tab>"
            << "1.2.3.4" << -1 << "" << 1 << 1 << 0;
        *row("read-only: Shift+Tab from after enters field 0, whose Shift+Tab leaves")
            << "1.2.3.4" << true << ""
            << "{read-only}<S-Tab><S-Tab>"
            << "1.2.3.4" << -1 << "" << 1 << 1 << 0;
        *row("another window taking the activation as on Wayland leaves nothing")
            << "1.2.3.4" << false << ""
            << "<Tab><End><BS>300{away as Wayland}"
            << "1.2.3.300" << 3 << "" << 1 << 0 << 0;
        *row("the caret is back where it was after a window switch on Wayland")
            << "blank" << false << ""
            << "<Tab>1.25{away as Wayland}5"
            << "1.255.." << 2 << "" << 1 << 0 << 0;
        *row("a program's focus on field 2 from outside lands in field 0")
            << "1.2.3.4" << false << ""
            << "{focus 2}"
            << "1.2.3.4" << 0 << "" << 1 << 0 << 0;
        *row("a program's focus on field 2 from inside moves there and reduces")
            << "300.2.3.4" << false << ""
            << "<Tab><End><Home>{focus 2}"
            << "44.2.3.4" << 2 << "" << 1 << 0 << 0;
        *row("Shift+Tab back into field 0 from inside gives its selection back")
            << "10.2.3.4" << false << ""
            << "<Tab><Tab><S-Tab>"
            << "10.2.3.4" << 0 << "10" << 1 << 0 << 0;
        *row("Tab out and back in enters again, selected")
            << "10.2.3.4" << false << ""
            << "<Tab><Tab><Tab><Tab><Tab><S-Tab>"
            << "10.2.3.4" << 0 << "10" << 2 << 1 << 0;
        *row("read-only refuses a digit and still selects on entry")
            << "1.2.3.4" << false << ""
            << "{read-only}<Tab>5"
            << "1.2.3.4" << 0 << "1" << 1 << 0 << 1;
        *row("a digit before a written sign is refused") << "-1.2.3.4" << false << ""
                                                         << "<Tab><Home>7"
                                                         << "-1.2.3.4" << 0 << "" << 1 << 0 << 1;
    }
}

// Plays a row's key string against a fresh editor, switching between typing and the actions in
// braces, and compares the state at the end. What happens on the way shows up only through the
// final text, focus, selection and signal counts.
void tst_FrontEnds::cases()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, start);
    QFETCH(bool, fromAfter);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, focus);
    QFETCH(QString, selected);
    QFETCH(int, entered);
    QFETCH(int, exited);
    QFETCH(int, rejected);

    // Built for this row alone, so its spies start at zero, and deleted on every return, also when
    // a QVERIFY below gives up early.
    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    // "blank" is a marker of this table and not an address; clear() leaves the four fields empty.
    if (start == QLatin1String("blank"))
        editor->clear();
    else
        editor->setText(start);
    // Set before any key is typed, since <C-v> reads it at once.
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    // show() has left the focus before the editor. Moving from there straight to the line edit
    // behind it does not pass through the editor, so no entry is counted.
    if (fromAfter)
        editor->focusAfter();
    // Captures what stands between the braces, without them. The keys in angle brackets are left
    // for typeKeys().
    static const QRegularExpression action(QStringLiteral("\\{([^}]*)\\}"));
    // The offset just behind the last action handled. For "<Tab>{click 2}7" it goes from 0 to 14:
    // "<Tab>" takes 5 characters and "{click 2}" 9.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : action.globalMatch(keys)) {
        // The keys between the previous action and this one, which must take effect first. In
        // "{click 2}7" the action stands at the start, and the empty string is typed here.
        editor->type(keys.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        // A word that none of the branches knows fails the row, so a typing mistake in the table
        // cannot pass as an action that did nothing.
        const QString what = match.captured(1);
        // "click " and "focus " are six characters long, so mid(6) is the field number: "click 2"
        // gives 2.
        if (what.startsWith(QLatin1String("click ")))
            editor->click(what.mid(6).toInt());
        else if (what.startsWith(QLatin1String("focus ")))
            editor->focusField(what.mid(6).toInt());
        else if (what == QLatin1String("away"))
            QVERIFY(editor->switchWindowAwayAndBack({}));
        else if (what == QLatin1String("away as Wayland"))
            QVERIFY(switchWindowAwayAndBackAsWayland(editor->window()));
        else if (what == QLatin1String("read-only"))
            editor->setReadOnly(true);
        else
            QFAIL(qPrintable(what));
        // Lets what the action posted be handled before the next keys arrive, as it would be
        // between two actions of a user.
        QCoreApplication::processEvents();
    }
    // The keys behind the last action, or the whole string when the row has none, as done is still
    // 0 then.
    editor->type(keys.mid(done));

    QCOMPARE(editor->text(), text);
    QCOMPARE(editor->focusedField(), focus);
    // With the focus outside the editor there is no field to ask, and -1 or 4 would be no valid
    // index; the "selected" column is not compared then.
    if (focus >= 0 && focus < 4)
        QCOMPARE(editor->selectedText(focus), selected);
    QCOMPARE(editor->entered().size(), entered);
    QCOMPARE(editor->exited().size(), exited);
    QCOMPARE(editor->rejected().size(), rejected);
}

// The counterpart of cases_data() for text that arrives as input method commits and not as keys.
// The keys of a row merely bring the editor into the state in which the commits find it.
void tst_FrontEnds::inputMethodCommits_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("start"); // "blank" for clear()
    QTest::addColumn<QString>("keys");
    // "{away}TEXT" commits TEXT while another window has the activation, "{left}TEXT" once the
    // focus has moved to the line edit before the editor.
    QTest::addColumn<QStringList>("commits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focus");
    // A commit to the focused field is judged character by character, so "abc" counts 3. One that
    // arrives when the window or the field has lost the focus is refused as a whole and counts 1,
    // as "23" does.
    QTest::addColumn<int>("rejected");

    for (const char* frontEnd : {"widget", "quick"}) {
        const auto row = rowsFor(frontEnd);
        *row("a committed address fills the fields")
            << "blank"
            << "<Tab>" << QStringList{"192.168.0.1"} << "192.168.0.1" << 3 << 0;
        *row("committed letters are refused one by one")
            << "blank"
            << "<Tab>" << QStringList{"abc"} << "..." << 0 << 3;
        *row("a committed fourth digit carries on")
            << "blank"
            << "<Tab>" << QStringList{"9999"} << "231.9.." << 1 << 0;
        *row("committed digits with no room are refused")
            << "123.2.3.4"
            << "<Tab><Right>" << QStringList{"45"} << "123.2.3.4" << 0 << 2;
        *row("commits of one character each, the dot jumping")
            << "blank"
            << "<Tab>" << QStringList{"1", ".", "2"} << "1.2.." << 1 << 0;
        *row("a committed sign is refused") << "blank"
                                            << "<Tab>" << QStringList{"-5"} << "5..." << 0 << 1;
        // A number layout's decimal separator, whatever the locale.
        *row("a committed comma is the separator")
            << "blank"
            << "<Tab>" << QStringList{"10", ",", "0"} << "10.0.." << 1 << 0;
        *row("a committed address with commas fills the fields")
            << "blank"
            << "<Tab>" << QStringList{"10,0,0,1"} << "10.0.0.1" << 3 << 0;
        *row("a commit replaces the selected octet, as typing does")
            << "123.2.3.4"
            << "<Tab>" << QStringList{"45"} << "45.2.3.4" << 0 << 0;
        *row("a commit of three digits over a selection moves on")
            << "123.2.3.4"
            << "<Tab>" << QStringList{"255"} << "255.2.3.4" << 1 << 0;
        *row("a syllable committed as the window loses the focus is refused")
            << "blank"
            << "<Tab>1" << QStringList{QStringLiteral("{away}한")} << "1..." << 0 << 1;
        *row("digits committed as the window loses the focus are refused")
            << "blank"
            << "<Tab>1" << QStringList{"{away}23"} << "1..." << 0 << 1;
        *row("a syllable committed once the focus has left is refused")
            << "blank"
            << "<Tab>1" << QStringList{QStringLiteral("{left}한")} << "1..." << -1 << 1;
    }
}

void tst_FrontEnds::commitsToAnEditorThatTakesNone_data()
{
    QTest::addColumn<QString>("frontEnd");
    // One of "read-only", "disabled" and "hidden", the words that the test below turns into calls.
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("rejected");

    for (const char* frontEnd : {"widget", "quick"}) {
        const auto row = rowsFor(frontEnd);
        // Read-only refuses the commit as it refuses a paste: the user hears of it.
        *row("read-only refuses it, and says so") << "read-only" << 1;
        // No user can have aimed a commit at an editor they cannot reach.
        *row("disabled, it changes nothing") << "disabled" << 0;
        *row("hidden, it changes nothing") << "hidden" << 0;
    }
}

// Brings the focus into a working editor first and changes its state afterwards, so that the
// commit meets a field that could have taken it a moment before.
void tst_FrontEnds::commitsToAnEditorThatTakesNone()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, state);
    QFETCH(int, rejected);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    editor->setText(QStringLiteral("1.2.3.4"));
    // Has to come before the state changes: a disabled or hidden editor cannot be entered with
    // Tab.
    editor->type(QStringLiteral("<Tab>"));
    QCOMPARE(editor->focusedField(), 0);
    // The last branch stands for "hidden" and would take any other word as well.
    if (state == QLatin1String("read-only"))
        editor->setReadOnly(true);
    else if (state == QLatin1String("disabled"))
        editor->setEnabled(false);
    else
        editor->setVisible(false);
    // Were it taken, the 5 would replace the selected 1 in field 0, so even a partly accepted
    // commit shows in the text.
    editor->commit(QStringLiteral("5.6"));
    QCoreApplication::processEvents();

    QCOMPARE(editor->text(), QStringLiteral("1.2.3.4"));
    // Tells a refusal that the user hears of from one that passes in silence: 1 for read-only, 0
    // for the other two.
    QCOMPARE(editor->rejected().size(), rejected);
}

// The same characters from two sources. A comma is the separator when the application sends it, as
// an on-screen keyboard does, and is refused when it comes from the main keyboard.
void tst_FrontEnds::keysTheApplicationSends_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<QString>("fromKeyboard");    // typed on the main keyboard
    QTest::addColumn<QString>("fromApplication"); // sent as an on-screen keyboard sends them
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("rejected");

    for (const char* frontEnd : {"widget", "quick"}) {
        // Two rows traced: in "255,0" the third digit already moves to field 1, so the comma
        // confirms that and the 0 lands there, giving 255.0.. and not 255..0. instead. In "1,2"
        // from the main keyboard the comma is dropped with one rejection, and the 2 follows the 1
        // in field 0, giving 12...
        const auto row = rowsFor(frontEnd);
        // Qt Virtual Keyboard's digits layout in Germany: its one separator key types ",".
        *row("an on-screen comma is the separator") << "<Tab>"
                                                    << "10,0,0,1"
                                                    << "10.0.0.1" << 3 << 0;
        *row("an on-screen comma after an advance confirms it") << "<Tab>"
                                                                << "255,0"
                                                                << "255.0.." << 1 << 0;
        *row("an on-screen comma in the last field is refused") << "<Tab>"
                                                                << "1,2,3,4,"
                                                                << "1.2.3.4" << 3 << 1;
        *row("an on-screen dot is the separator") << "<Tab>"
                                                  << "1.2"
                                                  << "1.2.." << 1 << 0;
        *row("the main keyboard's comma stays refused") << "<Tab>1,2"
                                                        << ""
                                                        << "12..." << 0 << 1;
    }
}

void tst_FrontEnds::keysTheApplicationSends()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, fromKeyboard);
    QFETCH(QString, fromApplication);
    QFETCH(QString, text);
    QFETCH(int, focus);
    QFETCH(int, rejected);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    editor->clear();
    // Comes first because its <Tab> brings the focus into field 0; the keys sent next go to
    // whatever has the focus.
    editor->type(fromKeyboard);
    sendKeysFromApplication(fromApplication);

    QCOMPARE(editor->text(), text);
    QCOMPARE(editor->focusedField(), focus);
    QCOMPARE(editor->rejected().size(), rejected);
}

// Sets up and types as cases() does, then delivers the commits one event at a time. A prefix in
// braces chooses the circumstances in which a commit arrives.
void tst_FrontEnds::inputMethodCommits()
{
    QFETCH(QString, frontEnd);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, commits);
    QFETCH(QString, text);
    QFETCH(int, focus);
    QFETCH(int, rejected);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    if (start == QLatin1String("blank"))
        editor->clear();
    else
        editor->setText(start);
    editor->type(keys);
    // The order matters: with "1", "." and "2" the dot moves to field 1, and the 2 goes in there.
    for (const QString& commit : commits) {
        static const QLatin1String away("{away}");
        static const QLatin1String left("{left}");
        // The prefix is cut off, so of "{away}23" the editor is sent just "23". The focus must
        // already be in a field, as the helper remembers the focused one as the target.
        if (commit.startsWith(away))
            QVERIFY(editor->switchWindowAwayAndBack(commit.mid(away.size())));
        else if (commit.startsWith(left))
            editor->commitAfterLeaving(commit.mid(left.size()));
        else
            editor->commit(commit);
        // What a commit posted is handled before the next one is sent, and before the results are
        // read.
        QCoreApplication::processEvents();
    }

    QCOMPARE(editor->text(), text);
    QCOMPARE(editor->focusedField(), focus);
    QCOMPARE(editor->rejected().size(), rejected);
}

void tst_FrontEnds::inputMethodHints_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::newRow("widget") << "widget";
    QTest::newRow("quick") << "quick";
}

void tst_FrontEnds::inputMethodHints()
{
    QFETCH(QString, frontEnd);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    // Compared for equality, so a hint too many fails as much as a missing one. The hints decide
    // which layout an on-screen keyboard brings up, and the four fields have to agree or it would
    // change on the way through an address.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(editor->inputMethodHints(i),
                 int(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase));
}

// A QQuickWidget hands every key to its window with sendEvent(), from the keyboard too: where
// a key comes from is read in the widget's window.
void tst_FrontEnds::keysTheApplicationSendsToAQuickWidget_data()
{
    // There is no front end column: a QQuickWidget holds the Qt Quick editor alone. Nor do the
    // keys begin with <Tab>, as the test puts the focus into the editor itself.
    QTest::addColumn<QString>("fromKeyboard");
    QTest::addColumn<QString>("fromApplication");
    QTest::addColumn<QString>("text");

    QTest::newRow("an on-screen comma is the separator") << ""
                                                         << "1,2"
                                                         << "1.2..";
    QTest::newRow("the main keyboard's comma stays refused") << "1,2"
                                                             << ""
                                                             << "12...";
}

void tst_FrontEnds::keysTheApplicationSendsToAQuickWidget()
{
    QFETCH(QString, fromKeyboard);
    QFETCH(QString, fromApplication);
    QFETCH(QString, text);

    QQuickWidget widget;
    // Needed before setSource(), which loads the QML and resolves its import of IPEdit.
    widget.engine()->addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    widget.setResizeMode(QQuickWidget::SizeRootObjectToView);
    // setSource() takes a URL, so the QML text is put into a data: URL, with a semicolon in place
    // of the line break after the import.
    widget.setSource(QUrl(QStringLiteral("data:text/plain,import IPEdit; AddressField {}")));
    QQuickItem* editor = widget.rootObject();
    // Null when the QML did not load; everything below needs the item.
    QVERIFY(editor);
    widget.resize(200, 40);
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    // The editor itself is given the focus, and the next line makes sure that it has passed it on
    // to field 0. Without that the keys would be lost, and the test would fail for another reason
    // than the one it is about.
    editor->forceActiveFocus();
    QVERIFY(findItem(editor, QStringLiteral("field0"))->hasActiveFocus());

    // Through the platform window, as the window system delivers a key.
    for (const QChar c : fromKeyboard)
        QTest::keyClick(widget.windowHandle(), c.toLatin1());
    // The focus window is the widget's own window here, so these keys take the same way in as the
    // typed ones and differ from them in how they were sent.
    sendKeysFromApplication(fromApplication);

    QCOMPARE(editor->property("text").toString(), text);
}

// A C++ or Python application connects to an editor it has never read a property of: QML
// ties an alias to its target's signal only when the alias is first used, so each editor
// must do that itself.
void tst_FrontEnds::changeSignalsReachAConnectionFromCpp_data()
{
    QTest::addColumn<QString>("type");
    // The property whose change signal is awaited. "written" names the one that is set, which may
    // be another: writing "text" must also announce "blank".
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QVariant>("value");

    // A written value must differ from what a new editor holds, or there is no change to announce.
    // A complete address alters the text and the properties that follow from it in one write.
    const QVariant address = QStringLiteral("10.0.0.1");
    for (const char* property : {"text", "value", "acceptableInput", "blank"})
        QTest::addRow("AddressField %s, text written", property)
            << "AddressField" << QByteArray(property) << QByteArray("text") << address;
    QTest::addRow("AddressField readOnly written")
        << "AddressField" << QByteArray("readOnly") << QByteArray("readOnly") << QVariant(true);
    const QVariant address6 = QStringLiteral("2001:db8::1");
    for (const char* property : {"text", "acceptableInput", "blank"})
        QTest::addRow("Address6Field %s, text written", property)
            << "Address6Field" << QByteArray(property) << QByteArray("text") << address6;
    // These two are switched on directly, so each is both the property written and the one
    // observed.
    for (const char* property : {"readOnly", "allowZone"})
        QTest::addRow("Address6Field %s written", property)
            << "Address6Field" << QByteArray(property) << QByteArray(property) << QVariant(true);
}

void tst_FrontEnds::changeSignalsReachAConnectionFromCpp()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, written);
    QFETCH(QVariant, value);

    // Declared before the editor, so that it is destroyed after the object it created.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    QQmlComponent component(&engine);
    // For example "import IPEdit\nAddress6Field {}\n": a bare editor with no binding or handler
    // that could use one of its properties first.
    component.setData("import IPEdit\n" + type.toUtf8() + " {}\n", QUrl());
    const std::unique_ptr<QObject> editor(component.create());
    QVERIFY2(editor, qPrintable(component.errorString()));
    const QMetaObject* meta = editor->metaObject();
    // Looks at the description of the property and does not read its value: a read would be the
    // first use of the alias and would hide what is tested here. An unknown name gives an invalid
    // property, which has no notify signal and fails the next check.
    const QMetaProperty observed = meta->property(meta->indexOfProperty(property));
    QVERIFY(observed.hasNotifySignal());
    // The "2" is what the SIGNAL() macro puts before a signature, so that QSignalSpy takes the
    // string for a signal, as in "2textChanged()".
    QSignalSpy changed(editor.get(), QByteArray("2" + observed.notifySignal().methodSignature()));
    QVERIFY(changed.isValid());
    // setProperty() returns false for a name the editor does not declare, so a misspelt property
    // fails here and not as a missing signal.
    QVERIFY(editor->setProperty(written, value));
    // At least one: how often a single write announces the change is left open.
    QVERIFY(changed.count() >= 1);
}

// As Qt Widgets is in use, this creates a QApplication, which the widget front end needs and the
// Qt Quick one runs under as well. The moc file is included because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(tst_FrontEnds)
#include "tst_frontends.moc"
