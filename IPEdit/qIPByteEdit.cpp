// SPDX-License-Identifier: MIT
#include "qIPByteEdit.h"

#include "qIPEdit.h"
#include "qIPEdit_p.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

// The state of a field and the steps that act on it.
class qIPByteEditPrivate
{
public:
    explicit qIPByteEditPrivate(qIPByteEdit* field) : q(field) {}

    qIPEdit* panel() const { return qobject_cast<qIPEdit*>(q->parentWidget()); }
    // The field of the same panel that has the focus; nullptr outside a panel or elsewhere.
    qIPByteEdit* focusedSibling() const;
    int selectionStartOrCursor() const;
    void textWasChanged();
    void navigate(int key);
    void receiveText(const QString& text);
    void insertCutToFit(const QString& text);
    void cancelInnerMargins();

    qIPByteEdit* const q;
    qIPByteEdit::TAlignment FFieldAlignment = qIPByteEdit::taLeftJustify;
    int tag = 0;
    int inputLimit = 0;
    bool autoSelect = true;
    int lengthBeforeEdit = 0;
};

namespace {

// Keeps typing, pasting and dropping within the input limit without touching text set from
// code: QLineEdit's maxLength would also cut a text written by a program.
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

// The Backspace a field posts to its left neighbour; it is void once that field has lost the
// focus again, so fast typing cannot pull the focus back.
class BackspaceHandOver : public QKeyEvent
{
public:
    BackspaceHandOver()
        : QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"))
    {}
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

// The characters a key types, as the character filter sees them. Backspace counts as a
// character; shortcuts (Ctrl+V and the like) and non-printing keys are the edit's commands.
QString typedText(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace)
        return QStringLiteral("\b");
    const Qt::KeyboardModifiers commandModifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (commandModifiers == Qt::ControlModifier)
        return QString();
    QString text = event->text();
    for (const QChar c : text) {
        if (!c.isPrint())
            return QString();
    }
    return text;
}

} // namespace

qIPByteEdit::qIPByteEdit(QWidget* parent)
    : QLineEdit(parent), d(std::make_unique<qIPByteEditPrivate>(this))
{
    setFieldAlignment(taCenter);
    setFrame(false);
    setValidator(new InputLimitValidator(this, d.get()));
    // Composed input would bypass the character filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    d->cancelInnerMargins();
    setText(QStringLiteral("0"));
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

qIPByteEdit* qIPByteEditPrivate::focusedSibling() const
{
    auto* focused = qobject_cast<qIPByteEdit*>(QApplication::focusWidget());
    return focused && panel() && focused->parentWidget() == q->parentWidget() ? focused : nullptr;
}

int qIPByteEditPrivate::selectionStartOrCursor() const
{
    return q->hasSelectedText() ? q->selectionStart() : q->cursorPosition();
}

void qIPByteEditPrivate::textWasChanged()
{
    lengthBeforeEdit = int(q->text().size());
    // QLineEdit leaves the caret at the end of a text set from code; a written text must
    // neither look typed nor advance.
    if (!q->isModified())
        q->setCursorPosition(0);
    if (q->OnChange)
        q->OnChange(q);

    // Only a field being edited moves on; a drop may fill a field that has no focus.
    if (q->text().size() != 3 || selectionStartOrCursor() != 3 || !q->hasFocus())
        return;
    qIPEdit* panel = this->panel();
    if (!panel || tag < 0 || tag > 2)
        return;
    qIPByteEdit* next = panel->byteEdit(tag + 1);
    next->setFocus();
    next->setSelection(0, int(next->text().size()));
    qIPEditPrivate::get(panel)->noteAdvance(next);
}

void qIPByteEditPrivate::navigate(int key)
{
    const qIPEdit* panel = this->panel();
    if (!panel)
        return;
    const int start = selectionStartOrCursor();
    const int length = int(q->text().size());
    switch (key) {
    case Qt::Key_Backspace:
        if (!q->hasSelectedText() && start == 0 && tag >= 1 && tag <= 3) {
            qIPByteEdit* previous = panel->byteEdit(tag - 1);
            previous->setFocus();
            previous->setCursorPosition(int(previous->text().size()));
            // Delivered after this keystroke; Qt drops it if the field is deleted first.
            if (!previous->text().isEmpty())
                QCoreApplication::postEvent(previous, new BackspaceHandOver);
        }
        break;
    case Qt::Key_End: {
        qIPByteEdit* last = panel->byteEdit(3);
        last->setFocus();
        last->setCursorPosition(int(last->text().size()));
        break;
    }
    case Qt::Key_Home: {
        qIPByteEdit* first = panel->byteEdit(0);
        first->setFocus();
        first->setCursorPosition(0);
        break;
    }
    case Qt::Key_Left:
        if (start == 0 && tag >= 1 && tag <= 3)
            panel->byteEdit(tag - 1)->setFocus();
        break;
    case Qt::Key_Right:
        if (start == length && tag >= 0 && tag <= 2)
            panel->byteEdit(tag + 1)->setFocus();
        break;
    default:
        break;
    }
}

void qIPByteEdit::keyPressEvent(QKeyEvent* event)
{
    if (dynamic_cast<BackspaceHandOver*>(event) && !hasFocus()) {
        event->accept();
        return;
    }
    const qIPEdit* panel = d->panel();
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        d->receiveText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (panel && event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        QGuiApplication::clipboard()->setText(panel->text());
        event->accept();
        return;
    }

    d->navigate(event->key());

    const QString typed = typedText(event);
    if (typed.isEmpty() || !OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() > 1) {
        // Each character goes, as if typed on its own, to the field that has the focus by then:
        // a "." among them moves on, and the characters after it belong to the next field.
        for (const QChar c : typed) {
            qIPByteEdit* focused = d->focusedSibling();
            QWidget* target = focused ? focused : this;
            QKeyEvent single(event->type(), Qt::Key_unknown, event->modifiers(), QString(c),
                             event->isAutoRepeat());
            QCoreApplication::sendEvent(target, &single);
        }
        event->accept();
        return;
    }
    QChar key = typed.front();
    OnKeyPress(this, key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == typed.front()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), QString(key),
                       event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

void qIPByteEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool keyboardReason = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::ShortcutFocusReason;
    if (d->autoSelect || !keyboardReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QLineEdit selects everything on keyboard focus; hiding the reason keeps the selection.
    QFocusEvent withoutSelection(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelection);
}

void qIPByteEditPrivate::receiveText(const QString& text)
{
    if (q->isReadOnly())
        return;
    qIPEdit* panel = this->panel();
    if (panel && text.contains(u'.'))
        qIPEditPrivate::get(panel)->pasteAddress(text);
    else
        insertCutToFit(text);
}

void qIPByteEditPrivate::insertCutToFit(const QString& text)
{
    QString piece = text;
    if (inputLimit > 0) {
        const int kept = int(q->text().size() - q->selectedText().size());
        piece.truncate(qMax(0, inputLimit - kept));
        if (!piece.isEmpty() && piece.back().isHighSurrogate())
            piece.chop(1);
    }
    if (!piece.isEmpty() || (q->hasSelectedText() && !text.isEmpty()))
        q->insert(piece);
}

void qIPByteEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click from outside the panel moves the focus to field 0; the menu must act on
    // the field that has the focus, which the exit reduction covers.
    qIPByteEdit* focused = d->focusedSibling();
    if (focused && focused != this) {
        QContextMenuEvent forwarded(event->reason(), focused->mapFromGlobal(event->globalPos()),
                                    event->globalPos(), event->modifiers());
        QCoreApplication::sendEvent(focused, &forwarded);
        event->accept();
        return;
    }
    QMenu* menu = createStandardContextMenu();
    // The standard Paste goes the way of Ctrl+V: an address is an address, the rest is cut to fit.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(pasteText)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { d->receiveText(QGuiApplication::clipboard()->text()); });
        }
    }
    if (qIPEdit* panel = d->panel()) {
        menu->addSeparator();
        QAction* copyAddress = menu->addAction(qIPEdit::tr("Copy Address"));
        copyAddress->setObjectName(QStringLiteral("copy-address"));
        connect(copyAddress, &QAction::triggered, panel,
                [panel] { QGuiApplication::clipboard()->setText(panel->text()); });
        QAction* pasteAddress = menu->addAction(qIPEdit::tr("Paste Address"));
        pasteAddress->setObjectName(QStringLiteral("paste-address"));
        pasteAddress->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
        connect(pasteAddress, &QAction::triggered, panel, [panel] {
            qIPEditPrivate::get(panel)->pasteAddress(QGuiApplication::clipboard()->text());
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void qIPByteEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The X11 selection pasted with the middle button, as QLineEdit does, through the same path.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        deselect();
        d->receiveText(QGuiApplication::clipboard()->text(QClipboard::Selection));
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
    const QString text = data->text();
    if (qIPEdit* panel = d->panel(); panel && text.contains(u'.')) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        qIPEditPrivate::get(panel)->pasteAddress(text);
        return;
    }
    if (d->inputLimit <= 0) {
        QLineEdit::dropEvent(event);
    } else {
        // A drop lands at the pointer without replacing the selection: only the free room counts.
        QMimeData fitting;
        fitting.setText(text.left(qMax(0, d->inputLimit - int(this->text().size()))));
        QDropEvent cut(event->position(), event->possibleActions(), &fitting, event->buttons(),
                       event->modifiers(), event->type());
        cut.setDropAction(event->dropAction());
        QLineEdit::dropEvent(&cut);
        event->setDropAction(cut.dropAction());
        event->setAccepted(cut.isAccepted());
    }
    // Nobody is editing a field that a drop reached without the focus: reduce it at once, as
    // if it had been left.
    if (qIPEdit* panel = d->panel(); panel && !hasFocus())
        qIPEditPrivate::get(panel)->ByteEditExit(this);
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
