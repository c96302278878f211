// SPDX-License-Identifier: MIT
// One table of cases for the rules that qIPNetworkEdit and NetworkField both follow, run
// against each of them: a line edit before the editor, the editor, a line edit after it, typed
// into with key events as a user types.
#include "FindItem.h"
#include "TypeKeys.h"

#include <IPEdit/qIPNetworkEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Where the focus is: before the editor, in its address, in its prefix, or after it.
enum class Focus
{
    Before,
    Address,
    Prefix,
    After,
    // Also the answer when nothing has the focus. No row expects it, so a lost focus fails the
    // comparison.
    Elsewhere
};

// What a test may do with an editor, whichever toolkit it comes from. Call show() first and go on
// only if it returns true: it puts the focus before the editor, where the keys of each row start.
// The tests own the object through this base class, hence the virtual destructor.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;
    virtual bool show() = 0;
    virtual void setIPv6(bool ipv6) = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    virtual void setLockedNetwork(const QString& network) = 0;
    virtual void type(const QString& keys) = 0;
    virtual Focus focus() const = 0;
    // The spies listen from construction on and are not reset, so their sizes are totals over the
    // life of the front end.
    virtual QSignalSpy& rejected() = 0;
    virtual QSignalSpy& finished() = 0;
};

class WidgetFrontEnd : public FrontEnd
{
public:
    WidgetFrontEnd()
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_before);
        layout->addWidget(m_editor);
        layout->addWidget(m_after);
    }

    bool show() override
    {
        // A widget in a window that is not active gets no focus from setFocus(), it is only noted
        // for later. So the window has to become active first, and a platform that never activates
        // it ends in false.
        m_window.show();
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window))
            return false;
        m_before->setFocus();
        return m_before->hasFocus();
    }
    void setIPv6(bool ipv6) override
    {
        m_editor->setFamily(ipv6 ? qIPNetworkEdit::IPv6 : qIPNetworkEdit::IPv4);
    }
    void setText(const QString& text) override { m_editor->setText(text); }
    QString text() const override { return m_editor->text(); }
    void setReadOnly(bool readOnly) override { m_editor->setReadOnly(readOnly); }
    void setLockedNetwork(const QString& network) override
    {
        // The table holds the network as text, which the QML property takes as it is; the widget
        // wants it parsed.
        m_editor->setLockedNetwork(IPEdit::Subnet::fromString(network));
    }
    void type(const QString& keys) override { typeKeys(keys); }
    Focus focus() const override
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus == m_before)
            return Focus::Before;
        if (focus == m_after)
            return Focus::After;
        if (focus == m_editor->prefixEdit())
            return Focus::Prefix;
        // The focus may be on the address editor itself or on a widget inside it, and both count
        // as Address. The test for null covers an application without a focus widget.
        QWidget* address = m_editor->addressEdit();
        return focus && (focus == address || address->isAncestorOf(focus)) ? Focus::Address
                                                                           : Focus::Elsewhere;
    }
    QSignalSpy& rejected() override { return m_rejected; }
    QSignalSpy& finished() override { return m_finished; }

private:
    // The order of these members matters. The window comes first because it is the parent of the
    // three widgets and deletes them. Widgets join the Tab order as they are created, so before,
    // editor and after must stay in this sequence. The spies need the finished editor and go away
    // before it.
    QWidget m_window;
    QLineEdit* const m_before = new QLineEdit(&m_window);
    qIPNetworkEdit* const m_editor = new qIPNetworkEdit(&m_window);
    QLineEdit* const m_after = new QLineEdit(&m_window);
    QSignalSpy m_rejected{m_editor, &qIPNetworkEdit::inputRejected};
    QSignalSpy m_finished{m_editor, &qIPNetworkEdit::editingFinished};
};

class QuickFrontEnd : public FrontEnd
{
public:
    // Builds the same row of three fields from QML. If that fails, the errors are logged and
    // m_editor and both spies stay null; show() then returns false, and the test stops before it
    // touches them.
    QuickFrontEnd()
    {
        // Has to come before setData(), which already resolves "import IPEdit".
        m_engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
        QQmlComponent component(&m_engine);
        // Tab follows the order of the items here, so the editor has to stay between the two text
        // fields. The object names are the ones looked up below.
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import IPEdit
            Item {
                TextField { objectName: "before"; width: 100 }
                NetworkField { objectName: "editor"; y: 40; width: 460 }
                TextField { objectName: "after"; y: 90; width: 100 }
            }
        )",
                          QUrl());
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_root) {
            qWarning() << component.errors();
            return;
        }
        // The visual parent puts the item into the window's scene. It does not take ownership,
        // which stays with m_root.
        m_root->setParentItem(m_window.contentItem());
        m_window.resize(480, 140);
        m_editor = findItem(m_root.get(), QStringLiteral("editor"));
        m_before = findItem(m_root.get(), QStringLiteral("before"));
        m_after = findItem(m_root.get(), QStringLiteral("after"));
        // NetworkField is a QML type with no C++ class known here, so its signals can only be
        // named by string.
        m_rejected = std::make_unique<QSignalSpy>(m_editor, SIGNAL(inputRejected()));
        m_finished = std::make_unique<QSignalSpy>(m_editor, SIGNAL(editingFinished()));
    }

    bool show() override
    {
        // Null when the QML could not be loaded.
        if (!m_editor)
            return false;
        m_window.show();
        m_window.requestActivate();
        if (!QTest::qWaitForWindowActive(&m_window))
            return false;
        // Unlike setFocus(), this also gives the focus to any focus scopes around the field, so
        // that it really receives the keys.
        m_before->forceActiveFocus();
        return m_before->hasActiveFocus();
    }
    // 1: NetworkField.IPv6.
    void setIPv6(bool ipv6) override { m_editor->setProperty("family", ipv6 ? 1 : 0); }
    void setText(const QString& text) override { m_editor->setProperty("text", text); }
    QString text() const override { return m_editor->property("text").toString(); }
    void setReadOnly(bool readOnly) override { m_editor->setProperty("readOnly", readOnly); }
    void setLockedNetwork(const QString& network) override
    {
        m_editor->setProperty("lockedNetwork", network);
    }
    void type(const QString& keys) override
    {
        typeKeys(keys, &m_window);
        // What a focus change causes comes once the change is over, as in the widget.
        QCoreApplication::processEvents();
    }
    Focus focus() const override
    {
        if (m_before->hasActiveFocus())
            return Focus::Before;
        if (m_after->hasActiveFocus())
            return Focus::After;
        // A focus scope reports active focus when an item inside it has it, so there is no search
        // through children as in the widget.
        if (item("prefixField")->hasActiveFocus())
            return Focus::Prefix;
        return item("addressField")->hasActiveFocus() ? Focus::Address : Focus::Elsewhere;
    }
    QSignalSpy& rejected() override { return *m_rejected; }
    QSignalSpy& finished() override { return *m_finished; }

private:
    // Reads an item that NetworkField exposes as a property. A name it does not have gives null,
    // and focus() uses the result unchecked, so the names there must match the QML.
    QQuickItem* item(const char* property) const
    {
        return qvariant_cast<QQuickItem*>(m_editor->property(property));
    }

    // Members are destroyed from the last to the first: the spies, then the items, then the
    // window, and the engine at the end, after all that was created with it.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem* m_editor = nullptr;
    QQuickItem* m_before = nullptr;
    QQuickItem* m_after = nullptr;
    // Pointers, because the editor they watch exists only once the constructor has loaded the QML.
    std::unique_ptr<QSignalSpy> m_rejected;
    std::unique_ptr<QSignalSpy> m_finished;
};

// Any name other than "widget" gives the Qt Quick editor.
std::unique_ptr<FrontEnd> makeFrontEnd(const QString& name)
{
    if (name == QLatin1String("widget"))
        return std::make_unique<WidgetFrontEnd>();
    return std::make_unique<QuickFrontEnd>();
}

} // namespace

// Focus lives in the unnamed namespace, but the macro must be used at global scope, so it waits
// until that namespace is closed.
Q_DECLARE_METATYPE(Focus)

class tst_FrontEndsNetwork : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void changeSignalsHeardFromCpp_data();
    void changeSignalsHeardFromCpp();
};

void tst_FrontEndsNetwork::cases_data()
{
    QTest::addColumn<QString>("frontEnd");
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<int>("finished");

    for (const char* frontEnd : {"widget", "quick"}) {
        // After the front end a row gives ipv6, start, readOnly and locked, then the clipboard,
        // then the keys, and last the text, focus, refusals and finishes expected.
        auto row = [frontEnd](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", frontEnd, name) << QString::fromLatin1(frontEnd);
        };
        row("\"/\" moves on to the prefix") << false << "" << false << ""
                                            << ""
                                            << "<Tab>10.0.0.1/24<Tab>"
                                            << "10.0.0.1/24" << Focus::After << 0 << 1;
        // Finished means that the focus left both fields or Enter was pressed; a move between the
        // two does not count.
        row("Tab from the address to the prefix is no finish")
            << false << "" << false << ""
            << ""
            << "<Tab>10.0.0.1<Tab>8"
            << "10.0.0.1/8" << Focus::Prefix << 0 << 0;
        // Were the 8 not selected, the typed 1 would make 81, which is above 32.
        row("\"/\" selects the prefix to be typed over")
            << false << "10.0.0.1/8" << false << ""
            << ""
            << "<Tab>10.0.0.9/16"
            << "10.0.0.9/16" << Focus::Prefix << 0 << 0;
        // 255 is above 32 too, but it is let through as the first octet of a netmask. The last 0
        // completes the mask, and its three full octets become 24.
        row("a typed netmask becomes its length") << false << "" << false << ""
                                                  << ""
                                                  << "<Tab>10.0.0.1/255.255.255.0"
                                                  << "10.0.0.1/24" << Focus::Prefix << 0 << 0;
        // After "255.0." only zeros can follow. So 2, 5, 5 and the next "." are the four refusals,
        // and the final 0 is taken, which leaves 255.0.0.
        row("a netmask with a hole is refused where it breaks")
            << false << "" << false << ""
            << ""
            << "<Tab>10.0.0.1/255.0.255.0<Tab>"
            << "10.0.0.1/255.0.0" << Focus::After << 4 << 1;
        // The second 3 is refused at once, since 33 is no length and no octet of a netmask begins
        // that way.
        row("a prefix above 32 is refused") << false << "" << false << ""
                                            << ""
                                            << "<Tab>10.0.0.1/33<Tab>"
                                            << "10.0.0.1/3" << Focus::After << 1 << 1;
        row("a second \"/\" in the prefix is refused") << false << "" << false << ""
                                                       << ""
                                                       << "<Tab>10.0.0.1/2/4"
                                                       << "10.0.0.1/24" << Focus::Prefix << 1 << 0;
        // One undo takes back the change to 24 together with the 0 that caused it, so the text
        // ends in "255." and not in the full mask.
        row("undo after a netmask became its length gives the netmask back")
            << false << "" << false << ""
            << ""
            << "<Tab>10.0.0.1/255.255.255.0<C-z>"
            << "10.0.0.1/255.255.255." << Focus::Prefix << 0 << 0;
        // Both digits of 16 have to go in a single undo, along with the replaced selection.
        row("undo after typing over the selected prefix gives it back")
            << false << "10.0.0.1/8" << false << ""
            << ""
            << "<Tab>10.0.0.1/16<C-z>"
            << "10.0.0.1/8" << Focus::Prefix << 0 << 0;
        row("Shift+Tab from the prefix back to the address is no finish")
            << false << "" << false << ""
            << ""
            << "<Tab>10.0.0.1/24<S-Tab>"
            << "10.0.0.1/24" << Focus::Address << 0 << 0;
        // "255.255." is not completed to 16 on leaving, yet leaving it counts as finished.
        row("a netmask left unfinished stays as typed")
            << false << "" << false << ""
            << ""
            << "<Tab>10.0.0.1/255.255.<Tab>"
            << "10.0.0.1/255.255." << Focus::After << 0 << 1;
        // text() has the "/" even while the prefix is empty, and the focus does not move on.
        row("a paste without \"/\" is the address editor's own")
            << false << "" << false << ""
            << "10.1.2.3"
            << "<Tab><C-v>"
            << "10.1.2.3/" << Focus::Address << 0 << 0;
        row("Enter in the prefix finishes and stays") << false << "" << false << ""
                                                      << ""
                                                      << "<Tab>10.0.0.1/24<Enter>"
                                                      << "10.0.0.1/24" << Focus::Prefix << 0 << 1;
        row("Ctrl+V of address/netmask fills both fields")
            << false << "" << false << ""
            << " 10.11.12.13/255.255.255.128 "
            << "<Tab><C-v>"
            << "10.11.12.13/25" << Focus::Prefix << 0 << 0;
        // A paste is taken or refused as a whole, so it counts once where typing counted four.
        // ".../" is the text of an empty IPv4 editor.
        row("Ctrl+V of address/netmask with a hole is refused")
            << false << "" << false << ""
            << "10.11.12.13/255.0.255.0"
            << "<Tab><C-v>"
            << ".../" << Focus::Address << 1 << 0;
        row("Ctrl+V of a netmask into the prefix") << false << "" << false << ""
                                                   << "255.255.0.0"
                                                   << "<Tab>10.0.0.1/<C-v>"
                                                   << "10.0.0.1/16" << Focus::Prefix << 0 << 0;
        row("IPv6: \"/\" moves on, canonical when left")
            << true << "" << false << ""
            << ""
            << "<Tab>2001:DB8:0::1/64<Tab>"
            << "2001:db8::1/64" << Focus::After << 0 << 1;
        // 12 is taken, the 9 would make 129, above 128, and the dot could only belong to a
        // netmask, which IPv6 does not have.
        row("IPv6: 129 and a netmask's dot are refused") << true << "" << false << ""
                                                         << ""
                                                         << "<Tab>::1/129."
                                                         << "::1/12" << Focus::Prefix << 2 << 0;
        row("IPv6: Shift+Insert of a bracketed address/prefix")
            << true << "" << false << ""
            << "[2001:DB8::1]/48"
            << "<Tab><S-Ins>"
            << "2001:db8::1/48" << Focus::Prefix << 0 << 0;
        // The 5, the 6 and Backspace are the three refusals. "/" still moves to the prefix and is
        // not counted.
        row("read-only refuses typing and edits in both fields")
            << false << "10.0.0.1/24" << true << ""
            << ""
            << "<Tab>5/6<BS><Tab>"
            << "10.0.0.1/24" << Focus::After << 3 << 1;
        // Typing starts at the third octet, so "5.7" gives 192.168.5.7. The 8 and the Backspace in
        // the prefix are the two refusals.
        row("a locked network: entry skips its octets, its prefix is read-only")
            << false << "" << false << "192.168.0.0/16"
            << ""
            << "<Tab>5.7/8<BS>"
            << "192.168.5.7/16" << Focus::Prefix << 2 << 0;
        // The length 16 agrees, but 10.0 is not 192.168, so nothing of the paste is taken.
        row("a locked network refuses a pasted subnet outside it")
            << false << "" << false << "192.168.0.0/16"
            << "10.0.0.1/16"
            << "<Tab><C-v>"
            << "192.168.0.0/16" << Focus::Address << 1 << 0;
    }
}

void tst_FrontEndsNetwork::cases()
{
    QFETCH(QString, frontEnd);
    QFETCH(bool, ipv6);
    QFETCH(QString, start);
    QFETCH(bool, readOnly);
    QFETCH(QString, locked);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(Focus, focus);
    QFETCH(int, rejected);
    QFETCH(int, finished);

    const std::unique_ptr<FrontEnd> editor = makeFrontEnd(frontEnd);
    QVERIFY(editor->show());
    // The spies are already listening, so a refusal or finish set off by these setters would show
    // up in the counts below.
    editor->setIPv6(ipv6);
    editor->setText(start);
    editor->setReadOnly(readOnly);
    editor->setLockedNetwork(locked);
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    editor->type(keys);
    QCOMPARE(editor->text(), text);
    QCOMPARE(editor->focus(), focus);
    QCOMPARE(editor->rejected().size(), rejected);
    QCOMPARE(editor->finished().size(), finished);
}

// SIGNAL() adds the code in front of the signature that QSignalSpy looks for; a bare
// "textChanged()" would not do. One row per signal gives each a fresh editor.
void tst_FrontEndsNetwork::changeSignalsHeardFromCpp_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("textChanged") << QByteArray(SIGNAL(textChanged()));
    QTest::newRow("acceptableInputChanged") << QByteArray(SIGNAL(acceptableInputChanged()));
    QTest::newRow("blankChanged") << QByteArray(SIGNAL(blankChanged()));
    QTest::newRow("addressWarningChanged") << QByteArray(SIGNAL(addressWarningChanged()));
}

// A C++ or Python program connects to NetworkField's change signals without QML ever reading
// the property first.
void tst_FrontEndsNetwork::changeSignalsHeardFromCpp()
{
    QFETCH(QByteArray, signal);
    // Declared before the editor so that it outlives it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    QQmlComponent component(&engine);
    component.setData("import IPEdit\nNetworkField {}", QUrl());
    const std::unique_ptr<QObject> editor(component.create());
    QVERIFY2(editor, qPrintable(component.errorString()));
    QSignalSpy spy(editor.get(), signal.constData());
    // A misspelt or missing signal is caught here and not mistaken for one that was never sent.
    QVERIFY(spy.isValid());
    editor->setProperty("text", QStringLiteral("192.168.1.0/24"));
    // Exactly one: the text fills both address and prefix, and a signal sent for each of them
    // would fail.
    QCOMPARE(spy.size(), 1);
}

// With Qt Widgets linked, the main() made here creates a QApplication, which the widget front end
// cannot do without.
QTEST_MAIN(tst_FrontEndsNetwork)
#include "tst_frontendsnetwork.moc"
