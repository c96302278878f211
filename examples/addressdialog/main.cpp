// SPDX-License-Identifier: MIT
#include "AddressDialog.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    AddressDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return 1;
    const quint32 address = dialog.address();
    QTextStream(stdout) << (address >> 24) << '.' << ((address >> 16) & 0xFF) << '.'
                        << ((address >> 8) & 0xFF) << '.' << (address & 0xFF) << '\n';
    return 0;
}
