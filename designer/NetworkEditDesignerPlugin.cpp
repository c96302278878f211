// SPDX-License-Identifier: MIT
#include "NetworkEditDesignerPlugin.h"

#include <IPEdit/qIPNetworkEdit.h>

#include <QPainter>
#include <QPixmap>

// Describes qIPNetworkEdit to Qt Designer: its place and look in the widget box, the header for
// generated code, the XML a new widget starts from and the factory that creates it. The class name
// in name() and in domXml() has to stay the same.
NetworkEditDesignerPlugin::NetworkEditDesignerPlugin(QObject* parent) : QObject(parent) {}

QString NetworkEditDesignerPlugin::name() const
{
    return QStringLiteral("qIPNetworkEdit");
}

QString NetworkEditDesignerPlugin::group() const
{
    return QStringLiteral("Input Widgets");
}

QString NetworkEditDesignerPlugin::toolTip() const
{
    return tr("Network editor: an address and its prefix length");
}

QString NetworkEditDesignerPlugin::whatsThis() const
{
    return tr("An IPv4 or IPv6 address, a \"/\" and the prefix length (for IPv4 also a netmask). "
              "Choose the family first, then set Text such as 192.168.1.10/24.");
}

QString NetworkEditDesignerPlugin::includeFile() const
{
    return QStringLiteral("<IPEdit/qIPNetworkEdit.h>");
}

QIcon NetworkEditDesignerPlugin::icon() const
{
    // A miniature of the widget: a wide box, a slash and a small box.
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::white);
    // The outline adds a pixel to width and height: this box covers x 0 to 12, the next 16 to 21,
    // the last column of the 22-pixel picture.
    painter.drawRect(0, 6, 12, 9);
    painter.drawRect(16, 6, 5, 9);
    painter.setPen(Qt::black);
    // The slash runs from x = 15 down to x = 13, inside the gap the two boxes leave.
    painter.drawLine(15, 7, 13, 14);
    return QIcon(picture);
}

bool NetworkEditDesignerPlugin::isContainer() const
{
    return false;
}

QWidget* NetworkEditDesignerPlugin::createWidget(QWidget* parent)
{
    // The new widget belongs to the parent Designer passes in; the plugin keeps no pointer to it.
    return new qIPNetworkEdit(parent);
}

QString NetworkEditDesignerPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="qIPNetworkEdit" name="networkEdit">
  <property name="geometry"><rect><x>0</x><y>0</y><width>240</width><height>24</height></rect></property>
 </widget>
</ui>
)");
}
