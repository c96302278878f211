// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QTest>

#include <cstdio>

// Opens the demonstration form, types 192.168.0.1 into its editor as a user would, dots and
// all, and saves a picture of the form to the named file.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    form.qIPEdit1->byteEdit(0)->setFocus();
    for (const char key : QByteArray("192.168.0.1")) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }
    QTest::qWait(100);
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
