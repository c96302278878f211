// SPDX-License-Identifier: MIT
#ifndef IPEDIT_LINEEDITREPLACEMENT_H
#define IPEDIT_LINEEDITREPLACEMENT_H

// Internal, not installed: a replacement the rules decided, made in a line edit.

#include "Address6EditRules.h"

#include <QLineEdit>

namespace IPEdit {

// Through the line edit's own insertion, so that undo takes it back.
inline void applyToLineEdit(QLineEdit* edit, const Address6EditRules::Replacement& replacement)
{
    if (replacement.length > 0) {
        edit->setSelection(replacement.start, replacement.length);
    } else {
        edit->deselect();
        edit->setCursorPosition(replacement.start);
    }
    edit->insert(replacement.text);
}

} // namespace IPEdit

#endif
