// SPDX-License-Identifier: MIT
#include "AddressFieldItem.h"

#include "AddressFieldAccessible.h"

#include <IPEdit/Catalogue.h>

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
    // QML loads the plugin on a thread of its own, whose catalogue would come too late for
    // the texts of the first editors; made in the application's thread before its bindings
    // are evaluated, the editor installs it.
    IPEdit::Catalogue::installOnStart();
}
