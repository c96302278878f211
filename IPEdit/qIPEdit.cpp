// SPDX-License-Identifier: MIT
#include "qIPEdit.h"

#include "FieldLayout.h"
#include "qIPEditAccessible.h"
#include "qIPEdit_p.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

using namespace IPEdit;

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

// The octet a field is reduced to when it is left; none for a blank text or one that is no
// number, which stay as they are (NormalizeOctet would empty them).
std::optional<int32_t> exitReduction(const QString& fieldText)
{
    const std::string text = fieldText.toStdString();
    if (TrimControls(text).empty())
        return std::nullopt;
    const std::optional<int32_t> number = ParseInteger(text);
    return number ? std::optional<int32_t>(ReduceToOctet(*number)) : std::nullopt;
}

// Room for the caret and the edit's own margins beside three digits.
constexpr int kFieldPadding = 5;

} // namespace

qIPEdit::qIPEdit(QWidget* parent) : QFrame(parent), d(std::make_unique<qIPEditPrivate>(this))
{
    QFrame::setEnabled(true);
    d->FEnabledState = true;
    resize(DefaultWidth, DefaultHeight);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // One background in the window colour across panel, fields and dots; the style paints it
    // with the frame, as it does for a line edit.
    setBackgroundRole(QPalette::Base);
    // The accessible name comes from setAccessibleName, a buddy label, or "IP address".
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&qIPEditAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);

    for (int i = 0; i < 4; ++i) {
        auto* field = new qIPByteEdit(this);
        d->FByteEdits[i] = field;
        field->setObjectName(QStringLiteral("ByteEdit%1").arg(i));
        field->setAutoSelect(false);
        field->setTag(i);
        field->setInputLimit(3);
        field->OnKeyPress = [this](QObject* sender, QChar& key) {
            d->ByteEditKeyPress(sender, key);
        };
        field->OnChange = [this](QObject* sender) { d->ByteEditChange(sender); };
        field->installEventFilter(this);

        auto* dot = new QLabel(this);
        d->FDotLabels[i] = dot;
        dot->setObjectName(QStringLiteral("DotLabel%1").arg(i));
        dot->setAlignment(Qt::AlignCenter);
        dot->setText(QStringLiteral("."));
        dot->adjustSize();
        dot->installEventFilter(this);
    }
    d->FDotLabels[3]->setText(QString());
    d->FDotLabels[3]->hide();
    d->retranslate();

    // The focus can move on within an inactive window, where no field sees its focus-out; the
    // field is left all the same once the window shows where the focus went.
    d->focusChangedConnection =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (d->focusInside && now && d->fieldIndex(now) < 0 && now->window() == window() &&
                d->lastFocusedField)
                d->leaveMissedField(d->lastFocusedField);
        });
}

qIPEdit::~qIPEdit()
{
    disconnect(d->focusChangedConnection);
    for (int i = 0; i < 4; ++i) {
        d->FByteEdits[i]->removeEventFilter(this);
        d->FDotLabels[i]->removeEventFilter(this);
    }
    for (int i = 0; i < 4; ++i) {
        delete d->FByteEdits[i];
        delete d->FDotLabels[i];
    }
}

OctetTexts qIPEditPrivate::fieldTexts() const
{
    OctetTexts octets;
    for (int i = 0; i < 4; ++i)
        octets[i] = FByteEdits[i]->text().toStdString();
    return octets;
}

QString qIPEdit::text() const
{
    // Joined as Qt strings, as OctetsToText joins them: a trip through 8-bit text would drop a
    // leading byte-order mark that a paste put into a field.
    QStringList texts;
    for (const qIPByteEdit* field : d->FByteEdits)
        texts << field->text();
    return texts.join(u'.');
}

void qIPEdit::setText(const QString& text)
{
    d->writeText(text);
}

int qIPEditPrivate::writeText(const QString& text)
{
    const std::vector<std::string> octets = TextToOctets(text.toStdString());
    for (size_t i = 0; i < octets.size(); ++i)
        assignText(FByteEdits[i], QString::fromStdString(octets[i]));
    return int(octets.size());
}

void qIPEditPrivate::pasteAddress(const QString& text)
{
    const bool focusWasInside = fieldIndex(QApplication::focusWidget()) >= 0;
    qIPByteEdit* last = FByteEdits[size_t(writeText(text) - 1)];
    // An address dropped from outside does not pull the focus in.
    if (!focusWasInside)
        return;
    last->setFocus();
    last->setCursorPosition(int(last->text().size()));
}

// The focus moved away while the window was inactive, so the field saw no focus-out of its
// own: it gets one now, and with it the exit reduction (and OnExit if the panel was left).
void qIPEditPrivate::leaveMissedField(qIPByteEdit* field)
{
    QFocusEvent missedFocusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &missedFocusOut);
}

void qIPEditPrivate::noteAdvance(qIPByteEdit* next)
{
    if (next->hasFocus())
        advancedInto = next;
}

quint32 qIPEdit::value() const
{
    return OctetsToValue(d->fieldTexts());
}

void qIPEdit::setValue(quint32 value)
{
    const OctetTexts octets = ValueToOctets(value);
    for (int i = 3; i >= 0; --i)
        assignText(d->FByteEdits[i], QString::fromStdString(octets[i]));
}

bool qIPEdit::enabledState() const
{
    return d->FEnabledState;
}

void qIPEdit::setEnabled(bool enabled)
{
    QFrame::setEnabled(enabled);
    d->FEnabledState = enabled;
    d->setPartsEnabled(enabled);
}

void qIPEditPrivate::retranslate()
{
    q->setAccessibleDescription(
        qIPEdit::tr("IPv4 address in four octets; type digits, \".\" moves on"));
    for (int i = 0; i < 4; ++i) {
        FByteEdits[size_t(i)]->setAccessibleName(qIPEdit::tr("Octet %1 of 4").arg(i + 1));
        FByteEdits[size_t(i)]->setAccessibleDescription(
            qIPEdit::tr("Octet %1 of the IP address, 0 to 255").arg(i + 1));
    }
}

void qIPEditPrivate::setPartsEnabled(bool enabled)
{
    for (int i = 0; i < 4; ++i) {
        FByteEdits[i]->setEnabled(enabled);
        FDotLabels[i]->setEnabled(enabled);
    }
}

void qIPEdit::Loaded()
{
    d->PanelResize(this);
}

bool qIPEdit::isBlank() const
{
    for (const qIPByteEdit* field : d->FByteEdits) {
        if (!field->text().isEmpty())
            return false;
    }
    return true;
}

bool qIPEdit::hasAcceptableInput() const
{
    for (const qIPByteEdit* field : d->FByteEdits) {
        const std::optional<int32_t> octet = exitReduction(field->text());
        if (!octet || *octet < 0)
            return false;
    }
    return true;
}

void qIPEdit::clear()
{
    for (qIPByteEdit* field : d->FByteEdits)
        assignText(field, QString());
}

qIPByteEdit* qIPEdit::byteEdit(int index) const
{
    return index >= 0 && index < 4 ? d->FByteEdits[size_t(index)] : nullptr;
}

QSize qIPEdit::minimumSizeHint() const
{
    const QFontMetrics metrics(d->FDotLabels[0]->font());
    const int border = width() - contentsRect().width();
    const int fieldWidth = metrics.horizontalAdvance(QStringLiteral("000")) + kFieldPadding;
    return QSize(4 * fieldWidth + 3 * d->FDotLabels[0]->width() + border,
                 metrics.height() + border);
}

QSize qIPEdit::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    return QSize(qMax(minimum.width(), DefaultWidth), qMax(minimum.height() + 4, DefaultHeight));
}

void qIPEditPrivate::fireEvent(const TNotifyEvent& handler)
{
    if (handler)
        handler(q);
}

bool qIPEditPrivate::isPart(const QObject* object) const
{
    return fieldIndex(object) >= 0 ||
           std::find(FDotLabels.begin(), FDotLabels.end(), object) != FDotLabels.end();
}

int qIPEditPrivate::fieldIndex(const QObject* object) const
{
    for (int i = 0; i < 4; ++i) {
        if (FByteEdits[size_t(i)] == object)
            return i;
    }
    return -1;
}

void qIPEditPrivate::PanelEnter(QObject*)
{
    FByteEdits[0]->setFocus();
    fireEvent(q->OnEnter);
    Q_EMIT q->entered();
}

void qIPEditPrivate::ByteEditKeyPress(QObject* Sender, QChar& Key)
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
    if (field == advancedInto) {
        // Typed right after an advance, the dot confirms it rather than jumping again.
        advancedInto = nullptr;
        if (field->tag() >= 0 && field->tag() <= 2)
            FSkipClick = true;
        return;
    }
    if (field->tag() < 0 || field->tag() > 2)
        return;
    FSkipClick = true;
    qIPByteEdit* next = FByteEdits[size_t(field->tag() + 1)];
    next->setFocus();
    next->setSelection(0, int(next->text().size()));
}

void qIPEditPrivate::ByteEditExit(QObject* Sender)
{
    auto* field = qobject_cast<qIPByteEdit*>(Sender);
    if (!field)
        return;
    if (const std::optional<int32_t> octet = exitReduction(field->text()))
        assignText(field, QString::fromStdString(DecimalText(*octet)));
}

void qIPEditPrivate::ByteEditClick(QObject*)
{
    if (FSkipClick) {
        FSkipClick = false;
        return;
    }
    fireEvent(q->OnClick);
    Q_EMIT q->clicked();
}

void qIPEditPrivate::ByteEditChange(QObject*)
{
    fireEvent(q->OnChange);
    Q_EMIT q->textChanged(q->text());
    const quint32 value = q->value();
    if (value != reportedValue) {
        reportedValue = value;
        Q_EMIT q->valueChanged(value);
    }
}

void qIPEditPrivate::DotLabelClick(QObject*)
{
    fireEvent(q->OnClick);
    Q_EMIT q->clicked();
}

void qIPEditPrivate::PartDblClick(QObject*)
{
    fireEvent(q->OnDblClick);
    Q_EMIT q->doubleClicked();
}

bool qIPEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (!d->isPart(watched)) {
        // A label whose buddy is the panel: its mnemonic enters the panel at field 0.
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::Shortcut && label && label->buddy() == this) {
            d->FByteEdits[0]->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QFrame::eventFilter(watched, event);
    }
    qIPByteEdit* field = d->fieldIndex(watched) >= 0 ? static_cast<qIPByteEdit*>(watched) : nullptr;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (field)
            return d->handleFocusIn(field, static_cast<QFocusEvent*>(event));
        break;
    case QEvent::FocusOut:
        if (field)
            return d->handleFocusOut(field, static_cast<QFocusEvent*>(event));
        break;
    case QEvent::KeyPress:
        if (watched != d->advancedInto || static_cast<QKeyEvent*>(event)->text() != u".")
            d->advancedInto = nullptr;
        d->keyFromField = event;
        d->keyFromFieldTime = static_cast<QKeyEvent*>(event)->timestamp();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        d->advancedInto = nullptr;
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType())
            return d->handleMouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

bool qIPEditPrivate::handleFocusIn(qIPByteEdit* field, QFocusEvent* event)
{
    q->update(); // the frame shows the focus
    if (focusInside && isTemporaryFocusChange(event->reason())) {
        // Back from another window or a menu: the panel was never left, but the focus may
        // have moved to another field meanwhile, and the one it had is left now.
        qIPByteEdit* previous = lastFocusedField;
        lastFocusedField = field;
        if (previous && previous != field)
            leaveMissedField(previous);
        return false;
    }
    if (focusInside) {
        lastFocusedField = field;
        static_cast<QObject*>(field)->event(event);
        restoreSelection(field);
        return true;
    }
    // Entry from outside, a window activation included: it always ends in field 0, and a
    // field aimed at on the way is abandoned without ever seeing the focus.
    focusInside = true;
    if (field == FByteEdits[0]) {
        lastFocusedField = field;
        static_cast<QObject*>(field)->event(event);
    } else {
        abandonedField = field;
    }
    PanelEnter(q);
    abandonedField = nullptr;
    return true;
}

bool qIPEditPrivate::handleFocusOut(qIPByteEdit* field, QFocusEvent* event)
{
    q->update();
    if (field == advancedInto)
        advancedInto = nullptr;
    if (field == abandonedField) {
        abandonedField = nullptr;
        return true;
    }
    if (isTemporaryFocusChange(event->reason()))
        return false;
    const bool leaving = fieldIndex(QApplication::focusWidget()) < 0;
    if (leaving) {
        // Leaving the panel deselects, as any line edit does.
        savedSelections.fill(SavedSelection());
    } else {
        saveSelection(field);
    }
    static_cast<QObject*>(field)->event(event);
    ByteEditExit(field);
    if (leaving && focusInside) {
        focusInside = false;
        fireEvent(q->OnExit);
        Q_EMIT q->exited();
        Q_EMIT q->editingFinished();
        // Item delegates (QDataWidgetMapper) commit an editor when it loses the focus; the
        // panel itself never has it, so it reports the loss for its fields.
        QFocusEvent panelFocusOut(QEvent::FocusOut, event->reason());
        QCoreApplication::sendEvent(q, &panelFocusOut);
    }
    return true;
}

// QLineEdit drops a selection when it loses the focus; a move to a neighbour and back keeps it.
void qIPEditPrivate::saveSelection(qIPByteEdit* field)
{
    SavedSelection& saved = savedSelections[size_t(fieldIndex(field))];
    saved = SavedSelection();
    if (!field->hasSelectedText())
        return;
    saved.text = field->text();
    saved.start = field->selectionStart();
    saved.length = int(field->selectedText().size());
    saved.caretAtStart = field->cursorPosition() == saved.start;
}

void qIPEditPrivate::restoreSelection(qIPByteEdit* field)
{
    SavedSelection& saved = savedSelections[size_t(fieldIndex(field))];
    if (saved.start >= 0 && saved.text == field->text()) {
        if (saved.caretAtStart)
            field->setSelection(saved.start + saved.length, -saved.length);
        else
            field->setSelection(saved.start, saved.length);
    }
    saved = SavedSelection();
}

bool qIPEditPrivate::handleMouse(QWidget* part, QMouseEvent* event)
{
    // Event filters see the mouse even on disabled widgets, which must not click.
    if (!part->isEnabled())
        return false;
    const bool isField = fieldIndex(part) >= 0;
    if (event->button() != Qt::LeftButton)
        return !isField;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressedPart = part;
        break;
    case QEvent::MouseButtonRelease:
        if (pressedPart == part && part->rect().contains(event->position().toPoint())) {
            pressedPart = nullptr;
            if (isField)
                ByteEditClick(part);
            else
                DotLabelClick(part);
        }
        break;
    default: // a double-click: its second release is no click of its own
        pressedPart = nullptr;
        PartDblClick(part);
        break;
    }
    // A label ignores the mouse, which would then reach the panel as a click on its surface.
    return !isField;
}

void qIPEdit::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    d->FByteEdits[0]->setFocus();
}

bool qIPEdit::focusNextPrevChild(bool next)
{
    const int current = d->fieldIndex(QApplication::focusWidget());
    if (current >= 0 && !isVisible()) {
        // Being hidden with the focus in a field, as an item view closes its editor: the focus
        // goes to the nearest ancestor that takes it, as it would from a line edit that had
        // it, not on by a Tab that the view would take as a move to another cell.
        for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (ancestor->focusPolicy() != Qt::NoFocus && ancestor->isVisible()) {
                ancestor->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (ancestor->isWindow())
                break;
        }
    }
    const int target = current + (next ? 1 : -1);
    if (current >= 0 && target >= 0 && target <= 3 && d->FByteEdits[size_t(target)]->isEnabled()) {
        d->FByteEdits[size_t(target)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    if (current >= 0 && !d->offeringTab) {
        // Leaving by Tab, the key goes to the panel first, as it would to a line edit: an item
        // delegate's filter there commits the edit and moves on. Unfiltered, it comes back here.
        d->offeringTab = true;
        QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                      next ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(this, &tab);
        d->offeringTab = false;
        return true;
    }
    return QFrame::focusNextPrevChild(next);
}

void qIPEdit::keyPressEvent(QKeyEvent* event)
{
    // A key a field ignored (Enter, Escape) comes back here: it goes on to the parent.
    const bool fromField = event == d->keyFromField && event->timestamp() == d->keyFromFieldTime;
    d->keyFromField = nullptr;
    qIPByteEdit* target =
        d->focusInside && d->lastFocusedField ? d->lastFocusedField : d->FByteEdits[0];
    if (fromField || !target->isEnabled()) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (!target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
    QWidget* receiver =
        d->fieldIndex(QApplication::focusWidget()) >= 0 ? QApplication::focusWidget() : target;
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
    QCoreApplication::sendEvent(receiver, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

void qIPEdit::mousePressEvent(QMouseEvent* event)
{
    d->advancedInto = nullptr;
    if (event->button() == Qt::LeftButton)
        d->pressedPart = this;
    QFrame::mousePressEvent(event);
}

void qIPEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && d->pressedPart == this &&
        rect().contains(event->position().toPoint())) {
        d->pressedPart = nullptr;
        d->fireEvent(OnClick);
        Q_EMIT clicked();
    }
    QFrame::mouseReleaseEvent(event);
}

void qIPEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->pressedPart = nullptr;
        d->fireEvent(OnDblClick);
        Q_EMIT doubleClicked();
    }
    QFrame::mouseDoubleClickEvent(event);
}

void qIPEdit::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    d->PanelResize(this);
}

void qIPEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = frameWidth();
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    for (const qIPByteEdit* field : d->FByteEdits) {
        if (field->hasFocus())
            option.state |= QStyle::State_HasFocus;
    }
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
}

void qIPEdit::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // QLabel gives a buddy the focus only when the buddy takes focus itself, and the panel
    // does not (its fields do): watch the labels that name it for their mnemonic.
    if (QWidget* parent = parentWidget()) {
        for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == this)
                label->installEventFilter(this);
        }
    }
}

void qIPEdit::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // QWidget::setEnabled is not virtual: follow a change made past the Enabled writer too.
        d->FEnabledState = isEnabled();
        d->setPartsEnabled(isEnabled());
    }
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    if (event->type() == QEvent::FontChange) {
        // The dots size themselves to their caption, as they did at construction.
        for (QLabel* dot : d->FDotLabels)
            dot->adjustSize();
        updateGeometry();
    }
}

void qIPEditPrivate::PanelResize(QObject*)
{
    const int run = ++layoutRuns;
    const int clientWidth = q->contentsRect().width();
    const int outerWidth = q->width();
    const QFontMetrics metrics(FDotLabels[0]->font());
    const int threeDigits = metrics.horizontalAdvance(QStringLiteral("000"));
    const int lineHeight = metrics.height();
    const int dotWidth = FDotLabels[0]->width();
    const int outerHeight = q->height();
    const int clientHeight = q->contentsRect().height();

    FieldLayout layout = CalcFieldLayout(outerWidth, clientWidth, outerHeight, clientHeight,
                                         dotWidth, threeDigits, lineHeight);
    if (layout.outcome != FieldLayout::Outcome::Place) {
        const QSize before = q->size();
        if (layout.outcome == FieldLayout::Outcome::GrowHeight)
            q->resize(outerWidth, layout.newHeight);
        else
            q->resize(layout.newWidth, outerHeight);
        if (layoutRuns != run)
            return; // the nested run after the growth has laid the parts out
        if (q->size() != before) {
            // A hidden panel gets no resize event until it is shown.
            PanelResize(q);
            return;
        }
        // The size is held (fixed or maximum size): place the parts as if it had grown.
        layout = CalcGrownLayout(outerWidth, clientWidth, outerHeight, clientHeight, dotWidth,
                                 threeDigits, lineHeight)
                     .placement;
    }

    const QPoint origin = q->contentsRect().topLeft();
    for (size_t i = 0; i < 4; ++i) {
        qIPByteEdit* field = FByteEdits[i];
        field->setGeometry(origin.x() + layout.fieldLeft[i], origin.y() + layout.fieldTop,
                           layout.fieldWidth, layout.fieldHeight);
        QLabel* dot = FDotLabels[i];
        dot->setGeometry(origin.x() + layout.dotLeft[i], field->y(), dot->width(), field->height());
    }
}
