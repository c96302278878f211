// SPDX-License-Identifier: MIT
// Feeds arbitrary integers to the layout arithmetic. The sanitizers catch overflow; the laws
// below catch wrong outcomes, and growing as the panel does must end in a placement.
#include "FuzzLaw.h"

#include <IPEdit/FieldLayout.h>

#include <cstdint>
#include <cstring>
#include <limits>

using namespace IPEdit;

namespace {

// The ends of int count as clamped results below, where exact sums no longer hold.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Zeroed first, so input shorter than seven ints leaves the rest at 0; bytes beyond them are
    // ignored.
    int in[7] = {};
    std::memcpy(in, data, std::min(size, sizeof in));
    int width = in[0];
    int clientWidth = in[1];
    int height = in[2];
    int clientHeight = in[3];
    const int dot = in[4];
    const int digits = in[5];
    const int line = in[6];
    // Taken in 64 bits because the difference of two ints can overflow. The border stays fixed
    // while the panel grows: width 200 with client width 196 gives 4, so growing to 260 makes the
    // client width 256.
    const int64_t border = int64_t(width) - clientWidth;
    const int64_t borderHeight = int64_t(height) - clientHeight;

    // Three runs leave room for two growths and the placement.
    for (int run = 0; run < 3; ++run) {
        const FieldLayout layout =
            CalcFieldLayout(width, clientWidth, height, clientHeight, dot, digits, line);
        switch (layout.outcome) {
        case FieldLayout::Outcome::GrowHeight:
            require(layout.newHeight > height || layout.newHeight == kMax,
                    "growing makes it higher");
            // A negative border can push the client height past int, and the cast below would then
            // change its value, so the input ends here without a finding.
            if (layout.newHeight == kMax || layout.newHeight - borderHeight > kMax ||
                layout.newHeight - borderHeight < kMin)
                return 0; // clamped or beyond what a client size can hold
            height = layout.newHeight;
            clientHeight = int(height - borderHeight);
            break;
        case FieldLayout::Outcome::GrowWidth:
            require(layout.newWidth > width || layout.newWidth == kMax, "growing makes it wider");
            if (layout.newWidth == kMax || layout.newWidth - border > kMax ||
                layout.newWidth - border < kMin)
                return 0;
            width = layout.newWidth;
            clientWidth = int(width - border);
            break;
        case FieldLayout::Outcome::Place:
            require(layout.fieldWidth >= digits, "a field holds three digits");
            require(layout.fieldHeight == line, "a field is one line high");
            for (int i = 0; i < 4; ++i) {
                const bool clamped = layout.fieldLeft[i] == kMin || layout.fieldLeft[i] == kMax ||
                                     layout.dotLeft[i] == kMin || layout.dotLeft[i] == kMax;
                // With a field at 10 that is 24 wide, its dot must be at 34. A clamped position is
                // exempt, since clamping breaks that difference.
                require(clamped ||
                            int64_t(layout.dotLeft[i]) - layout.fieldLeft[i] == layout.fieldWidth,
                        "each dot follows its field");
            }
            return 0;
        }
    }
    // Reached only when all three runs asked to grow, as a placement returns from inside the loop.
    require(false, "height, then width, then the parts are placed");
    return 0;
}
