// SPDX-License-Identifier: MIT
#include "PanelTest.h"

// Pasting, dropping and copying, through the clipboard and the menus.
class tst_qIPEditPaste : public PanelTest
{
    Q_OBJECT

private slots:
    void textKeepsWhatAFieldHolds();
    void pasteWithoutDot_data();
    void pasteWithoutDot();
    void pasteAddress_data();
    void pasteAddress();
    void dropOnAFieldWithoutTheFocus_data();
    void dropOnAFieldWithoutTheFocus();
    void copyAddress();
    void clipboardRoundTrip();
    void ctrlVOverASelectionIsOneChange();
};

// Writes through the field itself, past the checks made on pasted text, and follows the character
// into the panel's text and value.
void tst_qIPEditPaste::textKeepsWhatAFieldHolds()
{
    // A paste lets no such character in any more; a program's write to a field still can.
    const QString byteOrderMark(QChar(0xFEFF));
    setFields({byteOrderMark + "1", "0", "0", "0"});
    QCOMPARE(field(0)->text(), byteOrderMark + "1");
    QCOMPARE(m_panel->text(), byteOrderMark + "1.0.0.0");
    QCOMPARE(m_panel->value(), 0u); // not a number
}

void tst_qIPEditPaste::pasteWithoutDot_data()
{
    // "pasted" is the text of field 1 right after the paste, "afterExit" its text once the focus
    // has left it. They differ where leaving reduces the number to its low eight bits: 999 is 3 *
    // 256 + 231, so "999" becomes "231", while 234 fits and stays.
    QTest::addColumn<Paste>("way");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("advances");
    QTest::addColumn<QString>("afterExit");
    QTest::addColumn<bool>("rejected");

    // Each row is repeated for all five ways in, so that none of them can slip past the trimming,
    // the refusal or the length limit. The name of the way goes into the row's name and keeps the
    // names apart.
    for (const Paste way :
         {Paste::CtrlV, Paste::ShiftInsert, Paste::MenuPaste, Paste::Drop, Paste::PasteSlot}) {
        // Returns a pointer to the new row, which the callers dereference to stream its columns.
        const auto row = [way](const char* name) {
            return &QTest::addRow("%s: %s", pasteName(way), name);
        };
        *row("digits") << way << "25"
                       << "25" << false << "25" << false;
        *row("digits copied with blanks and a line end are trimmed")
            << way << " 25\n"
            << "25" << false << "25" << false;
        *row("three digits advance like typed ones") << way << "999"
                                                     << "999" << true << "231" << false;
        // Typing lets only digits in; letters pasted used to stay in the field for good.
        *row("letters are refused") << way << "ab"
                                    << "" << false << "" << true;
        *row("three letters are refused and do not advance") << way << "abc"
                                                             << "" << false << "" << true;
        *row("digits with a letter are refused whole") << way << "12a"
                                                       << "" << false << "" << true;
        *row("a sign is refused") << way << "-5"
                                  << "" << false << "" << true;
        *row("blanks are refused") << way << "  "
                                   << "" << false << "" << true;
        *row("non-ASCII is refused") << way << QStringLiteral("가나") << "" << false << "" << true;
        *row("a control character is refused") << way << "\x01"
                                               << "" << false << "" << true;
        *row("too long is cut to fit, then advances") << way << "2345"
                                                      << "234" << true << "234" << false;
        *row("thousands of characters are cut to three")
            << way << QString(5000, '9') << "999" << true << "231" << false;
    }
}

// Pastes text without a dot into an empty field 1. Such text concerns that field alone, so the
// other three keep their numbers throughout.
void tst_qIPEditPaste::pasteWithoutDot()
{
    QFETCH(Paste, way);
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    QFETCH(bool, advances);
    QFETCH(QString, afterExit);
    QFETCH(bool, rejected);

    setFields({"1", "", "3", "4"});
    focusField(1);
    // Counts refusals: a refused paste raises exactly one signal, however many characters it held,
    // and an accepted one raises none, even when it was cut to fit.
    QSignalSpy rejections(m_panel, &qIPEdit::inputRejected);
    pasteInto(field(1), way, clipboard);
    QCOMPARE(rejections.size(), rejected ? 1 : 0);
    QCOMPARE(focusedField(), advances ? 2 : 1);
    if (advances) {
        // Moving on reduced the pasted text already.
        QCOMPARE(field(1)->text(), afterExit);
        // Arriving in the next field selects its content, so the next digit typed would replace
        // it.
        QCOMPARE(field(2)->selectedText(), QStringLiteral("3"));
        return;
    }
    QCOMPARE(field(1)->text(), pasted);
    QCOMPARE(m_panel->text(), "1." + pasted + ".3.4");
    // Field 1 is the second octet from the top, hence the shift by 16. For "25" that is 0x19, and
    // the panel's value must be 0x01190304.
    const uint octet = uint(pasted.toInt()) & 0xFF; // text that is not a number counts 0
    QCOMPARE(m_panel->value(), 0x01000304u | (octet << 16));
    // The focus is still in field 1 here; Tab takes it out, which is when a field's text is
    // reduced.
    QTest::keyClick(field(1), Qt::Key_Tab);
    QCOMPARE(field(1)->text(), afterExit);
}

// Text with a dot counts as an address and is spread from field 0 on, whichever field it is pasted
// into. Numbers are reduced on the way: "010" gives 10, 300 gives 44 and -300 gives -44, and "$FF"
// and "x10" are read as hexadecimal, 255 and 16. A piece with a blank or tab inside the address,
// such as "1 ", is no number.
void tst_qIPEditPaste::pasteAddress_data()
{
    QTest::addColumn<Paste>("way");
    QTest::addColumn<int>("intoField");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("address");
    // The caret ends behind the text of the last field that got a piece, field 3 at most. "9.8"
    // ends in field 1, and "1.2.3." in field 3 at position 0, because its last piece is empty.
    QTest::addColumn<int>("endField");
    QTest::addColumn<int>("endCursor");

    // The menu's separate command for pasting an address joins the five ways used for text without
    // a dot.
    const QList<Paste> ways{Paste::CtrlV,     Paste::ShiftInsert,
                            Paste::MenuPaste, Paste::MenuPasteAddress,
                            Paste::Drop,      Paste::PasteSlot};
    for (const Paste way : ways) {
        const auto row = [way](const QString& name) {
            return &QTest::addRow("%s: %s", pasteName(way), qPrintable(name));
        };
        // The same address into each field in turn must give the same result, as the target field
        // does not shift the pieces.
        for (int into = 0; into < 4; ++into) {
            *row(QStringLiteral("an address into field %1").arg(into)) << way << into << "10.0.0.1"
                                                                       << "10.0.0.1" << 3 << 1;
        }
        *row("blanks trimmed, leading zeros and 300 reduced") << way << 2 << " 010.0.0.300 "
                                                              << "10.0.0.44" << 3 << 2;
        *row("pieces after the fourth are ignored") << way << 0 << "5.6.7.8.9"
                                                    << "5.6.7.8" << 3 << 1;
        // A pasted address replaces the whole one: the fields after its pieces are emptied.
        *row("two pieces empty fields 2 and 3") << way << 3 << "9.8"
                                                << "9.8.." << 1 << 1;
        *row("empty pieces empty their fields") << way << 1 << "..7"
                                                << "..7." << 2 << 1;
        *row("a trailing dot empties field 3") << way << 0 << "1.2.3."
                                               << "1.2.3." << 3 << 0;
        *row("negative and hexadecimal pieces") << way << 0 << "-300.$FF.x10.0"
                                                << "-44.255.16.0" << 3 << 1;
        *row("pieces that are no numbers empty their fields") << way << 0 << "a.1 .2.\t3"
                                                              << "..2." << 3 << 0;
    }
}

void tst_qIPEditPaste::pasteAddress()
{
    QFETCH(Paste, way);
    QFETCH(int, intoField);
    QFETCH(QString, clipboard);
    QFETCH(QString, address);
    QFETCH(int, endField);
    QFETCH(int, endCursor);

    // Kept beside the panel, because the expected changes are worked out from it after the paste.
    const QStringList start{"1", "2", "3", "4"};
    setFields(start);
    focusField(intoField);
    // Recording starts after the focus is set, so the entry into the field is not part of the log.
    recordEvents();
    pasteInto(field(intoField), way, clipboard);

    QCOMPARE(m_panel->text(), address);
    QCOMPARE(focusedField(), endField);
    QCOMPARE(field(endField)->cursorPosition(), endCursor);
    QCOMPARE(field(endField)->selectedText(), QString());
    // One change per field whose text changed, fields 0 upward.
    const QStringList texts = fieldTexts();
    QStringList expected;
    QStringList partial = start;
    for (int i = 0; i < 4; ++i) {
        if (texts[i] != start[i]) {
            partial[i] = texts[i];
            expected << "change " + partial.join('.');
        }
    }
    // The whole log is compared, so an enter or exit raised while the focus moves between the
    // fields would fail here as well.
    QCOMPARE(m_log, expected);
}

void tst_qIPEditPaste::dropOnAFieldWithoutTheFocus_data()
{
    QTest::addColumn<int>("focus"); // -1: the control before the panel
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("address");

    QTest::newRow("digits from outside are reduced at once") << -1 << "999"
                                                             << "1.2.231.4";
    QTest::newRow("digits beside the edited field are reduced at once") << 0 << "999"
                                                                        << "1.2.231.4";
    QTest::newRow("an address from outside leaves the focus outside") << -1 << "9.8.7.6"
                                                                      << "9.8.7.6";
    QTest::newRow("an address beside the edited field takes the focus") << 0 << "9.8.7.6"
                                                                        << "9.8.7.6";
}

// Drops onto field 2 while the focus is elsewhere. No later exit would reduce the number of a
// field that was never entered, so 999 must read 231 straight away.
void tst_qIPEditPaste::dropOnAFieldWithoutTheFocus()
{
    QFETCH(int, focus);
    QFETCH(QString, dropped);
    QFETCH(QString, address);

    setFields({"1", "2", "", "4"});
    if (focus >= 0)
        focusField(focus);
    recordEvents();
    pasteInto(field(2), Paste::Drop, dropped);
    QCOMPARE(m_panel->text(), address);
    // Only an address moves the focus, and only when the focus was inside the panel already; it
    // then goes to field 3. In the other cases the drop leaves it where it was.
    const bool takesFocus = focus >= 0 && dropped.contains('.');
    QCOMPARE(focusedField(), takesFocus ? 3 : focus);
    // Nothing entered or left the panel.
    QVERIFY(!m_log.contains("exit"));
    // Enter entries also name the field, as in "enter in 0", so the joined log is searched for the
    // word instead of for a whole entry.
    QVERIFY(!m_log.join(' ').contains("enter"));
}

void tst_qIPEditPaste::copyAddress()
{
    setFields({"192", "168", "0", "1"});
    focusField(1);
    QClipboard* clipboard = QApplication::clipboard();

    // A known text goes in before each copy; otherwise a key that did nothing could pass on what
    // an earlier copy had left.
    clipboard->setText("old");
    QTest::keyClick(field(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("192.168.0.1"));

    clipboard->setText("old");
    QTest::keyClick(field(1), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("192.168.0.1"));

    // With a selection, copy is the edit's own.
    field(1)->setSelection(1, 2);
    // Two characters from position 1 of "168" are selected, so the edit's own copy yields "68" and
    // not the address.
    QTest::keyClick(field(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("68"));

    clipboard->setText("old");
    QAction* copy = openContextMenu(field(2), "Copy Address");
    QVERIFY(copy);
    copy->trigger();
    // trigger() runs the action without a click in the menu, so the menu is still open and has to
    // be closed here.
    QApplication::activePopupWidget()->close();
    QCOMPARE(clipboard->text(), QStringLiteral("192.168.0.1"));
    QCOMPARE(m_panel->text(), QStringLiteral("192.168.0.1"));
}

// Copies an address out of one editor and pastes it into a second one, so the copied form must be
// one that pasting understands.
void tst_qIPEditPaste::clipboardRoundTrip()
{
    // The window is the parent and deletes this second editor along with itself.
    auto* other = new qIPEdit(m_window);
    other->move(10, 110);
    other->Loaded();
    other->show();
    setFields({"10", "20", "30", "40"});
    focusField(3);
    QTest::keyClick(field(3), Qt::Key_C, Qt::ControlModifier);

    other->byteEdit(0)->setFocus();
    QTest::keyClick(other->byteEdit(0), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(other->text(), m_panel->text());
    // 10, 20, 30 and 40 are 0x0A, 0x14, 0x1E and 0x28, field 0 in the highest byte.
    QCOMPARE(other->value(), 0x0A141E28u);
}

// Pasting over selected text removes the old text and inserts the new. Listeners must not see the
// state in between, "66.181.103.", as a change of its own.
void tst_qIPEditPaste::ctrlVOverASelectionIsOneChange()
{
    m_panel->setText(QStringLiteral("66.181.103.35"));
    focusField(0);
    QApplication::clipboard()->setText(QStringLiteral("496"));
    QSignalSpy changes(m_panel, &qIPEdit::textChanged);
    typeKeys("<End>");
    // End has moved the focus from field 0 to field 3, so the key goes to whichever widget has the
    // focus now. It selects the "35" there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeKeys("<C-v>");
    // Field 3 has no field after it, so three digits do not move the focus on. With no exit the
    // number stays 496, not yet reduced.
    QCOMPARE(m_panel->text(), QStringLiteral("66.181.103.496"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toString(), QStringLiteral("66.181.103.496"));
}

QTEST_MAIN(tst_qIPEditPaste)
#include "tst_qipedit_paste.moc"
