// SPDX-License-Identifier: MIT
#include "PanelTest.h"

#include <IPEdit/FieldLayout.h>

#include <QPainter>

using namespace IPEdit;

// The layout of the fields and dots, and the size hints.
class tst_qIPEditLayout : public PanelTest
{
    Q_OBJECT

private slots:
    void threeDigitsVisibleAtMinimumWidth();
    void layoutPlacesParts_data();
    void layoutPlacesParts();
    void layoutGrowsHeightThenWidth();
    void layoutOfHiddenPanel();
    void sizeHintsFitThreeDigits();
    void fontChangeResizesTheDots();
    void dotsFitTheirCaptionInAnyForm_data();
    void dotsFitTheirCaptionInAnyForm();

private:
    IPEdit::GrownLayout expectedLayout(QSize size) const;
};

namespace {

// The columns that hold dark pixels: the width of the ink of black text on a light ground.
int inkWidth(const QImage& image)
{
    // The starting values make an image without dark pixels fall out as last < first, which gives
    // 0. With ink in columns 4 to 9 the result is 9 - 4 + 1 = 6.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half grey is the cut, so the faint outer pixels of antialiased glyphs do not count
            // as ink.
            if (qGray(image.pixel(x, y)) < 128) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return last < first ? 0 : last - first + 1;
}

} // namespace

// Draws "888" once through a field and once straight onto an image, and compares the ink widths.
// If a field at its narrowest clipped a digit at either side, its ink would be narrower than the
// reference.
void tst_qIPEditLayout::threeDigitsVisibleAtMinimumWidth()
{
    for (int pixels = 9; pixels <= 40; ++pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        m_panel->setFont(font);
        setFields({"888", "888", "888", "888"});
        m_panel->resize(10, 4); // grows until each field is exactly as wide as "000"
        const QFontMetrics metrics(font);
        QCOMPARE(field(1)->width(), metrics.horizontalAdvance(QStringLiteral("000")));

        // Three fields wide, with the text starting one field in, so that nothing of the reference
        // text can be cut off at the image's edges.
        QImage reference(3 * field(1)->width(), field(1)->height(), QImage::Format_RGB32);
        reference.fill(Qt::white);
        QPainter painter(&reference);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText() takes the baseline, so the ascent puts the top of the line at row 0.
        painter.drawText(field(1)->width(), metrics.ascent(), QStringLiteral("888"));
        painter.end();

        const int shown = inkWidth(field(1)->grab().toImage());
        const int expected = inkWidth(reference);
        // One pixel of difference is allowed for the two ways of drawing; a clipped digit would
        // cost more. The message names the font size, since the loop runs through 32 of them.
        QVERIFY2(
            qAbs(shown - expected) <= 1,
            qPrintable(QStringLiteral("%1 px: ink %2 of %3").arg(pixels).arg(shown).arg(expected)));
    }
}

void tst_qIPEditLayout::layoutPlacesParts_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("default size") << QSize(qIPEdit::DefaultWidth, qIPEdit::DefaultHeight);
    QTest::newRow("the demo's stored size") << QSize(145, 25);
    QTest::newRow("wide and tall") << QSize(400, 60);
}

// What the layout arithmetic gives for a panel of this size in the panel's own font.
IPEdit::GrownLayout tst_qIPEditLayout::expectedLayout(QSize size) const
{
    // The border is whatever the contents rectangle leaves of the panel, so it can be read at the
    // panel's present size and used for any other. The dot width comes from the live label, the
    // digit width and line height from the panel's font.
    const QFontMetrics metrics(m_panel->font());
    const int border = m_panel->width() - m_panel->contentsRect().width();
    const int borderHeight = m_panel->height() - m_panel->contentsRect().height();
    return CalcGrownLayout(size.width(), size.width() - border, size.height(),
                           size.height() - borderHeight,
                           m_panel->findChild<QLabel*>("DotLabel0")->width(),
                           metrics.horizontalAdvance("000"), metrics.height());
}

void tst_qIPEditLayout::layoutPlacesParts()
{
    QFETCH(QSize, size);
    // The resize comes first, and the expectation is then worked out from the requested size, not
    // from the size the panel ended with. Growth is therefore checked too: a panel that stayed too
    // small would fail the size comparison.
    m_panel->resize(size);

    const GrownLayout expected = expectedLayout(size);
    QCOMPARE(m_panel->size(), QSize(expected.width, expected.height));
    const FieldLayout& placement = expected.placement;
    // The calculated positions count from the contents rectangle, while geometry() counts from the
    // panel's outer corner; the origin bridges the two.
    const QPoint origin = m_panel->contentsRect().topLeft();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(field(i)->geometry(),
                 QRect(origin.x() + placement.fieldLeft[i], origin.y() + placement.fieldTop,
                       placement.fieldWidth, placement.fieldHeight));
        const QLabel* label = m_panel->findChild<QLabel*>(QStringLiteral("DotLabel%1").arg(i));
        // A dot takes the top and height of the fields. Only its width is its own.
        QCOMPARE(label->geometry(),
                 QRect(origin.x() + placement.dotLeft[i], origin.y() + placement.fieldTop,
                       label->width(), placement.fieldHeight));
    }
}

// Records each size the panel passes through on its way from a request that is too small to the
// size it settles on.
void tst_qIPEditLayout::layoutGrowsHeightThenWidth()
{
    QList<QSize> sizes;
    struct ResizeRecorder : QObject
    {
        QList<QSize>* sizes;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                *sizes << static_cast<QResizeEvent*>(event)->size();
            // False lets the event go on to the panel. Swallowing it here would keep the panel
            // from reacting to the resize at all.
            return false;
        }
    } recorder;
    recorder.sizes = &sizes;
    m_panel->installEventFilter(&recorder);
    // The final size is calculated before the resize, while the recorder's list is still empty.
    // The height of 4 and the width of 20 are both too small, so both steps must happen.
    const GrownLayout expected = expectedLayout(QSize(20, 4));
    m_panel->resize(20, 4);

    // One resize event per step: the height grows first, then the width.
    QCOMPARE(sizes, QList<QSize>({QSize(20, 4), QSize(20, expected.height),
                                  QSize(expected.width, expected.height)}));
    // The last field ends flush with the contents, so the width grew by no more than was lacking.
    QCOMPARE(field(3)->geometry().right(), m_panel->contentsRect().right());
}

// Qt holds back the resize event of a widget that is not shown yet. Loaded() therefore has to grow
// the panel and place its parts without one.
void tst_qIPEditLayout::layoutOfHiddenPanel()
{
    qIPEdit panel;
    panel.resize(20, 4);
    panel.Loaded();
    QVERIFY(panel.width() > 20);
    QVERIFY(panel.height() > 4);
    QCOMPARE(panel.byteEdit(0)->geometry().top(), panel.contentsRect().top());
    // A panel grown from too narrow a size stops at the least field width, exactly three digits.
    QCOMPARE(panel.byteEdit(0)->width(), QFontMetrics(panel.font()).horizontalAdvance("000"));

    // A size that cannot grow still gets its parts placed.
    qIPEdit fixed;
    // A fixed size sets minimum and maximum alike, so any attempt to grow is clamped back to 30 x
    // 10.
    fixed.setFixedSize(30, 10);
    fixed.Loaded();
    QCOMPARE(fixed.size(), QSize(30, 10));
    // Fields that had never been placed would both still sit at the same x.
    QVERIFY(fixed.byteEdit(1)->x() > fixed.byteEdit(0)->x());
}

void tst_qIPEditLayout::sizeHintsFitThreeDigits()
{
    QWidget form;
    auto* row = new QHBoxLayout(&form);
    auto* panel = new qIPEdit;
    row->addWidget(panel);
    // Far too small on purpose: the form's layout raises it to the least size its children ask
    // for, so the panel gets its width from its own minimum size hint.
    form.resize(10, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int threeDigits = QFontMetrics(panel->font()).horizontalAdvance("000");
    for (int i = 0; i < 4; ++i)
        QVERIFY(panel->byteEdit(i)->width() > threeDigits);
    // expandedTo() takes the larger of each dimension, so equality means that the panel is at
    // least as large as its minimum hint both ways.
    QCOMPARE(panel->size(), panel->minimumSizeHint().expandedTo(panel->size()));
    QVERIFY(panel->sizeHint().width() >= panel->minimumSizeHint().width());
}

// Separates what a new font changes at once (the fields' font, the dots' size, the size hints)
// from what waits for the next layout.
void tst_qIPEditLayout::fontChangeResizesTheDots()
{
    QLabel* dot = m_panel->findChild<QLabel*>("DotLabel0");
    const QSize smallHint = m_panel->minimumSizeHint();
    const int fieldHeight = field(0)->height();
    QFont large = m_panel->font();
    large.setPixelSize(40);
    m_panel->setFont(large);
    QCOMPARE(field(0)->font().pixelSize(), 40);
    QCOMPARE(dot->width(), dot->sizeHint().width());
    QVERIFY(m_panel->minimumSizeHint().width() > smallHint.width());
    // A font change alone does not lay the parts out again: that waits for a resize or Loaded.
    QCOMPARE(field(0)->height(), fieldHeight);
    // Loaded() lays out with the new font: the panel grows to one line of text plus its border,
    // and the fields fill the contents' height.
    m_panel->Loaded();
    const int border = m_panel->height() - m_panel->contentsRect().height();
    QCOMPARE(m_panel->height(), QFontMetrics(large).height() + border);
    QCOMPARE(field(0)->height(), QFontMetrics(large).height());
}

// Editors made one after the other in different forms: each dot is as large as its own
// caption needs, whatever the editor before it measured.
void tst_qIPEditLayout::dotsFitTheirCaptionInAnyForm_data()
{
    // 0 leaves the form's font as it is.
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("applicationStyleSheet");
    QTest::addColumn<QString>("formStyleSheet");
    QTest::newRow("the same font as the editor before") << 0 << QString() << QString();
    QTest::newRow("a larger font than the editor before") << 30 << QString() << QString();
    QTest::newRow("labels padded by the application's style sheet in this form only")
        << 0 << QStringLiteral("#padded QLabel { padding: 7px }") << QString();
    QTest::newRow("labels with a margin from the form's style sheet")
        << 0 << QString() << QStringLiteral("QLabel { margin: 3px }");
}

void tst_qIPEditLayout::dotsFitTheirCaptionInAnyForm()
{
    QFETCH(int, pixelSize);
    QFETCH(QString, applicationStyleSheet);
    QFETCH(QString, formStyleSheet);
    // Set before either editor exists, so that both are built under the same application style
    // sheet.
    qApp->setStyleSheet(applicationStyleSheet);
    QWidget before;
    // This editor is built first, on a plain form. A dot size carried over from it would show up
    // as a wrong size in the second one.
    qIPEdit first(&before);
    QWidget form;
    // Only this form carries the name that the "#padded" selector looks for, so the padding never
    // reaches the first editor.
    form.setObjectName(QStringLiteral("padded"));
    if (pixelSize > 0) {
        QFont font = form.font();
        font.setPixelSize(pixelSize);
        form.setFont(font);
    }
    form.setStyleSheet(formStyleSheet);
    qIPEdit second(&form);
    for (const qIPEdit* editor : {&first, &second}) {
        // The hint of label 0 is the measure for all four, including the last label, whose own
        // caption is empty.
        const auto* measured = editor->findChild<QLabel*>(QStringLiteral("DotLabel0"));
        for (int i = 0; i < 4; ++i) {
            const auto* dot = editor->findChild<QLabel*>(QStringLiteral("DotLabel%1").arg(i));
            QCOMPARE(dot->size(), measured->sizeHint());
        }
    }
    // The style sheet belongs to the application, not to the two forms, and would otherwise reach
    // the editors of later rows.
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(tst_qIPEditLayout)
#include "tst_qipedit_layout.moc"
