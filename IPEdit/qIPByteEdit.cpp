#include "qIPByteEdit.h"

#include "qIPEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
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

    if (text().size() != 3 || selectionStartOrCursor() != 3)
        return;
    const qIPEdit* panel = qobject_cast<const qIPEdit*>(parentWidget());
    if (!panel || m_tag < 0 || m_tag > 2)
        return;
    qIPByteEdit* next = panel->byteEdit(m_tag + 1);
    next->setFocus();
    next->setSelection(0, int(next->text().size()));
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
            if (!previous->text().isEmpty()) {
                // Delivered after this keystroke; Qt drops it if the field is deleted first.
                QCoreApplication::postEvent(previous,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace,
                                                          Qt::NoModifier, QStringLiteral("\b")));
            }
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
    navigate(event->key());

    const QString typed = typedText(event);
    if (typed.isEmpty() || !OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString kept;
    for (QChar c : typed) {
        OnKeyPress(this, c);
        if (!c.isNull())
            kept += c;
    }
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       ushort(event->count()));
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
