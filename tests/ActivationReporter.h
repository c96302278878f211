// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_ACTIVATIONREPORTER_H
#define IPEDIT_TESTS_ACTIVATIONREPORTER_H

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>

// Prints "deactivated" and "activated" as a widget window loses and regains the activation,
// once it is ready, so that a typist knows a window switch has happened. The window's
// activation is the application's view: a popup of its own (a context menu) leaves it active.
class ActivationReporter : public QObject
{
public:
    ActivationReporter(QWidget* window, const bool* ready) : window(window), ready(ready) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::ActivationChange && *ready &&
            window->isActiveWindow() != active) {
            active = window->isActiveWindow();
            std::puts(active ? "activated" : "deactivated");
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window;
    const bool* ready;
    bool active = true;
};

#endif
