// SPDX-License-Identifier: MIT
#include "Address6FieldRules.h"

#include <IPEdit/AddressEditRules.h>

#include <QAccessible>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QScopedValueRollback>

#include <utility>

using IPEdit::Address6EditRules;

Address6FieldRules::Address6FieldRules(QObject* parent) : QObject(parent) {}

void Address6FieldRules::setText(const QString& text)
{
    write(m_rules.writtenText(text), true);
}

bool Address6FieldRules::acceptableInput() const
{
    return m_rules.isAcceptable(m_text);
}

bool Address6FieldRules::blank() const
{
    return Address6EditRules::isBlank(m_text);
}

bool Address6FieldRules::readOnly() const
{
    return m_rules.isReadOnly();
}

void Address6FieldRules::setReadOnly(bool readOnly)
{
    if (readOnly == m_rules.isReadOnly())
        return;
    m_rules.setReadOnly(readOnly);
    Q_EMIT readOnlyChanged();
}

bool Address6FieldRules::allowZone() const
{
    return m_rules.allowsZone();
}

void Address6FieldRules::setAllowZone(bool allow)
{
    if (allow == m_rules.allowsZone())
        return;
    m_rules.setAllowZone(allow);
    Q_EMIT allowZoneChanged();
    if (acceptableInput() != m_reportedAcceptable) {
        m_reportedAcceptable = acceptableInput();
        Q_EMIT acceptableInputChanged();
    }
}

Qt::InputMethodHints Address6FieldRules::inputMethodHints() const
{
    return Address6EditRules::inputMethodHints();
}

void Address6FieldRules::setField(QQuickItem* field)
{
    if (m_field)
        m_field->removeEventFilter(this);
    m_field = field;
    if (!field)
        return;
    field->installEventFilter(this);
    // Written once here, as AddressField's are: a binding in QML costs the field one.
    field->setProperty("inputMethodHints", QVariant::fromValue(inputMethodHints()));
    if (field->property("text").toString() != m_text)
        write(m_text, true);
}

bool Address6FieldRules::keyPressed(int key, const QString& text, int modifiers)
{
    const Address6EditRules::KeyRole role =
        Address6EditRules::classifyKey(key, Qt::KeyboardModifiers(modifiers), text);
    switch (role) {
    case Address6EditRules::KeyRole::Character:
        type(text);
        return true;
    case Address6EditRules::KeyRole::Paste:
        paste(QGuiApplication::clipboard()->text());
        return true;
    case Address6EditRules::KeyRole::Undo:
        // A TextInput keeps a replacement's removal and insertion as two steps: the text
        // before the replacement comes back in one, as in a line edit.
        if (m_beforeReplacement && !m_rules.isReadOnly()) {
            write(*std::exchange(m_beforeReplacement, std::nullopt), false);
            return true;
        }
        [[fallthrough]];
    case Address6EditRules::KeyRole::Edit:
        if (!m_rules.refusesKey(role))
            return false;
        Q_EMIT rejected();
        return true;
    case Address6EditRules::KeyRole::Other:
        // The field goes on with Enter, as a TextField's accepted() would.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            finishEditing();
        return false;
    }
    return false;
}

void Address6FieldRules::fieldTextChanged(const QString& text)
{
    if (m_applying || text == m_text)
        return;
    m_beforeReplacement.reset();
    report(text);
}

void Address6FieldRules::clear()
{
    write(QString(), true);
}

bool Address6FieldRules::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty())
            return false;
        type(input->commitString());
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The X11 middle click, which the field would answer with a raw insertion.
        // Not every mouse event Qt Quick delivers is a QMouseEvent.
        auto* mouse = static_cast<QSinglePointEvent*>(event);
        if (mouse->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() ||
            !m_field->contains(m_field->mapFromScene(mouse->scenePosition())))
            return false;
        paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    case QEvent::FocusIn:
        // By the keyboard the whole text is selected, so that typing replaces it, as a line
        // edit and the widget do; a TextField would leave the caret.
        if (Address6EditRules::selectsOnEntry(static_cast<QFocusEvent*>(event)->reason())) {
            QMetaObject::invokeMethod(m_field, "selectAll");
            // A TextInput tells screen readers of no selection: told as a line edit tells it,
            // the selected address is read on entry.
            if (QAccessible::isActive() && !m_text.isEmpty()) {
                QAccessibleTextSelectionEvent selected(m_field, 0, int(m_text.size()));
                selected.setCursorPosition(int(m_text.size()));
                QAccessible::updateAccessibility(&selected);
            }
        }
        return false;
    case QEvent::FocusOut: {
        // The window is no longer active here when the focus goes with it.
        const QQuickWindow* window = m_field->window();
        if (Address6EditRules::leavesField(static_cast<QFocusEvent*>(event)->reason(),
                                           window && window->isActive()))
            finishEditing();
        return false;
    }
    default:
        return false;
    }
}

Address6EditRules::Field Address6FieldRules::field() const
{
    if (!m_field)
        return {m_text, int(m_text.size()), 0};
    const int start = m_field->property("selectionStart").toInt();
    const int end = m_field->property("selectionEnd").toInt();
    if (end > start)
        return {m_text, start, end - start};
    return {m_text, m_field->property("cursorPosition").toInt(), 0};
}

void Address6FieldRules::apply(const Address6EditRules::Replacement& replacement)
{
    if (!m_field)
        return;
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        if (replacement.length > 0)
            QMetaObject::invokeMethod(m_field, "remove", Q_ARG(int, replacement.start),
                                      Q_ARG(int, replacement.start + replacement.length));
        QMetaObject::invokeMethod(m_field, "insert", Q_ARG(int, replacement.start),
                                  Q_ARG(QString, replacement.text));
        m_field->setProperty("cursorPosition", replacement.start + int(replacement.text.size()));
    }
    const QString before = m_text;
    fieldTextChanged(m_field->property("text").toString());
    if (replacement.length > 0)
        m_beforeReplacement = before;
}

void Address6FieldRules::type(const QString& text)
{
    const Address6EditRules::Typing typing = m_rules.typeText(field(), text);
    if (!typing.replacement.text.isEmpty())
        apply(typing.replacement);
    if (typing.refused)
        Q_EMIT rejected();
}

void Address6FieldRules::paste(const QString& text)
{
    paste(text, field());
}

void Address6FieldRules::drop(const QString& text, int position)
{
    paste(text, {m_text, int(qBound(0, position, int(m_text.size()))), 0});
}

void Address6FieldRules::paste(const QString& text, const Address6EditRules::Field& at)
{
    const std::optional<Address6EditRules::Replacement> replacement = m_rules.paste(at, text);
    if (!replacement) {
        Q_EMIT rejected();
        return;
    }
    apply(*replacement);
}

void Address6FieldRules::finishEditing()
{
    const QString left = m_rules.leftText(m_text);
    if (left != m_text)
        write(left, false);
    Q_EMIT editingFinished();
}

void Address6FieldRules::write(const QString& text, bool byProgram)
{
    m_beforeReplacement.reset();
    const QScopedValueRollback<bool> writing(m_programWriting, byProgram);
    if (m_field) {
        const QScopedValueRollback<bool> applying(m_applying, true);
        m_field->setProperty("text", text);
    }
    if (text != m_text)
        report(text);
}

void Address6FieldRules::report(const QString& text)
{
    // A TextInput tells screen readers of a new caret but not of new text, so they would not
    // echo a typed character as they do in a line edit: the change goes out as a line edit's.
    if (m_field && QAccessible::isActive()) {
        const IPEdit::AddressEditRules::TextChange change =
            IPEdit::AddressEditRules::textChange(m_text, text);
        if (!change.removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(m_field, change.start, change.removed);
            QAccessible::updateAccessibility(&event);
        }
        if (!change.inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(m_field, change.start, change.inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
    m_text = text;
    Q_EMIT textChanged();
    if (!m_programWriting)
        Q_EMIT textEdited();
    if (acceptableInput() != m_reportedAcceptable) {
        m_reportedAcceptable = acceptableInput();
        Q_EMIT acceptableInputChanged();
    }
    if (blank() != m_reportedBlank) {
        m_reportedBlank = blank();
        Q_EMIT blankChanged();
    }
}
