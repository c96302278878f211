// SPDX-License-Identifier: MIT
#include "qIPEditAccessible.h"

#include "AccessibleTextRun.h"
#include "AddressEditRules.h"
#include "BuddyLabel.h"
#include "qIPEdit.h"

#include <QApplication>
#include <QLabel>

using IPEdit::buddyLabelText;

// Presents the four-field editor to a screen reader as one text whose children are the four
// fields. Offsets count through the whole dotted string: fieldStart turns a field number into such
// an offset, and the caret, hit-test and rectangle methods add or subtract it around the position
// the field itself reports. No state is kept here, so answers follow the widget as it stands when
// asked. The calls that would select, scroll or move the caret do nothing.
qIPEditAccessible::qIPEditAccessible(qIPEdit* panel)
    : QAccessibleWidget(panel, QAccessible::EditableText)
{}

qIPEdit* qIPEditAccessible::panel() const
{
    // The cast needs no check: the constructor takes only a qIPEdit, and create() tests the
    // object's type before calling it.
    return static_cast<qIPEdit*>(widget());
}

void* qIPEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as void*, so the pointer must already be the text interface's own base
    // subobject, which with two base classes need not start where this object does.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString qIPEditAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!panel()->accessibleName().isEmpty())
            return panel()->accessibleName();
        if (const QString buddy = buddyLabelText(panel()); !buddy.isEmpty())
            return buddy;
        return IPEdit::AddressEditRules::accessibleName();
    case QAccessible::Value:
        return panel()->text();
    case QAccessible::Description:
        // A blank editor is described by its hint, as a line edit by its placeholder.
        if (panel()->isBlank() && !panel()->placeholderText().isEmpty())
            return panel()->placeholderText();
        if (panel()->accessibleDescription().isEmpty())
            return IPEdit::AddressEditRules::accessibleDescription();
        return QAccessibleWidget::text(t);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State qIPEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false;
    // A screen reader says "read only" of a read-only text: only of an editor that is.
    if (panel()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

int qIPEditAccessible::childCount() const
{
    return 4;
}

QAccessibleInterface* qIPEditAccessible::child(int index) const
{
    qIPByteEdit* field = panel()->byteEdit(index);
    return field ? QAccessible::queryAccessibleInterface(field) : nullptr;
}

int qIPEditAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares the widgets behind the interfaces, not the interface pointers. A null child matches
    // nothing and gives -1.
    for (int i = 0; i < 4; ++i) {
        if (child && child->object() == panel()->byteEdit(i))
            return i;
    }
    return -1;
}

int qIPEditAccessible::fieldStart(int field) const
{
    int start = 0;
    for (int i = 0; i < field; ++i) {
        if (const qIPByteEdit* edit = panel()->byteEdit(i))
            start += int(edit->text().size());
        ++start;
    }
    return start;
}

void qIPEditAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int qIPEditAccessible::selectionCount() const
{
    return 0;
}

void qIPEditAccessible::addSelection(int, int) {}

void qIPEditAccessible::removeSelection(int) {}

void qIPEditAccessible::setSelection(int, int, int) {}

int qIPEditAccessible::cursorPosition() const
{
    for (int i = 0; i < 4; ++i) {
        if (panel()->byteEdit(i) && panel()->byteEdit(i) == QApplication::focusWidget())
            return fieldStart(i) + panel()->byteEdit(i)->cursorPosition();
    }
    return 0;
}

void qIPEditAccessible::setCursorPosition(int) {}

QString qIPEditAccessible::text(int startOffset, int endOffset) const
{
    // Without this a start of 5 and an end of 4 would ask mid for length -1, which means "to the
    // end".
    if (startOffset > endOffset)
        return QString();
    return panel()->text().mid(startOffset, endOffset - startOffset);
}

int qIPEditAccessible::characterCount() const
{
    return int(panel()->text().size());
}

QRect qIPEditAccessible::characterRect(int offset) const
{
    for (int i = 3; i >= 0; --i) {
        const int start = fieldStart(i);
        if (offset < start)
            continue;
        QAccessibleInterface* field = child(i);
        if (!field)
            continue;
        const int inField = offset - start;
        if (inField < field->textInterface()->characterCount())
            return field->textInterface()->characterRect(inField);
        // The dot after the field.
        const QWidget* dot = panel()->findChild<QWidget*>(QStringLiteral("DotLabel%1").arg(i));
        return dot ? QRect(dot->mapToGlobal(QPoint(0, 0)), dot->size()) : QRect();
    }
    return QRect();
}

int qIPEditAccessible::offsetAtPoint(const QPoint& point) const
{
    for (int i = 0; i < 4; ++i) {
        qIPByteEdit* field = panel()->byteEdit(i);
        if (!field)
            continue;
        // The point comes in screen coordinates. One that lies in no field, as on a dot, gives -1.
        const QPoint local = field->mapFromGlobal(point);
        if (field->rect().contains(local))
            return fieldStart(i) + field->cursorPositionAt(local);
    }
    return -1;
}

void qIPEditAccessible::scrollToSubstring(int, int) {}

QString qIPEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    return IPEdit::wholeTextRun(characterCount(), offset, startOffset, endOffset);
}

QAccessibleInterface* qIPEditAccessible::create(const QString&, QObject* object)
{
    // Null for other objects lets Qt go on to ask its other accessibility factories.
    if (auto* panel = qobject_cast<qIPEdit*>(object))
        return new qIPEditAccessible(panel);
    return nullptr;
}
