// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_RELEASEREPORTER_H
#define IPEDIT_TESTS_RELEASEREPORTER_H

#include <QKeyEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

// Prints "released" as each key or mouse button is released in a window of the application it
// filters, and "dropped" as a drop arrives, so that a typist waits for each key to be handled and
// never types ahead of the window; the IPv6 probes use it (the IPv4 probe's own reporter also tells
// its state). A window's own object sees each input event once, before any widget does.
class ReleaseReporter : public QObject
{
protected:
    static void say()
    {
        std::puts("released");
        std::fflush(stdout);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && event->type() == QEvent::KeyRelease &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            say();
        // A button's release once it is handled: a middle click pastes as its release is
        // delivered, and a close handled meanwhile (Qt Wayland reads the selection and
        // dispatches the compositor's events then) must not come before it.
        if (watched->isWindowType() && event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, &say);
        // A drop from another application ends with no release here; it is handled as this
        // filter returns, ahead of anything the typist sends after hearing of it.
        if (watched->isWindowType() && event->type() == QEvent::Drop) {
            std::puts("dropped");
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }
};

#endif
