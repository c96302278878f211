// SPDX-License-Identifier: MIT
#include "PanelTest.h"

#include <QAccessible>
#include <QFormLayout>
#include <QStyle>
#include <QStyleFactory>

// What a settings form uses around the address: read-only display, a placeholder, the signals
// of a line edit, ranges per field, the keypad's separator and a line edit's height.
class tst_qIPEditForms : public PanelTest
{
    Q_OBJECT

private slots:
    void readOnlyRefusesEveryEdit_data();
    void readOnlyRefusesEveryEdit();
    void readOnlyMovesSelectsAndCopies();
    void readOnlyMenuOffersNothingThatEdits();
    void readOnlyWritersStillWrite();
    void placeholderPieces_data();
    void placeholderPieces();
    void textEditedForTheUsersChanges_data();
    void textEditedForTheUsersChanges();
    void inputRejected_data();
    void inputRejected();
    void acceptableInputChangedOnEachFlip();
    void fieldRangeAppliesWhenAFieldIsLeft();
    void keypadSeparator_data();
    void keypadSeparator();
    void sizeHintHeightIsALineEdits_data();
    void sizeHintHeightIsALineEdits();
};

// A caret of -1 stands for selecting the whole field, which Ctrl+X needs to have something to cut.
void tst_qIPEditForms::readOnlyRefusesEveryEdit_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("caret");

    QTest::newRow("a digit") << "5" << 1;
    QTest::newRow("Backspace") << "<BS>" << 2;
    QTest::newRow("Backspace at the start hands nothing over") << "<BS>" << 0;
    QTest::newRow("Delete") << "<Del>" << 0;
    QTest::newRow("Ctrl+X of a selection") << "<C-x>" << -1;
    QTest::newRow("Ctrl+Z") << "<C-z>" << 0;
    QTest::newRow("Ctrl+V") << "<C-v>" << 0;
    QTest::newRow("Shift+Insert") << "<S-Ins>" << 0;
}

void tst_qIPEditForms::readOnlyRefusesEveryEdit()
{
    QFETCH(QString, keys);
    QFETCH(int, caret);

    // An edit made before the panel turned read-only is there for Ctrl+Z to undo.
    focusField(1);
    field(1)->setCursorPosition(3);
    typeKeys("<BS>7");
    QCOMPARE(m_panel->text(), QStringLiteral("0.7.0.0"));
    m_panel->setText(QStringLiteral("192.168.0.1"));
    // The clipboard holds a digit, so a paste that slipped through would show in the address.
    QApplication::clipboard()->setText(QStringLiteral("9"));
    m_panel->setReadOnly(true);
    if (caret < 0)
        field(1)->selectAll();
    else
        field(1)->setCursorPosition(caret);
    // The spies start after the preparation, whose own edit and writes would otherwise be counted.
    QSignalSpy rejected(m_panel, &qIPEdit::inputRejected);
    QSignalSpy edited(m_panel, &qIPEdit::textEdited);
    typeKeys(keys);
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.0.1"));
    // At caret 0 Backspace must not step back into field 0 either.
    QCOMPARE(focusedField(), 1);
    // Each refused key is reported exactly once, so that a form can give feedback such as a beep.
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(edited.count(), 0);
}

// The 300 in field 2 is the probe: an editable panel would reduce it to 44 on leaving, while a
// read-only one must show it unchanged after navigation, copying and the final Tab.
void tst_qIPEditForms::readOnlyMovesSelectsAndCopies()
{
    setFields({"192", "168", "300", "1"});
    m_panel->setReadOnly(true);
    QVERIFY(m_panel->isReadOnly());
    QSignalSpy rejected(m_panel, &qIPEdit::inputRejected);
    focusField(0);
    field(0)->setCursorPosition(3);
    typeKeys("<Right>");
    QCOMPARE(focusedField(), 1);
    // A jump is navigation; field 2 keeps its 300 when it is left: nothing is reduced. (Tab
    // leaves a read-only editor from any field: it is one Tab stop.)
    typeKeys(".");
    QCOMPARE(focusedField(), 2);
    // Home and End work across the whole address: from field 2 the focus goes to field 0 and then
    // to field 3.
    typeKeys("<Home>");
    QCOMPARE(focusedField(), 0);
    typeKeys("<End>");
    QCOMPARE(focusedField(), 3);
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.300.1"));
    QCOMPARE(rejected.count(), 0);

    QApplication::clipboard()->clear();
    typeKeys("<C-c>");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("192.168.300.1"));
    // With a selection the copy is limited to it, here the 1 of field 3; the Ctrl+C above gave the
    // whole address.
    field(3)->selectAll();
    typeKeys("<C-Ins>");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1"));

    // A drop is not even offered.
    QMimeData data;
    data.setText(QStringLiteral("7"));
    // Refusing the enter event is enough, as Qt delivers no drop to a widget that did not accept
    // the drag.
    QDragEnterEvent enter(field(3)->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field(3), &enter);
    QVERIFY(!enter.isAccepted());

    typeKeys("<Tab>");
    QCOMPARE(focusedField(), 4);
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.300.1"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(QAccessible::queryAccessibleInterface(field(i))->state().readOnly);
}

void tst_qIPEditForms::readOnlyMenuOffersNothingThatEdits()
{
    m_panel->setReadOnly(true);
    // A clipboard with usable text rules out that Paste is disabled merely for having nothing to
    // paste.
    QApplication::clipboard()->setText(QStringLiteral("10.0.0.1"));
    focusField(1);
    QVERIFY(openContextMenu(field(1), "Copy Address"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        // This is a list of what is allowed, so an enabled action added to the menu later fails
        // here until it is named, and the message shows its text.
        QVERIFY2(
            action->objectName() == u"copy-address" || action->objectName() == u"edit-copy" ||
                action->objectName() == u"select-all" ||
                action->text() == QCoreApplication::translate("QLineEdit", "&Copy") ||
                action->text().startsWith(QCoreApplication::translate("QLineEdit", "Select All")),
            qPrintable(action->text()));
    }
    menu->close();
}

// Read-only binds the user and not the program: setText(), setValue() and clear() still take
// effect, and typing works again once the mode is off.
void tst_qIPEditForms::readOnlyWritersStillWrite()
{
    m_panel->setReadOnly(true);
    m_panel->setText(QStringLiteral("10.1.2.3"));
    QCOMPARE(m_panel->text(), QStringLiteral("10.1.2.3"));
    // The highest byte goes into field 0: 0x0A, 0x00, 0x00 and 0x01 give 10.0.0.1.
    m_panel->setValue(0x0A000001);
    QCOMPARE(m_panel->text(), QStringLiteral("10.0.0.1"));
    m_panel->clear();
    QVERIFY(m_panel->isBlank());
    m_panel->setReadOnly(false);
    focusField(0);
    typeKeys("7");
    QCOMPARE(m_panel->text(), QStringLiteral("7..."));
}

// The hint is split at the dots and its pieces are not checked as numbers, so letters and inner
// blanks pass through to the fields.
void tst_qIPEditForms::placeholderPieces_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("a whole address") << "192.168.1.1" << QStringList{"192", "168", "1", "1"};
    QTest::newRow("blanks around it are trimmed")
        << "  10.0.0.1 " << QStringList{"10", "0", "0", "1"};
    QTest::newRow("pieces are shown as given")
        << "a.bb.c c.x" << QStringList{"a", "bb", "c c", "x"};
    QTest::newRow("fields beyond the pieces show none")
        << "192.168" << QStringList{"192", "168", "", ""};
    QTest::newRow("nothing after the fourth") << "1.2.3.4.5" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("no hint") << "" << QStringList{"", "", "", ""};
}

void tst_qIPEditForms::placeholderPieces()
{
    QFETCH(QString, hint);
    QFETCH(QStringList, pieces);

    // An earlier hint fills the four fields first. A shorter one such as 192.168 must then empty
    // fields 2 and 3 instead of leaving a 9 in them.
    m_panel->setPlaceholderText(QStringLiteral("9.9.9.9"));
    m_panel->setPlaceholderText(hint);
    QCOMPARE(m_panel->placeholderText(), hint);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(field(i)->placeholderText(), pieces[i]);
}

namespace {

// The ways a text can change. The first nine come from the user and must emit textEdited; the last
// three are calls by the program and must not.
enum class Door
{
    Typing,
    Backspace,
    Delete,
    Cut,
    Undo,
    Paste,
    PasteAddress,
    Drop,
    ReductionOnLeaving,
    TextWriter,
    ValueWriter,
    Clear
};

} // namespace

// Qt Test stores column values in a QVariant, which needs the type registered. The macro
// specializes a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Door)

void tst_qIPEditForms::textEditedForTheUsersChanges_data()
{
    QTest::addColumn<Door>("door");
    QTest::addColumn<int>("edits");

    QTest::newRow("typing") << Door::Typing << 1;
    QTest::newRow("Backspace") << Door::Backspace << 1;
    QTest::newRow("Delete") << Door::Delete << 1;
    QTest::newRow("Ctrl+X") << Door::Cut << 1;
    // Two edits: the Backspace that gives Ctrl+Z something to undo, and the undo itself.
    QTest::newRow("Ctrl+Z") << Door::Undo << 2;
    QTest::newRow("Ctrl+V of a number") << Door::Paste << 1;
    QTest::newRow("Ctrl+V of an address, once per field it changes") << Door::PasteAddress << 2;
    QTest::newRow("a drop") << Door::Drop << 1;
    // One edit is the digit that completes 999, the other its reduction to 231.
    QTest::newRow("the reduction of a field left") << Door::ReductionOnLeaving << 2;
    QTest::newRow("never for Text") << Door::TextWriter << 0;
    QTest::newRow("never for Value") << Door::ValueWriter << 0;
    QTest::newRow("never for clear()") << Door::Clear << 0;
}

void tst_qIPEditForms::textEditedForTheUsersChanges()
{
    QFETCH(Door, door);
    QFETCH(int, edits);

    m_panel->setText(QStringLiteral("192.168.0.1"));
    focusField(1);
    field(1)->setCursorPosition(3);
    QStringList order;
    // Both signals write into one list, so their order relative to each other can be checked at
    // the end.
    connect(m_panel, &qIPEdit::textChanged, this, [&order] { order << "changed"; });
    connect(m_panel, &qIPEdit::textEdited, this, [&order] { order << "edited"; });
    QSignalSpy edited(m_panel, &qIPEdit::textEdited);
    switch (door) {
    case Door::Typing:
        typeKeys("<BS>"); // room for the digit; not counted below
        order.clear();
        edited.clear();
        typeKeys("9");
        break;
    case Door::Backspace:
        typeKeys("<BS>");
        break;
    case Door::Delete:
        field(1)->setCursorPosition(0);
        typeKeys("<Del>");
        break;
    case Door::Cut:
        field(1)->selectAll();
        typeKeys("<C-x>");
        break;
    case Door::Undo:
        typeKeys("<BS>");
        typeKeys("<C-z>");
        break;
    case Door::Paste:
        // The selection makes the pasted 7 replace 168; the field is full and has no room for it
        // otherwise.
        field(1)->selectAll();
        pasteInto(field(1), Paste::CtrlV, QStringLiteral("7"));
        break;
    case Door::PasteAddress:
        // An address is spread over the panel from field 0 on, even though it is pasted into field
        // 1.
        pasteInto(field(1), Paste::CtrlV, QStringLiteral("10.20.0.1"));
        QCOMPARE(m_panel->text(), QStringLiteral("10.20.0.1"));
        break;
    case Door::Drop:
        // Two of the three digits are removed to make room for the dropped one, and their own
        // signals are then discarded.
        typeKeys("<BS><BS>");
        order.clear();
        edited.clear();
        pasteInto(field(1), Paste::Drop, QStringLiteral("5"));
        break;
    case Door::ReductionOnLeaving:
        // The third digit advances: field 1 is left and reduced, a second edit.
        typeKeys("<BS><BS><BS>99");
        order.clear();
        edited.clear();
        typeKeys("9");
        QCOMPARE(m_panel->text(), QStringLiteral("192.231.0.1"));
        break;
    case Door::TextWriter:
        m_panel->setText(QStringLiteral("1.2.3.4"));
        break;
    case Door::ValueWriter:
        m_panel->setValue(0x01020304);
        break;
    case Door::Clear:
        m_panel->clear();
        break;
    }
    QCOMPARE(edited.count(), edits);
    // The writers' rows have no signal, and last() must not be called on an empty list.
    if (edits > 0) {
        // The argument is the address of the whole panel after the edit and not the text of one
        // field.
        QCOMPARE(edited.last().at(0).toString(), m_panel->text());
        // Each right after its textChanged.
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(order[i], i % 2 == 0 ? QStringLiteral("changed") : QStringLiteral("edited"));
    }
}

void tst_qIPEditForms::inputRejected_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("rejected");

    QTest::newRow("a letter") << "a" << 1;
    QTest::newRow("a digit into a full field with nothing selected") << "1.2.3.4567" << 1;
    QTest::newRow("a dot in the last field") << "1.2.3.4." << 1;
    QTest::newRow("a comma from the main keyboard") << "1," << 1;
    QTest::newRow("each dot confirming an advance is no rejection") << "255.255.255.0" << 0;
    QTest::newRow("a digit replacing a selection") << "<S-Home>5" << 0;
}

void tst_qIPEditForms::inputRejected()
{
    QFETCH(QString, keys);
    QFETCH(int, rejected);

    // Value 0 leaves the fields blank here, so each row types into an empty panel.
    m_panel->setValue(0);
    focusField(0);
    QSignalSpy spy(m_panel, &qIPEdit::inputRejected);
    typeKeys(keys);
    QCOMPARE(spy.count(), rejected);
}

void tst_qIPEditForms::acceptableInputChangedOnEachFlip()
{
    QVERIFY(m_panel->hasAcceptableInput());
    QSignalSpy flips(m_panel, &qIPEdit::acceptableInputChanged);
    // Returns the states signalled since the last call and empties the spy, so each comparison
    // below covers just the step before it.
    const auto answers = [&flips] {
        QList<bool> list;
        for (const QList<QVariant>& arguments : std::as_const(flips))
            list << arguments.at(0).toBool();
        flips.clear();
        return list;
    };
    m_panel->clear();
    QCOMPARE(answers(), QList<bool>{false});
    // Complete only when the fourth field is written; no signal for the fields before.
    m_panel->setText(QStringLiteral("192.168.0.1"));
    QCOMPARE(answers(), QList<bool>{true});
    m_panel->setText(QStringLiteral("192.168.0.2"));
    QCOMPARE(answers(), QList<bool>());
    // Field 3 holds 2, which the new range of 10 to 20 excludes: a range alone can flip the state
    // without a change of text.
    m_panel->setFieldRange(3, 10, 20);
    QCOMPARE(answers(), QList<bool>{false});
    QCOMPARE(m_panel->property("acceptableInput").toBool(), false);
    focusField(3);
    field(3)->selectAll();
    // Field 3 goes through 1, 15, 1 and 12. The first 1 replaces a 2 that was out of range already
    // and signals nothing; the other three steps each flip the state.
    typeKeys("15<BS>2");
    QCOMPARE(answers(), (QList<bool>{true, false, true}));
    // 12 fits the wider range as well, so the state stays true and no signal comes.
    m_panel->setFieldRange(3, 0, 255);
    QCOMPARE(answers(), QList<bool>());
}

void tst_qIPEditForms::fieldRangeAppliesWhenAFieldIsLeft()
{
    m_panel->setFieldRange(3, 1, 254);
    QCOMPARE(m_panel->fieldMinimum(3), 1);
    QCOMPARE(m_panel->fieldMaximum(3), 254);
    // An index outside 0 to 3 is answered with the full range, 0 and 255.
    QCOMPARE(m_panel->fieldMinimum(7), 0);
    QCOMPARE(m_panel->fieldMaximum(-1), 255);
    // Setting a range changes no text; the writers store what they are given.
    m_panel->setText(QStringLiteral("192.168.0.255"));
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.0.255"));
    QVERIFY(!m_panel->hasAcceptableInput());

    QStringList changes;
    // The handler is set after setText(), so the list holds only what leaving the field changes.
    m_panel->OnChange = [this, &changes](QObject*) { changes << m_panel->text(); };
    focusField(3);
    typeKeys("<Tab>");
    // Leaving brings 255 down to the maximum of 254, with a single change reported.
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.0.254"));
    QCOMPARE(changes, QStringList{"192.168.0.254"});
    QVERIFY(m_panel->hasAcceptableInput());

    // The reduction modulo 256 comes before the range: 300 becomes 44, which fits 1 to 254 and
    // stays. Clamping first would give 254. The 0 is raised to the minimum of 1.
    for (const auto& [typed, left] : {std::pair{"0", "1"}, {"300", "44"}}) {
        m_before->setFocus();
        // Tab enters at field 0, and End goes on to field 3.
        typeKeys("<Tab><End>");
        field(3)->selectAll();
        typeKeys(QString::fromLatin1(typed));
        typeKeys("<Tab>");
        QCOMPARE(field(3)->text(), QString::fromLatin1(left));
    }
}

// The keypad's separator acts as a dot even where it types a comma. It jumps, confirms an advance
// already made by a third digit, and does nothing in the last field, so 4 and 5 join to 45 there.
void tst_qIPEditForms::keypadSeparator_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("focus");

    QTest::newRow("keypad commas type an address") << "192<KP,>168<KP,>0<KP,>1"
                                                   << "192.168.0.1" << 3;
    QTest::newRow("keypad comma jumps from field 0") << "1<KP,>"
                                                     << "1..." << 1;
    QTest::newRow("keypad comma jumps from field 2") << "1.2.3<KP,>"
                                                     << "1.2.3." << 3;
    QTest::newRow("keypad comma in field 3 is discarded") << "1.2.3.4<KP,>5"
                                                          << "1.2.3.45" << 3;
    QTest::newRow("keypad comma after an advance confirms it") << "255<KP,>0"
                                                               << "255.0.." << 1;
    // What the keypad typed before its separator became a dot: the last two octets merge.
    QTest::newRow("main keyboard comma stays discarded") << "192,168,0,1"
                                                         << "192.168.01." << 2;
}

void tst_qIPEditForms::keypadSeparator()
{
    QFETCH(QString, keys);
    QFETCH(QString, address);
    QFETCH(int, focus);

    m_panel->setValue(0);
    focusField(0);
    typeKeys(keys);
    QCOMPARE(m_panel->text(), address);
    QCOMPARE(focusedField(), focus);
}

void tst_qIPEditForms::sizeHintHeightIsALineEdits_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("pointSize");

    for (const char* style : {"Fusion", "Windows"}) {
        for (const int size : {7, 9, 12, 20})
            QTest::addRow("%s at %d pt", style, size) << style << size;
    }
}

// The editor has to line up with a plain line edit in the same form, both in its size hint and in
// the height the layout finally gives it.
void tst_qIPEditForms::sizeHintHeightIsALineEdits()
{
    QFETCH(QString, style);
    QFETCH(int, pointSize);

    // Widgets do not take ownership of a style set on them. Declared before the form, the style is
    // destroyed after it and outlives the widgets that use it.
    std::unique_ptr<QStyle> theStyle(QStyleFactory::create(style));
    QVERIFY(theStyle);
    QWidget form;
    form.setStyle(theStyle.get());
    QFont font = form.font();
    font.setPointSize(pointSize);
    // The children inherit this font, so the line edit and the editor are measured at the same
    // point size.
    form.setFont(font);
    auto* layout = new QFormLayout(&form);
    auto* lineEdit = new QLineEdit(&form);
    auto* editor = new qIPEdit(&form);
    layout->addRow(QStringLiteral("Host:"), lineEdit);
    layout->addRow(QStringLiteral("Gateway:"), editor);
    // A style set on a parent does not pass to its children, unlike the font, so both editors need
    // it set directly.
    lineEdit->setStyle(theStyle.get());
    editor->setStyle(theStyle.get());
    QCOMPARE(editor->sizeHint().height(), lineEdit->sizeHint().height());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The hints were equal before showing; this compares the real heights once the layout has run.
    QCOMPARE(editor->height(), lineEdit->height());
}

QTEST_MAIN(tst_qIPEditForms)
#include "tst_qipedit_forms.moc"
