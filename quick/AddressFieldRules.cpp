// SPDX-License-Identifier: MIT
#include "AddressFieldRules.h"

#include "AddressFieldItem.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTimer>
#include <QtQml/qqml.h>

#include <IPEdit/QuietAccessibility.h>

#include <algorithm>

using namespace IPEdit;

AddressFieldRules::AddressFieldRules(QObject* parent) : QObject(parent), m_rules(*this)
{
    // Written to each field's Accessible object when they change, where a binding for each
    // of the three texts cost every field three to make and hold.
    const auto writeAll = [this] {
        for (int i = 0; i < AddressEditRules::FieldCount; ++i)
            writeFieldAccessibility(i);
    };
    connect(this, &AddressFieldRules::accessibleTextsChanged, this, writeAll);
    connect(this, &AddressFieldRules::readOnlyChanged, this, writeAll);
}

// The field's Accessible object, found as QML finds it, by its QML name; its role is
// declared in QML, which makes it.
QObject* AddressFieldRules::fieldAccessible(int index) const
{
    QQuickItem* field = m_fields[size_t(index)];
    if (!field)
        return nullptr;
    const QQmlProperty role(field, QStringLiteral("Accessible.role"), qmlContext(field));
    QObject* accessible = role.isValid() ? role.object() : nullptr;
    return accessible == field ? nullptr : accessible;
}

void AddressFieldRules::writeFieldAccessibility(int index)
{
    QObject* accessible = fieldAccessible(index);
    if (!accessible)
        return;
    accessible->setProperty("name", fieldAccessibleNames().at(index));
    accessible->setProperty("description", fieldAccessibleDescriptions().at(index));
    accessible->setProperty("readOnly", m_rules.isReadOnly());
}

void AddressFieldRules::setField(int index, QQuickItem* field)
{
    if (index < 0 || index >= AddressEditRules::FieldCount)
        return;
    m_fields[size_t(index)] = field;
    if (field) {
        field->installEventFilter(this);
        // Written once here: the same hints bound in QML cost every field a binding.
        field->setProperty("inputMethodHints", QVariant::fromValue(inputMethodHints()));
        if (index > 0)
            field->setActiveFocusOnTab(m_rules.hasFocusInside() && !m_rules.isReadOnly());
        m_announcedTexts[size_t(index)] = fieldText(index);
        writeFieldAccessibility(index);
    }
    // The readers mean something once the four fields are there.
    if (attached()) {
        for (const std::function<void()>& write : std::exchange(m_pendingWrites, {}))
            write();
        m_rules.markReported();
    }
}

QQuickItem* AddressFieldRules::field(int index) const
{
    if (index < 0 || index >= AddressEditRules::FieldCount)
        return nullptr;
    return m_fields[size_t(index)];
}

void AddressFieldRules::setFrame(QQuickItem* frame)
{
    if (frame)
        frame->setFlag(QQuickItem::ItemIsFocusScope, true);
}

void AddressFieldRules::setEditor(QQuickItem* editor)
{
    if (!editor)
        return;
    if (auto* item = qobject_cast<AddressFieldItem*>(editor))
        item->setRules(this);
    // Qt Quick's Accessible object reports each valueChanged of its item as a change of the
    // accessible value. The editor's value is the number, while what it shows a screen reader
    // is the address text, and the bridge refuses such an event from a text with a warning.
    // The attached object is found as QML finds it, by its QML name.
    const QQmlProperty accessibleRole(editor, QStringLiteral("Accessible.role"),
                                      qmlContext(editor));
    QObject* accessible = accessibleRole.isValid() ? accessibleRole.object() : nullptr;
    const int valueChanged = editor->metaObject()->indexOfSignal("valueChanged()");
    if (accessible && accessible != editor && valueChanged >= 0)
        QObject::disconnect(editor, editor->metaObject()->method(valueChanged), accessible,
                            QMetaMethod());
    // Qt posts the change of language to the windows.
    const auto watchWindow = [this](QQuickWindow* window) {
        if (window)
            window->installEventFilter(this);
    };
    watchWindow(editor->window());
    connect(editor, &QQuickItem::windowChanged, this, watchWindow);
}

void AddressFieldRules::focusAField()
{
    if (focusedField() < 0)
        focusField(0);
}

QString AddressFieldRules::text() const
{
    return m_rules.text();
}

bool AddressFieldRules::attached() const
{
    return std::all_of(m_fields.begin(), m_fields.end(),
                       [](const QPointer<QQuickItem>& field) { return !field.isNull(); });
}

void AddressFieldRules::writeWhenAttached(std::function<void()> write)
{
    if (attached())
        write();
    else
        m_pendingWrites.push_back(std::move(write));
}

void AddressFieldRules::setText(const QString& text)
{
    writeWhenAttached([this, text] { m_rules.writeText(text); });
}

quint32 AddressFieldRules::value() const
{
    return m_rules.value();
}

void AddressFieldRules::setValue(quint32 value)
{
    writeWhenAttached([this, value] { m_rules.writeValue(value); });
}

bool AddressFieldRules::acceptableInput() const
{
    return m_rules.isAcceptable();
}

bool AddressFieldRules::blank() const
{
    return m_rules.isBlank();
}

QString AddressFieldRules::placeholderPiece(const QString& placeholder, int field) const
{
    return AddressEditRules::placeholderPiece(placeholder, field);
}

Qt::InputMethodHints AddressFieldRules::inputMethodHints() const
{
    return AddressEditRules::inputMethodHints();
}

bool AddressFieldRules::readOnly() const
{
    return m_rules.isReadOnly();
}

void AddressFieldRules::setReadOnly(bool readOnly)
{
    if (readOnly == m_rules.isReadOnly())
        return;
    m_rules.setReadOnly(readOnly);
    setOutside(!m_rules.hasFocusInside());
    Q_EMIT readOnlyChanged();
}

void AddressFieldRules::clear()
{
    writeWhenAttached([this] { m_rules.clear(); });
}

void AddressFieldRules::watchWindow(QQuickWindow* window)
{
    // A QQuickWidget's window is drawn off screen and given every key by the widget, with
    // sendEvent(): the window the keys come to is the widget's, once it is shown.
    QWindow* keysWindow = window ? QQuickRenderControl::renderWindowFor(window) : nullptr;
    if (!keysWindow)
        keysWindow = window;
    m_keyOrigins.watch(keysWindow);
}

bool AddressFieldRules::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType()) {
        if (event->type() == QEvent::LanguageChange) {
            m_fieldNames.clear();
            m_fieldDescriptions.clear();
            Q_EMIT accessibleTextsChanged();
        }
        return false;
    }
    // A commit or a middle click may move the focus on: what that causes goes out before the
    // event returns, as after a key.
    if ((event->type() == QEvent::InputMethod &&
         commitInput(watched, static_cast<QInputMethodEvent*>(event))) ||
        (event->type() == QEvent::MouseButtonRelease && pasteSelection(watched, event))) {
        sendReports();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT doubleClicked();
    // Keys come to a field that has the focus: the window it has then (a QQuickWidget's is
    // shown by then) is the one to watch.
    if (event->type() == QEvent::FocusIn) {
        if (auto* field = qobject_cast<QQuickItem*>(watched))
            watchWindow(field->window());
    }
    // Only the focus event knows how the focus came; the entry into field 0 may be a
    // redirection that has lost it.
    if (event->type() == QEvent::FocusIn && fieldIndex(watched) >= 0 && !m_redirecting)
        m_focusInCause = AddressEditRules::focusCause(static_cast<QFocusEvent*>(event)->reason());
    if (filterFocusPath(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool AddressFieldRules::commitInput(QObject* watched, QInputMethodEvent* event)
{
    const auto found = std::find(m_fields.begin(), m_fields.end(), watched);
    if (found == m_fields.end() || !*found)
        return false;
    event->accept();
    if ((*found)->isVisible() && (*found)->isEnabled() && !event->commitString().isEmpty())
        m_rules.commitText(event->commitString());
    return true;
}

bool AddressFieldRules::pasteSelection(QObject* watched, QEvent* event)
{
    // The X11 middle click, which a TextInput would answer with a raw insertion.
    // Not every mouse event Qt Quick delivers is a QMouseEvent.
    const auto* mouse = static_cast<QSinglePointEvent*>(event);
    const auto found = std::find(m_fields.begin(), m_fields.end(), watched);
    auto* item = qobject_cast<QQuickItem*>(watched);
    if (mouse->button() != Qt::MiddleButton || found == m_fields.end() || !item ||
        !QGuiApplication::clipboard()->supportsSelection() ||
        !item->contains(item->mapFromScene(mouse->scenePosition())))
        return false;
    const int field = int(found - m_fields.begin());
    if (!m_rules.isReadOnly()) {
        const int caret = cursorPosition(field);
        Q_EMIT selectionRequested(field, caret, caret);
    }
    m_rules.receiveText(field, QGuiApplication::clipboard()->text(QClipboard::Selection),
                        AddressEditRules::TextSource::Paste);
    return true;
}

int AddressFieldRules::fieldIndex(const QObject* object) const
{
    for (int i = 0; i < AddressEditRules::FieldCount; ++i) {
        if (object && m_fields[size_t(i)] == object)
            return i;
    }
    return -1;
}

bool AddressFieldRules::filterFocusPath(QObject* watched, QEvent* event)
{
    const int field = fieldIndex(watched);
    if (field < 0)
        return false;
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Sent before the activeFocus notifications that decide; only the event has a reason.
        // The TextInput is yet to drop its selection.
        m_rules.fieldLosingFocus(field);
        // The window is no longer active here when the focus goes with it.
        const QQuickWindow* window = static_cast<QQuickItem*>(watched)->window();
        m_focusOutCauses[size_t(field)] = AddressEditRules::focusCause(
            static_cast<QFocusEvent*>(event)->reason(), window && window->isActive());
        return false;
    }
    case QEvent::MouseButtonPress:
        // The TextInput would take the focus as it handles the press, after every handler of
        // ours: from outside, field 0 takes it first and the press goes no further. The
        // field's TapHandler has seen it already.
        if (!m_rules.hasFocusInside() && field != 0 && m_fields[0] && m_fields[0]->isEnabled()) {
            sendReports();
            m_fields[0]->forceActiveFocus(Qt::MouseFocusReason);
            sendReports();
            return true;
        }
        return deliverThenReport(watched, event);
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
        return deliverThenReport(watched, event);
    default:
        return false;
    }
}

// The field handles the event here rather than after the filter, so that a focus change it
// makes (Tab, a move across the fields, a press) is over, and its reports out, before the
// event returns to the event loop.
bool AddressFieldRules::deliverThenReport(QObject* watched, QEvent* event)
{
    sendReports();
    const int focused = focusedField();
    const bool typed = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    if (typed && focused >= 0 && m_fields[size_t(focused)] != watched) {
        QCoreApplication::sendEvent(m_fields[size_t(focused)], event);
        return true;
    }
    const QPointer<AddressFieldRules> self(this);
    ++m_delivering;
    watched->event(event);
    if (!self)
        return true;
    if (--m_delivering == 0)
        sendReports();
    return true;
}

bool AddressFieldRules::takeFieldClick()
{
    return m_rules.takeFieldClick();
}

void AddressFieldRules::dotPressed(int)
{
    m_dotPressedInside = m_rules.hasFocusInside();
}

void AddressFieldRules::dotTapped(int dot)
{
    if (!std::exchange(m_dotPressedInside, false))
        return;
    sendReports();
    m_rules.dotTapped(dot);
    sendReports();
}

void AddressFieldRules::setFieldRange(int field, int minimum, int maximum)
{
    m_rules.setFieldRange(field, minimum, maximum);
    reportAcceptable();
    // A field's description gives its range.
    m_fieldDescriptions.clear();
    Q_EMIT accessibleTextsChanged();
}

int AddressFieldRules::fieldMinimum(int field) const
{
    return m_rules.fieldMinimum(field);
}

int AddressFieldRules::fieldMaximum(int field) const
{
    return m_rules.fieldMaximum(field);
}

void AddressFieldRules::reportAcceptable()
{
    if (m_rules.takeReport().acceptableChanged)
        Q_EMIT acceptableInputChanged();
}

QQuickItem* AddressFieldRules::item(int field) const
{
    return field >= 0 && field < AddressEditRules::FieldCount ? m_fields[size_t(field)].data()
                                                              : nullptr;
}

bool AddressFieldRules::keyPressed(int field, int key, const QString& text, int modifiers)
{
    using KeyRole = AddressEditRules::KeyRole;
    const auto held = Qt::KeyboardModifiers(modifiers);
    if (tabOutOfEditor(key, held))
        return true;
    const KeyRole role = AddressEditRules::classifyKey(key, held, text);
    const QString typed = AddressEditRules::typedText(key, held, text, m_keyOrigins.take());
    if (m_rules.takeKey(field, role, key, typed))
        return true;
    switch (role) {
    case KeyRole::Paste:
        m_rules.receiveText(field, QGuiApplication::clipboard()->text(),
                            AddressEditRules::TextSource::Paste);
        return true;
    case KeyRole::Copy:
        if (selectionStart(field) >= 0)
            return false;
        QGuiApplication::clipboard()->setText(this->text());
        return true;
    case KeyRole::Character:
        break;
    default:
        return false;
    }
    if (typed.size() == 1)
        return m_rules.filterCharacter(field, typed.front()).isNull();
    // As the widget does: each character as if typed on its own.
    m_rules.typeText(typed);
    return true;
}

void AddressFieldRules::edited(int field)
{
    if (!m_inserting)
        reportChange(field);
}

// Qt Quick notifies activeFocus once the whole move is made, the new item's first: where the
// focus went is known here, so the rules decide entry and exit at once. What they report waits
// for the move to finish (report()).
void AddressFieldRules::focusChanged(int field, bool hasFocus)
{
    if (!item(field))
        return;
    if (hasFocus) {
        if (m_descriptionsStale && QAccessible::isActive())
            describeAddress();
        endLending();
        applyFocusAnswer(
            field, m_rules.focusIn(field, std::exchange(m_focusInCause, FocusCause::Program)));
        return;
    }
    // Field 0 took the focus from the field a program gave it to: that field is no field left.
    if (m_redirecting)
        return;
    const FocusCause cause = std::exchange(m_focusOutCauses[size_t(field)], FocusCause::Program);
    applyFocusAnswer(field, m_rules.focusOut(field, cause, focusedField() >= 0));
}

void AddressFieldRules::applyFocusAnswer(int field, const AddressEditRules::FocusAnswer& answer)
{
    if (answer.redirectToFirst) {
        // A program's forceActiveFocus() gives the field the focus again after this
        // notification, so field 0 takes it once that is over; keys that come first are
        // handed on to it (deliverThenReport()).
        report([this] {
            if (m_rules.hasFocusInside() || focusedField() <= 0)
                return;
            const QScopedValueRollback<bool> redirecting(m_redirecting, true);
            focusField(0);
        });
    }
    if (answer.entered) {
        setOutside(false);
        report([this] { Q_EMIT entered(); });
    }
    if (answer.lent)
        lendFocus(field);
    const int left = answer.reduce;
    if (answer.exited) {
        setOutside(true);
        report([this, left] {
            m_rules.fieldLeft(left);
            // A focus scope gives the focus back to the field that had it last: the next entry
            // through the editor or its frame lands in field 0 directly.
            if (!m_rules.hasFocusInside() && m_fields[0])
                m_fields[0]->setFocus(true);
            Q_EMIT exited();
            Q_EMIT editingFinished();
        });
    } else if (left >= 0) {
        report([this, left] { m_rules.fieldLeft(left); });
    }
}

// Outside, field 0 is the editor's only Tab stop, as the widget's fields have field 0 as their
// focus proxy: Shift+Tab from the control after lands there, not in field 3. Read-only, it is
// the only one inside too, as a read-only text field is one stop.
void AddressFieldRules::setOutside(bool outside)
{
    for (int i = 1; i < AddressEditRules::FieldCount; ++i) {
        if (QQuickItem* item = m_fields[size_t(i)])
            item->setActiveFocusOnTab(!outside && !m_rules.isReadOnly());
    }
}

bool AddressFieldRules::tabOutOfEditor(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_rules.isReadOnly() || (key != Qt::Key_Tab && key != Qt::Key_Backtab) ||
        (modifiers & (Qt::ControlModifier | Qt::AltModifier)) || !m_fields[0])
        return false;
    const bool forward = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
    // The other fields are no Tab stops now: the walk from field 0 steps out of the editor.
    QQuickItem* next = m_fields[0]->nextItemInFocusChain(forward);
    if (next && std::find(m_fields.begin(), m_fields.end(), next) == m_fields.end())
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The focus went to another window, a popup or a menu bar: the field is not left, and the
// focus comes back to it. Should it move on from there instead, the field is left then.
void AddressFieldRules::lendFocus(int field)
{
    QQuickWindow* window = m_fields[size_t(field)] ? m_fields[size_t(field)]->window() : nullptr;
    m_lentTo = window ? window->activeFocusItem() : nullptr;
    disconnect(m_lentWatch);
    if (window)
        m_lentWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                              &AddressFieldRules::lentFocusMoved);
}

void AddressFieldRules::endLending()
{
    disconnect(m_lentWatch);
    m_lentTo = nullptr;
}

void AddressFieldRules::lentFocusMoved()
{
    auto* window = qobject_cast<QQuickWindow*>(sender());
    QQuickItem* now = window ? window->activeFocusItem() : nullptr;
    // No item, or the window's own: the window is inactive, or a closed popup left the focus
    // nowhere. Within what took the focus: a popup's own items.
    if (!now || now == window->contentItem() || fieldIndex(now) >= 0 ||
        (m_lentTo && (now == m_lentTo || m_lentTo->isAncestorOf(now))))
        return;
    endLending();
    applyFocusAnswer(-1, m_rules.lentFocusMovedOn());
}

// Reported after the focus change: Qt Quick's setParentItem() is not re-entrant, and a handler
// that moves or deletes the editor while the change is delivered corrupts the item tree. The
// events of the fields send the reports as soon as they are handled; a change from elsewhere
// (a program, a click on another control, a window) has no such end to wait for, and its
// reports go out from the event loop.
void AddressFieldRules::report(std::function<void()> report)
{
    m_reports.push_back(std::move(report));
    if (m_reportsPosted)
        return;
    m_reportsPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_reportsPosted = false;
            sendReports();
        },
        Qt::QueuedConnection);
}

void AddressFieldRules::sendReports()
{
    // A focus change made by a report queues its own, which this loop sends in turn.
    if (m_sendingReports)
        return;
    const QPointer<AddressFieldRules> self(this);
    m_sendingReports = true;
    while (!m_reports.empty()) {
        const std::function<void()> next = m_reports.front();
        m_reports.erase(m_reports.begin());
        next();
        if (!self)
            return;
    }
    m_sendingReports = false;
}

void AddressFieldRules::announceChange(int field)
{
    QQuickItem* item = this->item(field);
    if (!item)
        return;
    QString& before = m_announcedTexts[size_t(field)];
    const QString now = fieldText(field);
    if (before == now)
        return;
    // A TextInput tells screen readers of a new caret but not of new text, so they would not
    // echo a typed digit as they do in a line edit: the change goes out as a line edit's does.
    if (QAccessible::isActive()) {
        const AddressEditRules::TextChange change = AddressEditRules::textChange(before, now);
        if (!change.removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(item, change.start, change.removed);
            QAccessible::updateAccessibility(&event);
        }
        if (!change.inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(item, change.start, change.inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    before = now;
}

void AddressFieldRules::reportChange(int field)
{
    announceChange(field);
    const AddressEditRules::Report report = m_rules.takeReport();
    if (report.previousText != text()) {
        describeAddress();
        Q_EMIT textChanged();
        if (report.edited)
            Q_EMIT textEdited();
    }
    if (report.valueChanged)
        Q_EMIT valueChanged();
    if (report.acceptableChanged)
        Q_EMIT acceptableInputChanged();
    if (report.blankChanged)
        Q_EMIT blankChanged();
    m_rules.fieldChanged(field);
}

// The fields are read through the queries every Qt Quick text item answers an input method,
// and changed by AddressField.qml, which handles the requests below in each field.
QString AddressFieldRules::fieldText(int field) const
{
    QQuickItem* item = this->item(field);
    return item ? item->inputMethodQuery(Qt::ImSurroundingText).toString() : QString();
}

void AddressFieldRules::writeFieldText(int field, const QString& text)
{
    if (!item(field) || fieldText(field) == text)
        return;
    Q_EMIT writeRequested(field, text);
    reportChange(field);
}

int AddressFieldRules::cursorPosition(int field) const
{
    QQuickItem* item = this->item(field);
    return item ? item->inputMethodQuery(Qt::ImCursorPosition).toInt() : 0;
}

int AddressFieldRules::selectionStart(int field) const
{
    QQuickItem* item = this->item(field);
    if (!item)
        return -1;
    const int anchor = item->inputMethodQuery(Qt::ImAnchorPosition).toInt();
    const int cursor = cursorPosition(field);
    return anchor == cursor ? -1 : qMin(anchor, cursor);
}

int AddressFieldRules::selectionLength(int field) const
{
    QQuickItem* item = this->item(field);
    if (!item)
        return 0;
    return qAbs(item->inputMethodQuery(Qt::ImAnchorPosition).toInt() - cursorPosition(field));
}

void AddressFieldRules::setCursorPosition(int field, int position)
{
    if (item(field))
        Q_EMIT cursorRequested(field, position);
}

void AddressFieldRules::setSelection(int field, int start, int length)
{
    if (item(field))
        Q_EMIT selectionRequested(field, start, start + length);
}

void AddressFieldRules::insertText(int field, const QString& text)
{
    if (!item(field))
        return;
    int at = cursorPosition(field);
    {
        // TextInput reports its remove() and insert() as edits of their own: the text between
        // them is no change of the address.
        const QScopedValueRollback<bool> inserting(m_inserting, true);
        if (const int start = selectionStart(field); start >= 0) {
            Q_EMIT removalRequested(field, start, start + selectionLength(field));
            at = start;
        }
        Q_EMIT insertionRequested(field, at, text);
    }
    reportChange(field);
}

int AddressFieldRules::focusedField() const
{
    for (int i = 0; i < AddressEditRules::FieldCount; ++i) {
        if (m_fields[size_t(i)] && m_fields[size_t(i)]->hasActiveFocus())
            return i;
    }
    return -1;
}

void AddressFieldRules::focusField(int field)
{
    if (QQuickItem* item = this->item(field))
        item->forceActiveFocus(Qt::OtherFocusReason);
}

void AddressFieldRules::postBackspace(int field)
{
    QTimer::singleShot(0, this, [this, field] {
        QQuickItem* item = this->item(field);
        const int at = cursorPosition(field);
        if (!item || focusedField() != field || at <= 0)
            return;
        Q_EMIT removalRequested(field, at - 1, at);
        reportChange(field);
    });
}

void AddressFieldRules::inputRejected()
{
    Q_EMIT rejected();
}

QString AddressFieldRules::accessibleName() const
{
    return AddressEditRules::accessibleName();
}

QString AddressFieldRules::accessibleDescription() const
{
    return AddressEditRules::accessibleDescription();
}

// Translated once for the eight bindings that read them, and again after a language change.
QStringList AddressFieldRules::fieldAccessibleNames() const
{
    if (m_fieldNames.isEmpty()) {
        for (int i = 0; i < AddressEditRules::FieldCount; ++i)
            m_fieldNames << AddressEditRules::fieldAccessibleName(i);
    }
    return m_fieldNames;
}

// Naming the address, as the widget's fields do, lets a screen reader's "where am I" in a
// field say it.
QStringList AddressFieldRules::fieldAccessibleDescriptions() const
{
    if (m_fieldDescriptions.isEmpty()) {
        for (int i = 0; i < AddressEditRules::FieldCount; ++i) {
            m_fieldDescriptions << (blank()
                                        ? AddressEditRules::fieldAccessibleDescription(
                                              i, m_rules.fieldMinimum(i), m_rules.fieldMaximum(i))
                                        : AddressEditRules::fieldAccessibleDescription(
                                              i, text(), m_rules.fieldMinimum(i),
                                              m_rules.fieldMaximum(i)));
        }
    }
    return m_fieldDescriptions;
}

// Qt Quick tells every change of a description, and a screen reader speaks it in the field that
// has the focus: with each digit. The change is not told, as the widget's fields, whose
// descriptions are read afresh each time, tell none.
// Without a screen reader nobody reads them: they are written once one is there and a field
// takes the focus, not with every keystroke.
void AddressFieldRules::describeAddress()
{
    m_fieldDescriptions.clear();
    m_descriptionsStale = !QAccessible::isActive();
    if (m_descriptionsStale)
        return;
    for (int i = 0; i < AddressEditRules::FieldCount; ++i) {
        QObject* accessible = fieldAccessible(i);
        if (!accessible)
            continue;
        const QuietAccessibility quiet(m_fields[size_t(i)], {QAccessible::DescriptionChanged});
        accessible->setProperty("description", fieldAccessibleDescriptions().at(i));
    }
}
