// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ACCESSIBLETEXTRUN_H
#define IPEDIT_ACCESSIBLETEXTRUN_H

// Internal, not installed: the attribute runs of the editors' accessible texts.

#include <QString>

namespace IPEdit {

// One run of no attributes over the whole text, as screen readers read a text's lines by its
// runs; an offset outside the text has none. What QAccessibleTextInterface::attributes gives.
inline QString wholeTextRun(int characterCount, int offset, int* startOffset, int* endOffset)
{
    if (offset < 0 || offset > characterCount) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = characterCount;
    return QString();
}

} // namespace IPEdit

#endif
