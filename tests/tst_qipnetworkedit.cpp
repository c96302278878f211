// SPDX-License-Identifier: MIT
#include "TypeKeys.h"

#include <IPEdit/Translation.h>
#include <IPEdit/qIPEdit.h>
#include <IPEdit/qIPNetworkEdit.h>
#include <IPEdit/qIPv6Edit.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using IPEdit::Subnet;

namespace {

// A window with a line edit before the editor and one after it, shown and active, the focus
// on the one before.
class Window : public QWidget
{
public:
    // Member initialisers run before this body, so the three child widgets already exist here and
    // the layout just stacks them from top to bottom.
    Window()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(before);
        layout->addWidget(editor);
        layout->addWidget(after);
    }

    // Tests that send keys call this first and check the result with QVERIFY. False means that the
    // window did not become active before the wait timed out; the focus is then not set, and key
    // presses would have no known target.
    bool showActive()
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        before->setFocus();
        return true;
    }

    // The order of these three members is the Tab order: Qt appends each new widget to its
    // window's focus chain, so Tab goes from before into the editor and on to after. Reordering
    // them breaks the tests that enter or leave by Tab. As children of the window they are deleted
    // with it.
    QLineEdit* const before = new QLineEdit(this);
    qIPNetworkEdit* const editor = new qIPNetworkEdit(this);
    QLineEdit* const after = new QLineEdit(this);
};

} // namespace

// Checks that the address editor and the prefix editor behave as one field whose text is
// "address/prefix". QTest runs the private slots in the order declared, and a slot ending in _data
// fills the rows for the slot it is named after. Tests that type build a Window, set the starting
// state, activate it and then attach their spies, so a spy counts what the keys cause and not the
// setup.
class tst_qIPNetworkEdit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void slashSelectsThePrefixToTypeOver();
    void pasteIntoTheAddress_data();
    void pasteIntoTheAddress();
    void pasteWithoutSlashIsTheAddressEditorsOwn();
    void writers_data();
    void writers();
    void familyChangeReplacesTheAddressEditor();
    void editingFinishedOnlyWhenTheEditorIsLeft();
    void lockedNetworkIPv4();
    void lockedNetworkIPv6();
    void readOnly();
    void accessibleNames();
    void prefixStaysRightOfTheAddressRightToLeft();
    void buddyLabelNamesTheAddress();
    void addressWarningWhileTyping();
    void koreanCatalogue();
};

// Keys typed from the line edit before the editor: Tab enters the address, then the keys.
void tst_qIPNetworkEdit::typing_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // The number of inputRejected signals that the keys of the row must cause, one for each
    // refused key.
    QTest::addColumn<int>("rejections");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("an address, a slash, a prefix") << int(qIPNetworkEdit::IPv4) << "10.0.0.1/24"
                                                   << "10.0.0.1/24" << 0 << true;
    QTest::newRow("a netmask typed into the prefix becomes its length")
        << int(qIPNetworkEdit::IPv4) << "192.168.1.7/255.255.255.0"
        << "192.168.1.7/24" << 0 << true;
    // After "255.0." a mask can go on with zeros but not with 255, so the digits 2, 5 and 5 are
    // refused one by one: three rejections. What is left is no complete netmask, hence not
    // acceptable.
    QTest::newRow("a netmask with a hole is refused")
        << int(qIPNetworkEdit::IPv4) << "10.0.0.1/255.0.255"
        << "10.0.0.1/255.0." << 3 << false;
    // The first 3 is a valid prefix; a second one would make 33, so it is dropped and /3 remains
    // acceptable.
    QTest::newRow("a prefix past 32 is refused its last digit")
        << int(qIPNetworkEdit::IPv4) << "10.0.0.1/33"
        << "10.0.0.1/3" << 1 << true;
    // Only the slash is dropped: the 4 after it still joins the 2, which gives 24.
    QTest::newRow("a slash in the prefix is refused") << int(qIPNetworkEdit::IPv4) << "10.0.0.1/2/4"
                                                      << "10.0.0.1/24" << 1 << true;
    QTest::newRow("Tab moves from the last octet to the prefix")
        << int(qIPNetworkEdit::IPv4) << "10.0.0.1<Tab>8"
        << "10.0.0.1/8" << 0 << true;
    QTest::newRow("no prefix yet") << int(qIPNetworkEdit::IPv4) << "10.0.0.1/"
                                   << "10.0.0.1/" << 0 << false;
    QTest::newRow("IPv6: an address, a slash, a prefix")
        << int(qIPNetworkEdit::IPv6) << "2001:DB8::1/64"
        << "2001:db8::1/64" << 0 << true;
    // 1 and 12 fit, 129 is past 128, so the 9 is refused.
    QTest::newRow("IPv6: up to 128") << int(qIPNetworkEdit::IPv6) << "::1/129"
                                     << "::1/12" << 1 << true;
    // The dot is refused as IPv6 has no netmasks, and the 0 after it because 640 is past 128: two
    // rejections, with 64 kept.
    QTest::newRow("IPv6: no netmask") << int(qIPNetworkEdit::IPv6) << "::1/64.0"
                                      << "::1/64" << 2 << true;
}

void tst_qIPNetworkEdit::typing()
{
    QFETCH(int, family);
    QFETCH(QString, keys);
    Window window;
    window.editor->setFamily(qIPNetworkEdit::Family(family));
    QVERIFY(window.showActive());
    // The spies start after the family is set and the window is shown, so signals from that setup
    // do not count.
    QSignalSpy rejected(window.editor, &qIPNetworkEdit::inputRejected);
    QSignalSpy edited(window.editor, &qIPNetworkEdit::textEdited);
    // The focus is on the line edit before the editor, so a Tab has to come first to bring the
    // keys into the address.
    typeKeys(QStringLiteral("<Tab>") + keys);
    // The canonical IPv6 form comes when the address is left: it is, for the prefix.
    QTEST(window.editor->text(), "text");
    QTEST(int(rejected.count()), "rejections");
    QTEST(window.editor->hasAcceptableInput(), "acceptable");
    QVERIFY(!edited.isEmpty());
    // textEdited carries the whole "address/prefix" text, not just the half that was typed into,
    // and its last signal must match what the editor holds.
    QCOMPARE(edited.last().at(0).toString(), window.editor->text());
    // Every row has a slash or a Tab after the address, so the focus must end in the prefix, even
    // where later keys were refused.
    QVERIFY(window.editor->prefixEdit()->hasFocus());
}

// Starts with /8 in place and types /16 after a new address. If the slash moved the focus without
// selecting the old prefix, the 8 would stay beside the typed digits instead of giving way to 16.
void tst_qIPNetworkEdit::slashSelectsThePrefixToTypeOver()
{
    Window window;
    window.editor->setText(QStringLiteral("10.0.0.1/8"));
    QVERIFY(window.showActive());
    typeKeys(QStringLiteral("<Tab>10.1.2.3/16"));
    QCOMPARE(window.editor->text(), QStringLiteral("10.1.2.3/16"));
    QCOMPARE(window.editor->subnet(), Subnet::fromString(QStringLiteral("10.1.2.3/16")));
}

void tst_qIPNetworkEdit::pasteIntoTheAddress_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rejected");

    // These two must equal the texts that pasteIntoTheAddress() writes before pasting; a refused
    // row expects them back unchanged.
    const QString untouched = QStringLiteral("1.2.3.4/8");
    const QString untouched6 = QStringLiteral("::1/8");
    QTest::newRow("CIDR fills both") << int(qIPNetworkEdit::IPv4) << "10.11.12.13/25"
                                     << "10.11.12.13/25" << false;
    QTest::newRow("a netmask becomes the prefix")
        << int(qIPNetworkEdit::IPv4) << "10.11.12.13/255.255.255.128"
        << "10.11.12.13/25" << false;
    QTest::newRow("spaces around") << int(qIPNetworkEdit::IPv4) << "  172.16.0.9/12\n"
                                   << "172.16.0.9/12" << false;
    // A refusal covers both halves: the address part is valid here, yet it must not be taken while
    // the mask is dropped.
    QTest::newRow("a netmask with a hole is refused whole")
        << int(qIPNetworkEdit::IPv4) << "10.11.12.13/255.0.255.0" << untouched << true;
    QTest::newRow("a prefix past 32 is refused whole")
        << int(qIPNetworkEdit::IPv4) << "10.11.12.13/33" << untouched << true;
    // A paste does not switch the family; a subnet of the other family is refused like a malformed
    // one.
    QTest::newRow("an IPv6 subnet into IPv4 is refused")
        << int(qIPNetworkEdit::IPv4) << "2001:db8::1/64" << untouched << true;
    QTest::newRow("IPv6 fills both, canonical") << int(qIPNetworkEdit::IPv6) << "2001:DB8:0::5/48"
                                                << "2001:db8::5/48" << false;
    QTest::newRow("IPv6 in brackets") << int(qIPNetworkEdit::IPv6) << "[fe80::1]/10"
                                      << "fe80::1/10" << false;
    QTest::newRow("an IPv4 subnet into IPv6 is refused")
        << int(qIPNetworkEdit::IPv6) << "10.0.0.1/8" << untouched6 << true;
}

void tst_qIPNetworkEdit::pasteIntoTheAddress()
{
    QFETCH(int, family);
    QFETCH(QString, clipboard);
    QFETCH(bool, rejected);
    Window window;
    window.editor->setFamily(qIPNetworkEdit::Family(family));
    // Both halves are filled beforehand, so that a refused paste shows as an unchanged text and a
    // taken one as a change of address and prefix.
    window.editor->setText(family == qIPNetworkEdit::IPv4 ? QStringLiteral("1.2.3.4/8")
                                                          : QStringLiteral("::1/8"));
    QVERIFY(window.showActive());
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy rejections(window.editor, &qIPNetworkEdit::inputRejected);
    QSignalSpy edited(window.editor, &qIPNetworkEdit::textEdited);
    typeKeys(QStringLiteral("<Tab><C-v>"));
    QTEST(window.editor->text(), "text");
    // One paste is one event to the outside: either a single inputRejected and no textEdited, or a
    // single textEdited for address and prefix together. Writing the halves with a signal each
    // would break the count.
    QCOMPARE(rejections.count(), rejected ? 1 : 0);
    QCOMPARE(edited.count(), rejected ? 0 : 1);
    // Filled, the editor goes on to the prefix, as after typing it.
    QCOMPARE(window.editor->prefixEdit()->hasFocus(), !rejected);
}

// A clipboard text without a slash changes the address alone, so the /8 that was there stays.
void tst_qIPNetworkEdit::pasteWithoutSlashIsTheAddressEditorsOwn()
{
    Window window;
    window.editor->setText(QStringLiteral("1.2.3.4/8"));
    QVERIFY(window.showActive());
    QGuiApplication::clipboard()->setText(QStringLiteral("10.9.8.7"));
    typeKeys(QStringLiteral("<Tab><C-v>"));
    QCOMPARE(window.editor->text(), QStringLiteral("10.9.8.7/8"));
}

void tst_qIPNetworkEdit::writers_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("subnet"); // empty: null

    QTest::newRow("address and prefix") << "192.168.1.10/24"
                                        << "192.168.1.10/24"
                                        << "192.168.1.10/24";
    QTest::newRow("a netmask is written as its prefix") << "192.168.1.10/255.255.0.0"
                                                        << "192.168.1.10/16"
                                                        << "192.168.1.10/16";
    // The text keeps its slash even with an empty prefix, and without a prefix there is no valid
    // subnet to return.
    QTest::newRow("no slash: the address alone") << "10.0.0.1"
                                                 << "10.0.0.1/"
                                                 << "";
    // Writing from code is looser than typing. Typed, the 0 of 40 would be refused and leave /4;
    // setText() keeps /40 for the user to see, and subnet() then gives null.
    QTest::newRow("a prefix past 32 stays, not acceptable") << "10.0.0.1/40"
                                                            << "10.0.0.1/40"
                                                            << "";
}

void tst_qIPNetworkEdit::writers()
{
    QFETCH(QString, written);
    qIPNetworkEdit editor;
    QSignalSpy changed(&editor, &qIPNetworkEdit::textChanged);
    QSignalSpy edited(&editor, &qIPNetworkEdit::textEdited);
    editor.setText(written);
    QTEST(editor.text(), "text");
    QTEST(editor.subnet().toString(), "subnet");
    // The number of textChanged signals is left open, as address and prefix may change one after
    // the other; what counts is that the last one carries the final text.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toString(), editor.text());
    // textEdited is kept for the user's edits, so a write from code must not raise it.
    QVERIFY(edited.isEmpty());
}

void tst_qIPNetworkEdit::familyChangeReplacesTheAddressEditor()
{
    qIPNetworkEdit editor;
    QVERIFY(qobject_cast<qIPEdit*>(editor.addressEdit()));
    QVERIFY(editor.isBlank());
    editor.setText(QStringLiteral("10.0.0.1/24"));
    // Giving a subnet of the other family switches the editor to that family. addressEdit() then
    // returns another widget, of another class, so callers must ask for it again instead of
    // keeping the old pointer.
    editor.setSubnet(Subnet::fromString(QStringLiteral("2001:db8::1/64")));
    QCOMPARE(editor.family(), qIPNetworkEdit::IPv6);
    QVERIFY(qobject_cast<qIPv6Edit*>(editor.addressEdit()));
    QCOMPARE(editor.text(), QStringLiteral("2001:db8::1/64"));
    // 64 does not fit IPv4: the prefix goes with the address.
    editor.setFamily(qIPNetworkEdit::IPv4);
    QVERIFY(editor.isBlank());
    QVERIFY(!editor.subnet().isValid());
    // Setting a null subnet on a blank editor leaves it blank.
    editor.setSubnet(Subnet());
    QVERIFY(editor.isBlank());
}

void tst_qIPNetworkEdit::editingFinishedOnlyWhenTheEditorIsLeft()
{
    Window window;
    QVERIFY(window.showActive());
    QSignalSpy finished(window.editor, &qIPNetworkEdit::editingFinished);
    // The second Tab goes from the last octet to the prefix, which is still inside the editor, so
    // editingFinished must stay silent.
    typeKeys(QStringLiteral("<Tab>10.0.0.1<Tab>"));
    QVERIFY(window.editor->prefixEdit()->hasFocus());
    QCOMPARE(finished.count(), 0);
    typeKeys(QStringLiteral("24<Tab>"));
    QVERIFY(window.after->hasFocus());
    QCOMPARE(finished.count(), 1);
    // Shift+Tab comes back into the prefix, then into the address (at its first octet, as
    // any entry from outside), then out: once more.
    typeKeys(QStringLiteral("<S-Tab><S-Tab><S-Tab>"));
    QVERIFY(window.before->hasFocus());
    // Of the three Shift+Tab steps, the first enters the editor and the second stays within it;
    // just the third leaves, which adds one signal to the earlier one.
    QCOMPARE(finished.count(), 2);
}

void tst_qIPNetworkEdit::lockedNetworkIPv4()
{
    Window window;
    window.editor->setLockedNetwork(Subnet::fromString(QStringLiteral("192.168.1.0/24")));
    QCOMPARE(window.editor->text(), QStringLiteral("192.168.1.0/24"));
    QVERIFY(window.showActive());
    QSignalSpy rejected(window.editor, &qIPNetworkEdit::inputRejected);
    auto* address = qobject_cast<qIPEdit*>(window.editor->addressEdit());
    QVERIFY(address);
    // A /24 covers 24 / 8 = 3 whole octets, so octets 0 to 2 are locked and octet 3 holds the host
    // part.
    for (int octet = 0; octet < 3; ++octet)
        QVERIFY(address->byteEdit(octet)->isReadOnly());
    QVERIFY(!address->byteEdit(3)->isReadOnly());
    QVERIFY(window.editor->prefixEdit()->isReadOnly());
    // Entered, the editor skips the locked octets; the host part is typed, the prefix refuses.
    typeKeys(QStringLiteral("<Tab>"));
    // The move past the locked octets may need the event loop, so the focus is waited for instead
    // of being read at once.
    QTRY_VERIFY(address->byteEdit(3)->hasFocus());
    // 7 goes into the host octet and the slash moves to the prefix as usual. There 1 and 6 are
    // each refused, which makes the two rejections below.
    typeKeys(QStringLiteral("7/16"));
    QCOMPARE(window.editor->text(), QStringLiteral("192.168.1.7/24"));
    QCOMPARE(rejected.count(), 2);
    // A paste of another network is refused whole.
    QGuiApplication::clipboard()->setText(QStringLiteral("10.0.0.1/24"));
    // The slash left the focus in the prefix; the paste is meant for the address, so the focus
    // goes back first.
    address->byteEdit(3)->setFocus(Qt::OtherFocusReason);
    typeKeys(QStringLiteral("<C-v>"));
    QCOMPARE(window.editor->text(), QStringLiteral("192.168.1.7/24"));
    QCOMPARE(rejected.count(), 3);
    // A /20 leaves part of the third octet: a number outside it is not acceptable.
    window.editor->setLockedNetwork(Subnet::fromString(QStringLiteral("172.16.48.0/20")));
    QCOMPARE(window.editor->text(), QStringLiteral("172.16.48.0/20"));
    // 48 is 0011 0000 in binary and a /20 locks its upper four bits, so the third octet may run
    // from 48 to 63. 70 is outside that range, 63 is its upper end.
    window.editor->setText(QStringLiteral("172.16.70.1/20"));
    QVERIFY(!window.editor->hasAcceptableInput());
    window.editor->setText(QStringLiteral("172.16.63.1/20"));
    QVERIFY(window.editor->hasAcceptableInput());
    QVERIFY(window.editor->subnet().isValid());
    // Unlocked, everything is editable again.
    window.editor->setLockedNetwork(Subnet());
    QVERIFY(!window.editor->prefixEdit()->isReadOnly());
    // The family has not changed since the pointer was taken, so address is still the editor's
    // current address widget.
    QVERIFY(!address->byteEdit(0)->isReadOnly());
}

void tst_qIPNetworkEdit::lockedNetworkIPv6()
{
    Window window;
    window.editor->setFamily(qIPNetworkEdit::IPv6);
    window.editor->setLockedNetwork(Subnet::fromString(QStringLiteral("2001:db8:1:2::/64")));
    QCOMPARE(window.editor->text(), QStringLiteral("2001:db8:1:2::/64"));
    QVERIFY(window.showActive());
    // An address typed over the network gets the network's bits back when it is left.
    typeKeys(QStringLiteral("<Tab>fe80::abcd<Tab>"));
    // The upper 64 bits come from the locked network and the lower 64 from what was typed: fe80::
    // gives way to 2001:db8:1:2, while abcd stays.
    QCOMPARE(window.editor->text(), QStringLiteral("2001:db8:1:2::abcd/64"));
}

void tst_qIPNetworkEdit::readOnly()
{
    Window window;
    window.editor->setText(QStringLiteral("10.0.0.1/8"));
    window.editor->setReadOnly(true);
    QVERIFY(window.showActive());
    QSignalSpy rejected(window.editor, &qIPNetworkEdit::inputRejected);
    window.editor->prefixEdit()->setFocus(Qt::OtherFocusReason);
    typeKeys(QStringLiteral("<End>6<BS>"));
    QGuiApplication::clipboard()->setText(QStringLiteral("10.11.12.13/25"));
    window.editor->addressEdit()->setFocus(Qt::OtherFocusReason);
    typeKeys(QStringLiteral("<C-v>"));
    QCOMPARE(window.editor->text(), QStringLiteral("10.0.0.1/8"));
    // The 6, the Backspace and the paste are refused once each. End just moves the cursor and does
    // not count.
    QCOMPARE(rejected.count(), 3);
}

void tst_qIPNetworkEdit::accessibleNames()
{
    qIPNetworkEdit editor;
    QCOMPARE(editor.prefixEdit()->accessibleName(), QStringLiteral("prefix length"));
    QVERIFY(editor.prefixEdit()->accessibleDescription().contains(u"255.255.255.0"));
    // Asks Qt's accessibility layer as a screen reader would, so the name is checked where it is
    // used and not just as a widget property.
    QAccessibleInterface* prefix = QAccessible::queryAccessibleInterface(editor.prefixEdit());
    QVERIFY(prefix);
    QCOMPARE(prefix->text(QAccessible::Name), QStringLiteral("prefix length"));
    editor.setFamily(qIPNetworkEdit::IPv6);
    // The description follows the family: the upper limit becomes 128, and the netmask hint goes
    // because IPv6 takes none.
    QCOMPARE(editor.prefixEdit()->accessibleDescription(), QStringLiteral("0 to 128"));
}

// A screen reader reads the address under the label's name, as for an address editor alone.
void tst_qIPNetworkEdit::buddyLabelNamesTheAddress()
{
    QWidget form;
    auto* label = new QLabel(QStringLiteral("&Network:"), &form);
    auto* editor = new qIPNetworkEdit(&form);
    label->setBuddy(editor);
    editor->setText(QStringLiteral("192.168.1.10/24"));
    form.show();
    QAccessibleInterface* address = QAccessible::queryAccessibleInterface(editor->addressEdit());
    QVERIFY(address);
    // The ampersand of the label marks its mnemonic and is no part of the name.
    QCOMPARE(address->text(QAccessible::Name), QStringLiteral("Network:"));
    QCOMPARE(address->text(QAccessible::Value), QStringLiteral("192.168.1.10"));
    // The family's other editor is named too.
    editor->setFamily(qIPNetworkEdit::IPv6);
    // The change of family brought a new address widget, so it is fetched again; the interface
    // queried above belongs to the former one.
    QCOMPARE(editor->addressEdit()->accessibleName(), QStringLiteral("Network:"));
}

// "10.0.0.0/8" is written left to right in every language: a right-to-left window does not
// put the prefix before the address.
void tst_qIPNetworkEdit::prefixStaysRightOfTheAddressRightToLeft()
{
    Window window;
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(400, 120);
    QVERIFY(window.showActive());
    // Widget coordinates grow to the right in either layout direction, so a larger x means that
    // the prefix is drawn to the right of the address.
    QVERIFY(window.editor->prefixEdit()->x() > window.editor->addressEdit()->x());
}

void tst_qIPNetworkEdit::addressWarningWhileTyping()
{
    Window window;
    QVERIFY(window.showActive());
    QSignalSpy warnings(window.editor, &qIPNetworkEdit::addressWarningChanged);
    typeKeys(QStringLiteral("<Tab>192.168.1.0/24"));
    QCOMPARE(window.editor->addressWarning(),
             QStringLiteral("This is the network address, not a host"));
    // The prefix typed over: /31 makes both addresses hosts.
    typeKeys(QStringLiteral("<BS><BS>31"));
    QVERIFY(window.editor->addressWarning().isEmpty());
    window.editor->setText(QStringLiteral("192.168.1.255/24"));
    QCOMPARE(window.editor->addressWarning(),
             QStringLiteral("This is the broadcast address, not a host"));
    // Three changes: the network warning appears at /24, goes when the 4 is deleted, and the
    // broadcast warning comes with setText().
    QCOMPARE(warnings.count(), 3);
    QCOMPARE(warnings.last().at(0).toString(), window.editor->addressWarning());
}

void tst_qIPNetworkEdit::koreanCatalogue()
{
    // The translator works for the whole application, so it is installed before the editor is made
    // and taken out again at the end of the test.
    QVERIFY(IPEdit::installTranslator(QLocale(QLocale::Korean, QLocale::SouthKorea)));
    qIPNetworkEdit editor;
    QCOMPARE(editor.prefixEdit()->accessibleName(), QStringLiteral("접두사 길이"));
    QCOMPARE(editor.prefixEdit()->accessibleDescription(),
             QStringLiteral("0부터 32까지, 또는 255.255.255.0 같은 넷마스크"));
    editor.setText(QStringLiteral("10.0.0.0/8"));
    QCOMPARE(editor.addressWarning(), QStringLiteral("호스트가 아닌 네트워크 주소입니다"));
    // Back to the source language, and the editor follows it.
    QVERIFY(!IPEdit::installTranslator(QLocale(QLocale::English)));
    // Qt passes a language change on to widgets by posted events; they are delivered here so that
    // the name read next is already the new one.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(editor.prefixEdit()->accessibleName(), QStringLiteral("prefix length"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_qIPNetworkEdit)
#include "tst_qipnetworkedit.moc"
