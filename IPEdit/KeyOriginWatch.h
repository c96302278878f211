// SPDX-License-Identifier: MIT
#ifndef IPEDIT_KEYORIGINWATCH_H
#define IPEDIT_KEYORIGINWATCH_H

// Internal, not installed: where the key a field is about to handle comes from, read in the
// window the window system delivers keys to. A widget or item that hands a key on (an item
// view opening its editor, Qt Quick giving it to an item, a QQuickWidget, a panel to its
// field) sends it anew, never spontaneous: only the window's event tells a keyboard's key from
// one an on-screen keyboard in the application sent.

#include "AddressEditRules.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace IPEdit {

class KeyOriginWatch : public QObject
{
public:
    explicit KeyOriginWatch(QObject* parent = nullptr) : QObject(parent) {}

    // Watches that window from now on: the one of the field that takes the focus, which
    // keys come to.
    void watch(QWindow* window);
    // Where the key the window received last came from; the window system once taken, for a
    // key that reaches a field without passing the window (a test's, a program's).
    AddressEditRules::KeyOrigin take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> m_window;
    AddressEditRules::KeyOrigin m_origin = AddressEditRules::KeyOrigin::WindowSystem;
};

} // namespace IPEdit

#endif
