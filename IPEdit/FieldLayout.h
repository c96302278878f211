// SPDX-License-Identifier: MIT
#ifndef IPEDIT_FIELDLAYOUT_H
#define IPEDIT_FIELDLAYOUT_H

#include <array>

namespace IPEdit {

// Where the address editor puts its four fields and dots, or how it must grow first.
// All measures are pixels; lefts and tops are relative to the panel's client area.
struct FieldLayout
{
    enum class Outcome
    {
        GrowHeight,
        GrowWidth,
        Place
    };

    Outcome outcome = Outcome::Place;
    int newHeight = 0; // GrowHeight: the height the panel needs
    int newWidth = 0;  // GrowWidth: the width the panel needs

    // Place: one row of fields of fieldWidth x fieldHeight, each followed by its dot.
    int fieldWidth = 0;
    int fieldHeight = 0;
    int fieldTop = 0;
    std::array<int, 4> fieldLeft{};
    std::array<int, 4> dotLeft{};
};

// Decides the layout from the panel's outer and client sizes, the width of one dot gap and
// the font's metrics: threeDigitsWidth is the advance of "000", lineHeight the height of one
// line. The height is settled before the width; a panel exactly as large as needed is placed.
FieldLayout CalcFieldLayout(int width, int clientWidth, int height, int clientHeight, int dotWidth,
                            int threeDigitsWidth, int lineHeight);

// The size a panel ends with, and its placement, once it has grown as CalcFieldLayout asks:
// the height first, then the width, the borders keeping their sizes.
struct GrownLayout
{
    int width = 0;
    int height = 0;
    FieldLayout placement;
};

// Runs CalcFieldLayout until it places the parts. Only sizes beyond int, which it clamps,
// can leave the placement a growth.
GrownLayout CalcGrownLayout(int width, int clientWidth, int height, int clientHeight, int dotWidth,
                            int threeDigitsWidth, int lineHeight);

} // namespace IPEdit

#endif
