// SPDX-License-Identifier: MIT
// A form as a screen reader user meets it: a "Host" line edit, a "Gateway" IPv6 address editor
// holding 2001:db8::1 and an OK button. The window is titled "IPEdit screen reader probe";
// the focus starts in the first control.
#include <IPEdit/qIPv6Edit.h>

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
    auto* gateway = new qIPv6Edit(&window);
    gateway->setText(QStringLiteral("2001:0db8::0001"));
    form->addRow(QStringLiteral("&Gateway:"), gateway);
    form->addRow(new QPushButton(QStringLiteral("OK"), &window));
    window.resize(420, 140);
    window.show();
    window.activateWindow(); // no window manager gives it the focus
    return QApplication::exec();
}
