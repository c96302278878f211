// SPDX-License-Identifier: MIT
#ifndef IPEDIT_DESIGNER_NETWORKEDITDESIGNERPLUGIN_H
#define IPEDIT_DESIGNER_NETWORKEDITDESIGNERPLUGIN_H

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Puts qIPNetworkEdit into Qt Designer's widget box.
class NetworkEditDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    // As a child of the collection that creates it, the plugin is deleted along with it.
    explicit NetworkEditDesignerPlugin(QObject* parent = nullptr);

    // Designer looks the plugin up by this class name, so it has to agree with the one in
    // domXml().
    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    // Ends up as the include in code that uic generates from a form.
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};

#endif
