// SPDX-License-Identifier: MIT
// A window with one IPv6 address editor between two line edits, for typing into it with real
// X11 input. When it is active, the focus in the editor, it prints "ready X Y" (the global
// centre of the editor), then "released" as each key or mouse button is released in the
// window; when it is closed it prints the editor's text.
//   typing6_probe [--clipboard=TEXT] [--selection=TEXT] [--text=TEXT] [--zone]
//                 [--report-activation]
#include "ActivationReporter.h"
#include "IPv6ProbeOptions.h"
#include "ReleaseReporter.h"

#include <IPEdit/qIPv6Edit.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int runProbe(QApplication& app)
{
    const IPv6ProbeOptions options = IPv6ProbeOptions::fromArguments();

    QWidget window;
    window.setWindowTitle(QStringLiteral("IPEdit typing probe"));
    window.resize(420, 110);
    auto* before = new QLineEdit(&window);
    before->setGeometry(10, 5, 100, 24);
    auto* editor = new qIPv6Edit(&window);
    editor->setAllowZone(options.zone);
    editor->setText(options.text);
    editor->setGeometry(10, 40, 400, editor->sizeHint().height());
    auto* after = new QLineEdit(&window);
    after->setGeometry(10, 75, 100, 24);
    window.show();
    window.activateWindow();

    bool ready = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
        ready = true;
        options.takeClipboard();
        editor->setFocus(Qt::MouseFocusReason);
        const QPoint centre = editor->mapToGlobal(editor->rect().center());
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    poll.start(20);
    ActivationReporter activation(&window, &ready);
    if (options.reportActivation)
        window.installEventFilter(&activation);
    ReleaseReporter releases;
    app.installEventFilter(&releases);

    const int code = QApplication::exec();
    std::printf("%s\n", editor->text().toUtf8().constData());
    std::fflush(stdout);
    return code;
}

// Qt 6.4's Wayland client can hang in the application's destructor (see typing_probe.cpp):
// on Wayland the probe ends once its result is out, without that destructor.
int main(int argc, char** argv)
{
    auto* app = new QApplication(argc, argv);
    const int code = runProbe(*app);
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        std::_Exit(code);
    delete app;
    return code;
}
