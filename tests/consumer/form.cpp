// SPDX-License-Identifier: MIT
#include "ui_address-form.h"

#include <QApplication>

// The code uic generates from a Designer form that holds two editors, built against the
// installed package: the stored Text and Value must arrive.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget form;
    Ui::AddressForm ui;
    ui.setupUi(&form);
    const bool textArrives = ui.byText->text() == QStringLiteral("10.0.0.138");
    // The stored Value comes after the stored Text and decides the fields.
    const bool valueDecides =
        ui.byValue->value() == 0xC0A80101u && ui.byValue->text() == QStringLiteral("192.168.1.1");
    return textArrives && valueDecides ? 0 : 1;
}
