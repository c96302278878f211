// SPDX-License-Identifier: MIT
#include <IPEdit/FieldLayout.h>

#include <QTest>

#include <limits>

using namespace IPEdit;
using Outcome = FieldLayout::Outcome;
// Checks the arithmetic that lays out four number fields and four dots in a panel, on plain
// integers without a widget. The table tests call CalcFieldLayout once per row and compare its
// outcome (grow the height, grow the width or place the parts) with the numbers that belong to it.
// growthSequence calls CalcGrownLayout, which must go through the growing steps until the parts
// are placed. The metatype declared here lets an Outcome be a column of a test table.
Q_DECLARE_METATYPE(IPEdit::FieldLayout::Outcome)

class tst_FieldLayout : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void placement_data();
    void placement();
    void growthSequence();
    void extremeInputs_data();
    void extremeInputs();
};

// Metrics of the examples below: dot gap 4, "000" 18 wide, line 13 high, border allowance 4.
constexpr int kDot = 4;
constexpr int kDigits = 18;
constexpr int kLine = 13;

// In these rows the border is width minus clientWidth, 4 pixels except in the zero row. A panel
// passes with a height of line plus border, 13 + 4 = 17, and a width of four digit widths, three
// dot gaps and the border, 4 * 18 + 3 * 4 + 4 = 88.
void tst_FieldLayout::outcome_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("newSize");

    QTest::newRow("large enough") << 100 << 96 << 25 << 21 << Outcome::Place << 0;
    QTest::newRow("exactly high and wide enough") << 88 << 84 << 17 << 13 << Outcome::Place << 0;
    QTest::newRow("one pixel too low") << 100 << 96 << 16 << 12 << Outcome::GrowHeight << 17;
    QTest::newRow("one pixel too narrow") << 87 << 83 << 17 << 13 << Outcome::GrowWidth << 88;
    QTest::newRow("too low and too narrow grows height first")
        << 60 << 56 << 15 << 11 << Outcome::GrowHeight << 17;
    QTest::newRow("too narrow once high enough")
        << 60 << 56 << 17 << 13 << Outcome::GrowWidth << 88;
    QTest::newRow("client narrower than the dots")
        << 14 << 10 << 17 << 13 << Outcome::GrowWidth << 88;
    // The border is 0 here, so the height asked for is the bare line, 13 + 0.
    QTest::newRow("zero size") << 0 << 0 << 0 << 0 << Outcome::GrowHeight << 13;
}

void tst_FieldLayout::outcome()
{
    QFETCH(int, width);
    QFETCH(int, clientWidth);
    QFETCH(int, height);
    QFETCH(int, clientHeight);
    QFETCH(Outcome, outcome);
    QFETCH(int, newSize);

    const FieldLayout layout =
        CalcFieldLayout(width, clientWidth, height, clientHeight, kDot, kDigits, kLine);
    QCOMPARE(layout.outcome, outcome);
    // newHeight and newWidth are compared only for the outcome they belong to; the 0 in the Place
    // rows is a filler that no comparison uses.
    if (outcome == Outcome::GrowHeight)
        QCOMPARE(layout.newHeight, newSize);
    if (outcome == Outcome::GrowWidth)
        QCOMPARE(layout.newWidth, newSize);
}

// A field gets a quarter of the client width left after three gaps, rounded down: (96 - 12) / 4 =
// 21. The top is half the spare height, (21 - 13) / 2 = 4.
void tst_FieldLayout::placement_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<int>("fieldTop");

    QTest::newRow("row fills the client width") << 100 << 96 << 21 << 21 << 4;
    QTest::newRow("remainder of 3 pixels stays empty") << 103 << 99 << 21 << 21 << 4;
    QTest::newRow("field width raised to three digits") << 88 << 84 << 13 << 18 << 0;
    // The top truncates toward zero: one pixel short still gives 0, two give -1.
    QTest::newRow("client one pixel lower than a line") << 100 << 96 << 12 << 21 << 0;
    QTest::newRow("client two pixels lower than a line") << 100 << 96 << 11 << 21 << -1;
}

void tst_FieldLayout::placement()
{
    QFETCH(int, width);
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, fieldWidth);
    QFETCH(int, fieldTop);

    // The outer height only has to pass; a client lower than the line needs a large border.
    const FieldLayout layout =
        CalcFieldLayout(width, clientWidth, 100, clientHeight, kDot, kDigits, kLine);
    QCOMPARE(layout.outcome, Outcome::Place);
    QCOMPARE(layout.fieldWidth, fieldWidth);
    QCOMPARE(layout.fieldHeight, kLine);
    QCOMPARE(layout.fieldTop, fieldTop);
    // Each field and its dot form a step of kDot + fieldWidth. With a width of 21 the fields start
    // at 0, 25, 50 and 75, and the last dot at 96, the right edge of a client 96 wide.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(layout.fieldLeft[i], i * (kDot + fieldWidth));
        QCOMPARE(layout.dotLeft[i], i * (kDot + fieldWidth) + fieldWidth);
    }
}

void tst_FieldLayout::growthSequence()
{
    // A panel too low and too narrow: height first, then width, then the parts are placed.
    const GrownLayout grown = CalcGrownLayout(60, 56, 15, 11, kDot, kDigits, kLine);
    QCOMPARE(grown.height, 17);
    QCOMPARE(grown.width, 88);
    QCOMPARE(grown.placement.outcome, Outcome::Place);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The step is 18 + 4 = 22.
    QCOMPARE(grown.placement.fieldLeft, (std::array<int, 4>{0, 22, 44, 66}));
    QCOMPARE(grown.placement.dotLeft, (std::array<int, 4>{18, 40, 62, 84}));
    QCOMPARE(grown.placement.fieldTop, 0);

    // A panel large enough keeps its size.
    const GrownLayout kept = CalcGrownLayout(100, 96, 25, 21, kDot, kDigits, kLine);
    QCOMPARE(kept.width, 100);
    QCOMPARE(kept.height, 25);
    QCOMPARE(kept.placement.fieldWidth, 21);
}

// No widget reaches these, but the function is public: it must neither overflow nor wrap.
void tst_FieldLayout::extremeInputs_data()
{
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    QTest::addColumn<QList<int>>(
        "inputs"); // width, clientWidth, height, clientHeight, dot, digits, line
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("result"); // the new size, or the last dot's left when placed

    // The border is max + 1, one more than an int holds, so the height asked for stops at max.
    QTest::newRow("border beyond int")
        << QList<int>{max, -1, 100, 100, 4, 18, 13} << Outcome::GrowHeight << max;
    // The field width is (max - 12) / 4 = 536870908, so the last dot starts at 3 * 536870912 +
    // 536870908 = 2147483644.
    QTest::newRow("negative border beyond int")
        << QList<int>{min, max, max, 0, 4, 18, 13} << Outcome::Place << 2147483644;
    QTest::newRow("huge dots") << QList<int>{100, 96, 25, 21, max, 18, 13} << Outcome::GrowWidth
                               << max;
    QTest::newRow("huge digits") << QList<int>{100, 96, 25, 21, 4, max, 13} << Outcome::GrowWidth
                                 << max;
    QTest::newRow("huge line") << QList<int>{100, 96, 25, 21, 4, 18, max} << Outcome::GrowHeight
                               << max;
    // The border is 0 and the height equals the line, so the parts are placed. The field width is
    // (min - 3 * min) / 4 = 1073741824, and the last dot lands exactly on min: 3 * (min +
    // 1073741824) + 1073741824.
    QTest::newRow("most negative everything")
        << QList<int>{min, min, min, min, min, min, min} << Outcome::Place << min;
    QTest::newRow("widest panel") << QList<int>{max, max, max, max, 0, 0, 0} << Outcome::Place
                                  << 2147483644;
}

void tst_FieldLayout::extremeInputs()
{
    QFETCH(QList<int>, inputs);
    QFETCH(Outcome, outcome);
    QFETCH(int, result);

    const FieldLayout layout = CalcFieldLayout(inputs[0], inputs[1], inputs[2], inputs[3],
                                               inputs[4], inputs[5], inputs[6]);
    QCOMPARE(layout.outcome, outcome);
    switch (outcome) {
    case Outcome::GrowHeight:
        QCOMPARE(layout.newHeight, result);
        break;
    case Outcome::GrowWidth:
        QCOMPARE(layout.newWidth, result);
        break;
    case Outcome::Place:
        QCOMPARE(layout.dotLeft[3], result);
        break;
    }
}

QTEST_APPLESS_MAIN(tst_FieldLayout)
#include "tst_fieldlayout.moc"
