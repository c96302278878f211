// SPDX-License-Identifier: MIT
#include "ui_address.h"

#include <QApplication>

#include <cstdio>

// Prints the address the form's editor shows; exits 0 when it is the one the form stores.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget form;
    Ui::AddressForm ui;
    ui.setupUi(&form);
    form.show();
    const QString text = ui.address->text();
    std::printf("qIPEdit from a Designer form in C++: %s\n", qPrintable(text));
    return text == QStringLiteral("192.168.1.1") && ui.address->value() == 3232235777u ? 0 : 1;
}
