// SPDX-License-Identifier: MIT
#include "IPv6EditDesignerPlugin.h"

#include <IPEdit/qIPv6Edit.h>

#include <QPainter>
#include <QPixmap>

// Describes qIPv6Edit to Qt Designer: the texts and icon for the widget box, the header for
// generated code, the XML for a newly dropped widget and a factory for live instances. It holds no
// state, so the methods can be called in any order.
IPv6EditDesignerPlugin::IPv6EditDesignerPlugin(QObject* parent) : QObject(parent) {}

QString IPv6EditDesignerPlugin::name() const
{
    return QStringLiteral("qIPv6Edit");
}

QString IPv6EditDesignerPlugin::group() const
{
    return QStringLiteral("Input Widgets");
}

QString IPv6EditDesignerPlugin::toolTip() const
{
    return tr("IPv6 address editor");
}

QString IPv6EditDesignerPlugin::whatsThis() const
{
    // The percent sign in %eth0 reaches the user as it is, because no arg() is applied to this
    // text.
    return tr("One field for an IPv6 address, shown in its RFC 5952 form once left. Set the "
              "address with the Text property; allowZone takes a zone id such as %eth0.");
}

QString IPv6EditDesignerPlugin::includeFile() const
{
    return QStringLiteral("<IPEdit/qIPv6Edit.h>");
}

QIcon IPv6EditDesignerPlugin::icon() const
{
    // A miniature of the widget: a white box with two colons.
    QPixmap picture(22, 22);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 6, 19, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The colons stand at x = 7 and x = 13, each made of two dots at y = 9 and y = 12.
    for (int colon = 0; colon < 2; ++colon) {
        painter.drawRect(7 + colon * 6, 9, 1, 1);
        painter.drawRect(7 + colon * 6, 12, 1, 1);
    }
    return QIcon(picture);
}

bool IPv6EditDesignerPlugin::isContainer() const
{
    return false;
}

QWidget* IPv6EditDesignerPlugin::createWidget(QWidget* parent)
{
    return new qIPv6Edit(parent);
}

QString IPv6EditDesignerPlugin::domXml() const
{
    // The class has to equal name(); the name attribute is what Designer bases the new object's
    // name on.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="qIPv6Edit" name="ipv6Edit">
  <property name="geometry"><rect><x>0</x><y>0</y><width>280</width><height>24</height></rect></property>
 </widget>
</ui>
)");
}
