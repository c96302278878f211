// SPDX-License-Identifier: MIT
#ifndef IPEDIT_DESIGNER_IPEDITDESIGNERCOLLECTION_H
#define IPEDIT_DESIGNER_IPEDITDESIGNERCOLLECTION_H

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The library's widgets in Qt Designer's widget box: qIPEdit and qIPv6Edit.
class IPEditDesignerCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    // Qt's plugin loader creates the collection without arguments, so the parent has to keep its
    // default.
    explicit IPEditDesignerCollection(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    // Filled once, in the constructor. The list doesn't own the plugins; their QObject parent, the
    // collection, does.
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

#endif
