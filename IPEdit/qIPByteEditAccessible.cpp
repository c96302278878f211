// SPDX-License-Identifier: MIT
#include "qIPByteEditAccessible.h"

#include "AccessibleTextRun.h"
#include "qIPByteEdit.h"
#include "qIPByteEdit_p.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>

// Presents a qIPByteEdit to assistive technology as one line of editable text. It keeps no copy of
// the text, caret or selection: reads ask the field at that moment. Offsets start at 0 and a range
// excludes its end, so "192" spans 0 to 3. Inserting and replacing first place the caret or the
// selection, then call pasteText(), which acts on what was placed; that order matters. Deletion
// alone goes through del().
qIPByteEditAccessible::qIPByteEditAccessible(qIPByteEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{}

// Qt offers objects of other classes to this factory too; a null answer leaves them to the other
// factories. A subclass of qIPByteEdit passes the cast as well.
QAccessibleInterface* qIPByteEditAccessible::create(const QString&, QObject* object)
{
    if (auto* field = qobject_cast<qIPByteEdit*>(object))
        return new qIPByteEditAccessible(field);
    return nullptr;
}

qIPByteEdit* qIPByteEditAccessible::field() const
{
    // The static cast holds because the constructor accepts nothing but a qIPByteEdit.
    return static_cast<qIPByteEdit*>(widget());
}

// The result is a void pointer and the text bases lie at different addresses within the object, so
// each must be cast to its exact type before it is returned. A plain "this" would point the caller
// at the wrong base.
void* qIPByteEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString qIPByteEditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return field()->text();
    if (type == QAccessible::Description && field()->OnDescribe)
        return field()->OnDescribe(field());
    // A name set on the field wins. The default is called at each read, so it can follow a change
    // of language.
    if (type == QAccessible::Name && field()->accessibleName().isEmpty()) {
        if (const auto& name = qIPByteEditPrivate::get(field())->defaultAccessibleName)
            return name();
    }
    return QAccessibleWidget::text(type);
}

void qIPByteEditAccessible::setText(QAccessible::Text type, const QString& text)
{
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    // In an empty field the range is 0 to 0, which replaceText() treats as a plain insertion.
    replaceText(0, characterCount(), text);
}

QAccessible::State qIPByteEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
qIPByteEditAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    QWidget* editor = field()->parentWidget();
    QAccessibleInterface* editorInterface =
        editor ? QAccessible::queryAccessibleInterface(editor) : nullptr;
    // Just the Label relations are taken over from the parent; its other relations describe the
    // parent, not this field.
    if ((match & QAccessible::Label) && editorInterface)
        related += editorInterface->relations(QAccessible::Label);
    return related;
}

QStringList qIPByteEditAccessible::keyBindingsForAction(const QString& actionName) const
{
    QStringList keys = QAccessibleWidget::keyBindingsForAction(actionName);
    // Keys that the base class already knows take precedence over the label's mnemonic.
    if (actionName != setFocusAction() || !keys.isEmpty())
        return keys;
    for (const auto& [label, relation] : relations(QAccessible::Label)) {
        // Labels that are not a QLabel, or have no mnemonic, are passed over; the first usable one
        // decides. A caption "&Address" gives Alt+A.
        if (const auto* labelWidget = qobject_cast<const QLabel*>(label->object())) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(labelWidget->text());
            if (!mnemonic.isEmpty())
                return {mnemonic.toString(QKeySequence::NativeText)};
        }
    }
    return keys;
}

void qIPByteEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // With the offsets zeroed beforehand, an unknown index or no selection reads as an empty
    // range. With "92" selected in "192" the result is 1 and 3.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + int(field()->selectedText().size());
}

int qIPByteEditAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

// A line edit holds one selection at most, so adding one replaces the current one.
void qIPByteEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void qIPByteEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void qIPByteEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a start and a length, not an end: offsets 1 and 3 become start 1, length 2.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int qIPByteEditAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void qIPByteEditAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString qIPByteEditAccessible::text(int startOffset, int endOffset) const
{
    // Reversed offsets must stop here: 2 and 1 would give mid() a length of -1, which means
    // everything up to the end.
    if (startOffset > endOffset)
        return QString();
    return field()->text().mid(startOffset, endOffset - startOffset);
}

namespace {

// Boundaries for which the whole octet is a single unit. Characters, words and sentences are left
// to Qt's own splitting.
bool isWholeLine(QAccessible::TextBoundaryType boundaryType)
{
    return boundaryType == QAccessible::LineBoundary ||
           boundaryType == QAccessible::ParagraphBoundary ||
           boundaryType == QAccessible::NoBoundary;
}

} // namespace

QString qIPByteEditAccessible::textBeforeOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    // Nothing precedes the only line, which offsets of -1 report.
    if (!isWholeLine(boundaryType))
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    *startOffset = *endOffset = -1;
    return QString();
}

QString qIPByteEditAccessible::textAfterOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    if (!isWholeLine(boundaryType))
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    *startOffset = *endOffset = -1;
    return QString();
}

QString qIPByteEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    // For a whole line the offset plays no part: a caret at the start or the end gets the same
    // text.
    if (!isWholeLine(boundaryType))
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = characterCount();
    return field()->text();
}

int qIPByteEditAccessible::characterCount() const
{
    return int(field()->text().size());
}

QRect qIPByteEditAccessible::characterRect(int offset) const
{
    const QString text = field()->text();
    // The caret position after the last character has no character, hence no rectangle.
    if (offset < 0 || offset >= text.size())
        return QRect();
    // The text is laid out as the edit aligns it within its own rectangle.
    const QFontMetrics metrics(field()->font());
    const QRect area = field()->contentsRect();
    // Centred, a text 24 pixels wide in an area of 40 starts at (40 - 24) / 2 = 8; if its first
    // digit is 8 wide, the character at offset 1 starts at 16.
    const int width = metrics.horizontalAdvance(text);
    int left = area.left();
    if (field()->alignment() & Qt::AlignHCenter)
        left += (area.width() - width) / 2;
    else if (field()->alignment() & Qt::AlignRight)
        left += area.width() - width;
    left += metrics.horizontalAdvance(text.left(offset));
    const QRect character(left, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // Accessibility rectangles are in screen coordinates, so the corner is mapped while the size
    // stays.
    return QRect(field()->mapToGlobal(character.topLeft()), character.size());
}

int qIPByteEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void qIPByteEditAccessible::scrollToSubstring(int, int)
{
    // Three characters always show whole.
}

QString qIPByteEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    return IPEdit::wholeTextRun(characterCount(), offset, startOffset, endOffset);
}

void qIPByteEditAccessible::deleteText(int startOffset, int endOffset)
{
    // del() does not pass through receiveText() and its read-only check, so that is tested here.
    // An empty range must stop too: with nothing selected, del() would remove the character after
    // the caret.
    if (field()->isReadOnly() || startOffset >= endOffset)
        return;
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->del();
}

void qIPByteEditAccessible::insertText(int offset, const QString& text)
{
    // Moving the caret also drops any selection, which the paste would otherwise replace.
    field()->setCursorPosition(offset);
    field()->pasteText(text);
}

void qIPByteEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Selecting the range and pasting over it in one step lets the input limit count the replaced
    // characters as free room. In a full "192", replacing 1 to 3 leaves room for two characters
    // under a limit of three.
    if (endOffset > startOffset)
        field()->setSelection(startOffset, endOffset - startOffset);
    else
        field()->setCursorPosition(startOffset);
    field()->pasteText(text);
}
