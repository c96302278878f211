#include "FieldLayout.h"

FieldLayout CalcFieldLayout(int width, int clientWidth, int height, int clientHeight, int dotWidth,
                            int threeDigitsWidth, int lineHeight)
{
    // The horizontal border stands for the vertical one as well.
    const int border = width - clientWidth;
    int fieldWidth = (width - border - 3 * dotWidth) / 4;
    if (fieldWidth < threeDigitsWidth)
        fieldWidth = threeDigitsWidth;
    const int neededHeight = lineHeight + border;
    const int neededWidth = 4 * fieldWidth + 3 * dotWidth + border;

    FieldLayout layout;
    if (neededHeight > height) {
        layout.outcome = FieldLayout::Outcome::GrowHeight;
        layout.newHeight = neededHeight;
    } else if (neededWidth > width) {
        layout.outcome = FieldLayout::Outcome::GrowWidth;
        layout.newWidth = neededWidth;
    } else {
        layout.outcome = FieldLayout::Outcome::Place;
        layout.fieldWidth = fieldWidth;
        layout.fieldHeight = lineHeight;
        layout.fieldTop = (clientHeight - lineHeight) / 2;
        for (int i = 0; i < 4; ++i) {
            layout.fieldLeft[i] = i * (dotWidth + fieldWidth);
            layout.dotLeft[i] = layout.fieldLeft[i] + fieldWidth;
        }
    }
    return layout;
}
