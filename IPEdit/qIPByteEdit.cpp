#include "qIPByteEdit.h"

#include "qIPEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

// Keeps typing, pasting and dropping within the input limit without touching text set from
// code: QLineEdit's maxLength would also cut a text written by a program.
class InputLimitValidator : public QValidator
{
public:
    explicit InputLimitValidator(qIPByteEdit* field) : QValidator(field), m_field(field) {}

    State validate(QString& input, int&) const override
    {
        const int limit = m_field->m_inputLimit;
        if (limit <= 0 || input.size() <= limit || !m_field->isModified())
            return Acceptable;
        // An edit that shortens an over-long text (written from code) is still allowed.
        return input.size() >= m_field->m_lengthBeforeEdit ? Invalid : Acceptable;
    }

private:
    qIPByteEdit* m_field;
};

namespace {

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

qIPByteEdit::qIPByteEdit(QWidget* parent) : QLineEdit(parent)
{
    setFieldAlignment(taCenter);
    setFrame(false);
    setValidator(new InputLimitValidator(this));
    // Composed input would bypass the character filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    cancelInnerMargins();
    setText(QStringLiteral("0"));
    m_lengthBeforeEdit = int(text().size());
    connect(this, &QLineEdit::textChanged, this, &qIPByteEdit::textWasChanged);
}

qIPByteEdit::TAlignment qIPByteEdit::fieldAlignment() const
{
    return FFieldAlignment;
}

void qIPByteEdit::setFieldAlignment(TAlignment alignment)
{
    if (alignment == FFieldAlignment)
        return;
    FFieldAlignment = alignment;
    setAlignment(toQtAlignment(alignment));
}

int qIPByteEdit::tag() const
{
    return m_tag;
}

void qIPByteEdit::setTag(int tag)
{
    m_tag = tag;
}

int qIPByteEdit::inputLimit() const
{
    return m_inputLimit;
}

void qIPByteEdit::setInputLimit(int limit)
{
    m_inputLimit = limit;
}

bool qIPByteEdit::autoSelect() const
{
    return m_autoSelect;
}

void qIPByteEdit::setAutoSelect(bool autoSelect)
{
    m_autoSelect = autoSelect;
}

int qIPByteEdit::selectionStartOrCursor() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void qIPByteEdit::textWasChanged()
{
    m_lengthBeforeEdit = int(text().size());
    // QLineEdit leaves the caret at the end of a text set from code; a written text must
    // neither look typed nor advance.
    if (!isModified())
        setCursorPosition(0);
    if (OnChange)
        OnChange(this);

    // Only a field being edited moves on; a drop may fill a field that has no focus.
    if (text().size() != 3 || selectionStartOrCursor() != 3 || !hasFocus())
        return;
    qIPEdit* panel = qobject_cast<qIPEdit*>(parentWidget());
    if (!panel || m_tag < 0 || m_tag > 2)
        return;
    qIPByteEdit* next = panel->byteEdit(m_tag + 1);
    next->setFocus();
    next->setSelection(0, int(next->text().size()));
    panel->noteAdvance(next);
}

void qIPByteEdit::navigate(int key)
{
    const qIPEdit* panel = qobject_cast<const qIPEdit*>(parentWidget());
    if (!panel)
        return;
    const int start = selectionStartOrCursor();
    const int length = int(text().size());
    switch (key) {
    case Qt::Key_Backspace:
        if (!hasSelectedText() && start == 0 && m_tag >= 1 && m_tag <= 3) {
            qIPByteEdit* previous = panel->byteEdit(m_tag - 1);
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
        if (start == 0 && m_tag >= 1 && m_tag <= 3)
            panel->byteEdit(m_tag - 1)->setFocus();
        break;
    case Qt::Key_Right:
        if (start == length && m_tag >= 0 && m_tag <= 2)
            panel->byteEdit(m_tag + 1)->setFocus();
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
    const qIPEdit* panel = qobject_cast<const qIPEdit*>(parentWidget());
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        receiveText(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (panel && event->matches(QKeySequence::Copy) && !hasSelectedText()) {
        QGuiApplication::clipboard()->setText(panel->text());
        event->accept();
        return;
    }

    navigate(event->key());

    const QString typed = typedText(event);
    if (typed.isEmpty() || !OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() > 1) {
        // Each character goes, as if typed on its own, to the field that has the focus by then:
        // a "." among them moves on, and the characters after it belong to the next field.
        for (const QChar c : typed) {
            QWidget* target = this;
            auto* focused = qobject_cast<qIPByteEdit*>(QApplication::focusWidget());
            if (focused && focused->parentWidget() == parentWidget())
                target = focused;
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
    if (m_autoSelect || !keyboardReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QLineEdit selects everything on keyboard focus; hiding the reason keeps the selection.
    QFocusEvent withoutSelection(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelection);
}

void qIPByteEdit::receiveText(const QString& text)
{
    if (isReadOnly())
        return;
    auto* panel = qobject_cast<qIPEdit*>(parentWidget());
    if (panel && text.contains(u'.'))
        panel->pasteAddress(text);
    else
        insertCutToFit(text);
}

void qIPByteEdit::insertCutToFit(const QString& text)
{
    QString piece = text;
    if (m_inputLimit > 0) {
        const int kept = int(this->text().size() - selectedText().size());
        piece.truncate(qMax(0, m_inputLimit - kept));
        if (!piece.isEmpty() && piece.back().isHighSurrogate())
            piece.chop(1);
    }
    if (!piece.isEmpty() || (hasSelectedText() && !text.isEmpty()))
        insert(piece);
}

void qIPByteEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click from outside the panel moves the focus to field 0; the menu must act on
    // the field that has the focus, which the exit reduction covers.
    auto* focused = qobject_cast<qIPByteEdit*>(QApplication::focusWidget());
    if (focused && focused != this && focused->parentWidget() == parentWidget() &&
        qobject_cast<qIPEdit*>(parentWidget())) {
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
                    [this] { receiveText(QGuiApplication::clipboard()->text()); });
        }
    }
    if (auto* panel = qobject_cast<qIPEdit*>(parentWidget())) {
        menu->addSeparator();
        QAction* copyAddress = menu->addAction(qIPEdit::tr("Copy Address"));
        copyAddress->setObjectName(QStringLiteral("copy-address"));
        connect(copyAddress, &QAction::triggered, panel,
                [panel] { QGuiApplication::clipboard()->setText(panel->text()); });
        QAction* pasteAddress = menu->addAction(qIPEdit::tr("Paste Address"));
        pasteAddress->setObjectName(QStringLiteral("paste-address"));
        pasteAddress->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
        connect(pasteAddress, &QAction::triggered, panel,
                [panel] { panel->pasteAddress(QGuiApplication::clipboard()->text()); });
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
        receiveText(QGuiApplication::clipboard()->text(QClipboard::Selection));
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
    if (auto* panel = qobject_cast<qIPEdit*>(parentWidget()); panel && text.contains(u'.')) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        panel->pasteAddress(text);
        return;
    }
    if (m_inputLimit <= 0) {
        QLineEdit::dropEvent(event);
    } else {
        // A drop lands at the pointer without replacing the selection: only the free room counts.
        QMimeData fitting;
        fitting.setText(text.left(qMax(0, m_inputLimit - int(this->text().size()))));
        QDropEvent cut(event->position(), event->possibleActions(), &fitting, event->buttons(),
                       event->modifiers(), event->type());
        cut.setDropAction(event->dropAction());
        QLineEdit::dropEvent(&cut);
        event->setDropAction(cut.dropAction());
        event->setAccepted(cut.isAccepted());
    }
    // Nobody is editing a field that a drop reached without the focus: reduce it at once, as
    // if it had been left.
    if (auto* panel = qobject_cast<qIPEdit*>(parentWidget()); panel && !hasFocus())
        panel->ByteEditExit(this);
}

void qIPByteEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        cancelInnerMargins();
}

void qIPByteEdit::cancelInnerMargins()
{
    // The text area spans the whole field, plus the caret's pixel and the font's overhang, so a
    // field as wide as "000" shows three digits without scrolling.
    const QFontMetrics metrics(font());
    const int overhang =
        1 + qMax(0, -metrics.minLeftBearing()) + qMax(0, -metrics.minRightBearing());
    const int left = kLineEditInnerMargin + overhang / 2;
    const int right = kLineEditInnerMargin + overhang - overhang / 2;
    setTextMargins(-left, 0, -right, 0);
}
