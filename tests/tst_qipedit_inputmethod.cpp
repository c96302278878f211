// SPDX-License-Identifier: MIT
#include "PanelTest.h"

#include <QInputMethodEvent>

// What an input method (a virtual keyboard, a composing one) sends the fields.
class tst_qIPEditInputMethod : public PanelTest
{
    Q_OBJECT

private slots:
    void commitsAreTyped_data();
    void commitsAreTyped();
    void aPreeditIsNoPartOfTheAddress();
    void aCommitReachesNoHiddenOrDisabledEditor_data();
    void aCommitReachesNoHiddenOrDisabledEditor();
    void fieldsAskForANumberKeyboard();

private:
    // As a platform input method delivers it: to the widget that has the focus.
    static void sendInputMethod(QWidget* target, const QString& commit,
                                const QString& preedit = QString())
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
    }
};

void tst_qIPEditInputMethod::commitsAreTyped_data()
{
    QTest::addColumn<QString>("start"); // "blank" for clear()
    QTest::addColumn<bool>("selected"); // field 0's whole text, else the caret at its end
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("commits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<int>("edited");

    QTest::newRow("an address in one commit fills the fields")
        << "blank" << false << false << QStringList{"192.168.0.1"} << "192.168.0.1" << 3 << 0 << 8;
    QTest::newRow("letters are refused and reported")
        << "blank" << false << false << QStringList{"abc"} << "..." << 0 << 3 << 0;
    QTest::newRow("a fourth digit carries on, the field left reduced")
        << "blank" << false << false << QStringList{"9999"} << "231.9.." << 1 << 0 << 5;
    QTest::newRow("digits into a full field are refused")
        << "123..." << false << false << QStringList{"45"} << "123..." << 0 << 2 << 0;
    QTest::newRow("one character a commit, the dot jumping")
        << "blank" << false << false << QStringList{"1", ".", "2"} << "1.2.." << 1 << 0 << 2;
    QTest::newRow("a minus sign is refused, the digit typed")
        << "blank" << false << false << QStringList{"-5"} << "5..." << 0 << 1 << 1;
    QTest::newRow("a commit replaces the selection, its dot jumping on")
        << "123.2.3.4" << true << false << QStringList{"7.5"} << "7.5.3.4" << 1 << 0 << 2;
    QTest::newRow("read-only refuses the commit and reports it")
        << "1.2.3.4" << false << true << QStringList{"5"} << "1.2.3.4" << 0 << 1 << 0;
}

void tst_qIPEditInputMethod::commitsAreTyped()
{
    QFETCH(QString, start);
    QFETCH(bool, selected);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, commits);
    QFETCH(QString, text);
    QFETCH(int, focus);
    QFETCH(int, rejected);
    QFETCH(int, edited);

    if (start == QLatin1String("blank"))
        m_panel->clear();
    else
        m_panel->setText(start);
    m_panel->setReadOnly(readOnly);
    focusField(0);
    if (selected)
        field(0)->selectAll();
    else
        field(0)->end(false);
    QSignalSpy rejections(m_panel, &qIPEdit::inputRejected);
    QSignalSpy edits(m_panel, &qIPEdit::textEdited);
    for (const QString& commit : commits) {
        sendInputMethod(QApplication::focusWidget(), commit);
        // Nothing longer than a typed octet ever stands in a field.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(field(i)->text().size() <= 3, qPrintable(field(i)->text()));
    }
    QCOMPARE(m_panel->text(), text);
    QCOMPARE(focusedField(), focus);
    QCOMPARE(rejections.size(), rejected);
    QCOMPARE(edits.size(), edited);
}

void tst_qIPEditInputMethod::aPreeditIsNoPartOfTheAddress()
{
    // The caret always drawn, so that two pictures of the field differ only by their text.
    QApplication::setCursorFlashTime(0);
    m_panel->setText(QStringLiteral("1.2.3.4"));
    focusField(0);
    field(0)->end(false);
    const QImage before = field(0)->grab().toImage();
    QSignalSpy changes(m_panel, &qIPEdit::textChanged);

    sendInputMethod(field(0), QString(), QStringLiteral("23"));
    QCOMPARE(m_panel->text(), QStringLiteral("1.2.3.4"));
    QCOMPARE(field(0)->text(), QStringLiteral("1"));
    QCOMPARE(changes.size(), 0);
    // Not shown either: the field would draw "123" where only "1" stands.
    QCOMPARE(field(0)->grab().toImage(), before);

    // What the input method commits in the end is typed.
    sendInputMethod(field(0), QStringLiteral("23"));
    QCOMPARE(m_panel->text(), QStringLiteral("123.2.3.4"));
    QApplication::setCursorFlashTime(1000);
}

void tst_qIPEditInputMethod::aCommitReachesNoHiddenOrDisabledEditor_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("hidden") << true;
    QTest::newRow("disabled") << false;
}

void tst_qIPEditInputMethod::aCommitReachesNoHiddenOrDisabledEditor()
{
    QFETCH(bool, hidden);

    m_panel->setText(QStringLiteral("1.2.3.4"));
    focusField(0);
    field(0)->end(false);
    if (hidden)
        m_panel->hide();
    else
        m_panel->setEnabled(false);
    QSignalSpy rejections(m_panel, &qIPEdit::inputRejected);
    QSignalSpy changes(m_panel, &qIPEdit::textChanged);
    sendInputMethod(field(0), QStringLiteral("5"));
    QCOMPARE(m_panel->text(), QStringLiteral("1.2.3.4"));
    QCOMPARE(changes.size(), 0);
    QCOMPARE(rejections.size(), 0);
}

void tst_qIPEditInputMethod::fieldsAskForANumberKeyboard()
{
    const int expected = int(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(field(i)->inputMethodQuery(Qt::ImHints).toInt(), expected);
        QVERIFY(field(i)->inputMethodQuery(Qt::ImEnabled).toBool());
        // A virtual keyboard opens only for a widget that accepts input methods.
        QVERIFY(field(i)->testAttribute(Qt::WA_InputMethodEnabled));
    }
    // Read-only, a field asks for no keyboard; editable again, it does.
    m_panel->setReadOnly(true);
    QVERIFY(!field(1)->testAttribute(Qt::WA_InputMethodEnabled));
    m_panel->setReadOnly(false);
    QVERIFY(field(1)->testAttribute(Qt::WA_InputMethodEnabled));
}

QTEST_MAIN(tst_qIPEditInputMethod)
#include "tst_qipedit_inputmethod.moc"
