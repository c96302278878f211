// SPDX-License-Identifier: MIT
#include "FieldLayout.h"

#include <cstdint>
#include <limits>

namespace IPEdit {

namespace {

// The arithmetic runs in 64 bits, so no input overflows it; results beyond int are clamped.
int clampToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

FieldLayout CalcFieldLayout(int width, int clientWidth, int height, int clientHeight, int dotWidth,
                            int threeDigitsWidth, int lineHeight)
{
    const int64_t dot = dotWidth;
    // The horizontal border stands for the vertical one as well.
    const int64_t border = int64_t(width) - clientWidth;
    // The fields share equally what the border and three dot gaps leave, rounded down: width 203,
    // border 4 and dot 4 give (203 - 4 - 12) / 4 = 46, and the 3 pixels over stay at the right.
    int64_t fieldWidth = (width - border - 3 * dot) / 4;
    if (fieldWidth < threeDigitsWidth)
        fieldWidth = threeDigitsWidth;
    const int64_t neededHeight = lineHeight + border;
    const int64_t neededWidth = 4 * fieldWidth + 3 * dot + border;

    FieldLayout layout;
    // A panel short both ways reports the height alone, with newWidth still 0, so the caller has
    // to ask again after growing it.
    if (neededHeight > height) {
        layout.outcome = FieldLayout::Outcome::GrowHeight;
        layout.newHeight = clampToInt(neededHeight);
    } else if (neededWidth > width) {
        layout.outcome = FieldLayout::Outcome::GrowWidth;
        layout.newWidth = clampToInt(neededWidth);
    } else {
        layout.outcome = FieldLayout::Outcome::Place;
        layout.fieldWidth = clampToInt(fieldWidth);
        layout.fieldHeight = lineHeight;
        layout.fieldTop = clampToInt((int64_t(clientHeight) - lineHeight) / 2);
        for (int i = 0; i < 4; ++i) {
            const int64_t left = i * (dot + fieldWidth);
            layout.fieldLeft[i] = clampToInt(left);
            // With fields of 46 and dots of 4, the fields start at 0, 50, 100 and 150 and the dots
            // at 46, 96, 146 and 196. The fourth dot is the row's right end: the width counts
            // three gaps.
            layout.dotLeft[i] = clampToInt(left + fieldWidth);
        }
    }
    return layout;
}

GrownLayout CalcGrownLayout(int width, int clientWidth, int height, int clientHeight, int dotWidth,
                            int threeDigitsWidth, int lineHeight)
{
    // Both borders are measured before any growth, so each run can derive the client size from the
    // grown outer one.
    const int64_t border = int64_t(width) - clientWidth;
    const int64_t borderHeight = int64_t(height) - clientHeight;
    GrownLayout grown{width, height, {}};
    // Height, then width, then the placement: three runs at most.
    for (int run = 0; run < 3; ++run) {
        // Growing the width keeps the horizontal border, hence the needed height too, so a later
        // run does not ask for more height.
        grown.placement = CalcFieldLayout(grown.width, clampToInt(grown.width - border),
                                          grown.height, clampToInt(grown.height - borderHeight),
                                          dotWidth, threeDigitsWidth, lineHeight);
        if (grown.placement.outcome == FieldLayout::Outcome::GrowHeight)
            grown.height = grown.placement.newHeight;
        else if (grown.placement.outcome == FieldLayout::Outcome::GrowWidth)
            grown.width = grown.placement.newWidth;
        else
            break;
    }
    return grown;
}

} // namespace IPEdit
