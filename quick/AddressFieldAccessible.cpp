// SPDX-License-Identifier: MIT
#include "AddressFieldAccessible.h"

#include "AddressFieldItem.h"
#include "AddressFieldRules.h"

#include <IPEdit/AccessibleTextRun.h>

#include <QQuickWindow>

// Presents an address editor to assistive technology as one editable text with up to four child
// fields. The factory wraps an editor item. Calls then go through the item to its rules object,
// which supplies the fields, the address, the caret and the read-only state. Until the item has
// been given its rules there are no children and the address is empty, so the methods check for
// null rules. Offsets count characters of the whole address, dots included, and are converted to
// or from a position in one field where needed.
AddressFieldAccessible::AddressFieldAccessible(AddressFieldItem* item) : QAccessibleObject(item) {}

QAccessibleInterface* AddressFieldAccessible::create(const QString&, QObject* object)
{
    // Null for other objects lets Qt go on to the next installed factory.
    if (auto* item = qobject_cast<AddressFieldItem*>(object))
        return new AddressFieldAccessible(item);
    return nullptr;
}

AddressFieldItem* AddressFieldAccessible::item() const
{
    // The cast holds because the constructor accepts only an AddressFieldItem. Callers use the
    // result unchecked, so the item must still be alive.
    return static_cast<AddressFieldItem*>(object());
}

QQuickItem* AddressFieldAccessible::field(int index) const
{
    AddressFieldRules* rules = item()->rules();
    return rules ? rules->field(index) : nullptr;
}

QString AddressFieldAccessible::address() const
{
    AddressFieldRules* rules = item()->rules();
    return rules ? rules->text() : QString();
}

QString AddressFieldAccessible::accessibleProperty(const char* name) const
{
    for (QObject* child : item()->children()) {
        // Matched by class name among the item's direct children; with no such child the text is
        // empty.
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property(name).toString();
    }
    return QString();
}

void* AddressFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as void*, so the cast must pick the text base here: with two bases, a
    // plain this would point at the wrong one.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

QWindow* AddressFieldAccessible::window() const
{
    return item()->window();
}

QAccessibleInterface* AddressFieldAccessible::parent() const
{
    // The nearest ancestor Qt Quick makes accessible, else the window.
    QQuickWindow* window = item()->window();
    for (QQuickItem* ancestor = item()->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        // Stops short of the content item so that the window itself becomes the parent.
        if (window && ancestor == window->contentItem())
            break;
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ancestor))
            return accessible;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QAccessibleInterface* AddressFieldAccessible::child(int index) const
{
    QQuickItem* octet = field(index);
    return octet ? QAccessible::queryAccessibleInterface(octet) : nullptr;
}

int AddressFieldAccessible::childCount() const
{
    // Field 0 stands for all four, so child() can still return null for a later index; childAt()
    // and characterRect() check for that.
    return field(0) ? 4 : 0;
}

int AddressFieldAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; child && i < childCount(); ++i) {
        if (child->object() == field(i))
            return i;
    }
    return -1;
}

QAccessibleInterface* AddressFieldAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* octet = child(i);
        if (octet && octet->rect().contains(x, y))
            return octet;
    }
    return nullptr;
}

QRect AddressFieldAccessible::rect() const
{
    QQuickWindow* window = item()->window();
    if (!window)
        return QRect();
    // Scene coordinates are the window's own, which mapToGlobal() then turns into screen
    // coordinates.
    const QPointF topLeft = item()->mapToScene(QPointF(0, 0));
    return QRect(window->mapToGlobal(topLeft.toPoint()), item()->size().toSize());
}

QAccessible::Role AddressFieldAccessible::role() const
{
    return QAccessible::EditableText;
}

QAccessible::State AddressFieldAccessible::state() const
{
    QAccessible::State state;
    if (!item()->window() || !item()->window()->isVisible() || !item()->isVisible())
        state.invisible = true;
    if (!item()->isEnabled())
        state.disabled = true;
    // Never focused itself: a field has the focus.
    AddressFieldRules* rules = item()->rules();
    if (rules && rules->readOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

QString AddressFieldAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return accessibleProperty("name");
    case QAccessible::Description: {
        // A blank editor is described by its hint, as a text field by its placeholder.
        AddressFieldRules* rules = item()->rules();
        const QString hint = item()->property("placeholderText").toString();
        // The hint replaces the description only while the editor is blank; an item without that
        // property yields an empty hint.
        if (rules && rules->blank() && !hint.isEmpty())
            return hint;
        return accessibleProperty("description");
    }
    case QAccessible::Value:
        return address();
    default:
        return QString();
    }
}

void AddressFieldAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int AddressFieldAccessible::selectionCount() const
{
    return 0;
}

void AddressFieldAccessible::addSelection(int, int) {}

void AddressFieldAccessible::removeSelection(int) {}

void AddressFieldAccessible::setSelection(int, int, int) {}

int AddressFieldAccessible::cursorPosition() const
{
    AddressFieldRules* rules = item()->rules();
    const int focused = rules ? rules->focusedField() : -1;
    // With no focused field the caret is reported at the start.
    if (focused < 0)
        return 0;
    int start = 0;
    for (int i = 0; i < focused; ++i)
        start += int(rules->fieldText(i).size()) + 1;
    return start + rules->cursorPosition(focused);
}

void AddressFieldAccessible::setCursorPosition(int) {}

QString AddressFieldAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return address().mid(startOffset, endOffset - startOffset);
}

int AddressFieldAccessible::characterCount() const
{
    return int(address().size());
}

QRect AddressFieldAccessible::characterRect(int offset) const
{
    // A field's character as the field has it; a dot just after its field.
    AddressFieldRules* rules = item()->rules();
    int start = 0;
    for (int i = 0; rules && i < childCount(); ++i) {
        const int length = int(rules->fieldText(i).size());
        QAccessibleInterface* octet = child(i);
        if (offset <= start + length && octet) {
            QAccessibleTextInterface* text = octet->textInterface();
            if (offset < start + length && text)
                return text->characterRect(offset - start);
            const QRect field = octet->rect();
            return QRect(field.right(), field.top(), field.height() / 4, field.height());
        }
        start += length + 1;
    }
    // Reached when the offset lies beyond the end of the text or there are no fields.
    return QRect();
}

int AddressFieldAccessible::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void AddressFieldAccessible::scrollToSubstring(int, int) {}

QString AddressFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The run's length comes from characterCount(), so it covers the same text the other offsets
    // refer to.
    return IPEdit::wholeTextRun(characterCount(), offset, startOffset, endOffset);
}
