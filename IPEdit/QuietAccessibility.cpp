// SPDX-License-Identifier: MIT
#include "QuietAccessibility.h"

#include <algorithm>
#include <vector>

namespace IPEdit {

namespace {

// Filters accessibility events through one update handler shared by the whole process. A scope's
// constructor adds an entry to a shared list, and the handler drops an event when an entry matches
// both its object and its kind. The first scope installs the handler and remembers the one it
// displaced; the last one to end puts that back. An event that matches no entry goes on to the
// remembered handler or, with none, to Qt itself.
struct Quiet
{
    const void* owner;
    const QObject* object;
    std::vector<QAccessible::Event> kinds;
};

struct Silence
{
    std::vector<Quiet> quiet;
    QAccessible::UpdateHandler previous = nullptr;
};

Silence& silence()
{
    static Silence state;
    return state;
}

void holdBack(QAccessibleEvent* event);

void passOn(QAccessibleEvent* event)
{
    if (QAccessible::UpdateHandler previous = silence().previous) {
        previous(event);
        return;
    }
    // With no handler before ours, Qt hands the event to the platform itself.
    QAccessible::installUpdateHandler(nullptr);
    // With holdBack still installed, this call would come straight back to it and recurse without
    // end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(holdBack);
}

void holdBack(QAccessibleEvent* event)
{
    for (const Quiet& quiet : silence().quiet) {
        if (quiet.object == event->object() &&
            std::find(quiet.kinds.begin(), quiet.kinds.end(), event->type()) != quiet.kinds.end())
            return;
    }
    passOn(event);
}

} // namespace

QuietAccessibility::QuietAccessibility(const QObject* object,
                                       std::initializer_list<QAccessible::Event> kinds)
{
    if (!QAccessible::isActive())
        return;
    m_holding = true;
    Silence& state = silence();
    if (state.quiet.empty())
        state.previous = QAccessible::installUpdateHandler(holdBack);
    state.quiet.push_back({this, object, kinds});
}

QuietAccessibility::~QuietAccessibility()
{
    if (!m_holding)
        return;
    Silence& state = silence();
    // Found by owner rather than popped from the end, since the scope that ends need not be the
    // newest.
    state.quiet.erase(std::find_if(state.quiet.begin(), state.quiet.end(),
                                   [this](const Quiet& quiet) { return quiet.owner == this; }));
    if (!state.quiet.empty())
        return;
    // A handler installed meanwhile stays.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(state.previous);
    if (current != holdBack)
        QAccessible::installUpdateHandler(current);
    state.previous = nullptr;
}

} // namespace IPEdit
