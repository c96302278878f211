// SPDX-License-Identifier: MIT
#include "EditorWindow.h"
#include "TypeKeys.h"

#include <IPEdit/IPEdit.h>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// What a screen reader is told: the object of each focus event, each text insertion.
struct Heard
{
    // Names in order of arrival; an object without a name is recorded as an empty string, so its
    // focus event still counts in an exact comparison.
    QStringList focus;
    // Typed or set text from insertion events. While readTheEditorOnEveryEvent is on, listen()
    // also puts the whole address it reads in here.
    QStringList inserted;
    QStringList panelUpdates; // "position: removed -> inserted" of the editor's own text
    QStringList fieldMoves;   // "focus ByteEdit0", "caret ByteEdit1", "selection ByteEdit0 0-3"
    QStringList renamed;      // "part: Name" or "part: Description" changed
};
// Global because the accessibility update handler is a plain function pointer with no context
// argument. init() replaces it with an empty one before each test, and tests replace it again
// after their own preparation.
Heard heard;

// A screen reader that reads the address around every event, as one may do on the first.
bool readTheEditorOnEveryEvent = false;

// Installed as the update handler, so Qt calls it synchronously from inside the code that sends
// the event. One event can land in several lists: the focus of ByteEdit0 goes into both focus and
// fieldMoves.
void listen(QAccessibleEvent* event)
{
    // An event can come without an object, and there is then nothing to query.
    if (readTheEditorOnEveryEvent && event->object()) {
        if (QAccessibleInterface* source = QAccessible::queryAccessibleInterface(event->object());
            source && source->parent()) {
            // For a field the parent is the editor, so this asks for the whole address in the
            // middle of whatever the editor is doing when it sends the event.
            heard.inserted << source->parent()->text(QAccessible::Value);
        }
    }
    if (event->type() == QAccessible::Focus && event->object())
        heard.focus << event->object()->objectName();
    if ((event->type() == QAccessible::NameChanged ||
         event->type() == QAccessible::DescriptionChanged) &&
        event->object()) {
        // The editor is recognised by its type and gets a fixed label; the fields are told apart
        // by their object names, such as ByteEdit2.
        const QString part = qobject_cast<qIPEdit*>(event->object())
                                 ? QStringLiteral("editor")
                                 : event->object()->objectName();
        // The parentheses are needed: + binds tighter than ?:, so without them the sum itself
        // would become the condition.
        heard.renamed << part + (event->type() == QAccessible::NameChanged
                                     ? QStringLiteral(": Name")
                                     : QStringLiteral(": Description"));
    }
    if (event->type() == QAccessible::TextInserted)
        heard.inserted << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    // qobject_cast gives null for a null object as well as for another type, so this also drops
    // events that carry no object.
    if (qobject_cast<qIPByteEdit*>(event->object())) {
        const QString field = event->object()->objectName();
        if (event->type() == QAccessible::Focus)
            heard.fieldMoves << QStringLiteral("focus ") + field;
        if (event->type() == QAccessible::TextCaretMoved)
            heard.fieldMoves << QStringLiteral("caret ") + field;
        // Focus, caret and selection share one list on purpose: their relative order is what
        // entrySelectionIsHeardAfterTheFocus() checks.
        if (event->type() == QAccessible::TextSelectionChanged) {
            const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
            // With "192" in field 0 fully selected this gives "selection ByteEdit0 0-3"; the end
            // is the position behind the last selected character.
            heard.fieldMoves << QStringLiteral("selection %1 %2-%3")
                                    .arg(field)
                                    .arg(selection->selectionStart())
                                    .arg(selection->selectionEnd());
        }
    }
    // The fields are line edits with text updates of their own; only those sent for the editor as
    // a whole are kept, with positions counted in the full address.
    if (event->type() == QAccessible::TextUpdated && qobject_cast<qIPEdit*>(event->object())) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        // The two texts go in with a single arg() call, so a percent sign in one is not taken for
        // a place marker. An empty removed text leaves two spaces, as in "8:  -> 1".
        heard.panelUpdates << QStringLiteral("%1: %2 -> %3")
                                  .arg(update->changePosition())
                                  .arg(update->textRemoved(), update->textInserted());
    }
}

// A table whose "Gateway" cell holds 192.168.0.1, edited with qIPEditDelegate, its cell current.
void showGatewayTable(QTableView& view, QStandardItemModel& model)
{
    // The header label matters: tableEditorIsHeardAtField0() expects the cell's editor to take its
    // accessible name from it.
    model.setHorizontalHeaderLabels({QStringLiteral("Gateway")});
    model.setData(model.index(0, 0), QStringLiteral("192.168.0.1"));
    view.setModel(&model);
    // The view does not take ownership of a delegate, so it is made a child of the view and dies
    // with it.
    view.setItemDelegate(new qIPEditDelegate(&view));
    view.horizontalHeader()->setDefaultSectionSize(190);
    view.setGeometry(0, 0, 260, 120);
    view.show();
    view.setFocus();
    // setModel() gives the view a new selection model, so the current cell can only be chosen
    // after it. F2 then opens the editor of this cell.
    view.setCurrentIndex(model.index(0, 0));
}

} // namespace

// The editor as the accessibility bridge hears it: which part has the focus, what is typed
// and what a screen reader (or voice control) writes into a field.
class tst_qIPEditAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aPlainLineEditIsHeard();
    void entryIsHeardAtField0Only_data();
    void entryIsHeardAtField0Only();
    void tableEditorIsHeardAtField0();
    void entrySelectionIsHeardAfterTheFocus_data();
    void entrySelectionIsHeardAfterTheFocus();
    void refusedDigitIsNotHeard();
    void addressChangesAreHeardOnTheEditor();
    void readingTheEditorWhileItIsBuilt();
    void aNewEditorAnnouncesNoInsertion();
    void fieldDescriptionsNameTheAddress();
    void descriptionsFollowRangeAndHint_data();
    void descriptionsFollowRangeAndHint();
    void readOnlyIsSaidOnlyOfAReadOnlyEditor();
    void writesFollowThePasteRules_data();
    void writesFollowThePasteRules();
    void aLanguageChangeIsHeardOnEachText();

private:
    // Created in init() and deleted in cleanup(), so each test and each data row gets a fresh
    // window.
    EditorWindow* m_window = nullptr;
};

// Runs once before the tests. The platform's accessibility object is reached through Qt's private
// headers, as the public API does not hand it out.
void tst_qIPEditAccessibility::initTestCase()
{
    // On the offscreen platform only this makes Qt send accessibility events at all.
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A platform integration may have no accessibility object; stopping here avoids calling
    // through a null pointer.
    QVERIFY(accessibility);
    accessibility->setActive(true);
    // The handler stays installed for the whole run, and heard is the one place its results go to.
    QAccessible::installUpdateHandler(listen);
}

// Runs before each test function and again before each data row.
void tst_qIPEditAccessibility::init()
{
    m_window = new EditorWindow;
    QVERIFY(m_window->showActive());
    // Cleared last, so that whatever building and showing the window reported does not count for
    // the test.
    heard = Heard();
}

void tst_qIPEditAccessibility::cleanup()
{
    // Children still attached go with the window, such as the buddy label made in
    // entryIsHeardAtField0Only().
    delete m_window;
    m_window = nullptr;
}

// Without it, the rows below could pass unheard.
void tst_qIPEditAccessibility::aPlainLineEditIsHeard()
{
    m_window->after->setFocus();
    QCOMPARE(heard.focus, QStringList({"after"}));
    QTest::keyClick(m_window->after, Qt::Key_7);
    QCOMPARE(heard.inserted, QStringList({"7"}));
}

void tst_qIPEditAccessibility::entryIsHeardAtField0Only_data()
{
    // The strings are matched in the test function; one that it does not know falls through to the
    // Tab branch.
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab from the control before") << "Tab";
    QTest::newRow("Shift+Tab from the control after") << "Shift+Tab";
    QTest::newRow("a click on field 2") << "click";
    QTest::newRow("the mnemonic of a buddy label set after showing") << "buddy";
    QTest::newRow("setFocus() on field 3") << "setFocus";
}

// Whichever way the focus comes in from outside, it must end in field 0 and be announced once,
// with neither the editor itself nor the field aimed at being heard on the way.
void tst_qIPEditAccessibility::entryIsHeardAtField0Only()
{
    QFETCH(QString, how);

    qIPEdit* panel = m_window->panel;
    if (how == "Shift+Tab") {
        m_window->after->setFocus();
        // Focusing the control after the editor is only preparation; its focus event must not be
        // in the list compared at the end.
        heard = Heard();
        QTest::keyClick(m_window->after, Qt::Key_Tab, Qt::ShiftModifier);
    } else if (how == "click") {
        QTest::mouseClick(panel->byteEdit(2), Qt::LeftButton);
    } else if (how == "buddy") {
        auto* label = new QLabel(QStringLiteral("&Gateway:"), m_window);
        // The buddy is the editor and not one of its fields, so the editor has to pass the focus
        // on to field 0.
        label->setBuddy(panel);
        // A child added to a window already on screen stays hidden until shown, and the mnemonic
        // of a hidden label does not work.
        label->show();
        QTest::keyClick(m_window->before, Qt::Key_G, Qt::AltModifier);
    } else if (how == "setFocus") {
        panel->byteEdit(3)->setFocus();
    } else {
        QTest::keyClick(m_window->before, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), panel->byteEdit(0));
    // Comparing the whole list also fails on a second announcement of the same field.
    QCOMPARE(heard.focus, QStringList({"ByteEdit0"}));
}

void tst_qIPEditAccessibility::tableEditorIsHeardAtField0()
{
    QStandardItemModel model(1, 1);
    // Declared after the model, so it is destroyed first and never outlives its model. It also
    // leaves the window's children before cleanup() deletes the window.
    QTableView view(m_window);
    showGatewayTable(view, model);
    heard = Heard();
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = view.findChild<qIPEdit*>();
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), editor->byteEdit(0));
    QVERIFY(!heard.focus.isEmpty());
    // Opening an editor may report more than one focus event, so here the last one decides where
    // the screen reader ends up.
    QCOMPARE(heard.focus.last(), QStringLiteral("ByteEdit0"));
    // listen() stores an unnamed object as an empty string, so this check works whether or not the
    // editor has an object name.
    QVERIFY(!heard.focus.contains(editor->objectName()));
    QCOMPARE(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Name),
             QStringLiteral("Gateway"));
}

void tst_qIPEditAccessibility::entrySelectionIsHeardAfterTheFocus_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab from the control before") << "Tab";
    QTest::newRow("F2 on a table cell, its editor filled while hidden") << "F2";
}

// Orca takes a caret move or selection it hears of a focused field before the field's focus as
// the focus itself, silently, and then never speaks the field's name.
void tst_qIPEditAccessibility::entrySelectionIsHeardAfterTheFocus()
{
    QFETCH(QString, how);

    QStandardItemModel model(1, 1);
    QTableView view(m_window);
    // The window's editor by default; the F2 row points this at the table's editor instead, and
    // the checks below serve both.
    qIPEdit* panel = m_window->panel;
    if (how == "F2") {
        showGatewayTable(view, model);
        heard = Heard();
        QTest::keyClick(&view, Qt::Key_F2);
        panel = view.findChild<qIPEdit*>();
        QVERIFY(panel);
    } else {
        // Set before heard is cleared, so the events of filling the fields are not mistaken for
        // those of entering them.
        panel->setText(QStringLiteral("192.168.0.1"));
        heard = Heard();
        QTest::keyClick(m_window->before, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), panel->byteEdit(0));
    QCOMPARE(panel->byteEdit(0)->selectedText(), QStringLiteral("192"));
    QVERIFY(!heard.fieldMoves.isEmpty());
    // The first entry must be the focus: a caret or selection event of any field recorded ahead of
    // it fails here.
    QCOMPARE(heard.fieldMoves.first(), QStringLiteral("focus ByteEdit0"));
    // Waits with the event loop running, so the selection may be reported some time after the key
    // press, as long as it is the last thing heard.
    QTRY_COMPARE(heard.fieldMoves.last(), QStringLiteral("selection ByteEdit0 0-3"));
}

void tst_qIPEditAccessibility::refusedDigitIsNotHeard()
{
    qIPEdit* panel = m_window->panel;
    panel->setText(QStringLiteral("1.2.3.12"));
    // Focus from outside lands in field 0, so the editor is entered first; the next call then
    // moves within it and does reach field 3.
    panel->byteEdit(0)->setFocus();
    panel->byteEdit(3)->setFocus();
    // Setting the caret drops any selection made on entering the field. The digits are thus added
    // behind "12" instead of replacing it.
    panel->byteEdit(3)->setCursorPosition(2);
    heard = Heard();
    typeKeys("34");
    // The 3 fills the field, the 4 finds no room: it is neither stored nor heard.
    QCOMPARE(panel->byteEdit(3)->text(), QStringLiteral("123"));
    QCOMPARE(heard.inserted, QStringList({"3"}));
    // A letter is refused like the surplus digit, so the list of insertions stays as it was.
    typeKeys("x");
    QCOMPARE(heard.inserted, QStringList({"3"}));
}

void tst_qIPEditAccessibility::addressChangesAreHeardOnTheEditor()
{
    qIPEdit* panel = m_window->panel;
    panel->setText(QStringLiteral("192.168.0.1"));
    heard = Heard();
    // Octet 2 starts at position 8 of 192.168.0.1. Going from "0" to "10" is one "1" inserted
    // there, with nothing removed, and not a replacement of the whole address.
    panel->setText(QStringLiteral("192.168.10.1"));
    panel->byteEdit(0)->setFocus();
    panel->byteEdit(3)->setFocus();
    // Without this a selection left by entering the field would make the 7 replace the 1 instead
    // of following it.
    panel->byteEdit(3)->setCursorPosition(1);
    typeKeys("7");
    // Only what changed, where it changed, as for a line edit.
    QCOMPARE(heard.panelUpdates, QStringList({"8:  -> 1", "12:  -> 7"}));
}

void tst_qIPEditAccessibility::readingTheEditorWhileItIsBuilt()
{
    // From here listen() reads the editor's value on each event, including those sent while the
    // constructor is still adding fields.
    readTheEditorOnEveryEvent = true;
    {
        // The inner block destroys the editor while the flag is still set, so events sent during
        // destruction are read as well.
        qIPEdit editor(m_window);
        QCOMPARE(editor.text(), QStringLiteral("0.0.0.0"));
    }
    readTheEditorOnEveryEvent = false;
    // Shows that the reading really took place. aNewEditorAnnouncesNoInsertion() expects no
    // insertion events from a new editor, so what is in the list comes from the reads.
    QVERIFY(!heard.inserted.isEmpty());
}

// A screen reader that hears the fields' first "0" arrive echoes it as if it were typed.
void tst_qIPEditAccessibility::aNewEditorAnnouncesNoInsertion()
{
    qIPEdit editor(m_window);
    QCOMPARE(editor.text(), QStringLiteral("0.0.0.0"));
    // Depends on init() having cleared the list: only the editor built in this test can add to it.
    QCOMPARE(heard.inserted, QStringList());
}

// Orca's "where am I" in a field speaks the field's description: it carries the address.
void tst_qIPEditAccessibility::fieldDescriptionsNameTheAddress()
{
    qIPEdit* panel = m_window->panel;
    // Takes the field index from 0, while the spoken text counts octets from 1. The text is
    // fetched anew on each call, so it reflects the address at that moment.
    const auto description = [panel](int field) {
        return QAccessible::queryAccessibleInterface(panel->byteEdit(field))
            ->text(QAccessible::Description);
    };
    panel->setText(QStringLiteral("192.168.0.1"));
    QCOMPARE(description(2), QStringLiteral("Octet 3 of the IP address 192.168.0.1, 0 to 255"));
    panel->byteEdit(0)->setFocus();
    panel->byteEdit(3)->setFocus();
    panel->byteEdit(3)->setCursorPosition(1);
    typeKeys("7");
    // The digit counts at once, while the field still has the focus: 1 followed by 7 is already
    // spoken as 192.168.0.17.
    QCOMPARE(description(3), QStringLiteral("Octet 4 of the IP address 192.168.0.17, 0 to 255"));
    panel->setValue(0);
    // After setValue(0) the description names no address at all, rather than saying 0.0.0.0.
    QCOMPARE(description(0), QStringLiteral("Octet 1 of the IP address, 0 to 255"));
}

// What a screen reader says of an octet is what it takes, and a blank editor gives its hint,
// as a spin box gives its bounds and a line edit its placeholder.
void tst_qIPEditAccessibility::descriptionsFollowRangeAndHint_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("placeholder");
    // Expected description of field 3; the next column is that of the editor as a whole.
    QTest::addColumn<QString>("field3");
    QTest::addColumn<QString>("editor");
    const QString plain =
        QStringLiteral("IPv4 address in four octets; type digits, \".\" moves on");
    // A hint is set here too, but an editor that holds an address must not mention it.
    QTest::newRow("filled, the range 1 to 254")
        << "192.168.0.1"
        << "192.168.1.1"
        << "Octet 4 of the IP address 192.168.0.1, 1 to 254" << plain;
    // The hint shows up twice: added as an example to the field's description, and as the editor's
    // whole description in place of the general one.
    QTest::newRow("blank with a hint")
        << ""
        << "192.168.1.1"
        << "Octet 4 of the IP address, 1 to 254, for example 192.168.1.1"
        << "192.168.1.1";
    QTest::newRow("blank without a hint") << ""
                                          << ""
                                          << "Octet 4 of the IP address, 1 to 254" << plain;
}

void tst_qIPEditAccessibility::descriptionsFollowRangeAndHint()
{
    QFETCH(QString, address);
    QFETCH(QString, placeholder);
    QFETCH(QString, field3);
    QFETCH(QString, editor);
    qIPEdit* panel = m_window->panel;
    // Only field 3 is narrowed; its description must then say 1 to 254 where the other tests read
    // 0 to 255.
    panel->setFieldRange(3, 1, 254);
    panel->setPlaceholderText(placeholder);
    if (address.isEmpty())
        panel->clear();
    else
        panel->setText(address);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(panel->byteEdit(3))->text(QAccessible::Description),
        field3);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description), editor);
}

void tst_qIPEditAccessibility::readOnlyIsSaidOnlyOfAReadOnlyEditor()
{
    qIPEdit* panel = m_window->panel;
    // One interface pointer is used before and after the change: state() is worked out on each
    // call, so it must follow setReadOnly().
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(!editor->state().readOnly);
    QVERIFY(editor->state().editable);
    panel->setReadOnly(true);
    QVERIFY(editor->state().readOnly);
    QVERIFY(!editor->state().editable);
    // The fields must report it too, as a screen reader in the editor has its focus on one of
    // them.
    QVERIFY(QAccessible::queryAccessibleInterface(panel->byteEdit(2))->state().readOnly);
}

void tst_qIPEditAccessibility::writesFollowThePasteRules_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");

    QTest::newRow("an address replacing field 0 fills the fields") << 0 << "replace"
                                                                   << "10.1.2.3"
                                                                   << "10.1.2.3";
    // Surplus digits are dropped from the end, so 1234 becomes 123.
    QTest::newRow("four digits replacing field 3 are cut to three") << 3 << "replace"
                                                                    << "1234"
                                                                    << "0.0.0.123";
    // The cut goes by digits and not by value: 987 is above 255 and still stands in the field as
    // written.
    QTest::newRow("the Value written is cut to three") << 1 << "value"
                                                       << "98765"
                                                       << "0.987.0.0";
    // The address is spread from field 0 on, although it is written to field 2.
    QTest::newRow("an address as the Value fills the fields") << 2 << "value"
                                                              << "172.16.5.5"
                                                              << "172.16.5.5";
    // The field already holds "0", which leaves room for two digits. Of "456" the "45" goes in at
    // position 0, ahead of the 0, giving 450.
    QTest::newRow("an insertion is cut to the room left") << 1 << "insert"
                                                          << "456"
                                                          << "0.450.0.0";
}

void tst_qIPEditAccessibility::writesFollowThePasteRules()
{
    QFETCH(int, field);
    QFETCH(QString, write);
    QFETCH(QString, text);
    QFETCH(QString, address);

    qIPEdit* panel = m_window->panel;
    QAccessibleInterface* octet = QAccessible::queryAccessibleInterface(panel->byteEdit(field));
    QVERIFY(octet);
    QAccessibleEditableTextInterface* editable = octet->editableTextInterface();
    QVERIFY(editable);
    // Replaces from 0 to the current length, that is the field's whole text.
    if (write == "replace")
        editable->replaceText(0, octet->textInterface()->characterCount(), text);
    else if (write == "value")
        octet->setText(QAccessible::Value, text);
    else
        editable->insertText(0, text);
    // The whole address is compared, so a write that disturbs a neighbouring field fails too.
    QCOMPARE(panel->text(), address);
}

// The texts are read in the language of the moment; a screen reader that holds them is told
// to read them again when the language changes.
void tst_qIPEditAccessibility::aLanguageChangeIsHeardOnEachText()
{
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so the list is complete without running the event
    // loop.
    QCoreApplication::sendEvent(m_window->panel, &languageChange);
    QStringList expected{QStringLiteral("editor: Description")};
    // Order counts: the editor's description first, then name and description field by field, nine
    // entries in all.
    for (int i = 0; i < 4; ++i) {
        expected << QStringLiteral("ByteEdit%1: Name").arg(i)
                 << QStringLiteral("ByteEdit%1: Description").arg(i);
    }
    QCOMPARE(heard.renamed, expected);
}

// Supplies main() with a QApplication. The .moc file is included because the Q_OBJECT class is
// declared in this .cpp and not in a header.
QTEST_MAIN(tst_qIPEditAccessibility)
#include "tst_qipeditaccessibility.moc"
