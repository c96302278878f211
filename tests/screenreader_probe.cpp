// SPDX-License-Identifier: MIT
// A form as a screen reader user meets it: a "Host" line edit, a "Gateway" address editor
// holding 192.168.0.1 and an OK button; with --table, a table whose "Gateway" column holds
// 192.168.0.1 and is edited through qIPEditDelegate, with the OK button after it. The window
// is titled "IPEdit screen reader probe"; the focus starts in the first control.
// With --dialog, the form of examples/addressdialog: a read-only "Current address" editor, then
// the "Gateway" editor with its last octet limited to 1 to 254 and the hint 192.168.1.1; with
// --standard as well, Qt's own controls in their places (a read-only line edit, a line edit
// masked 000.000.000.000, or with the hint when --empty, and a spin box of 1 to 254).
//   screenreader_probe [--table | --dialog [--standard]] [--empty]
//   --empty: the editor starts blank
#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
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
    const bool empty = arguments.contains(QLatin1String("--empty"));
    const QString hint = QStringLiteral("192.168.1.1");
    if (arguments.contains(QLatin1String("--dialog")) &&
        arguments.contains(QLatin1String("--standard"))) {
        auto* current = new QLineEdit(QStringLiteral("192.168.1.23"), &window);
        current->setReadOnly(true);
        form->addRow(QStringLiteral("Current address:"), current);
        auto* gateway = new QLineEdit(&window);
        if (empty) {
            gateway->setPlaceholderText(hint);
        } else {
            gateway->setInputMask(QStringLiteral("000.000.000.000"));
            gateway->setText(QStringLiteral("192.168.000.001"));
        }
        form->addRow(QStringLiteral("&Gateway:"), gateway);
        auto* lastOctet = new QSpinBox(&window);
        lastOctet->setRange(1, 254);
        form->addRow(QStringLiteral("&Last octet:"), lastOctet);
    } else if (arguments.contains(QLatin1String("--dialog"))) {
        auto* current = new qIPEdit(&window);
        current->setText(QStringLiteral("192.168.1.23"));
        current->setReadOnly(true);
        form->addRow(QStringLiteral("Current address:"), current);
        auto* gateway = new qIPEdit(&window);
        gateway->setText(QStringLiteral("192.168.0.1"));
        gateway->setFieldRange(3, 1, 254);
        gateway->setPlaceholderText(hint);
        if (empty)
            gateway->clear();
        form->addRow(QStringLiteral("&Gateway:"), gateway);
    } else if (arguments.contains(QLatin1String("--table"))) {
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
        if (empty)
            gateway->setValue(0);
        form->addRow(QStringLiteral("&Gateway:"), gateway);
    }
    form->addRow(new QPushButton(QStringLiteral("OK"), &window));
    window.resize(320, 200);
    window.show();
    window.activateWindow(); // no window manager gives it the focus
    return QApplication::exec();
}
