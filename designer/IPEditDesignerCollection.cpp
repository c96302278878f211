// SPDX-License-Identifier: MIT
#include "IPEditDesignerCollection.h"

#include "IPEditDesignerPlugin.h"
#include "IPv6EditDesignerPlugin.h"
#include "NetworkEditDesignerPlugin.h"

// Creates one plugin object per widget, each a QObject child of the collection and so deleted with
// it, and hands Designer the stored list on request.
IPEditDesignerCollection::IPEditDesignerCollection(QObject* parent) : QObject(parent)
{
    m_widgets << new IPEditDesignerPlugin(this) << new IPv6EditDesignerPlugin(this)
              << new NetworkEditDesignerPlugin(this);
}

QList<QDesignerCustomWidgetInterface*> IPEditDesignerCollection::customWidgets() const
{
    return m_widgets;
}
