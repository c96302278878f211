// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPBYTEEDITACCESSIBLE_H
#define IPEDIT_QIPBYTEEDITACCESSIBLE_H

// Internal: what a screen reader reads of an octet field and how it writes into it. A write
// (voice control, a braille display) goes through the field's paste door, so the rules of a
// paste hold: an address fills the fields, other text is cut to the input limit.

#include <QAccessibleWidget>

class qIPByteEdit;

class qIPByteEditAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit qIPByteEditAccessible(qIPByteEdit* field);

    static QAccessibleInterface* create(const QString& key, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QAccessible::State state() const override;
    // The editor's label labels each field too, as a buddy label labels a line edit: a screen
    // reader's "where am I" in a field says it and its mnemonic.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    // Focusing a field has the label's mnemonic as its key, as a buddy label's line edit has.
    QStringList keyBindingsForAction(const QString& actionName) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    // One line: screen readers read the whole octet as the line at the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    qIPByteEdit* field() const;
};

#endif
