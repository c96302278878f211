// SPDX-License-Identifier: MIT
#include "PanelTest.h"

#include <QFormLayout>

// Typing over an address that is already there, as in a settings form: keyboard entry selects
// field 0, and keys and pastes stay within the field they reach.
class tst_qIPEditTypingOver : public PanelTest
{
    Q_OBJECT

private slots:
    void typedOver_data();
    void typedOver();
    void buddyMnemonicFromInsideGoesToFieldZero();
    void fieldWithAnotherTagHasNoNeighbours_data();
    void fieldWithAnotherTagHasNoNeighbours();
    void pastedAddressSkipsAReadOnlyField();
    void undoTakesBackAPastedAddress();
    void undoAfterAnEditIsTheFieldsOwn();
};

namespace {

// How the editor starts before the keys are typed.
enum class Start
{
    New,     // as constructed
    Written, // setText() of the row's address
    Blank    // clear()
};

} // namespace

Q_DECLARE_METATYPE(Start)

void tst_qIPEditTypingOver::typedOver_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("fromAfter"); // the keys start on the control after the editor
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("Tab in and a digit replace the first octet")
        << Start::Written << "10.0.0.1" << false << "<Tab>7"
        << "7.0.0.1";
    QTest::newRow("Shift+Tab in and a digit replace the first octet")
        << Start::Written << "10.0.0.1" << true << "<S-Tab>7"
        << "7.0.0.1";
    QTest::newRow("a new editor takes the address typed into it")
        << Start::New << "" << false << "<Tab>192.168.0.1"
        << "192.168.0.1";
    QTest::newRow("0.0.0.0 written takes the address typed into it")
        << Start::Written << "0.0.0.0" << false << "<Tab>192.168.0.1"
        << "192.168.0.1";
    QTest::newRow("coming back by Shift+Tab selects field 0 again")
        << Start::New << "" << false << "<Tab>1.2.3.4<Tab><S-Tab>9"
        << "9.2.3.4";
    QTest::newRow("Home moves to field 0 and leaves the caret of the field it left")
        << Start::Blank << "" << false << "<Tab>1.23<Home><Tab>7"
        << "1.237..";
    QTest::newRow("Shift+Home leaves no hidden selection in the field it left")
        << Start::Blank << "" << false << "<Tab>1.23<S-Home><Tab>7"
        << "1.237..";
    QTest::newRow("a digit before a written sign is refused")
        << Start::Written << "-1.2.3.4" << false << "<Tab><Home>7<Tab>"
        << "-1.2.3.4";
    QTest::newRow("a digit after a written sign is taken")
        << Start::Written << "-1.2.3.4" << false << "<Tab><Right>5<Tab>"
        << "-15.2.3.4";
}

void tst_qIPEditTypingOver::typedOver()
{
    QFETCH(Start, start);
    QFETCH(QString, address);
    QFETCH(bool, fromAfter);
    QFETCH(QString, keys);
    QFETCH(QString, result);

    if (start == Start::Written)
        m_panel->setText(address);
    else if (start == Start::Blank)
        m_panel->clear();
    if (fromAfter)
        m_after->setFocus();
    typeKeys(keys);
    QCOMPARE(m_panel->text(), result);
}

void tst_qIPEditTypingOver::buddyMnemonicFromInsideGoesToFieldZero()
{
    auto* label = new QLabel(QStringLiteral("&Gateway"), m_window);
    label->setBuddy(m_panel);
    label->move(150, 10);
    label->show();
    m_panel->setText(QStringLiteral("10.0.0.1"));
    focusField(0);
    field(2)->setFocus(Qt::TabFocusReason);
    field(2)->setText(QStringLiteral("300"));
    recordEvents();

    QTest::keyClick(field(2), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(focusedField(), 0);
    QCOMPARE(field(0)->selectedText(), QStringLiteral("10"));
    // Field 2 was left and reduced; the focus never left the editor, so nothing entered it.
    QCOMPARE(field(2)->text(), QStringLiteral("44"));
    QCOMPARE(m_log, QStringList{"change 10.0.44.1"});
    typeKeys("5");
    QCOMPARE(m_panel->text(), QStringLiteral("5.0.44.1"));

    // From outside it is an entry that selects, as Tab is.
    m_before->setFocus();
    m_log.clear();
    QTest::keyClick(m_before, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(focusedField(), 0);
    QCOMPARE(field(0)->selectedText(), QStringLiteral("5"));
    QCOMPARE(m_log, QStringList{"enter in 0"});
}

void tst_qIPEditTypingOver::fieldWithAnotherTagHasNoNeighbours_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("endField");
    QTest::addColumn<QString>("endText"); // of field 1

    QTest::newRow("Left at the start stays") << 0 << "<Left>" << 1 << "23";
    QTest::newRow("Right at the end stays") << 2 << "<Right>" << 1 << "23";
    QTest::newRow("Backspace at the start stays") << 0 << "<BS>" << 1 << "23";
    QTest::newRow("a third digit does not advance") << 2 << "4" << 1 << "234";
    QTest::newRow("a dot is discarded") << 2 << "." << 1 << "23";
    QTest::newRow("Home still goes to field 0") << 1 << "<Home>" << 0 << "23";
    QTest::newRow("End still goes to field 3") << 1 << "<End>" << 3 << "23";
}

void tst_qIPEditTypingOver::fieldWithAnotherTagHasNoNeighbours()
{
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(int, endField);
    QFETCH(QString, endText);

    setFields({"1", "23", "3", "4"});
    field(1)->setTag(7);
    focusField(1);
    field(1)->setCursorPosition(cursor);
    typeKeys(keys);
    QCOMPARE(focusedField(), endField);
    QCOMPARE(field(1)->text(), endText);
}

void tst_qIPEditTypingOver::pastedAddressSkipsAReadOnlyField()
{
    m_panel->setText(QStringLiteral("10.0.0.5"));
    field(1)->setReadOnly(true);
    focusField(0);
    pasteInto(field(0), Paste::CtrlV, QStringLiteral("1.2.3.4"));
    QCOMPARE(m_panel->text(), QStringLiteral("1.0.3.4"));
}

void tst_qIPEditTypingOver::undoTakesBackAPastedAddress()
{
    m_panel->setText(QStringLiteral("10.0.0.5"));
    focusField(0);
    pasteInto(field(0), Paste::CtrlV, QStringLiteral("1.2.3"));
    QCOMPARE(m_panel->text(), QStringLiteral("1.2.3."));
    QSignalSpy changes(m_panel, &qIPEdit::textChanged);
    typeKeys("<C-z>");
    QCOMPARE(m_panel->text(), QStringLiteral("10.0.0.5"));
    // One change per field given back.
    QCOMPARE(changes.size(), 4);
    // The paste is undone once; a second Undo is the field's own, which has nothing to undo.
    typeKeys("<C-z>");
    QCOMPARE(m_panel->text(), QStringLiteral("10.0.0.5"));
}

void tst_qIPEditTypingOver::undoAfterAnEditIsTheFieldsOwn()
{
    m_panel->setText(QStringLiteral("10.0.0.5"));
    focusField(0);
    pasteInto(field(0), Paste::CtrlV, QStringLiteral("1.2.3.4"));
    QCOMPARE(focusedField(), 3);
    typeKeys("<BS>9<C-z>");
    // The typed edit ended the paste's undo: Ctrl+Z undid the field's own edit only.
    QVERIFY2(m_panel->text().startsWith(QStringLiteral("1.2.3.")), qPrintable(m_panel->text()));
    QVERIFY(m_panel->text() != QStringLiteral("10.0.0.5"));
}

QTEST_MAIN(tst_qIPEditTypingOver)
#include "tst_qipedit_typingover.moc"
