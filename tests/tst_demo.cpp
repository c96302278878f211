// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include "ipedit-demo-icon.xpm"

#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>

// The demonstration form, built as the program builds it.
class tst_Demo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test slot, and around each row of captions, so
    // every check starts with a form nobody has typed into.
    void init();
    void cleanup();
    void editorAfterLoading();
    void captions_data();
    void captions();
    void onlyTheEditorTakesFocus();
    void typingAnAddress();
    void iconIs32By32In16Colours();

private:
    // Owned by the fixture: made in init, deleted in cleanup, and without a parent that would
    // delete it as well.
    TForm1* m_form = nullptr;
};

void tst_Demo::init()
{
    m_form = new TForm1;
    m_form->show();
    m_form->activateWindow();
    // Focus and Tab only work in an active window, and activation is asynchronous, so the slots
    // must not start before it has happened.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void tst_Demo::cleanup()
{
    delete m_form;
    // Keeps the member from pointing at a deleted form between two slots.
    m_form = nullptr;
}

void tst_Demo::editorAfterLoading()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(m_form->size(), QSize(408, 254));
    qIPEdit* editor = m_form->qIPEdit1;
    QCOMPARE(editor->objectName(), QStringLiteral("qIPEdit1"));
    QCOMPARE(editor->text(), QStringLiteral("..."));
    QCOMPARE(editor->value(), 0u);
    QCOMPARE(editor->pos(), QPoint(127, 40));
    QCOMPARE(editor->size(), QSize(145, 25)); // large enough for the form's font: no growth
    QVERIFY(editor->enabledState());
    for (int i = 0; i < 4; ++i)
        QVERIFY(editor->byteEdit(i)->text().isEmpty());
    // The parts are laid out inside the stored size.
    QVERIFY(editor->byteEdit(3)->geometry().right() <= editor->contentsRect().right());
    // Each octet can need three digits, so the field must have room for them in the font in use.
    QVERIFY(editor->byteEdit(0)->width() >=
            QFontMetrics(editor->font()).horizontalAdvance(QStringLiteral("000")));
}

void tst_Demo::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Label1") << "Label1" << QPoint(44, 160)
                            << QStringLiteral(
                                   "1. 화살키를 이용해서 각 숫자간을 이동할 수 있습니다.");
    QTest::newRow("Label2") << "Label2" << QPoint(44, 184)
                            << QStringLiteral("2. BackSpace 기능이 숫자 Edit간에도 가능합니다.");
    QTest::newRow("Label3") << "Label3" << QPoint(44, 104)
                            << QStringLiteral(
                                   "0. Windows system이 제공하는 IP edit와 비슷한 정도의");
    QTest::newRow("Label4") << "Label4" << QPoint(59, 126)
                            << QStringLiteral(
                                   "기능을 제공하는 100% 도리솔 너티브 컴포넌트 입니다.");
}

void tst_Demo::captions()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, caption);

    const QLabel* label = m_form->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), position);
    // pixelSize gives -1 for a font sized in points, so this also proves that the size was set in
    // pixels.
    QCOMPARE(label->font().pixelSize(), 12);
    // Never cut off, whatever face the machine has.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->height() >= label->sizeHint().height());

    // The face actually used draws every Korean character of the caption.
    const QFontInfo used(label->font());
    QVERIFY2(QFontDatabase::writingSystems(used.family()).contains(QFontDatabase::Korean),
             qPrintable(used.family()));
    const QFontMetrics metrics(label->font());
    // Only the Hangul characters are looked up. Digits, Latin letters and blanks say nothing about
    // Korean coverage.
    for (const QChar c : caption) {
        if (c.script() == QChar::Script_Hangul)
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }
}

void tst_Demo::onlyTheEditorTakesFocus()
{
    QCOMPARE(QApplication::focusWidget(), m_form->qIPEdit1->byteEdit(0));
    for (QWidget* widget : m_form->findChildren<QWidget*>()) {
        // The panel is no Tab stop of its own: Qt passes it over for its focus proxy.
        if (!qobject_cast<qIPByteEdit*>(widget) && !widget->focusProxy())
            QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), qPrintable(widget->objectName()));
    }
    // With no focus widget left, Tab goes to the form itself and must lead back to the first
    // field, as the only place that accepts it.
    QApplication::focusWidget()->clearFocus();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(m_form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->qIPEdit1->byteEdit(0));
}

void tst_Demo::typingAnAddress()
{
    // The keys go to whichever widget has the focus at that moment, so the editor has to move it.
    // 192 and 168 fill their fields and move on by themselves, while the single 0 needs the typed
    // dot before the last 1.
    for (const char key : QByteArray("1921680.1")) {
        QTest::keyClick(QApplication::focusWidget(), key);
        // Lets queued events run, so a focus move that waits for them is done before the next key.
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_form->qIPEdit1->text(), QStringLiteral("192.168.0.1"));
    // One byte per field, the first one highest: C0 is 192, A8 is 168, then 00 and 01.
    QCOMPARE(m_form->qIPEdit1->value(), 0xC0A80001u);
}

void tst_Demo::iconIs32By32In16Colours()
{
    const QImage icon = QPixmap(ipedit_demo_icon).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    // Only fully opaque pixels are counted, so the transparent background does not use up one of
    // the 16 colours.
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) == 255)
                colours.insert(icon.pixel(x, y));
        }
    }
    // An empty or two-tone picture would pass the upper limit, so there is a lower one too.
    QVERIFY(colours.size() > 2);
    QVERIFY(colours.size() <= 16);
}

QTEST_MAIN(tst_Demo)
#include "tst_demo.moc"
