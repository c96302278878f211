// SPDX-License-Identifier: MIT
#include "qIPByteEdit.h"

#include "SilentCaret.h"
#include "qIPByteEditAccessible.h"
#include "qIPByteEdit_p.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include <optional>

using IPEdit::AddressEditRules;

namespace {

// Keeps any edit the doors below do not cover within the input limit, without touching text
// set from code: QLineEdit's maxLength would also cut a text written by a program.
class InputLimitValidator : public QValidator
{
public:
    InputLimitValidator(qIPByteEdit* field, const qIPByteEditPrivate* state)
        : QValidator(field), m_state(state)
    {}

    State validate(QString& input, int&) const override
    {
        const int limit = m_state->inputLimit;
        if (limit <= 0 || input.size() <= limit || !m_state->q->isModified())
            return Acceptable;
        // An edit that shortens an over-long text (written from code) is still allowed.
        return input.size() >= m_state->lengthBeforeEdit ? Invalid : Acceptable;
    }

private:
    const qIPByteEditPrivate* m_state;
};

// QLineEdit keeps this much room on each side of its text.
constexpr int kLineEditInnerMargin = 2;

Qt::Alignment toQtAlignment(qIPByteEdit::TAlignment alignment)
{
    switch (alignment) {
    case qIPByteEdit::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case qIPByteEdit::taCenter:
        return Qt::AlignCenter;
    case qIPByteEdit::taLeftJustify:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

qIPByteEdit::qIPByteEdit(QWidget* parent)
    // Born holding "0", so a screen reader is not told of a first insertion nobody typed.
    : QLineEdit(QStringLiteral("0"), parent), d(std::make_unique<qIPByteEditPrivate>(this))
{
    // Screen readers write through the same door as a paste.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&qIPByteEditAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    setFieldAlignment(taCenter);
    setFrame(false);
    setValidator(new InputLimitValidator(this, d.get()));
    d->cancelInnerMargins();
    d->lengthBeforeEdit = int(text().size());
    connect(this, &QLineEdit::textChanged, this, [this] { d->textWasChanged(); });
}

qIPByteEdit::~qIPByteEdit() = default;

qIPByteEdit::TAlignment qIPByteEdit::fieldAlignment() const
{
    return d->FFieldAlignment;
}

void qIPByteEdit::setFieldAlignment(TAlignment alignment)
{
    if (alignment == d->FFieldAlignment)
        return;
    d->FFieldAlignment = alignment;
    setAlignment(toQtAlignment(alignment));
}

int qIPByteEdit::tag() const
{
    return d->tag;
}

void qIPByteEdit::setTag(int tag)
{
    d->tag = tag;
}

int qIPByteEdit::inputLimit() const
{
    return d->inputLimit;
}

void qIPByteEdit::setInputLimit(int limit)
{
    d->inputLimit = limit;
}

bool qIPByteEdit::autoSelect() const
{
    return d->autoSelect;
}

void qIPByteEdit::setAutoSelect(bool autoSelect)
{
    d->autoSelect = autoSelect;
}

void qIPByteEditPrivate::textWasChanged()
{
    lengthBeforeEdit = int(q->text().size());
    // QLineEdit leaves the caret at the end of a text set from code; a written text must
    // neither look typed nor advance. The caret of a hidden field is nobody's to hear.
    if (!q->isModified()) {
        std::optional<IPEdit::SilentCaret> silent;
        if (!q->isVisible())
            silent.emplace(q);
        q->setCursorPosition(0);
    }
    if (q->OnChange)
        q->OnChange(q);
}

bool qIPByteEditPrivate::typedCharacterFits() const
{
    if (inputLimit <= 0)
        return true;
    return q->text().size() - q->selectedText().size() + 1 <= inputLimit;
}

void qIPByteEdit::keyPressEvent(QKeyEvent* event)
{
    const bool hadFocus = hasFocus();
    if (OnKeyDown)
        OnKeyDown(this, event);
    // The owner's move took the focus to another field: this one must not act on the key too
    // (a Home here would move its caret, a Shift+Home leave a hidden selection).
    if (hadFocus && !hasFocus()) {
        event->accept();
        return;
    }
    using KeyRole = AddressEditRules::KeyRole;
    const KeyRole role =
        AddressEditRules::classifyKey(event->key(), event->modifiers(), event->text());
    if (d->takeKey && d->takeKey(event, role)) {
        event->accept();
        return;
    }
    if (role == KeyRole::Paste) {
        paste();
        event->accept();
        return;
    }
    if (OnCopyWhole && role == KeyRole::Copy && !hasSelectedText()) {
        OnCopyWhole(this);
        event->accept();
        return;
    }
    // A line edit would insert it (a formatting mark, an emoji, Alt+7): no octet holds it.
    if (role == KeyRole::Refused) {
        event->accept();
        return;
    }

    const QString typed =
        role == KeyRole::Character
            ? AddressEditRules::typedText(event->key(), event->modifiers(), event->text())
            : QString();
    if (typed.size() > 1) {
        // Each character goes, as if typed on its own, to the widget that has the focus by
        // then: a "." among them may have moved on to another field.
        for (const QChar c : typed) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
            QKeyEvent single(event->type(), Qt::Key_unknown, event->modifiers(), QString(c),
                             event->isAutoRepeat());
            QCoreApplication::sendEvent(target, &single);
        }
        event->accept();
        return;
    }
    if (!typed.isEmpty() && OnKeyPress) {
        QChar key = typed.front();
        OnKeyPress(this, key);
        // A discarded character, or one that no longer fits, never reaches the edit: nothing
        // changes and nothing is reported to a screen reader.
        if (key.isNull() || (key != u'\b' && !d->typedCharacterFits())) {
            event->accept();
            return;
        }
        if (QString(key) != event->text()) {
            QKeyEvent filtered(event->type(), event->key(), event->modifiers(), QString(key),
                               event->isAutoRepeat(), ushort(event->count()));
            QLineEdit::keyPressEvent(&filtered);
            event->setAccepted(filtered.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
    if (!event->isAccepted() && OnKeyUnhandled) {
        OnKeyUnhandled(this, event);
        event->accept();
    }
}

void qIPByteEdit::focusInEvent(QFocusEvent* event)
{
    if (d->autoSelect || !AddressEditRules::isKeyboardFocus(event->reason())) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QLineEdit selects everything on keyboard focus; hiding the reason keeps the selection.
    QFocusEvent withoutSelection(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelection);
}

void qIPByteEdit::paste()
{
    pasteText(QGuiApplication::clipboard()->text());
}

void qIPByteEdit::pasteText(const QString& text)
{
    d->receiveText(text, TextSource::Paste);
}

void qIPByteEditPrivate::receiveText(const QString& text, qIPByteEdit::TextSource source)
{
    // The owner also hears of a text refused because the edit is read-only.
    if (q->OnReceiveText) {
        q->OnReceiveText(q, text, source);
        return;
    }
    if (q->isReadOnly())
        return;
    if (const std::optional<QString> piece = AddressEditRules::pasteInsertion(
            text, int(q->text().size()), int(q->selectedText().size()), inputLimit))
        q->insert(*piece);
}

void qIPByteEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The standard Paste goes the way of Ctrl+V. Later Qt versions name the action; the
    // translated caption finds it in the others.
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"edit-paste" ||
            (action->objectName().isEmpty() && action->text().startsWith(pasteCaption))) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &qIPByteEdit::paste);
        }
    }
    if (OnContextMenu)
        OnContextMenu(this, menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void qIPByteEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The X11 selection pasted with the middle button, as QLineEdit does, through the same door.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        if (!isReadOnly())
            deselect();
        pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void qIPByteEdit::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (isReadOnly() || !data || !data->hasText() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop lands at the pointer without replacing the selection.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
    d->receiveText(data->text(), TextSource::Drop);
}

void qIPByteEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        d->cancelInnerMargins();
}

void qIPByteEditPrivate::cancelInnerMargins()
{
    // The text area spans the whole field, plus the caret's pixel and the font's overhang, so a
    // field as wide as "000" shows three digits without scrolling.
    const QFontMetrics metrics(q->font());
    const int overhang =
        1 + qMax(0, -metrics.minLeftBearing()) + qMax(0, -metrics.minRightBearing());
    const int left = kLineEditInnerMargin + overhang / 2;
    const int right = kLineEditInnerMargin + overhang - overhang / 2;
    q->setTextMargins(-left, 0, -right, 0);
}
