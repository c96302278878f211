#include "TForm1.h"

#include "ipedit-demo-icon.xpm"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

TForm1* Form1 = nullptr;

int main(int, char** argv)
{
    // The program reads no command line: Qt gets the program name only.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setWindowIcon(QIcon(QPixmap(ipedit_demo_icon)));

    TForm1 form;
    Form1 = &form;
    form.show();
    const int result = QApplication::exec();
    Form1 = nullptr;
    return result;
}
