// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include "ipedit-demo-icon.xpm"

#include <IPEdit/Translation.h>

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

TForm1* Form1 = nullptr;

int main(int argc, char** argv)
{
    // Qt's own options (-style, -reverse, -platform) work; the form reads none of its own.
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap(ipedit_demo_icon)));
    // In the user's language where there is a translation: Qt's own entries of the context
    // menu, then the editor's.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    IPEdit::installTranslator();

    TForm1 form;
    Form1 = &form;
    form.show();
    const int result = QApplication::exec();
    Form1 = nullptr;
    return result;
}
