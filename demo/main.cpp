// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include "ipedit-demo-icon.xpm"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

TForm1* Form1 = nullptr;

int main(int argc, char** argv)
{
    // Qt's own options (-style, -reverse, -platform) work; the form reads none of its own.
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap(ipedit_demo_icon)));

    TForm1 form;
    Form1 = &form;
    form.show();
    const int result = QApplication::exec();
    Form1 = nullptr;
    return result;
}
