// SPDX-License-Identifier: MIT
#include "AddressDialog.h"

#include <QApplication>
#include <QTextStream>

// Runs the dialog modally and prints the accepted gateway to standard output; cancelling prints
// nothing and exits with 1.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    AddressDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return 1;
    QTextStream(stdout) << dialog.address().toString() << '\n';
    return 0;
}
