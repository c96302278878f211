// SPDX-License-Identifier: MIT
#include "KeyOriginWatch.h"

#include <QKeyEvent>

#include <utility>

namespace IPEdit {

void KeyOriginWatch::watch(QWindow* window)
{
    if (window == m_window)
        return;
    // The filter must leave the former window, or its events would still come here. The pointer is
    // null if that window has been destroyed.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

AddressEditRules::KeyOrigin KeyOriginWatch::take()
{
    return std::exchange(m_origin, AddressEditRules::KeyOrigin::WindowSystem);
}

bool KeyOriginWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The origin is only noted; QObject's filter returns false, so the key goes on to the window.
    if (watched == m_window && event->type() == QEvent::KeyPress)
        m_origin = AddressEditRules::keyOrigin(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace IPEdit
