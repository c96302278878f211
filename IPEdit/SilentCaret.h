// SPDX-License-Identifier: MIT
#ifndef IPEDIT_SILENTCARET_H
#define IPEDIT_SILENTCARET_H

// Internal, not installed: keeps the caret moves and selection changes of a field from screen
// readers for the length of a scope, and tells a field's selection once its focus is told.
//
// Orca takes the first caret move it hears of a focused text as the focus itself, silently, and
// then ignores the focus event that follows, so the field's name is never spoken. Qt tells of a
// focus only after the focus-in handler has run, and a screen reader reads an object's state
// when it comes to the event, not when it was sent: a field written while its editor is hidden
// (an item view fills its editor before showing and focusing it), or selected as it takes the
// focus, would be heard first by its caret. Text changes are still told. Scopes nest.

#include "QuietAccessibility.h"

class QLineEdit;
class QObject;
class QWidget;

namespace IPEdit {

class SilentCaret
{
public:
    explicit SilentCaret(const QObject* field);

    // Keeps a hidden field silent until it is shown, or at most until the event loop next runs.
    static void untilShown(QWidget* field);

    // Called as the field takes the focus: once Qt has told of the focus (on the next pass of
    // the event loop), tells the selection the field then has, if it still has the focus.
    static void tellSelectionAfterFocus(QLineEdit* field);

private:
    QuietAccessibility m_quiet;
};

} // namespace IPEdit

#endif
