// SPDX-License-Identifier: MIT
#include "SilentCaret.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace IPEdit {

namespace {

struct Silence
{
    std::vector<const QObject*> fields;
    QAccessible::UpdateHandler previous = nullptr;
};

Silence& silence()
{
    static Silence state;
    return state;
}

void holdCaretBack(QAccessibleEvent* event);

void passOn(QAccessibleEvent* event)
{
    if (QAccessible::UpdateHandler previous = silence().previous) {
        previous(event);
        return;
    }
    // With no handler before ours, Qt hands the event to the platform itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(holdCaretBack);
}

void holdCaretBack(QAccessibleEvent* event)
{
    const std::vector<const QObject*>& fields = silence().fields;
    const bool caretOrSelection = event->type() == QAccessible::TextCaretMoved ||
                                  event->type() == QAccessible::TextSelectionChanged;
    if (caretOrSelection &&
        std::find(fields.begin(), fields.end(), event->object()) != fields.end())
        return;
    passOn(event);
}

// Ends a field's silence as it is shown, or on the next pass of the event loop.
class SilenceUntilShown : public QObject
{
public:
    explicit SilenceUntilShown(QWidget* field) : QObject(field)
    {
        m_silent.emplace(field);
        field->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { delete this; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_silent) {
            m_silent.reset();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::optional<SilentCaret> m_silent;
};

} // namespace

SilentCaret::SilentCaret(const QObject* field) : m_field(field)
{
    Silence& state = silence();
    if (state.fields.empty())
        state.previous = QAccessible::installUpdateHandler(holdCaretBack);
    state.fields.push_back(field);
}

SilentCaret::~SilentCaret()
{
    Silence& state = silence();
    state.fields.erase(std::find(state.fields.begin(), state.fields.end(), m_field));
    if (!state.fields.empty())
        return;
    // A handler installed inside the scope stays.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(state.previous);
    if (current != holdCaretBack)
        QAccessible::installUpdateHandler(current);
    state.previous = nullptr;
}

void SilentCaret::untilShown(QWidget* field)
{
    if (QAccessible::isActive())
        new SilenceUntilShown(field);
}

void SilentCaret::tellSelectionAfterFocus(QLineEdit* field)
{
    if (!QAccessible::isActive() || !field->hasSelectedText())
        return;
    QMetaObject::invokeMethod(
        field,
        [field] {
            // A key typed at once may have replaced the selection already.
            if (!field->hasFocus() || !field->hasSelectedText())
                return;
            const int start = field->selectionStart();
            QAccessibleTextSelectionEvent selection(field, start,
                                                    start + int(field->selectedText().size()));
            selection.setCursorPosition(field->cursorPosition());
            QAccessible::updateAccessibility(&selection);
        },
        Qt::QueuedConnection);
}

} // namespace IPEdit
