// SPDX-License-Identifier: MIT
#include "AddressFieldItem.h"

#include "AddressFieldAccessible.h"

#include <QAccessible>

AddressFieldItem::AddressFieldItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    // Installed after Qt Quick's own factory, which Qt asks later.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&AddressFieldAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
}
