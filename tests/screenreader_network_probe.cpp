// SPDX-License-Identifier: MIT
// A form as a screen reader user meets it: a "Host" line edit, a "Network" network editor
// holding 192.168.1.10/24 and an OK button. The window is titled "IPEdit screen reader
// probe"; the focus starts in the first control.
#include <IPEdit/qIPNetworkEdit.h>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("IPEdit screen reader probe"));
    auto* form = new QFormLayout(&window);
    form->addRow(QStringLiteral("&Host:"), new QLineEdit(QStringLiteral("router"), &window));
    auto* network = new qIPNetworkEdit(&window);
    network->setText(QStringLiteral("192.168.1.10/24"));
    form->addRow(QStringLiteral("&Network:"), network);
    form->addRow(new QPushButton(QStringLiteral("OK"), &window));
    window.resize(420, 140);
    window.show();
    window.activateWindow(); // no window manager gives it the focus
    return QApplication::exec();
}
