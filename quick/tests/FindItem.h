// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QUICK_TESTS_FINDITEM_H
#define IPEDIT_QUICK_TESTS_FINDITEM_H

#include <QQuickItem>

// The item of that object name under item, found by the visual tree: AddressField's fields
// (Repeater delegates) and its frame are no QObject children of the editor.
inline QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

#endif
