// SPDX-License-Identifier: MIT
#include "qIPEdit.h"

#include "FieldLayout.h"
#include "SilentCaret.h"
#include "qIPByteEdit_p.h"
#include "qIPEditAccessible.h"
#include "qIPEdit_p.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>

using namespace IPEdit;

namespace {

// The Backspace handed over to the previous field; void once that field has lost the focus
// again, so fast typing cannot pull the focus back.
class BackspaceHandOver : public QKeyEvent
{
public:
    BackspaceHandOver()
        : QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"))
    {}
};

// Room for the caret and the edit's own margins beside three digits.
constexpr int kFieldPadding = 5;

// The panels with a field that has the focus, or had it when its window went inactive: few,
// whatever the number of editors, so one focus change costs the same in any form.
std::vector<qIPEditPrivate*>& panelsInside()
{
    static std::vector<qIPEditPrivate*> panels;
    return panels;
}

// The focus can move on within an inactive window, where no field sees its focus-out; the
// field is left all the same once the window shows where the focus went. One listener serves
// every editor of the application.
void focusMoved(QWidget* now)
{
    if (!now)
        return;
    // Leaving a field takes its panel off the list.
    const std::vector<qIPEditPrivate*> panels = panelsInside();
    for (qIPEditPrivate* panel : panels) {
        const auto& current = panelsInside();
        if (std::find(current.begin(), current.end(), panel) == current.end())
            continue;
        if (panel->rules.hasFocusInside() && panel->fieldIndex(now) < 0 &&
            now->window() == panel->q->window() && panel->lastFocusedField)
            panel->leaveMissedField(panel->lastFocusedField);
    }
}

// The size of a dot label with its caption: measured once for the editors whose dots share a
// font, a style, a resolution and margins, since laying the caption out is most of what making
// a dot costs.
QSize dotSize(QLabel* dot)
{
    struct Measured
    {
        QFont font;
        QPointer<QStyle> style;
        int dpi = 0;
        QMargins margins;
        int frameWidth = 0;
        QSize size;

        bool fits(const QLabel* label) const
        {
            return size.isValid() && style == label->style() && dpi == label->logicalDpiY() &&
                   margins == label->contentsMargins() && frameWidth == label->frameWidth() &&
                   font == label->font();
        }
    };
    static Measured last;
    dot->ensurePolished();
    if (!last.fits(dot)) {
        last =
            Measured{dot->font(),       dot->style(),   dot->logicalDpiY(), dot->contentsMargins(),
                     dot->frameWidth(), dot->sizeHint()};
    }
    return last.size;
}

void listenToFocusChanges()
{
    // A child of the application, so a new application gets a listener of its own.
    static QPointer<QObject> listener;
    if (listener || !qApp)
        return;
    listener = new QObject(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, listener,
                     [](QWidget*, QWidget* now) { focusMoved(now); });
}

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
    // A focus target of its own for item views, buddy labels and setFocus(), which its focus
    // proxy (a field) receives; it is no Tab stop itself.
    setFocusPolicy(Qt::TabFocus);
    // The accessible name comes from setAccessibleName, a buddy label, or "IP address".
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&qIPEditAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);

    // Literal names share their text, where composed ones would each hold a copy.
    const QString fieldNames[] = {QStringLiteral("ByteEdit0"), QStringLiteral("ByteEdit1"),
                                  QStringLiteral("ByteEdit2"), QStringLiteral("ByteEdit3")};
    const QString dotNames[] = {QStringLiteral("DotLabel0"), QStringLiteral("DotLabel1"),
                                QStringLiteral("DotLabel2"), QStringLiteral("DotLabel3")};
    for (int i = 0; i < 4; ++i) {
        auto* field = new qIPByteEdit(this);
        d->FByteEdits[i] = field;
        field->setObjectName(fieldNames[i]);
        field->setAutoSelect(false);
        field->setTag(i);
        field->setInputLimit(AddressEditRules::InputLimit);
        field->setInputMethodHints(AddressEditRules::inputMethodHints());
        // Painting its own background, a field repaints alone as it is typed into, not the
        // styled panel behind it.
        field->setAutoFillBackground(true);
        qIPByteEditPrivate::get(field)->defaultAccessibleName = [i] {
            return AddressEditRules::fieldAccessibleName(i);
        };
        qIPByteEditPrivate::get(field)->takeKey = [this, i](QKeyEvent* event,
                                                            AddressEditRules::KeyRole role) {
            d->keyOrigin = d->keyOrigins.take();
            return d->rules.takeKey(i, role, event->key(),
                                    AddressEditRules::typedText(event->key(), event->modifiers(),
                                                                event->text(), d->keyOrigin));
        };
        field->OnKeyPress = [this](QObject* sender, QChar& key) {
            d->ByteEditKeyPress(sender, key);
        };
        field->OnKeyUnhandled = [this](QObject*, QKeyEvent* event) { d->passKeyUp(event); };
        field->OnChange = [this](QObject* sender) { d->ByteEditChange(sender); };
        field->OnReceiveText = [this, i](QObject*, const QString& text,
                                         qIPByteEdit::TextSource source) {
            d->rules.receiveText(i, text,
                                 source == qIPByteEdit::TextSource::Drop
                                     ? AddressEditRules::TextSource::Drop
                                     : AddressEditRules::TextSource::Paste);
        };
        field->OnCopyWhole = [this](QObject*) { QGuiApplication::clipboard()->setText(text()); };
        field->OnContextMenu = [this](QObject*, QMenu* menu) { d->addMenuEntries(menu); };
        field->OnDescribe = [this, i](QObject*) { return d->fieldDescription(i); };
        field->installEventFilter(this);

        // The fourth dot, after the last field, is a part too, hidden and empty.
        auto* dot = new QLabel(this);
        d->FDotLabels[i] = dot;
        dot->setObjectName(dotNames[i]);
        dot->setAlignment(Qt::AlignCenter);
        if (i < 3)
            dot->setText(QStringLiteral("."));
        else
            dot->hide();
        // All four take the size of the first, which alone measures its caption.
        if (i == 0)
            dot->resize(dotSize(dot));
        else
            dot->resize(d->FDotLabels[0]->size());
        dot->installEventFilter(this);
    }
    d->setFocusProxies();
    d->rules.markReported();
}

qIPEdit::~qIPEdit()
{
    d->followFocusInside(false);
    setFocusProxy(nullptr);
    for (int i = 0; i < 4; ++i) {
        d->FByteEdits[i]->removeEventFilter(this);
        d->FByteEdits[i]->setFocusProxy(nullptr);
        d->FDotLabels[i]->removeEventFilter(this);
    }
    for (int i = 0; i < 4; ++i) {
        delete d->FByteEdits[i];
        delete d->FDotLabels[i];
    }
}

QString qIPEditPrivate::fieldText(int field) const
{
    // A screen reader may read the address while the constructor is still making the fields.
    const qIPByteEdit* edit = FByteEdits[size_t(field)];
    return edit ? edit->text() : QString();
}

void qIPEditPrivate::writeFieldText(int field, const QString& text)
{
    // QLineEdit::setText moves the caret to the end even when the text stays the same.
    qIPByteEdit* edit = FByteEdits[size_t(field)];
    if (edit->text() != text)
        edit->setText(text);
}

int qIPEditPrivate::cursorPosition(int field) const
{
    return FByteEdits[size_t(field)]->cursorPosition();
}

int qIPEditPrivate::selectionStart(int field) const
{
    return FByteEdits[size_t(field)]->selectionStart();
}

int qIPEditPrivate::selectionLength(int field) const
{
    return int(FByteEdits[size_t(field)]->selectedText().size());
}

void qIPEditPrivate::setCursorPosition(int field, int position)
{
    FByteEdits[size_t(field)]->setCursorPosition(position);
}

void qIPEditPrivate::setSelection(int field, int start, int length)
{
    FByteEdits[size_t(field)]->setSelection(start, length);
}

void qIPEditPrivate::insertText(int field, const QString& text)
{
    FByteEdits[size_t(field)]->insert(text);
}

int qIPEditPrivate::focusedField() const
{
    return fieldIndex(QApplication::focusWidget());
}

void qIPEditPrivate::focusField(int field)
{
    // A handler may have hidden or disabled the panel on the way; Qt would still hand the focus
    // to a hidden field, where no key can reach it.
    if (!q->isVisible() || !q->isEnabled())
        return;
    FByteEdits[size_t(field)]->setFocus();
}

int qIPEditPrivate::fieldTag(int field) const
{
    return FByteEdits[size_t(field)]->tag();
}

bool qIPEditPrivate::isFieldReadOnly(int field) const
{
    return FByteEdits[size_t(field)]->isReadOnly();
}

void qIPEditPrivate::postBackspace(int field)
{
    // Delivered after this keystroke; Qt drops it if the field is deleted first.
    QCoreApplication::postEvent(FByteEdits[size_t(field)], new BackspaceHandOver);
}

QString qIPEdit::text() const
{
    return d->rules.text();
}

void qIPEdit::setText(const QString& text)
{
    d->rules.writeText(text);
}

// The focus moved away while the window was inactive, so the field saw no focus-out of its
// own: it gets one now, and with it the exit reduction (and OnExit if the panel was left).
void qIPEditPrivate::leaveMissedField(qIPByteEdit* field)
{
    QFocusEvent missedFocusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &missedFocusOut);
}

quint32 qIPEdit::value() const
{
    return d->rules.value();
}

void qIPEdit::setValue(quint32 value)
{
    d->rules.writeValue(value);
}

bool qIPEdit::isReadOnly() const
{
    return d->rules.isReadOnly();
}

void qIPEdit::setReadOnly(bool readOnly)
{
    d->rules.setReadOnly(readOnly);
    for (qIPByteEdit* field : d->FByteEdits)
        field->setReadOnly(readOnly);
    update();
}

QString qIPEdit::placeholderText() const
{
    return d->placeholder;
}

void qIPEdit::setPlaceholderText(const QString& placeholder)
{
    d->placeholder = placeholder;
    for (int i = 0; i < 4; ++i)
        d->FByteEdits[size_t(i)]->setPlaceholderText(
            AddressEditRules::placeholderPiece(placeholder, i));
}

void qIPEdit::setFieldRange(int field, int minimum, int maximum)
{
    d->rules.setFieldRange(field, minimum, maximum);
    d->reportAcceptable();
}

int qIPEdit::fieldMinimum(int field) const
{
    return d->rules.fieldMinimum(field);
}

int qIPEdit::fieldMaximum(int field) const
{
    return d->rules.fieldMaximum(field);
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

// The names and descriptions are read from the rules when a screen reader asks, in the
// language of that moment; a change of language is told, so that one reads them again.
void qIPEditPrivate::announceLanguageChange()
{
    QAccessibleEvent panelDescription(q, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&panelDescription);
    for (qIPByteEdit* field : FByteEdits) {
        QAccessibleEvent name(field, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent description(field, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
}

QString qIPEditPrivate::fieldDescription(int field) const
{
    const int minimum = rules.fieldMinimum(field);
    const int maximum = rules.fieldMaximum(field);
    // Naming the whole address lets a screen reader's "where am I" in a field say it; a blank
    // editor gives its hint instead, as a line edit describes itself by its placeholder.
    if (!q->isBlank())
        return AddressEditRules::fieldAccessibleDescription(field, q->text(), minimum, maximum);
    if (!placeholder.isEmpty())
        return AddressEditRules::fieldAccessibleDescriptionWithHint(field, placeholder, minimum,
                                                                    maximum);
    return AddressEditRules::fieldAccessibleDescription(field, minimum, maximum);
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
    return d->rules.isBlank();
}

bool qIPEdit::hasAcceptableInput() const
{
    return d->rules.isAcceptable();
}

void qIPEdit::clear()
{
    d->rules.clear();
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
    // As tall as a line edit in the same font and style, so a form's rows line up.
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int lineEditMargins = 2;
    const int textHeight = qMax(fontMetrics().height(), qMax(14, iconSize - 2)) + lineEditMargins;
    const int height =
        style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(0, textHeight), this)
            .height();
    return QSize(qMax(minimumSizeHint().width(), DefaultWidth), height);
}

template <typename Signal>
void qIPEditPrivate::raise(const TNotifyEvent& handler, Signal signal)
{
    if (handler)
        handler(q);
    Q_EMIT(q->*signal)();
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
    raiseTransition(q->OnEnter, [this] { Q_EMIT q->entered(); });
}

// A buddy label's mnemonic gives the focus to the panel, which its focus proxy (the field that
// has the focus) already has, so Qt would do nothing.
bool qIPEditPrivate::isBuddyMnemonic(const QKeyEvent* event) const
{
    if (!(event->modifiers() & Qt::AltModifier))
        return false;
    const QKeySequence pressed(event->keyCombination());
    const QList<QLabel*> labels = q->window()->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [this, &pressed](const QLabel* label) {
        return label->buddy() == q && label->isVisible() &&
               QKeySequence::mnemonic(label->text()) == pressed;
    });
}

// A handler that moves the focus starts the next transition before its own signals are out:
// the inner transition's handler runs at once, its signals wait for the outer ones.
void qIPEditPrivate::raiseTransition(const TNotifyEvent& handler,
                                     const std::function<void()>& report)
{
    if (handler) {
        const QScopedValueRollback<int> inHandler(transitionHandlers, transitionHandlers + 1);
        handler(q);
    }
    if (transitionHandlers > 0) {
        pendingReports.push_back(report);
        return;
    }
    report();
    while (!pendingReports.empty() && transitionHandlers == 0) {
        const std::function<void()> next = pendingReports.front();
        pendingReports.erase(pendingReports.begin());
        next();
    }
}

void qIPEditPrivate::ByteEditKeyPress(QObject* Sender, QChar& Key)
{
    const int field = fieldIndex(Sender);
    if (field >= 0)
        // The field has typed the keypad's separator as a "." already.
        Key = rules.filterCharacter(field, AddressEditRules::typedCharacter(Key, false, keyOrigin));
}

// The field's own handling would insert the commit past the character filter and draw the
// pre-edit beside the octet's digits, where it reads as part of the address: the commit is
// typed through the rules, and the pre-edit is left to the input method's own window.
void qIPEditPrivate::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
    if (!q->isVisible() || !q->isEnabled() || event->commitString().isEmpty())
        return;
    rules.commitText(event->commitString());
}

void qIPEditPrivate::inputRejected()
{
    Q_EMIT q->inputRejected();
}

void qIPEditPrivate::reportAcceptable()
{
    if (rules.takeReport().acceptableChanged)
        Q_EMIT q->acceptableInputChanged(rules.isAcceptable());
}

void qIPEditPrivate::ByteEditExit(QObject* Sender)
{
    rules.fieldLeft(fieldIndex(Sender));
}

void qIPEditPrivate::ByteEditClick(QObject*)
{
    if (rules.takeFieldClick())
        raise(q->OnClick, &qIPEdit::clicked);
}

void qIPEditPrivate::ByteEditChange(QObject* Sender)
{
    if (q->OnChange)
        q->OnChange(q);
    const AddressEditRules::Report report = rules.takeReport();
    // The panel reads as the dotted address to screen readers.
    const QString& text = report.text;
    if (QAccessible::isActive() && text != report.previousText) {
        const AddressEditRules::TextChange change =
            AddressEditRules::textChange(report.previousText, text);
        QAccessibleTextUpdateEvent update(q, change.start, change.removed, change.inserted);
        QAccessible::updateAccessibility(&update);
    }
    Q_EMIT q->textChanged(text);
    if (report.edited)
        Q_EMIT q->textEdited(text);
    if (report.valueChanged)
        Q_EMIT q->valueChanged(q->value());
    if (report.acceptableChanged)
        Q_EMIT q->acceptableInputChanged(rules.isAcceptable());
    rules.fieldChanged(fieldIndex(Sender));
}

void qIPEditPrivate::DotLabelClick(QObject*)
{
    raise(q->OnClick, &qIPEdit::clicked);
}

void qIPEditPrivate::PartDblClick(QObject*)
{
    raise(q->OnDblClick, &qIPEdit::doubleClicked);
}

void qIPEditPrivate::addMenuEntries(QMenu* menu)
{
    menu->addSeparator();
    QAction* copyAddress = menu->addAction(qIPEdit::tr("Copy Address"));
    copyAddress->setObjectName(QStringLiteral("copy-address"));
    QObject::connect(copyAddress, &QAction::triggered, q,
                     [this] { QGuiApplication::clipboard()->setText(q->text()); });
    // As a read-only line edit's menu offers nothing that edits.
    if (rules.isReadOnly())
        return;
    QAction* pasteAddress = menu->addAction(qIPEdit::tr("Paste Address"));
    pasteAddress->setObjectName(QStringLiteral("paste-address"));
    pasteAddress->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    QObject::connect(pasteAddress, &QAction::triggered, q,
                     [this] { rules.pasteAddress(QGuiApplication::clipboard()->text()); });
}

// A key a field did not take goes on from the panel, as it would from a plain line edit:
// through the panel's own event filters (an item delegate's) to the parent, once.
void qIPEditPrivate::passKeyUp(QKeyEvent* event)
{
    // An item view may delete its editor on the way (Escape closes it).
    const QPointer<qIPEdit> panel(q);
    passingKeyUp = true;
    event->accept();
    QCoreApplication::sendEvent(q, event);
    if (panel)
        passingKeyUp = false;
}

bool qIPEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (!d->isPart(watched))
        return QFrame::eventFilter(watched, event);
    const int index = d->fieldIndex(watched);
    qIPByteEdit* field = index >= 0 ? d->FByteEdits[size_t(index)] : nullptr;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Keys come to the field that has the focus, through its window.
        if (field && event->type() == QEvent::FocusIn)
            d->keyOrigins.watch(field->window()->windowHandle());
        if (field)
            return d->focusEvent(field, static_cast<QFocusEvent*>(event));
        break;
    case QEvent::KeyPress:
        if (field && dynamic_cast<BackspaceHandOver*>(event) && !field->hasFocus())
            return true;
        break;
    case QEvent::InputMethod:
        if (field) {
            d->inputMethodEvent(static_cast<QInputMethodEvent*>(event));
            return true;
        }
        break;
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A line edit that can edit takes such a key over any shortcut, after matching it
        // against every standard key first; the field takes it at once.
        const Qt::KeyboardModifiers held = key->modifiers();
        const bool oneOrNoModifier =
            held == Qt::NoModifier || held == Qt::ShiftModifier || held == Qt::KeypadModifier;
        if (field && !field->isReadOnly() && oneOrNoModifier &&
            AddressEditRules::bindsNoStandardKey(key->key(), held)) {
            event->accept();
            return true;
        }
        // Let the label's mnemonic move the focus to field 0, as it would from outside.
        if (field && field != d->FByteEdits[0] && d->isBuddyMnemonic(key))
            setFocusProxy(d->FByteEdits[0]);
        break;
    }
    case QEvent::ContextMenu:
        // A right click from outside gives the focus to field 0: the menu belongs to the
        // field that has the focus, which the exit reduction covers.
        if (const int focused = d->focusedField(); field && focused >= 0 && focused != index) {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            qIPByteEdit* target = d->FByteEdits[size_t(focused)];
            QContextMenuEvent forwarded(menuEvent->reason(),
                                        target->mapFromGlobal(menuEvent->globalPos()),
                                        menuEvent->globalPos(), menuEvent->modifiers());
            QCoreApplication::sendEvent(target, &forwarded);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        d->rules.interrupt();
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

// The panel's focus: each focus event of a field goes to the rules, which say what it means;
// the panel applies that. Outside, fields 1 to 3 and the panel have field 0 as their focus
// proxy: Tab, Shift+Tab, a click, a buddy label, an item view and setFocus() all give the
// focus to field 0 directly, so no other field is ever focused on the way in or reported so
// to a screen reader. Inside, the panel's proxy is the field that has the focus.
bool qIPEditPrivate::focusEvent(qIPByteEdit* field, QFocusEvent* event)
{
    showFocusInFrame();
    const int index = fieldIndex(field);
    const AddressEditRules::FocusCause cause = AddressEditRules::focusCause(event->reason());
    if (event->type() == QEvent::FocusIn) {
        static_cast<QObject*>(field)->event(event);
        lastFocusedField = field;
        AddressEditRules::FocusAnswer answer;
        {
            // What the entry selects is told after the focus, which Qt tells once this returns.
            SilentCaret silent(field);
            answer = rules.focusIn(index, cause);
        }
        followFocusInside(rules.hasFocusInside());
        setFocusProxies();
        applyFocusAnswer(answer, event->reason());
        if (field->hasFocus())
            SilentCaret::tellSelectionAfterFocus(field);
        return true;
    }
    const bool toAnotherField = fieldIndex(QApplication::focusWidget()) >= 0;
    rules.fieldLosingFocus(index);
    const AddressEditRules::FocusAnswer answer = rules.focusOut(index, cause, toAnotherField);
    followFocusInside(rules.hasFocusInside());
    if (answer.reduce < 0)
        return false;
    static_cast<QObject*>(field)->event(event);
    applyFocusAnswer(answer, event->reason());
    return true;
}

bool qIPEditPrivate::aFieldHasFocus() const
{
    return std::any_of(FByteEdits.begin(), FByteEdits.end(),
                       [](const qIPByteEdit* field) { return field->hasFocus(); });
}

// The frame shows whether a field has the focus; a move from field to field changes nothing
// there, and repainting the panel for it would repaint every part.
void qIPEditPrivate::showFocusInFrame()
{
    const bool focused = aFieldHasFocus();
    if (focused != frameShowsFocus) {
        frameShowsFocus = focused;
        q->update();
    }
}

void qIPEditPrivate::followFocusInside(bool inside)
{
    std::vector<qIPEditPrivate*>& panels = panelsInside();
    const auto listed = std::find(panels.begin(), panels.end(), this);
    if (inside && listed == panels.end()) {
        listenToFocusChanges();
        panels.push_back(this);
    } else if (!inside && listed != panels.end()) {
        panels.erase(listed);
    }
}

void qIPEditPrivate::applyFocusAnswer(const AddressEditRules::FocusAnswer& answer,
                                      Qt::FocusReason reason)
{
    if (answer.redirectToFirst)
        FByteEdits[0]->setFocus(reason);
    if (answer.reduce >= 0)
        ByteEditExit(FByteEdits[size_t(answer.reduce)]);
    if (answer.entered)
        PanelEnter(q);
    if (!answer.exited)
        return;
    // A handler of the reduction may have brought the focus back in.
    if (!rules.hasFocusInside())
        lastFocusedField = nullptr;
    setFocusProxies();
    raiseTransition(q->OnExit, [this, reason] {
        Q_EMIT q->exited();
        Q_EMIT q->editingFinished();
        // Item delegates (QDataWidgetMapper) commit an editor when it loses the focus; the
        // panel itself never has it, so it reports the loss for its fields.
        QFocusEvent panelFocusOut(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(q, &panelFocusOut);
    });
}

void qIPEditPrivate::setFocusProxies()
{
    const bool outside = !rules.hasFocusInside();
    for (size_t i = 1; i < 4; ++i)
        FByteEdits[i]->setFocusProxy(outside ? FByteEdits[0] : nullptr);
    q->setFocusProxy(outside || !lastFocusedField ? FByteEdits[0] : lastFocusedField);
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

// The first Tab stop before field 0 or after field 3 in the window's focus chain, as Qt's own
// walk finds it: visible, enabled, taking the focus by Tab itself or through its focus proxy.
QWidget* qIPEditPrivate::tabStopOutside(bool next) const
{
    const Qt::FocusPolicy byTab =
        QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
            ? Qt::TabFocus
            : Qt::StrongFocus;
    QWidget* edge = next ? FByteEdits[3] : FByteEdits[0];
    const auto step = [next](QWidget* widget) {
        return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget* candidate = step(edge); candidate && candidate != edge;
         candidate = step(candidate)) {
        QWidget* target = candidate;
        while (target->focusProxy())
            target = target->focusProxy();
        if (candidate == q || q->isAncestorOf(target) || candidate->window() != q->window())
            continue;
        if (candidate->isVisibleTo(q->window()) && target->isEnabled() &&
            (target->focusPolicy() & byTab) == byTab)
            return candidate;
    }
    return nullptr;
}

bool qIPEdit::focusNextPrevChild(bool next)
{
    // Out of field 0 or 3, or out of a hidden panel (Qt asks a hidden widget to pass its focus
    // on), the focus goes on as it would from a line edit.
    const int current = d->focusedField();
    // Read-only, the editor is one Tab stop, as a read-only line edit: Tab leaves from any field.
    if (current >= 0 && d->rules.isReadOnly()) {
        if (QWidget* outside = d->tabStopOutside(next))
            outside->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    const int target = current + (next ? 1 : -1);
    if (isVisible() && current >= 0 && target >= 0 && target <= 3 &&
        d->FByteEdits[size_t(target)]->isEnabled()) {
        d->FByteEdits[size_t(target)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QFrame::focusNextPrevChild(next);
}

void qIPEdit::keyPressEvent(QKeyEvent* event)
{
    if (d->passingKeyUp) {
        QFrame::keyPressEvent(event);
        return;
    }
    // The focus proxy: the field that has the focus, or field 0.
    QWidget* target = focusProxy();
    if (!target->isEnabled()) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (!target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
    const int focused = d->focusedField();
    QWidget* receiver = focused >= 0 ? d->FByteEdits[size_t(focused)] : target;
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
    QCoreApplication::sendEvent(receiver, &forwarded);
    // A key the field did not take has gone on from the panel to the parent already.
    event->accept();
}

void qIPEdit::mousePressEvent(QMouseEvent* event)
{
    d->rules.interrupt();
    if (event->button() == Qt::LeftButton)
        d->pressedPart = this;
    QFrame::mousePressEvent(event);
}

void qIPEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && d->pressedPart == this &&
        rect().contains(event->position().toPoint())) {
        d->pressedPart = nullptr;
        d->raise(OnClick, &qIPEdit::clicked);
    }
    QFrame::mouseReleaseEvent(event);
}

void qIPEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->pressedPart = nullptr;
        d->raise(OnDblClick, &qIPEdit::doubleClicked);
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
    if (d->rules.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    d->frameShowsFocus = d->aFieldHasFocus();
    if (d->frameShowsFocus)
        option.state |= QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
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
        d->announceLanguageChange();
    if (event->type() == QEvent::FontChange) {
        // The dots size themselves to their caption, as they did at construction.
        d->FDotLabels[0]->resize(dotSize(d->FDotLabels[0]));
        for (QLabel* dot : d->FDotLabels)
            dot->resize(d->FDotLabels[0]->size());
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
