// SPDX-License-Identifier: MIT
#include <IPEdit/qIPByteEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

// The octet field on its own, outside an address editor.
class tst_qIPByteEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row as well as every plain test, so each
    // starts with a fresh field.
    void init();
    void cleanup();
    void construction();
    void alignment_data();
    void alignment();
    void plainEditWithoutPanel();
    void inputLimit_data();
    void inputLimit();
    void codeSetTextIsStoredWholeWithCaretAtStart();
    void keyPressHook();
    void autoSelect_data();
    void autoSelect();

private:
    QWidget* m_window = nullptr;
    QLineEdit* m_before = nullptr;
    qIPByteEdit* m_field = nullptr;
};

void tst_qIPByteEdit::init()
{
    m_window = new QWidget;
    auto* layout = new QVBoxLayout(m_window);
    // Made before the field, so that it comes first in the tab order and one Tab leads from it
    // into the field, which autoSelect needs.
    m_before = new QLineEdit(m_window);
    m_field = new qIPByteEdit(m_window);
    layout->addWidget(m_before);
    layout->addWidget(m_field);
    m_window->show();
    m_window->activateWindow();
    // Keyboard focus takes effect only in an active window; without the wait hasFocus could still
    // be false in the tests.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_before->setFocus();
}

void tst_qIPByteEdit::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void tst_qIPByteEdit::construction()
{
    QCOMPARE(m_field->text(), QStringLiteral("0"));
    QCOMPARE(m_field->fieldAlignment(), qIPByteEdit::taCenter);
    QCOMPARE(m_field->alignment(), Qt::AlignCenter);
    QVERIFY(!m_field->hasFrame());
    // 0 means no limit: plainEditWithoutPanel types six characters into such a field.
    QCOMPARE(m_field->inputLimit(), 0);
    QVERIFY(m_field->autoSelect());
    QCOMPARE(m_field->tag(), 0);
}

void tst_qIPByteEdit::alignment_data()
{
    QTest::addColumn<qIPByteEdit::TAlignment>("value");
    QTest::addColumn<Qt::Alignment>("qtAlignment");
    QTest::newRow("left") << qIPByteEdit::taLeftJustify << (Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("right") << qIPByteEdit::taRightJustify << (Qt::AlignRight | Qt::AlignVCenter);
    // The column holds Qt::Alignment, so the bare enum value is wrapped to give the cell that
    // exact type.
    QTest::newRow("centre again") << qIPByteEdit::taCenter << Qt::Alignment(Qt::AlignCenter);
}

void tst_qIPByteEdit::alignment()
{
    QFETCH(qIPByteEdit::TAlignment, value);
    QFETCH(Qt::Alignment, qtAlignment);

    m_field->setText(QStringLiteral("12"));
    // The value goes through the property system; setProperty returns false for a name the class
    // does not declare, so this also checks the name Alignment.
    QVERIFY(m_field->setProperty("Alignment", QVariant::fromValue(value)));
    QCOMPARE(m_field->fieldAlignment(), value);
    QCOMPARE(m_field->alignment(), qtAlignment);
    QCOMPARE(m_field->text(), QStringLiteral("12"));
}

void tst_qIPByteEdit::plainEditWithoutPanel()
{
    m_field->setFocus();
    m_field->selectAll();
    QTest::keyClicks(m_field, "ab1234");
    QCOMPARE(m_field->text(), QStringLiteral("ab1234"));
    QTest::keyClick(m_field, Qt::Key_Home);
    // The caret is already at the start, so Backspace and Left have nowhere to go: they must
    // neither delete nor hand the focus to another widget. End then puts the caret at 6, behind
    // the last character.
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QTest::keyClick(m_field, Qt::Key_Left);
    QTest::keyClick(m_field, Qt::Key_End);
    QVERIFY(m_field->hasFocus());
    QCOMPARE(m_field->cursorPosition(), 6);
    QCOMPARE(m_field->text(), QStringLiteral("ab1234"));
}

// A cursor of -1 selects the text, and \b in keys is a press of Backspace. The room for new text
// is the limit of 3 less the characters that stay: with 123 fully selected it is 3, behind a lone
// 1 it is 2, so 2345 is cut to 23.
void tst_qIPByteEdit::inputLimit_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");

    QTest::newRow("typing stops at three") << "" << 0 << "12345"
                                           << ""
                                           << "123";
    QTest::newRow("typing inside a full field is refused") << "123" << 1 << "9"
                                                           << ""
                                                           << "123";
    QTest::newRow("typing over a selection still fits") << "123" << -1 << "9"
                                                        << ""
                                                        << "9";
    QTest::newRow("paste that fits") << "" << 0 << ""
                                     << "ab"
                                     << "ab";
    // Pastes are cut to fit, as in a native edit with a length limit.
    QTest::newRow("paste beyond the limit is cut to fit") << "1" << 1 << ""
                                                          << "2345"
                                                          << "123";
    QTest::newRow("huge paste is cut to fit") << "" << 0 << "" << QString(5000, 'x') << "xxx";
    QTest::newRow("paste over a selection counts the room it frees") << "123" << -1 << ""
                                                                     << "98765"
                                                                     << "987";
    QTest::newRow("paste into a full field inserts nothing") << "123" << 3 << ""
                                                             << "4"
                                                             << "123";
    // Four characters are already past the limit. The missing room counts as none, and the old
    // text is not cut down to 3 either.
    QTest::newRow("paste into an over-long text inserts nothing") << "-255" << 0 << ""
                                                                  << "7"
                                                                  << "-255";
    QTest::newRow("outside a panel a dotted paste is just cut") << "" << 0 << ""
                                                                << "10.0.0.1"
                                                                << "10.";
    QTest::newRow("shortening an over-long text is allowed") << "-255" << 4 << "\b"
                                                             << ""
                                                             << "-25";
    QTest::newRow("lengthening an over-long text is refused") << "-255" << 4 << "1"
                                                              << ""
                                                              << "-255";
}

void tst_qIPByteEdit::inputLimit()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    m_field->setInputLimit(3);
    // Text set by code is not held to the limit, which is how -255 gets in with a limit of 3.
    m_field->setText(start);
    m_field->setFocus();
    if (cursor < 0)
        m_field->selectAll();
    else
        m_field->setCursorPosition(cursor);
    for (const QChar c : keys) {
        if (c == '\b')
            QTest::keyClick(m_field, Qt::Key_Backspace);
        else
            QTest::keyClick(m_field, c.toLatin1());
    }
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(m_field, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(m_field->text(), result);
}

// Three calls but two changes: setting the text the field already holds fires no OnChange. The
// caret is noted inside the handler, so it has to be at 0 already when OnChange runs, not just
// afterwards.
void tst_qIPByteEdit::codeSetTextIsStoredWholeWithCaretAtStart()
{
    m_field->setInputLimit(3);
    m_field->setFocus();
    QStringList changes;
    m_field->OnChange = [&](QObject* sender) {
        // On a mismatch QCOMPARE returns from the lambda only; the test goes on, but is marked as
        // failed.
        QCOMPARE(sender, m_field);
        changes << m_field->text() + '@' + QString::number(m_field->cursorPosition());
    };
    m_field->setText(QStringLiteral("-255"));
    m_field->setText(QStringLiteral("-255"));
    m_field->setText(QStringLiteral("123456"));
    QCOMPARE(changes, QStringList({"-255@0", "123456@0"}));
    QCOMPARE(m_field->cursorPosition(), 0);
}

void tst_qIPByteEdit::keyPressHook()
{
    QStringList seen;
    // The key comes by reference, and what the handler leaves in it counts: a null QChar drops it,
    // another character takes its place. seen notes the key as pressed, so it lists a while the
    // field gets b.
    m_field->OnKeyPress = [&](QObject* sender, QChar& key) {
        QCOMPARE(sender, m_field);
        seen << QString(key);
        if (key == 'x')
            key = QChar();
        else if (key == 'a')
            key = 'b';
    };
    m_field->setFocus();
    m_field->selectAll();
    QTest::keyClicks(m_field, "1xa");
    QCOMPARE(m_field->text(), QStringLiteral("1b"));
    // Backspace passes the hook as \b, although it prints nothing, and deletes the b because the
    // handler leaves it alone.
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QCOMPARE(m_field->text(), QStringLiteral("1"));
    // Shortcuts and non-printing keys are the edit's commands, not typed characters.
    QTest::keyClick(m_field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_field, Qt::Key_Delete);
    QCOMPARE(seen, QStringList({"1", "x", "a", "\b"}));
    QCOMPARE(m_field->text(), QString());
}

void tst_qIPByteEdit::autoSelect_data()
{
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<QString>("selected");
    QTest::newRow("auto select on") << true << "123";
    QTest::newRow("auto select off keeps the caret") << false << "";
}

// QLineEdit selects its text by itself when Tab brings the focus, so with autoSelect off the field
// must end up without that selection.
void tst_qIPByteEdit::autoSelect()
{
    QFETCH(bool, autoSelect);
    QFETCH(QString, selected);

    m_field->setAutoSelect(autoSelect);
    m_field->setText(QStringLiteral("123"));
    QTest::keyClick(m_before, Qt::Key_Tab);
    QVERIFY(m_field->hasFocus());
    QCOMPARE(m_field->selectedText(), selected);
}

QTEST_MAIN(tst_qIPByteEdit)
#include "tst_qipbyteedit.moc"
