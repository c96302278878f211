// SPDX-License-Identifier: MIT
#include <IPEdit/HostAddress.h>
#include <IPEdit/Translation.h>
#include <IPEdit/qIPv6Edit.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a line edit before the editor and one after it, shown and active, the focus
// on the one before.
class Window : public QWidget
{
public:
    // The label sits between the first line edit and the editor and has the editor as its buddy.
    // That gives the editor its accessible name and lets Alt+G reach it.
    Window()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(before);
        layout->addWidget(label);
        layout->addWidget(editor);
        layout->addWidget(after);
        label->setBuddy(editor);
    }

    // False means that the window was not activated in time; the first line edit is then not
    // focused, so callers check the result before they send keys.
    bool showActive()
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        before->setFocus();
        return true;
    }

    // Finds the line edit inside the editor by its object name, which makes "AddressEdit" a name
    // these tests depend on: with another name this returns null. Keys and events are sent to this
    // inner field, while texts and signals are mostly read from the editor around it.
    QLineEdit* field() const
    {
        return editor->findChild<QLineEdit*>(QStringLiteral("AddressEdit"));
    }

    // Creation order sets the Tab order, since Qt appends each new widget to the window's focus
    // chain. A plain label takes no focus by Tab, so Tab goes from before to the editor and then
    // to after.
    QLineEdit* const before = new QLineEdit(this);
    QLabel* const label = new QLabel(QStringLiteral("&Gateway"), this);
    qIPv6Edit* const editor = new qIPv6Edit(this);
    QLineEdit* const after = new QLineEdit(this);
};

} // namespace

// Checks the one-field IPv6 editor: the rules for typed and pasted text, the canonical form it
// takes on leaving, its signals, focus, accessibility and the conversion to and from QHostAddress.
// QTest runs the private slots in declared order, with each _data slot filling the rows of its
// namesake. Tests that need focus use a Window; those about stored values use a bare editor.
class tst_qIPv6Edit : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void leaving_data();
    void leaving();
    void writers_data();
    void writers();
    void paste_data();
    void paste();
    void undoAfterPaste();
    void contextMenuPasteGoesThroughTheRules();
    void readOnly();
    void allowZoneChangesAcceptability();
    void inputMethodCommit();
    void focusEntersTheField();
    void sizeHintHoldsEightFullGroups();
    void accessibleName();
    void koreanCatalogue();
    void hostAddress_data();
    void hostAddress();
    void setHostAddress_data();
    void setHostAddress();
};

void tst_qIPv6Edit::typing_data()
{
    QTest::addColumn<bool>("allowZone");
    QTest::addColumn<QString>("keys");
    // Two texts are expected in each row: "typed" is what the field holds while it still has the
    // focus, "left" what it holds after Tab has moved on. They differ when leaving rewrites the
    // address to its canonical form.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<QString>("left");

    QTest::newRow("an address in upper case, lower on leaving")
        << false << "2001:DB8::1"
        << "2001:DB8::1" << 0 << "2001:db8::1";
    QTest::newRow("leading zeros and a zero run go on leaving")
        << false << "2001:0db8:0000:0000:0000:0000:0002:0001"
        << "2001:0db8:0000:0000:0000:0000:0002:0001" << 0 << "2001:db8::2:1";
    QTest::newRow("a letter after f is refused") << false << "2001:db8::g1"
                                                 << "2001:db8::1" << 1 << "2001:db8::1";
    // The 5 would be a fifth digit in the group and is dropped; the colons after it are still
    // taken, which gives 1234::.
    QTest::newRow("a fifth digit is refused") << false << "12345::"
                                              << "1234::" << 1 << "1234::";
    // After "1::2" the first colon is an ordinary separator. The next one would make a second "::"
    // and is refused, so the 3 ends up in a group of its own.
    QTest::newRow("a second :: is refused") << false << "1::2::3"
                                            << "1::2:3" << 1 << "1::2:3";
    // Eight groups are there already, so the colon is refused and the 9 joins the eighth group,
    // which becomes 89.
    QTest::newRow("a ninth group is refused") << false << "1:2:3:4:5:6:7:8:9"
                                              << "1:2:3:4:5:6:7:89" << 1 << "1:2:3:4:5:6:7:89";
    // 2 and 25 fit an octet, 256 does not, so the 6 is refused and 25 remains.
    QTest::newRow("a dotted octet above 255 is refused")
        << false << "::ffff:1.2.3.256"
        << "::ffff:1.2.3.25" << 1 << "::ffff:1.2.3.25";
    QTest::newRow("a mapped address stays dotted") << false << "::FFFF:192.0.2.1"
                                                   << "::FFFF:192.0.2.1" << 0 << "::ffff:192.0.2.1";
    // Without zones "%" is refused, and of "eth0" the hex digits e and 0 still fit.
    QTest::newRow("a zone without allowZone") << false << "fe80::1%eth0"
                                              << "fe80::1e0" << 3 << "fe80::1e0";
    QTest::newRow("a zone with allowZone") << true << "fe80::1%eth0"
                                           << "fe80::1%eth0" << 0 << "fe80::1%eth0";
    // With a single colon at its end the text is no address, so there is no canonical form to
    // change it to and the user's text is kept.
    QTest::newRow("an invalid text stays as typed on leaving") << false << "2001:db8:"
                                                               << "2001:db8:" << 0 << "2001:db8:";
    // The space and the slash are dropped one by one, while the digits around them are kept, so 1,
    // 6 and 4 run together as 164.
    QTest::newRow("spaces and a slash are refused") << false << "::1 /64"
                                                    << "::164" << 2 << "::164";
}

void tst_qIPv6Edit::typing()
{
    QFETCH(bool, allowZone);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(int, rejected);
    QFETCH(QString, left);

    Window window;
    window.editor->setAllowZone(allowZone);
    QVERIFY(window.showActive());
    QTest::keyClick(window.before, Qt::Key_Tab);
    QVERIFY(window.field()->hasFocus());
    // The spies are attached once the focus is in the field, so they count what the keys cause and
    // nothing from entering it.
    QSignalSpy rejections(window.editor, &qIPv6Edit::inputRejected);
    QSignalSpy edits(window.editor, &qIPv6Edit::textEdited);
    QSignalSpy finished(window.editor, &qIPv6Edit::editingFinished);

    QTest::keyClicks(window.field(), keys);
    QCOMPARE(window.editor->text(), typed);
    QCOMPARE(rejections.size(), rejected);
    // The field starts empty and each accepted key adds one character and raises one textEdited.
    // For "12345::" that is seven keys, six edits and one rejection.
    QCOMPARE(edits.size(), int(typed.size()));
    QCOMPARE(finished.size(), 0);

    QTest::keyClick(window.field(), Qt::Key_Tab);
    QVERIFY(window.after->hasFocus());
    QCOMPARE(window.editor->text(), left);
    // Rewriting to the canonical form on leaving counts as one more edit, but only if it changes
    // the text: "2001:db8::1" adds none, "2001:DB8::1" adds one.
    QCOMPARE(edits.size(), int(typed.size()) + (left != typed ? 1 : 0));
    QCOMPARE(finished.size(), 1);
}

void tst_qIPv6Edit::leaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("finished");

    QTest::newRow("Tab") << "tab"
                         << "2001:db8::1" << 1;
    QTest::newRow("a click elsewhere") << "click"
                                       << "2001:db8::1" << 1;
    // Enter completes the input without moving the focus: the text turns canonical and
    // editingFinished is raised just as on leaving.
    QTest::newRow("Enter, staying") << "enter"
                                    << "2001:db8::1" << 1;
    // Another window or a popup only borrows the focus: the text stays as typed.
    QTest::newRow("the focus lent to another window") << "window"
                                                      << "2001:0DB8:0:0:0:0:0:1" << 0;
    QTest::newRow("the focus lent to a popup") << "popup"
                                               << "2001:0DB8:0:0:0:0:0:1" << 0;
}

void tst_qIPv6Edit::leaving()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(int, finished);

    Window window;
    QVERIFY(window.showActive());
    // The field is empty and gets the focus as if by a click, so the typed address is the whole
    // text.
    window.field()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(window.field(), QStringLiteral("2001:0DB8:0:0:0:0:0:1"));
    QSignalSpy finishing(window.editor, &qIPv6Edit::editingFinished);
    if (how == u"tab") {
        QTest::keyClick(window.field(), Qt::Key_Tab);
    } else if (how == u"click") {
        QTest::mouseClick(window.after, Qt::LeftButton);
        QVERIFY(window.after->hasFocus());
    } else if (how == u"enter") {
        QTest::keyClick(window.field(), Qt::Key_Return);
        QVERIFY(window.field()->hasFocus());
    } else {
        // The event is made by hand and sent straight to the field, because its reason is what the
        // row is about. The real focus does not move; the editor must tell from the reason that
        // the user is coming back.
        QFocusEvent out(QEvent::FocusOut,
                        how == u"window" ? Qt::ActiveWindowFocusReason : Qt::PopupFocusReason);
        QCoreApplication::sendEvent(window.field(), &out);
    }
    QCOMPARE(window.editor->text(), text);
    QCOMPARE(finishing.size(), finished);
}

void tst_qIPv6Edit::writers_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");

    // A write from code does not wait for the focus to leave: a valid address is canonical as soon
    // as setText() returns.
    QTest::newRow("a valid address is stored canonical")
        << "2001:0DB8:0000:0000:0000:0000:0002:0001"
        << "2001:db8::2:1" << true;
    QTest::newRow("all zeros") << "0:0:0:0:0:0:0:0"
                               << "::" << true;
    // Typing would refuse the second "::", but setText() keeps a text that is no address unchanged
    // and reports it as not acceptable.
    QTest::newRow("an invalid text is stored as given") << "1::2::3"
                                                        << "1::2::3" << false;
    QTest::newRow("a zone is no address without allowZone") << "fe80::1%eth0"
                                                            << "fe80::1%eth0" << false;
}

void tst_qIPv6Edit::writers()
{
    QFETCH(QString, written);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);

    qIPv6Edit editor;
    QVERIFY(editor.isBlank());
    // Blank is a state of its own and does not count as acceptable input, so acceptability starts
    // as false in each row.
    QVERIFY(!editor.hasAcceptableInput());
    QSignalSpy changes(&editor, &qIPv6Edit::textChanged);
    QSignalSpy edits(&editor, &qIPv6Edit::textEdited);
    QSignalSpy acceptability(&editor, &qIPv6Edit::acceptableInputChanged);

    editor.setText(written);
    QCOMPARE(editor.text(), text);
    // The text can also be read through the Qt property named "Text", which must agree with the
    // getter.
    QCOMPARE(editor.property("Text").toString(), text);
    QCOMPARE(editor.hasAcceptableInput(), acceptable);
    QVERIFY(!editor.isBlank());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), text);
    // The signal tells of a change, not of a write: from false to true for a valid address, and
    // nothing for an invalid one, which stays at false.
    QCOMPARE(acceptability.size(), acceptable ? 1 : 0);
    // Writing the same input again must be silent. In the first row the long form written differs
    // from the canonical text stored, so an editor that compared the two directly would raise a
    // second textChanged.
    editor.setText(written);
    QCOMPARE(changes.size(), 1);

    editor.clear();
    QVERIFY(editor.isBlank());
    QCOMPARE(changes.size(), 2);
    // Clearing an acceptable address turns acceptability back to false, the second change. After
    // an invalid text it was false all along, so the count stays at 0.
    QCOMPARE(acceptability.size(), acceptable ? 2 : 0);
    QCOMPARE(edits.size(), 0);
}

void tst_qIPv6Edit::paste_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboard");
    // "pasted" is the text straight after the paste, "left" the one after Tab: a paste keeps the
    // spelling of the clipboard, and the canonical form comes on leaving.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("rejected");

    // The spaces, the brackets and the port are taken off before the address is stored, but its
    // upper case stays until the field is left.
    QTest::newRow("Ctrl+V of an address in brackets with a port") << "ctrl+v"
                                                                  << ""
                                                                  << " [2001:DB8::1]:443 "
                                                                  << "2001:DB8::1"
                                                                  << "2001:db8::1" << false;
    QTest::newRow("Shift+Insert of an address with spaces") << "shift+insert"
                                                            << ""
                                                            << "\t2001:db8:0:0:0:0:0:1\n"
                                                            << "2001:db8:0:0:0:0:0:1"
                                                            << "2001:db8::1" << false;
    // A complete address takes the place of the whole text, although the cursor stands at the end
    // with nothing selected. Inserted there it would follow fe80::9 and make no address.
    QTest::newRow("an address replaces what was there") << "ctrl+v"
                                                        << "fe80::9"
                                                        << "2001:db8::1"
                                                        << "2001:db8::1"
                                                        << "2001:db8::1" << false;
    // A dotted address is valid only as the tail of an IPv6 one; in an empty field there is
    // nothing for it to follow.
    QTest::newRow("an IPv4 address alone is refused") << "ctrl+v"
                                                      << ""
                                                      << "192.168.0.1"
                                                      << ""
                                                      << "" << true;
    // Here the clipboard is inserted at the cursor instead of replacing the text, as the two parts
    // together make a mapped address.
    QTest::newRow("an IPv4 tail after ::ffff: is taken") << "ctrl+v"
                                                         << "::ffff:"
                                                         << "192.0.2.1"
                                                         << "::ffff:192.0.2.1"
                                                         << "::ffff:192.0.2.1" << false;
    QTest::newRow("words are refused") << "ctrl+v"
                                       << "::1"
                                       << "host name"
                                       << "::1"
                                       << "::1" << true;
    QTest::newRow("middle click of the selection") << "middle"
                                                   << ""
                                                   << "[fe80::1]"
                                                   << "fe80::1"
                                                   << "fe80::1" << false;
}

void tst_qIPv6Edit::paste()
{
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    QFETCH(QString, left);
    QFETCH(bool, rejected);

    Window window;
    QVERIFY(window.showActive());
    // setText() stores what is no address as it is given, so an unfinished start such as "::ffff:"
    // can be set up this way.
    window.editor->setText(before);
    window.field()->setFocus(Qt::MouseFocusReason);
    // Puts the cursor at the end without selecting anything. The row with the IPv4 tail depends on
    // it, for the tail has to land after "::ffff:".
    window.field()->end(false);
    QSignalSpy rejections(window.editor, &qIPv6Edit::inputRejected);
    QSignalSpy edits(window.editor, &qIPv6Edit::textEdited);
    if (key == u"middle") {
        // Not every platform has a separate selection clipboard for the middle button; where it is
        // missing, this row is skipped and not failed.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection");
        QGuiApplication::clipboard()->setText(clipboard, QClipboard::Selection);
        QTest::mouseClick(window.field(), Qt::MiddleButton);
    } else {
        QGuiApplication::clipboard()->setText(clipboard);
        if (key == u"ctrl+v")
            QTest::keyClick(window.field(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(window.field(), Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(window.editor->text(), pasted);
    QCOMPARE(rejections.size(), rejected ? 1 : 0);
    // textEdited must be raised exactly when the text has changed. How many signals a taken paste
    // raises is not fixed here.
    QCOMPARE(edits.isEmpty(), pasted == before);
    QTest::keyClick(window.field(), Qt::Key_Tab);
    QCOMPARE(window.editor->text(), left);
}

void tst_qIPv6Edit::undoAfterPaste()
{
    Window window;
    QVERIFY(window.showActive());
    window.field()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(window.field(), QStringLiteral("fe80::9"));
    QGuiApplication::clipboard()->setText(QStringLiteral("[2001:db8::1]:80"));
    QTest::keyClick(window.field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.editor->text(), QStringLiteral("2001:db8::1"));
    // A single undo brings back all of fe80::9, so the replacement has to be one step in the
    // field's undo history. QLineEdit::setText() clears that history, so a paste done through it
    // would fail here.
    QTest::keyClick(window.field(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.editor->text(), QStringLiteral("fe80::9"));
}

void tst_qIPv6Edit::contextMenuPasteGoesThroughTheRules()
{
    Window window;
    QVERIFY(window.showActive());
    window.field()->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral(" [2001:DB8::1]:8080 "));
    // The menu is opened by an event sent to the field itself, with the position given both in the
    // field and on the screen, as a right click would give it.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                window.field()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(window.field(), &menuEvent);
    QMenu* menu = nullptr;
    // The popup may open only after the event loop has run, so it is polled for. The inner
    // parentheses hold the assignment, which makes the condition true once a QMenu is found.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* pasteAction = nullptr;
    for (QAction* action : menu->actions()) {
        // Paste is recognised by the object name of the action or by the start of its text; the
        // start is enough because a shortcut may follow the word.
        if (action->objectName() == u"edit-paste" || action->text().startsWith(u"&Paste"))
            pasteAction = action;
    }
    QVERIFY(pasteAction);
    pasteAction->trigger();
    menu->close();
    // Triggered from the menu, the paste drops the spaces, the brackets and the port just as
    // Ctrl+V does. The upper case stays, as the field has not been left.
    QCOMPARE(window.editor->text(), QStringLiteral("2001:DB8::1"));
}

void tst_qIPv6Edit::readOnly()
{
    Window window;
    window.editor->setText(QStringLiteral("2001:db8::1"));
    window.editor->setReadOnly(true);
    QVERIFY(window.editor->isReadOnly());
    QVERIFY(window.showActive());
    // A read-only field can still be entered by Tab, which copying from it by keyboard needs.
    QTest::keyClick(window.before, Qt::Key_Tab);
    QVERIFY(window.field()->hasFocus());
    QSignalSpy rejections(window.editor, &qIPv6Edit::inputRejected);

    QTest::keyClicks(window.field(), QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("::2"));
    QTest::keyClick(window.field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.editor->text(), QStringLiteral("2001:db8::1"));
    // The typed 1 and the paste are refused with one signal each, so the user gets a response even
    // though nothing changes.
    QCOMPARE(rejections.size(), 2);

    // Copying still works: keyboard entry selected the whole text.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window.field(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2001:db8::1"));

    // Read-only stops the user and not the program: setText() still writes, and still stores the
    // canonical form.
    window.editor->setText(QStringLiteral("FE80::0001"));
    QCOMPARE(window.editor->text(), QStringLiteral("fe80::1"));
}

void tst_qIPv6Edit::allowZoneChangesAcceptability()
{
    qIPv6Edit editor;
    QVERIFY(!editor.allowsZone());
    QSignalSpy acceptability(&editor, &qIPv6Edit::acceptableInputChanged);
    editor.setText(QStringLiteral("fe80::1%eth0"));
    QVERIFY(!editor.hasAcceptableInput());
    // The text stays the same and yet becomes acceptable, so the setter has to judge it again and
    // raise the signal. The earlier setText() raised none, since a zone without permission left
    // the state at false.
    editor.setAllowZone(true);
    QVERIFY(editor.hasAcceptableInput());
    QCOMPARE(acceptability.size(), 1);
    QCOMPARE(acceptability.at(0).at(0).toBool(), true);
    // The same switch through the property system, as a form file or a style sheet would set it;
    // it must have the effect of the setter.
    editor.setProperty("allowZone", false);
    QVERIFY(!editor.hasAcceptableInput());
    QCOMPARE(acceptability.size(), 2);
}

void tst_qIPv6Edit::inputMethodCommit()
{
    Window window;
    QVERIFY(window.showActive());
    window.field()->setFocus(Qt::MouseFocusReason);
    QSignalSpy rejections(window.editor, &qIPv6Edit::inputRejected);
    QInputMethodEvent commit;
    // An input method delivers the text as one commit and not as key presses. The rules still
    // apply to each character: the g is dropped, the rest is kept, and the commit is rejected
    // once.
    commit.setCommitString(QStringLiteral("2001:db8::g1"));
    QCoreApplication::sendEvent(window.field(), &commit);
    QCOMPARE(window.editor->text(), QStringLiteral("2001:db8::1"));
    QCOMPARE(rejections.size(), 1);
    // Asks on-screen keyboards not to start with a capital letter, which suits a text whose
    // canonical form is in lower case.
    QVERIFY(window.field()->inputMethodHints() & Qt::ImhNoAutoUppercase);
}

void tst_qIPv6Edit::focusEntersTheField()
{
    Window window;
    window.editor->setText(QStringLiteral("2001:db8::1"));
    QVERIFY(window.showActive());
    // The focus is given to the outer editor but must arrive in the inner field, so that callers
    // need not know about the field.
    window.editor->setFocus();
    QVERIFY(window.field()->hasFocus());
    window.before->setFocus();
    // By the keyboard the whole text is selected, so typing replaces it.
    QTest::keyClick(window.before, Qt::Key_Tab);
    QCOMPARE(window.field()->selectedText(), QStringLiteral("2001:db8::1"));
    QTest::keyClicks(window.field(), QStringLiteral("::2"));
    QCOMPARE(window.editor->text(), QStringLiteral("::2"));
    // A buddy label's mnemonic lands in the field too.
    window.before->setFocus();
    // The mnemonic comes from the ampersand in "&Gateway", and the label passes the focus on to
    // its buddy. The key is sent to the window, as shortcuts work from wherever the focus is.
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    QVERIFY(window.field()->hasFocus());
}

void tst_qIPv6Edit::sizeHintHoldsEightFullGroups()
{
    qIPv6Edit editor;
    QLineEdit* field = editor.findChild<QLineEdit*>(QStringLiteral("AddressEdit"));
    // Eight groups of four digits and seven colons, 39 characters: the longest form without a
    // dotted tail or a zone.
    const QString longest = QStringLiteral("2001:0db8:85a3:0bcd:0000:8a2e:0370:7334");
    editor.setText(longest);
    editor.resize(editor.sizeHint());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    field->setCursorPosition(0);
    const QRect room = field->contentsRect().marginsRemoved(field->textMargins());
    // The width is taken from the full form itself and not from the field's text, as setText() has
    // stored the address canonical and therefore shorter. On failure the message gives both
    // widths.
    QVERIFY2(field->fontMetrics().horizontalAdvance(longest) <= room.width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(field->fontMetrics().horizontalAdvance(longest))
                            .arg(room.width())));
    // The editor must be as tall as a plain line edit, so that it lines up with others in a form.
    QCOMPARE(editor.sizeHint().height(), QLineEdit().sizeHint().height());
}

void tst_qIPv6Edit::accessibleName()
{
    qIPv6Edit alone;
    QLineEdit* field = alone.findChild<QLineEdit*>(QStringLiteral("AddressEdit"));
    // Without a label or a name of its own the field falls back on a general name, so a screen
    // reader has something to say.
    QCOMPARE(field->accessibleName(), QStringLiteral("IPv6 address"));
    QCOMPARE(field->accessibleDescription(), QStringLiteral("IPv6 address, such as 2001:db8::1"));

    Window window;
    QVERIFY(window.showActive());
    // Named by its buddy label once shown, before it has the focus.
    QCOMPARE(window.field()->accessibleName(), QStringLiteral("Gateway"));
    QTest::keyClick(window.before, Qt::Key_Tab);
    QCOMPARE(window.field()->accessibleName(), QStringLiteral("Gateway"));
    // A name set on the editor itself takes precedence over the buddy label. It is read after the
    // field was left and entered again.
    window.editor->setAccessibleName(QStringLiteral("Router"));
    QTest::keyClick(window.field(), Qt::Key_Tab);
    QTest::keyClick(window.after, Qt::Key_Backtab);
    QVERIFY(window.field()->hasFocus());
    QCOMPARE(window.field()->accessibleName(), QStringLiteral("Router"));
}

void tst_qIPv6Edit::koreanCatalogue()
{
    QVERIFY(IPEdit::installTranslator(QLocale(QLocale::Korean, QLocale::SouthKorea)));
    qIPv6Edit editor;
    QLineEdit* field = editor.findChild<QLineEdit*>(QStringLiteral("AddressEdit"));
    QCOMPARE(field->accessibleName(), QStringLiteral("IPv6 주소"));
    QCOMPARE(field->accessibleDescription(), QStringLiteral("IPv6 주소 (예: 2001:db8::1)"));
    QVERIFY(!IPEdit::installTranslator(QLocale(QLocale::English)));
    // Removing the translation is announced to widgets by posted events; delivering them here
    // finishes the change before the next test starts.
    QCoreApplication::sendPostedEvents();
}

void tst_qIPv6Edit::hostAddress_data()
{
    QTest::addColumn<bool>("allowZone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address"); // empty: a null QHostAddress

    QTest::newRow("an address") << false << "2001:db8::1"
                                << "2001:db8::1";
    QTest::newRow("mapped") << false << "::ffff:192.0.2.1"
                            << "::ffff:192.0.2.1";
    // The part after the percent sign must reach QHostAddress as its scope id.
    QTest::newRow("a zone as the scope id") << true << "fe80::1%eth0"
                                            << "fe80::1%eth0";
    QTest::newRow("unfinished") << false << "2001:db8:"
                                << "";
    // Without permission for zones the text is not acceptable, so the result is null and not the
    // address with its zone cut off.
    QTest::newRow("a zone without allowZone") << false << "fe80::1%eth0"
                                              << "";
    QTest::newRow("blank") << false << ""
                           << "";
}

void tst_qIPv6Edit::hostAddress()
{
    QFETCH(bool, allowZone);
    QFETCH(QString, text);
    QFETCH(QString, address);

    qIPv6Edit editor;
    editor.setAllowZone(allowZone);
    editor.setText(text);
    const QHostAddress host = IPEdit::hostAddress(editor);
    if (address.isEmpty()) {
        QVERIFY(host.isNull());
    } else {
        QCOMPARE(host, QHostAddress(address));
        // The scope id is compared on its own, so a lost zone fails the row whatever the equality
        // of addresses takes into account.
        QCOMPARE(host.scopeId(), QHostAddress(address).scopeId());
    }
}

void tst_qIPv6Edit::setHostAddress_data()
{
    QTest::addColumn<bool>("allowZone");
    QTest::addColumn<QHostAddress>("host");
    // The expected return value of setHostAddress(): true if the address was taken, false if the
    // editor was left as it was.
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("text");

    QTest::newRow("IPv6") << false << QHostAddress("2001:0db8::0001") << true << "2001:db8::1";
    QTest::newRow("IPv4-mapped shows dotted")
        << false << QHostAddress("::ffff:172.16.0.9") << true << "::ffff:172.16.0.9";
    QTest::newRow("a scope id with allowZone")
        << true << QHostAddress("fe80::1%eth0") << true << "fe80::1%eth0";
    // The address is refused whole instead of being written without its zone, which would silently
    // name something else.
    QTest::newRow("a scope id without allowZone changes nothing")
        << false << QHostAddress("fe80::1%eth0") << false << "::1";
    QTest::newRow("IPv4 changes nothing") << false << QHostAddress("10.1.2.3") << false << "::1";
    QTest::newRow("a null address changes nothing") << false << QHostAddress() << false << "::1";
}

void tst_qIPv6Edit::setHostAddress()
{
    QFETCH(bool, allowZone);
    QFETCH(QHostAddress, host);
    QFETCH(bool, written);
    QFETCH(QString, text);

    qIPv6Edit editor;
    editor.setAllowZone(allowZone);
    // A known valid text to start from: the rows with a refused address expect to find "::1" still
    // there, so a call that cleared the editor would fail.
    editor.setText(QStringLiteral("::1"));
    QCOMPARE(IPEdit::setHostAddress(editor, host), written);
    QCOMPARE(editor.text(), text);
}

// Supplies main() with the application object. The moc output follows because the test class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_qIPv6Edit)
#include "tst_qipv6edit.moc"
