// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QUIETACCESSIBILITY_H
#define IPEDIT_QUIETACCESSIBILITY_H

// Internal, not installed: for the length of a scope, accessibility events of the given kinds
// from one object do not reach screen readers; every other event goes on as before. Scopes
// nest, in any order. Keep them short: with no other update handler installed, an event goes
// on through QAccessible::updateAccessibility a second time, which would apply a table model
// change met inside a scope to Qt's cache of table cells twice.

#include <QAccessible>

#include <initializer_list>

class QObject;

namespace IPEdit {

class QuietAccessibility
{
public:
    QuietAccessibility(const QObject* object, std::initializer_list<QAccessible::Event> kinds);
    ~QuietAccessibility();
    QuietAccessibility(const QuietAccessibility&) = delete;
    QuietAccessibility& operator=(const QuietAccessibility&) = delete;

private:
    // Without a screen reader Qt sends no events: the scope has nothing to do.
    bool m_holding = false;
};

} // namespace IPEdit

#endif
