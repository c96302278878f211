// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPEDITACCESSIBLE_H
#define IPEDIT_QIPEDITACCESSIBLE_H

// Not part of the installed API: what screen readers see of a qIPEdit.

#include <QAccessibleWidget>

class qIPEdit;

// A group of four editable octets whose value and (read-only) text is the whole dotted
// address. Its name is the widget's accessible name, else the text of a label whose buddy it
// is, else "IP address". The dots are left out of the tree: they would be read out as four
// fields and three ".".
class qIPEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit qIPEditAccessible(qIPEdit* panel);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    // Read only; never focused itself: its focus proxy, a field, has the focus.
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The dotted address as text; the caret is the focused field's, nothing is selected.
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

    // Registered once with QAccessible by the first qIPEdit.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    qIPEdit* panel() const;
    // Where field i's text starts within the dotted address.
    int fieldStart(int field) const;
};

#endif
