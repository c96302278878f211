// SPDX-License-Identifier: MIT
// A window with one address editor, for typing into it with real X11 input. When it is
// active it prints "ready X Y" (the global centre of field 1); when it is closed it prints
// the editor's Text.
//   typing_probe [--clipboard=TEXT] [--selection=TEXT]
#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString clipboardText;
    QString selectionText;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--clipboard=")))
            clipboardText = argument.section(u'=', 1);
        else if (argument.startsWith(QLatin1String("--selection=")))
            selectionText = argument.section(u'=', 1);
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("IPEdit typing probe"));
    window.resize(240, 80);
    auto* before = new QLineEdit(&window);
    before->setGeometry(10, 5, 100, 24);
    auto* panel = new qIPEdit(&window);
    panel->move(10, 40);
    panel->setValue(0);
    panel->Loaded();
    window.show();
    window.activateWindow();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
        if (!clipboardText.isEmpty())
            QGuiApplication::clipboard()->setText(clipboardText);
        if (!selectionText.isEmpty())
            QGuiApplication::clipboard()->setText(selectionText, QClipboard::Selection);
        panel->byteEdit(0)->setFocus();
        const QPoint centre = panel->byteEdit(1)->mapToGlobal(panel->byteEdit(1)->rect().center());
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    poll.start(20);

    const int code = QApplication::exec();
    std::printf("%s\n", panel->text().toUtf8().constData());
    return code;
}
