// SPDX-License-Identifier: MIT
// A form as a screen reader user meets it: a "Host" line edit, a "Gateway" address editor
// holding 192.168.0.1 and an OK button; with --table, a table whose "Gateway" column holds
// 192.168.0.1 and is edited through qIPEditDelegate, with the OK button after it. The window
// is titled "IPEdit screen reader probe"; the focus starts in the first control.
//   screenreader_probe [--table] [--empty]   --empty: the editor starts blank
#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QWidget window;
    window.setWindowTitle(QStringLiteral("IPEdit screen reader probe"));
    auto* form = new QFormLayout(&window);
    QStandardItemModel model(1, 1);
    if (arguments.contains(QLatin1String("--table"))) {
        model.setHorizontalHeaderLabels({QStringLiteral("Gateway")});
        model.setData(model.index(0, 0), QStringLiteral("192.168.0.1"));
        auto* view = new QTableView(&window);
        view->setModel(&model);
        view->setItemDelegate(new qIPEditDelegate(view));
        view->horizontalHeader()->setDefaultSectionSize(190);
        view->setCurrentIndex(model.index(0, 0));
        form->addRow(view);
    } else {
        form->addRow(QStringLiteral("&Host:"),
                     new QLineEdit(QStringLiteral("192.168.0."), &window));
        auto* gateway = new qIPEdit(&window);
        gateway->setText(QStringLiteral("192.168.0.1"));
        if (arguments.contains(QLatin1String("--empty")))
            gateway->setValue(0);
        form->addRow(QStringLiteral("&Gateway:"), gateway);
    }
    form->addRow(new QPushButton(QStringLiteral("OK"), &window));
    window.resize(320, 200);
    window.show();
    window.activateWindow(); // no window manager gives it the focus
    return QApplication::exec();
}
