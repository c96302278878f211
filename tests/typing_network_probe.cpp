// SPDX-License-Identifier: MIT
// A window with one network editor between two line edits, for typing into it with real X11
// input. When it is active, the focus in the editor's address, it prints "ready X Y" (the
// global centre of the editor), then "released" as each key or mouse button is released in
// the window; when it is closed it prints the editor's text.
//   typing_network_probe [--ipv6] [--clipboard=TEXT] [--selection=TEXT] [--text=TEXT]
#include "IPv6ProbeOptions.h"
#include "ReleaseReporter.h"

#include <IPEdit/qIPNetworkEdit.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const IPv6ProbeOptions options = IPv6ProbeOptions::fromArguments();

    QWidget window;
    window.setWindowTitle(QStringLiteral("IPEdit typing probe"));
    window.resize(420, 110);
    auto* before = new QLineEdit(&window);
    before->setGeometry(10, 5, 100, 24);
    auto* editor = new qIPNetworkEdit(&window);
    if (QCoreApplication::arguments().contains(QLatin1String("--ipv6")))
        editor->setFamily(qIPNetworkEdit::IPv6);
    editor->setText(options.text);
    editor->setGeometry(10, 40, 400, editor->sizeHint().height());
    auto* after = new QLineEdit(&window);
    after->setGeometry(10, 75, 100, 24);
    window.show();
    window.activateWindow();

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
        options.takeClipboard();
        editor->setFocus(Qt::MouseFocusReason);
        const QPoint centre = editor->mapToGlobal(editor->rect().center());
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    poll.start(20);
    ReleaseReporter releases;
    app.installEventFilter(&releases);

    const int code = QApplication::exec();
    std::printf("%s\n", editor->text().toUtf8().constData());
    return code;
}
