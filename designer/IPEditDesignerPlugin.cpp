// SPDX-License-Identifier: MIT
#include "IPEditDesignerPlugin.h"

#include <IPEdit/qIPEdit.h>

#include <QPainter>
#include <QPixmap>

IPEditDesignerPlugin::IPEditDesignerPlugin(QObject* parent) : QObject(parent) {}

QString IPEditDesignerPlugin::name() const
{
    return QStringLiteral("qIPEdit");
}

QString IPEditDesignerPlugin::group() const
{
    return QStringLiteral("Input Widgets");
}

QString IPEditDesignerPlugin::toolTip() const
{
    return tr("IPv4 address editor");
}

QString IPEditDesignerPlugin::whatsThis() const
{
    return tr("Four octet fields with dots between them. Set the address with the Text or "
              "Value property; Value 0 leaves the fields empty.");
}

QString IPEditDesignerPlugin::includeFile() const
{
    // As installed; the angle brackets make Designer store a global header, so uic writes
    // #include <IPEdit/qIPEdit.h>.
    return QStringLiteral("<IPEdit/qIPEdit.h>");
}

QIcon IPEditDesignerPlugin::icon() const
{
    // A miniature of the widget: a white box with three dots.
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 6, 19, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int dot = 0; dot < 3; ++dot)
        painter.drawRect(6 + dot * 5, 12, 1, 1);
    return QIcon(picture);
}

bool IPEditDesignerPlugin::isContainer() const
{
    return false;
}

QWidget* IPEditDesignerPlugin::createWidget(QWidget* parent)
{
    return new qIPEdit(parent);
}

QString IPEditDesignerPlugin::domXml() const
{
    // Value is stored as Designer writes a quint32, so uic writes setValue(0) after the other
    // properties and a placed editor starts blank, as a form expects of an empty field.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="qIPEdit" name="ipEdit">
  <property name="geometry"><rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect></property>
  <property name="Value"><UInt>0</UInt></property>
 </widget>
</ui>
)")
        .arg(qIPEdit::DefaultWidth)
        .arg(qIPEdit::DefaultHeight);
}
