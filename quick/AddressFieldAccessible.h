// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESSFIELDACCESSIBLE_H
#define IPEDIT_ADDRESSFIELDACCESSIBLE_H

#include <QAccessibleObject>

class AddressFieldItem;
class QQuickItem;

// What screen readers see of AddressField, as of the widget: editable text (read-only while
// the editor is) whose text and value are the dotted address, named and described by its
// Accessible properties, with the four fields as its children. Qt Quick's own interface gives
// a text no attribute runs, so a screen reader reads no line of it, and reports the editor
// focused beside the field that has the focus: this one reads whole lines, and only the
// field is focused.
class AddressFieldAccessible : public QAccessibleObject, public QAccessibleTextInterface
{
public:
    explicit AddressFieldAccessible(AddressFieldItem* item);

    static QAccessibleInterface* create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    AddressFieldItem* item() const;
    QQuickItem* field(int index) const;
    QString address() const;
    // A property of the item's Accessible attached object (name, description).
    QString accessibleProperty(const char* name) const;
};

#endif
