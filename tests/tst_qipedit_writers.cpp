// SPDX-License-Identifier: MIT
#include "PanelTest.h"

// Construction, the Enabled, Text and Value writers and the readers.
class tst_qIPEditWriters : public PanelTest
{
    Q_OBJECT

private slots:
    void construction();
    void destructionOrder();
    void enabled();
    void enabledThroughQWidget();
    void textWriterOrder();
    void valueWriterOrder();
    void valueChangedFollowsTextChanged();
    void writersDoNotAdvanceOrMoveFocus();
    void readers_data();
    void readers();
};

// Pins down the state of an editor that has neither been shown nor given a parent.
void tst_qIPEditWriters::construction()
{
    qIPEdit panel;
    QCOMPARE(panel.text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(panel.value(), 0u);
    QCOMPARE(panel.size(), QSize(qIPEdit::DefaultWidth, qIPEdit::DefaultHeight));
    QVERIFY(panel.enabledState());
    // A focus target of its own (buddy labels need one), reached through field 0 as its proxy.
    QCOMPARE(panel.focusPolicy(), Qt::TabFocus);
    QCOMPARE(panel.focusProxy(), panel.byteEdit(0));
    QCOMPARE(panel.frameShadow(), QFrame::Sunken);
    QCOMPARE(panel.backgroundRole(), QPalette::Base);

    // findChildren() lists children in the order they were added to the parent, so the index in
    // the list must match the field's number and tag.
    const QList<qIPByteEdit*> fields = panel.findChildren<qIPByteEdit*>();
    const QList<QLabel*> dots = panel.findChildren<QLabel*>();
    QCOMPARE(fields.size(), 4);
    QCOMPARE(dots.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(fields[i], panel.byteEdit(i));
        QCOMPARE(fields[i]->objectName(), QStringLiteral("ByteEdit%1").arg(i));
        QCOMPARE(fields[i]->tag(), i);
        QCOMPARE(fields[i]->inputLimit(), 3);
        QVERIFY(!fields[i]->autoSelect());
        QVERIFY(!fields[i]->hasFrame());
        QCOMPARE(fields[i]->alignment(), Qt::AlignCenter);
        QCOMPARE(dots[i]->objectName(), QStringLiteral("DotLabel%1").arg(i));
        // There are four labels for three dots: the one behind field 3 has no caption and stays
        // hidden.
        QCOMPARE(dots[i]->text(), i < 3 ? QStringLiteral(".") : QString());
        // The panel is not shown, so isVisible() would be false for every label. isVisibleTo()
        // asks whether the label would appear along with the panel.
        QCOMPARE(dots[i]->isVisibleTo(&panel), i < 3);
    }
    // An index just outside 0 to 3 gives null on either side, so callers can test the result.
    QCOMPARE(panel.byteEdit(-1), nullptr);
    QCOMPARE(panel.byteEdit(4), nullptr);
    QCOMPARE(panel.property("Text").toString(), QStringLiteral("0.0.0.0"));
}

// QObject deletes its children in the order they were added. The expected list thus also states
// that each field is created right before its dot.
void tst_qIPEditWriters::destructionOrder()
{
    auto* panel = new qIPEdit;
    QStringList destroyed;
    for (QObject* part : panel->children()) {
        // Children without a name are left out; the test is about the named fields and dots.
        if (!part->objectName().isEmpty()) {
            // The name is copied into the lambda now, so the handler need not ask the part for it
            // while that is being destroyed.
            connect(part, &QObject::destroyed, this,
                    [&destroyed, name = part->objectName()] { destroyed << name; });
        }
    }
    delete panel;
    QCOMPARE(destroyed, QStringList({"ByteEdit0", "DotLabel0", "ByteEdit1", "DotLabel1",
                                     "ByteEdit2", "DotLabel2", "ByteEdit3", "DotLabel3"}));
}

void tst_qIPEditWriters::enabled()
{
    const QList<QWidget*> parts = m_panel->findChildren<QWidget*>();
    // Four fields and four labels; the search goes through all levels, so none of them has a child
    // widget of its own.
    QCOMPARE(parts.size(), 8);
    recordEvents();
    // The second round writes the value that is already set, which must leave the panel and its
    // parts disabled.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(m_panel->setProperty("Enabled", false));
        QVERIFY(!m_panel->enabledState());
        QVERIFY(!m_panel->isEnabled());
        for (QWidget* part : parts)
            QVERIFY2(!part->isEnabled(), qPrintable(part->objectName()));
    }
    // Qt gives the focus to no disabled widget, whether by setFocus() or by a click, so there is
    // neither an entry nor a change to log.
    field(1)->setFocus();
    QTest::mouseClick(field(1), Qt::LeftButton);
    QCOMPARE(focusedField(), -1);
    QCOMPARE(m_log, QStringList());

    m_panel->setEnabled(true);
    QVERIFY(m_panel->enabledState());
    for (QWidget* part : parts)
        QVERIFY(part->isEnabled());
    // Once enabled, the panel is back in the Tab order and is entered at field 0.
    QTest::keyClick(m_before, Qt::Key_Tab);
    QCOMPARE(focusedField(), 0);
}

// QWidget::setEnabled() is not virtual, so a call through a QWidget pointer goes past the panel's
// own writer. Both routes must still leave the panel's property and its parts in the same state.
void tst_qIPEditWriters::enabledThroughQWidget()
{
    QWidget* asWidget = m_panel;
    const QList<QWidget*> parts = m_panel->findChildren<QWidget*>();
    asWidget->setEnabled(false);
    QCOMPARE(m_panel->property("Enabled").toBool(), false);
    for (QWidget* part : parts)
        QVERIFY(!part->isEnabled());

    // Disabled by the panel's own writer, enabled again past it.
    m_panel->setEnabled(false);
    asWidget->setEnabled(true);
    QCOMPARE(m_panel->property("Enabled").toBool(), true);
    for (QWidget* part : parts)
        QVERIFY2(part->isEnabled(), qPrintable(part->objectName()));
    // The panel hands the focus to its proxy, field 0, which works only if that field was enabled
    // again too.
    m_panel->setFocus();
    QCOMPARE(focusedField(), 0);

    // Property names are case-sensitive: "enabled" is the one QWidget declares, "Enabled" the
    // panel's own.
    QVERIFY(m_panel->setProperty("enabled", false));
    QCOMPARE(m_panel->property("Enabled").toBool(), false);
    QVERIFY(m_panel->setProperty("enabled", true));
    QCOMPARE(m_panel->property("Enabled").toBool(), true);
    for (QWidget* part : parts)
        QVERIFY(part->isEnabled());
}

// Text is written from field 0 upward, with one change for each field whose text differs.
void tst_qIPEditWriters::textWriterOrder()
{
    recordEvents();
    m_panel->setText(QStringLiteral("1.2.3.4"));
    QCOMPARE(m_log,
             QStringList({"change 1.0.0.0", "change 1.2.0.0", "change 1.2.3.0", "change 1.2.3.4"}));
    m_log.clear();
    m_panel->setText(m_panel->text()); // nothing changes, nothing is raised
    // Missing pieces leave their fields alone: 3 and 4 stay, unlike after a pasted address. Field
    // 0 already holds "1", so only field 1 reports a change.
    m_panel->setText(QStringLiteral("1.5"));
    QCOMPARE(m_log, QStringList({"change 1.5.3.4"}));
    // 300 is reduced to 44 and -5 fits as it is. "a" is no number and empties its field, and the
    // fifth piece is ignored.
    QVERIFY(m_panel->setProperty("Text", QStringLiteral("300.-5.a.7.9")));
    QCOMPARE(m_panel->text(), QStringLiteral("44.-5..7"));
}

// A number is written from field 3 down to field 0, the reverse of the text writer. Listeners that
// look at the address between two changes depend on that order.
void tst_qIPEditWriters::valueWriterOrder()
{
    recordEvents();
    m_panel->setValue(0x01020304);
    QCOMPARE(m_log,
             QStringList({"change 0.0.0.4", "change 0.0.3.4", "change 0.2.3.4", "change 1.2.3.4"}));
    m_log.clear();
    m_panel->setValue(0x01020304);
    QCOMPARE(m_log, QStringList());
    // Writing 0 empties the fields instead of filling them with zeros; empty fields read as 0
    // again.
    QVERIFY(m_panel->setProperty("Value", 0u));
    QCOMPARE(m_log, QStringList({"change 1.2.3.", "change 1.2..", "change 1...", "change ..."}));
    QCOMPARE(m_panel->value(), 0u);
}

void tst_qIPEditWriters::valueChangedFollowsTextChanged()
{
    QStringList emitted;
    // Both signals append to one list, so their order relative to each other can be checked, not
    // just their number.
    connect(m_panel, &qIPEdit::textChanged, this,
            [&emitted](const QString& text) { emitted << "text " + text; });
    connect(m_panel, &qIPEdit::valueChanged, this,
            [&emitted](quint32 value) { emitted << "value " + QString::number(value, 16); });
    m_panel->setValue(0x01020304);
    // The value follows the fields as they fill from the low end, in hexadecimal: 4, 304, 20304,
    // 1020304. Each comes right after the text it belongs to.
    QCOMPARE(emitted,
             QStringList({"text 0.0.0.4", "value 4", "text 0.0.3.4", "value 304", "text 0.2.3.4",
                          "value 20304", "text 1.2.3.4", "value 1020304"}));

    // A text that changes without changing the number emits no valueChanged.
    emitted.clear();
    focusField(3);
    // With the caret at the start, the typed 0 lands before the 4 and gives "04", which is still
    // the number 4.
    field(3)->setCursorPosition(0);
    typeKeys("0");
    QCOMPARE(emitted, QStringList({"text 1.2.3.04"}));
    // Leaving the field reduces "04" to "4": another change of the text without one of the number.
    typeKeys("<Tab>");
    QCOMPARE(emitted, QStringList({"text 1.2.3.04", "text 1.2.3.4"}));
    QCOMPARE(m_panel->property("Value").toUInt(), 0x01020304u);
}

// Typing a third digit moves on to the next field. Text written from code has three digits as
// well, but must leave both the focus and the carets where they are.
void tst_qIPEditWriters::writersDoNotAdvanceOrMoveFocus()
{
    focusField(0);
    m_panel->setText(QStringLiteral("192.168.100.200"));
    QCOMPARE(focusedField(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(field(i)->cursorPosition(), 0);
    m_panel->setValue(0xFFFFFFFF);
    QCOMPARE(focusedField(), 0);
    QCOMPARE(field(0)->cursorPosition(), 0);
    // A text written from code is stored whole, beyond what typing may enter.
    m_panel->setText(QStringLiteral("-255.-255.-255.-255"));
    // "-255" has four characters, one more than the limit of three that typing has to keep.
    QCOMPARE(m_panel->text(), QStringLiteral("-255.-255.-255.-255"));
}

// The text is read back exactly as the fields hold it, while the value takes the low eight bits of
// each field's number, with field 0 in the highest byte.
void tst_qIPEditWriters::readers_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");

    QTest::newRow("usual address")
        << QStringList{"192", "168", "0", "1"} << "192.168.0.1" << 0xC0A80001u;
    QTest::newRow("empty fields") << QStringList{"", "", "", ""} << "..." << 0u;
    // -5 gives 0xFB, "007" and " 7" both give 7, and "ab" counts 0.
    QTest::newRow("texts read unchanged")
        << QStringList{"-5", "007", "ab", " 7"} << "-5.007.ab. 7" << 0xFB070007u;
    // Each field gives only its own octet: nothing spills into the neighbours.
    QTest::newRow("300 in field 3 keeps field 2")
        << QStringList{"1", "2", "0", "300"} << "1.2.0.300" << 0x0102002Cu;
    // -1 is 0xFF in its low eight bits. Without the cut to one octet its sign bits would run into
    // fields 0 to 2.
    QTest::newRow("-1 in field 3 keeps the others")
        << QStringList{"1", "2", "3", "-1"} << "1.2.3.-1" << 0x010203FFu;
    QTest::newRow("non-ASCII counts 0") << QStringList{QStringLiteral("가"), "1", "2", "3"}
                                        << QStringLiteral("가.1.2.3") << 0x00010203u;
}

void tst_qIPEditWriters::readers()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    QFETCH(uint, value);

    // The texts go into the fields one by one, since the panel's own text writer would reduce or
    // empty some of them.
    setFields(fields);
    QCOMPARE(m_panel->text(), text);
    QCOMPARE(m_panel->value(), value);
    // The property must agree with the direct reader, also for values with the top bit set such as
    // 0xC0A80001, hence the unsigned conversion.
    QCOMPARE(m_panel->property("Value").toUInt(), value);
}

QTEST_MAIN(tst_qIPEditWriters)
#include "tst_qipedit_writers.moc"
