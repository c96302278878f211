// SPDX-License-Identifier: MIT
#include "AddressFieldRules.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

using namespace IPEdit;

AddressFieldRules::AddressFieldRules(QObject* parent) : QObject(parent), m_rules(*this) {}

void AddressFieldRules::setField(int index, QQuickItem* field)
{
    if (index < 0 || index >= AddressEditRules::FieldCount)
        return;
    m_fields[size_t(index)] = field;
    if (field) {
        // A readOnly declared in QML arrives before the fields do.
        field->setProperty("readOnly", m_rules.isReadOnly());
        field->setProperty("inputMethodHints",
                           QVariant::fromValue(AddressEditRules::inputMethodHints()));
        field->installEventFilter(this);
        m_announcedTexts[size_t(index)] = fieldText(index);
    }
    if (attached()) {
        for (const std::function<void()>& write : std::exchange(m_pendingWrites, {}))
            write();
    }
    m_reportedText = text();
    m_reportedValue = value();
    m_reportedAcceptable = acceptableInput();
    m_reportedBlank = blank();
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
    // Qt Quick's Accessible object reports each valueChanged of its item as a change of the
    // accessible value. The editor's value is the number, while what it shows a screen reader
    // is the address text, and the bridge refuses such an event from a text with a warning.
    const int valueChanged = editor->metaObject()->indexOfSignal("valueChanged()");
    if (valueChanged < 0)
        return;
    const QMetaMethod signal = editor->metaObject()->method(valueChanged);
    for (QObject* child : editor->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            QObject::disconnect(editor, signal, child, QMetaMethod());
    }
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
    writeWhenAttached([this, text] {
        const QScopedValueRollback<bool> writing(m_writing, true);
        m_rules.writeText(text);
    });
}

quint32 AddressFieldRules::value() const
{
    return m_rules.value();
}

void AddressFieldRules::setValue(quint32 value)
{
    writeWhenAttached([this, value] {
        const QScopedValueRollback<bool> writing(m_writing, true);
        m_rules.writeValue(value);
    });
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

bool AddressFieldRules::readOnly() const
{
    return m_rules.isReadOnly();
}

void AddressFieldRules::setReadOnly(bool readOnly)
{
    if (readOnly == m_rules.isReadOnly())
        return;
    m_rules.setReadOnly(readOnly);
    for (QQuickItem* field : m_fields) {
        if (field)
            field->setProperty("readOnly", readOnly);
    }
    Q_EMIT readOnlyChanged();
}

void AddressFieldRules::clear()
{
    writeWhenAttached([this] {
        const QScopedValueRollback<bool> writing(m_writing, true);
        m_rules.clear();
    });
}

bool AddressFieldRules::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::InputMethod &&
        commitInput(watched, static_cast<QInputMethodEvent*>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT doubleClicked();
    if (event->type() == QEvent::MouseButtonRelease && pasteSelection(watched, event))
        return true;
    // Only the focus event knows how the focus came; the entry into field 0 may be a
    // redirection that has lost it.
    if (event->type() == QEvent::FocusIn && !m_inside && !m_redirecting) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        m_enteredByKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                              reason == Qt::ShortcutFocusReason;
    }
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
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto found = std::find(m_fields.begin(), m_fields.end(), watched);
    auto* item = qobject_cast<QQuickItem*>(watched);
    if (mouse->button() != Qt::MiddleButton || found == m_fields.end() || !item ||
        !QGuiApplication::clipboard()->supportsSelection() ||
        !item->contains(item->mapFromScene(mouse->scenePosition())))
        return false;
    const int field = int(found - m_fields.begin());
    if (!m_rules.isReadOnly())
        QMetaObject::invokeMethod(item, "deselect");
    m_rules.receiveText(field, QGuiApplication::clipboard()->text(QClipboard::Selection),
                        AddressEditRules::TextSource::Paste);
    return true;
}

bool AddressFieldRules::takeFieldClick()
{
    return m_rules.takeFieldClick();
}

void AddressFieldRules::setFieldRange(int field, int minimum, int maximum)
{
    m_rules.setFieldRange(field, minimum, maximum);
    reportAcceptable();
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
    if (const bool acceptable = acceptableInput(); acceptable != m_reportedAcceptable) {
        m_reportedAcceptable = acceptable;
        Q_EMIT acceptableInputChanged();
    }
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
    const KeyRole role = AddressEditRules::classifyKey(key, held, text);
    // A written text clears the field's own undo, which knows nothing of a pasted address.
    if (role == KeyRole::Undo && m_rules.undoPaste())
        return true;
    const QString typed = AddressEditRules::typedText(key, held, text);
    m_rules.keyDown(field, AddressEditRules::keyFromQt(key), typed);
    if (focusedField() != field || m_rules.refusesKey(role))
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
    // As the widget does: each character as if typed on its own, into the field that has the
    // focus by then.
    for (const QChar c : typed) {
        const int target = focusedField();
        if (target < 0)
            break;
        const QChar passed = m_rules.filterCharacter(target, c);
        if (!passed.isNull() && focusedField() == target)
            insertText(target, QString(passed));
    }
    return true;
}

void AddressFieldRules::edited(int field)
{
    if (!m_inserting)
        reportChange(field, true);
}

void AddressFieldRules::focusChanged(int field, bool hasFocus)
{
    if (hasFocus) {
        if (m_inside)
            return;
        // Every way in leads to the first field, as in the widget; once Qt Quick has finished
        // the focus change under way (a press would take the focus back).
        if (field != 0) {
            QTimer::singleShot(0, this, [this] {
                if (!m_inside && focusedField() > 0) {
                    const QScopedValueRollback<bool> redirecting(m_redirecting, true);
                    focusField(0);
                }
            });
            return;
        }
        m_inside = true;
        m_rules.entered(std::exchange(m_enteredByKeyboard, false));
        Q_EMIT entered();
        return;
    }
    m_rules.fieldLeft(field);
    // Where the focus went is known once Qt Quick has moved it.
    QTimer::singleShot(0, this, &AddressFieldRules::checkLeft);
}

void AddressFieldRules::checkLeft()
{
    if (!m_inside || focusedField() >= 0)
        return;
    m_inside = false;
    Q_EMIT exited();
    Q_EMIT editingFinished();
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
        qsizetype start = 0;
        while (start < before.size() && start < now.size() && before[start] == now[start])
            ++start;
        qsizetype end = 0;
        while (end < before.size() - start && end < now.size() - start &&
               before[before.size() - 1 - end] == now[now.size() - 1 - end])
            ++end;
        if (const QString removed = before.mid(start, before.size() - start - end);
            !removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(item, int(start), removed);
            QAccessible::updateAccessibility(&event);
        }
        if (const QString inserted = now.mid(start, now.size() - start - end);
            !inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(item, int(start), inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    before = now;
}

void AddressFieldRules::reportChange(int field, bool byUser)
{
    announceChange(field);
    const QString now = text();
    if (now != m_reportedText) {
        m_reportedText = now;
        Q_EMIT textChanged();
        if (byUser && !m_writing)
            Q_EMIT textEdited();
    }
    if (const quint32 number = value(); number != m_reportedValue) {
        m_reportedValue = number;
        Q_EMIT valueChanged();
    }
    reportAcceptable();
    if (const bool isBlank = blank(); isBlank != m_reportedBlank) {
        m_reportedBlank = isBlank;
        Q_EMIT blankChanged();
    }
    m_rules.fieldChanged(field);
}

QString AddressFieldRules::fieldText(int field) const
{
    QQuickItem* item = this->item(field);
    return item ? item->property("text").toString() : QString();
}

void AddressFieldRules::writeFieldText(int field, const QString& text)
{
    QQuickItem* item = this->item(field);
    if (!item || fieldText(field) == text)
        return;
    item->setProperty("text", text);
    item->setProperty("cursorPosition", 0);
    reportChange(field, !m_writing);
}

int AddressFieldRules::cursorPosition(int field) const
{
    QQuickItem* item = this->item(field);
    return item ? item->property("cursorPosition").toInt() : 0;
}

int AddressFieldRules::selectionStart(int field) const
{
    QQuickItem* item = this->item(field);
    if (!item)
        return -1;
    const int start = item->property("selectionStart").toInt();
    return start == item->property("selectionEnd").toInt() ? -1 : start;
}

int AddressFieldRules::selectionLength(int field) const
{
    QQuickItem* item = this->item(field);
    if (!item)
        return 0;
    return item->property("selectionEnd").toInt() - item->property("selectionStart").toInt();
}

void AddressFieldRules::setCursorPosition(int field, int position)
{
    if (QQuickItem* item = this->item(field))
        item->setProperty("cursorPosition", position);
}

void AddressFieldRules::setSelection(int field, int start, int length)
{
    if (QQuickItem* item = this->item(field))
        QMetaObject::invokeMethod(item, "select", Q_ARG(int, start), Q_ARG(int, start + length));
}

void AddressFieldRules::insertText(int field, const QString& text)
{
    QQuickItem* item = this->item(field);
    if (!item)
        return;
    int at = cursorPosition(field);
    {
        // TextInput reports its remove() and insert() as edits of their own: the text between
        // them is no change of the address.
        const QScopedValueRollback<bool> inserting(m_inserting, true);
        if (const int start = selectionStart(field); start >= 0) {
            QMetaObject::invokeMethod(item, "remove", Q_ARG(int, start),
                                      Q_ARG(int, start + selectionLength(field)));
            at = start;
        }
        QMetaObject::invokeMethod(item, "insert", Q_ARG(int, at), Q_ARG(QString, text));
    }
    reportChange(field, true);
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
        QMetaObject::invokeMethod(item, "remove", Q_ARG(int, at - 1), Q_ARG(int, at));
        reportChange(field, true);
    });
}

void AddressFieldRules::inputRejected()
{
    Q_EMIT rejected();
}
