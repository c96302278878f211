// SPDX-License-Identifier: MIT
#ifndef IPEDIT_DESIGNER_IPEDITDESIGNERPLUGIN_H
#define IPEDIT_DESIGNER_IPEDITDESIGNERPLUGIN_H

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Puts qIPEdit into Qt Designer's widget box, through IPEditDesignerCollection.
class IPEditDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    // The collection passes itself as parent and so owns the plugin.
    explicit IPEditDesignerPlugin(QObject* parent = nullptr);

    // Has to match the class attribute in domXml(), by which Designer ties the XML to this plugin.
    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    // The size in the XML comes from qIPEdit's default width and height, filled in through arg().
    QString domXml() const override;
};

#endif
