#include "qIPEdit.h"

#include "AddressText.h"
#include "FieldLayout.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Focus that goes to another window or to a context menu comes back: the field is not left.
bool isTemporaryFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// QLineEdit::setText moves the caret to the end even when the text stays the same.
void assignText(qIPByteEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

// Room for the caret and the edit's own margins beside three digits.
constexpr int kFieldPadding = 5;

} // namespace

qIPEdit::qIPEdit(QWidget* parent) : QFrame(parent)
{
    QFrame::setEnabled(true);
    FEnabledState = true;
    resize(185, 21);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // One background in the window colour across panel, fields and dots.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(tr("IP address"));
    setAccessibleDescription(tr("IPv4 address in four octets; type digits, \".\" moves on"));

    for (int i = 0; i < 4; ++i) {
        auto* field = new qIPByteEdit(this);
        FByteEdits[i] = field;
        field->setObjectName(QStringLiteral("ByteEdit%1").arg(i));
        field->setAutoSelect(false);
        field->setTag(i);
        field->setInputLimit(3);
        field->setAccessibleName(tr("Octet %1 of 4").arg(i + 1));
        field->setAccessibleDescription(tr("Octet %1 of the IP address, 0 to 255").arg(i + 1));
        field->OnKeyPress = [this](QObject* sender, QChar& key) { ByteEditKeyPress(sender, key); };
        field->OnChange = [this](QObject* sender) { ByteEditChange(sender); };
        field->installEventFilter(this);

        auto* dot = new QLabel(this);
        FDotLabels[i] = dot;
        dot->setObjectName(QStringLiteral("DotLabel%1").arg(i));
        dot->setAlignment(Qt::AlignCenter);
        dot->setText(QStringLiteral("."));
        dot->adjustSize();
        dot->installEventFilter(this);
    }
    FDotLabels[3]->setText(QString());
    FDotLabels[3]->hide();

    // The focus can move on within an inactive window, where no field sees its focus-out; the
    // field is left all the same once the window shows where the focus went.
    m_focusChangedConnection =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!m_focusInside || !now || fieldIndex(now) >= 0 || now->window() != window() ||
                !m_lastFocusedField)
                return;
            QFocusEvent missedFocusOut(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(m_lastFocusedField, &missedFocusOut);
        });
}

qIPEdit::~qIPEdit()
{
    disconnect(m_focusChangedConnection);
    for (int i = 0; i < 4; ++i) {
        FByteEdits[i]->removeEventFilter(this);
        FDotLabels[i]->removeEventFilter(this);
    }
    for (int i = 0; i < 4; ++i) {
        delete FByteEdits[i];
        delete FDotLabels[i];
    }
}

OctetTexts qIPEdit::fieldTexts() const
{
    OctetTexts octets;
    for (int i = 0; i < 4; ++i)
        octets[i] = FByteEdits[i]->text().toStdString();
    return octets;
}

QString qIPEdit::text() const
{
    // Joined as Qt strings, as OctetsToText joins them: a trip through 8-bit text would drop a
    // leading byte-order mark or a lone surrogate that a paste put into a field.
    QStringList texts;
    for (const qIPByteEdit* field : FByteEdits)
        texts << field->text();
    return texts.join(u'.');
}

void qIPEdit::setText(const QString& text)
{
    writeText(text);
}

int qIPEdit::writeText(const QString& text)
{
    const std::vector<std::string> octets = TextToOctets(text.toStdString());
    for (size_t i = 0; i < octets.size(); ++i)
        assignText(FByteEdits[i], QString::fromStdString(octets[i]));
    return int(octets.size());
}

void qIPEdit::pasteAddress(const QString& text)
{
    const bool focusInside = fieldIndex(QApplication::focusWidget()) >= 0;
    qIPByteEdit* last = FByteEdits[writeText(text) - 1];
    // An address dropped from outside does not pull the focus in.
    if (!focusInside)
        return;
    last->setFocus();
    last->setCursorPosition(int(last->text().size()));
}

void qIPEdit::noteAdvance(qIPByteEdit* next)
{
    if (next->hasFocus())
        m_advancedInto = next;
}

quint32 qIPEdit::value() const
{
    return OctetsToValue(fieldTexts());
}

void qIPEdit::setValue(quint32 value)
{
    const OctetTexts octets = ValueToOctets(value);
    for (int i = 3; i >= 0; --i)
        assignText(FByteEdits[i], QString::fromStdString(octets[i]));
}

bool qIPEdit::enabledState() const
{
    return FEnabledState;
}

void qIPEdit::setEnabled(bool enabled)
{
    QFrame::setEnabled(enabled);
    FEnabledState = enabled;
    for (int i = 0; i < 4; ++i) {
        FByteEdits[i]->setEnabled(enabled);
        FDotLabels[i]->setEnabled(enabled);
    }
}

void qIPEdit::syncPartsEnabled()
{
    for (int i = 0; i < 4; ++i) {
        FByteEdits[i]->setEnabled(isEnabled());
        FDotLabels[i]->setEnabled(isEnabled());
    }
}

void qIPEdit::Loaded()
{
    PanelResize(this);
}

qIPByteEdit* qIPEdit::byteEdit(int index) const
{
    return index >= 0 && index < 4 ? FByteEdits[index] : nullptr;
}

QSize qIPEdit::minimumSizeHint() const
{
    const QFontMetrics metrics(FDotLabels[0]->font());
    const int border = width() - contentsRect().width();
    const int fieldWidth = metrics.horizontalAdvance(QStringLiteral("000")) + kFieldPadding;
    return QSize(4 * fieldWidth + 3 * FDotLabels[0]->width() + border, metrics.height() + border);
}

QSize qIPEdit::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    return QSize(qMax(minimum.width(), 185), qMax(minimum.height() + 4, 21));
}

void qIPEdit::fireEvent(const TNotifyEvent& handler)
{
    if (handler)
        handler(this);
}

int qIPEdit::fieldIndex(const QObject* object) const
{
    for (int i = 0; i < 4; ++i) {
        if (FByteEdits[i] == object)
            return i;
    }
    return -1;
}

void qIPEdit::PanelEnter(QObject*)
{
    FByteEdits[0]->setFocus();
    fireEvent(OnEnter);
    emit entered();
}

void qIPEdit::ByteEditKeyPress(QObject* Sender, QChar& Key)
{
    auto* field = qobject_cast<qIPByteEdit*>(Sender);
    if (!field)
        return;
    const char16_t code = Key.unicode();
    if (code == u'\b' || (code >= u'0' && code <= u'9'))
        return;
    Key = QChar();
    if (code != u'.')
        return;
    if (field == m_advancedInto) {
        // Typed right after an advance, the dot confirms it rather than jumping again.
        m_advancedInto = nullptr;
        if (field->tag() >= 0 && field->tag() <= 2)
            FSkipClick = true;
        return;
    }
    if (field->tag() < 0 || field->tag() > 2)
        return;
    FSkipClick = true;
    qIPByteEdit* next = FByteEdits[field->tag() + 1];
    next->setFocus();
    next->setSelection(0, int(next->text().size()));
}

void qIPEdit::ByteEditExit(QObject* Sender)
{
    auto* field = qobject_cast<qIPByteEdit*>(Sender);
    if (!field)
        return;
    const std::string text = field->text().toStdString();
    // Unlike NormalizeOctet, blanks and non-numbers stay as they are.
    if (TrimControls(text).empty())
        return;
    const std::optional<int32_t> number = ParseInteger(text);
    if (!number)
        return;
    assignText(field, QString::fromStdString(DecimalText(ReduceToOctet(*number))));
}

void qIPEdit::ByteEditClick(QObject*)
{
    if (FSkipClick) {
        FSkipClick = false;
        return;
    }
    fireEvent(OnClick);
    emit clicked();
}

void qIPEdit::ByteEditChange(QObject*)
{
    fireEvent(OnChange);
    emit textChanged(text());
}

void qIPEdit::DotLabelClick(QObject*)
{
    fireEvent(OnClick);
    emit clicked();
}

void qIPEdit::PartDblClick(QObject*)
{
    fireEvent(OnDblClick);
    emit doubleClicked();
}

bool qIPEdit::eventFilter(QObject* watched, QEvent* event)
{
    qIPByteEdit* field = fieldIndex(watched) >= 0 ? static_cast<qIPByteEdit*>(watched) : nullptr;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (field)
            return handleFocusIn(field, static_cast<QFocusEvent*>(event));
        break;
    case QEvent::FocusOut:
        if (field)
            return handleFocusOut(field, static_cast<QFocusEvent*>(event));
        break;
    case QEvent::KeyPress:
        if (watched != m_advancedInto || static_cast<QKeyEvent*>(event)->text() != u".")
            m_advancedInto = nullptr;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_advancedInto = nullptr;
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType())
            return handleMouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

bool qIPEdit::handleFocusIn(qIPByteEdit* field, QFocusEvent* event)
{
    if (m_focusInside && isTemporaryFocusChange(event->reason())) {
        // Back from another window or a menu: the panel was never left, but the focus may
        // have moved to another field meanwhile, and the one it had is left now.
        qIPByteEdit* previous = m_lastFocusedField;
        m_lastFocusedField = field;
        if (previous && previous != field) {
            QFocusEvent missedFocusOut(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(previous, &missedFocusOut);
        }
        return false;
    }
    if (m_focusInside) {
        m_lastFocusedField = field;
        static_cast<QObject*>(field)->event(event);
        restoreSelection(field);
        return true;
    }
    // Entry from outside, a window activation included: it always ends in field 0, and a
    // field aimed at on the way is abandoned without ever seeing the focus.
    m_focusInside = true;
    if (field == FByteEdits[0]) {
        m_lastFocusedField = field;
        static_cast<QObject*>(field)->event(event);
    } else {
        m_abandonedField = field;
    }
    PanelEnter(this);
    m_abandonedField = nullptr;
    return true;
}

bool qIPEdit::handleFocusOut(qIPByteEdit* field, QFocusEvent* event)
{
    if (field == m_advancedInto)
        m_advancedInto = nullptr;
    if (field == m_abandonedField) {
        m_abandonedField = nullptr;
        return true;
    }
    if (isTemporaryFocusChange(event->reason()))
        return false;
    const bool leaving = fieldIndex(QApplication::focusWidget()) < 0;
    if (leaving) {
        // Leaving the panel deselects, as any line edit does.
        m_savedSelections.fill(SavedSelection());
    } else {
        saveSelection(field);
    }
    static_cast<QObject*>(field)->event(event);
    ByteEditExit(field);
    if (leaving && m_focusInside) {
        m_focusInside = false;
        fireEvent(OnExit);
        emit exited();
        // Item delegates (QDataWidgetMapper) commit an editor when it loses the focus; the
        // panel itself never has it, so it reports the loss for its fields.
        QFocusEvent panelFocusOut(QEvent::FocusOut, event->reason());
        QCoreApplication::sendEvent(this, &panelFocusOut);
    }
    return true;
}

// QLineEdit drops a selection when it loses the focus; a move to a neighbour and back keeps it.
void qIPEdit::saveSelection(qIPByteEdit* field)
{
    SavedSelection& saved = m_savedSelections[size_t(fieldIndex(field))];
    saved = SavedSelection();
    if (!field->hasSelectedText())
        return;
    saved.text = field->text();
    saved.start = field->selectionStart();
    saved.length = int(field->selectedText().size());
    saved.caretAtStart = field->cursorPosition() == saved.start;
}

void qIPEdit::restoreSelection(qIPByteEdit* field)
{
    SavedSelection& saved = m_savedSelections[size_t(fieldIndex(field))];
    if (saved.start >= 0 && saved.text == field->text()) {
        if (saved.caretAtStart)
            field->setSelection(saved.start + saved.length, -saved.length);
        else
            field->setSelection(saved.start, saved.length);
    }
    saved = SavedSelection();
}

bool qIPEdit::handleMouse(QWidget* part, QMouseEvent* event)
{
    // Event filters see the mouse even on disabled widgets, which must not click.
    if (!part->isEnabled())
        return false;
    const bool isField = fieldIndex(part) >= 0;
    if (event->button() != Qt::LeftButton)
        return !isField;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressedPart = part;
        break;
    case QEvent::MouseButtonRelease:
        if (m_pressedPart == part && part->rect().contains(event->position().toPoint())) {
            m_pressedPart = nullptr;
            if (isField)
                ByteEditClick(part);
            else
                DotLabelClick(part);
        }
        break;
    default: // a double-click: its second release is no click of its own
        m_pressedPart = nullptr;
        PartDblClick(part);
        break;
    }
    // A label ignores the mouse, which would then reach the panel as a click on its surface.
    return !isField;
}

void qIPEdit::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    FByteEdits[0]->setFocus();
}

void qIPEdit::mousePressEvent(QMouseEvent* event)
{
    m_advancedInto = nullptr;
    if (event->button() == Qt::LeftButton)
        m_pressedPart = this;
    QFrame::mousePressEvent(event);
}

void qIPEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressedPart == this &&
        rect().contains(event->position().toPoint())) {
        m_pressedPart = nullptr;
        fireEvent(OnClick);
        emit clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

void qIPEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressedPart = nullptr;
        fireEvent(OnDblClick);
        emit doubleClicked();
    }
    QFrame::mouseDoubleClickEvent(event);
}

void qIPEdit::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    PanelResize(this);
}

void qIPEdit::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // QWidget::setEnabled is not virtual: follow a change made past the Enabled writer too.
        FEnabledState = isEnabled();
        syncPartsEnabled();
    }
    if (event->type() == QEvent::FontChange) {
        // The dots size themselves to their caption, as they did at construction.
        for (QLabel* dot : FDotLabels)
            dot->adjustSize();
        updateGeometry();
    }
}

void qIPEdit::PanelResize(QObject*)
{
    const int run = ++m_layoutRuns;
    const int clientWidth = contentsRect().width();
    const int outerWidth = width();
    const QFontMetrics metrics(FDotLabels[0]->font());
    const int threeDigits = metrics.horizontalAdvance(QStringLiteral("000"));
    const int lineHeight = metrics.height();
    const int dotWidth = FDotLabels[0]->width();
    const int outerHeight = height();
    const int clientHeight = contentsRect().height();

    FieldLayout layout = CalcFieldLayout(outerWidth, clientWidth, outerHeight, clientHeight,
                                         dotWidth, threeDigits, lineHeight);
    if (layout.outcome != FieldLayout::Outcome::Place) {
        const QSize before = size();
        if (layout.outcome == FieldLayout::Outcome::GrowHeight)
            resize(outerWidth, layout.newHeight);
        else
            resize(layout.newWidth, outerHeight);
        if (m_layoutRuns != run)
            return; // the nested run after the growth has laid the parts out
        if (size() != before) {
            // A hidden panel gets no resize event until it is shown.
            PanelResize(this);
            return;
        }
        // The size is held (fixed or maximum size): place the parts as if it had grown.
        const int border = outerWidth - clientWidth;
        int width = outerWidth;
        int height = outerHeight;
        while (layout.outcome != FieldLayout::Outcome::Place) {
            if (layout.outcome == FieldLayout::Outcome::GrowHeight)
                height = layout.newHeight;
            else
                width = layout.newWidth;
            layout = CalcFieldLayout(width, width - border, height, clientHeight, dotWidth,
                                     threeDigits, lineHeight);
        }
    }

    const QPoint origin = contentsRect().topLeft();
    for (int i = 0; i < 4; ++i) {
        qIPByteEdit* field = FByteEdits[i];
        field->setGeometry(origin.x() + layout.fieldLeft[i], origin.y() + layout.fieldTop,
                           layout.fieldWidth, layout.fieldHeight);
        QLabel* dot = FDotLabels[i];
        dot->setGeometry(origin.x() + layout.dotLeft[i], field->y(), dot->width(), field->height());
    }
}
