// SPDX-License-Identifier: MIT
#include "SilentCaret.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace IPEdit {

namespace {

// Ends a field's silence as it is shown, or on the next pass of the event loop.
class SilenceUntilShown : public QObject
{
public:
    // The field is the parent, so a field destroyed early takes this object and its silence with
    // it.
    explicit SilenceUntilShown(QWidget* field) : QObject(field)
    {
        m_silent.emplace(field);
        field->installEventFilter(this);
        // With this object as context, the timer does nothing once the object is gone.
        QTimer::singleShot(0, this, [this] { end(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            end();
        return QObject::eventFilter(watched, event);
    }

private:
    void end()
    {
        // Show and the timer can both arrive before the deferred deletion runs; the second finds
        // the optional empty.
        if (!m_silent)
            return;
        m_silent.reset();
        deleteLater();
    }

    std::optional<SilentCaret> m_silent;
};

} // namespace

SilentCaret::SilentCaret(const QObject* field)
    : m_quiet(field, {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged})
{}

void SilentCaret::untilShown(QWidget* field)
{
    if (QAccessible::isActive())
        new SilenceUntilShown(field);
}

void SilentCaret::tellSelectionAfterFocus(QLineEdit* field)
{
    if (!QAccessible::isActive() || !field->hasSelectedText())
        return;
    // With the field as context, the queued call is dropped if the field is destroyed first.
    QMetaObject::invokeMethod(
        field,
        [field] {
            // A key typed at once may have replaced the selection already.
            if (!field->hasFocus() || !field->hasSelectedText())
                return;
            // The end is exclusive: three characters selected from position 2 are told as 2 to 5.
            // Both are read now, not when the call was queued.
            const int start = field->selectionStart();
            QAccessibleTextSelectionEvent selection(field, start,
                                                    start + int(field->selectedText().size()));
            selection.setCursorPosition(field->cursorPosition());
            QAccessible::updateAccessibility(&selection);
        },
        Qt::QueuedConnection);
}

} // namespace IPEdit
