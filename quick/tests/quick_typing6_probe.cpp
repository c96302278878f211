// SPDX-License-Identifier: MIT
// A window with an Address6Field between two text fields, for typing into it with real X11
// input. When it is active, the focus in the editor's field, it prints "ready X Y" (the screen
// position of the field's centre), then "released" as each key or mouse button is released in
// the window; when it is closed it prints the editor's text.
//   quick_typing6_probe [--clipboard=TEXT] [--selection=TEXT] [--text=TEXT] [--zone]
//                       [--report-activation]
#include "FindItem.h"
#include "IPv6ProbeOptions.h"
#include "ReleaseReporter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>

namespace {

const char form[] = R"(
import QtQuick
import QtQuick.Controls
import IPEdit
Window {
    title: "IPEdit typing probe"
    width: 420
    height: 130
    visible: true
    TextField { objectName: "before"; x: 10; y: 5; width: 100 }
    Address6Field { objectName: "editor"; x: 10; y: 45; width: 400 }
    TextField { objectName: "after"; x: 10; y: 90; width: 100 }
}
)";

} // namespace

int runProbe()
{
    const IPv6ProbeOptions options = IPv6ProbeOptions::fromArguments();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    engine.loadData(form);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    QQuickItem* editor =
        window ? window->findChild<QQuickItem*>(QStringLiteral("editor")) : nullptr;
    QQuickItem* field = editor ? findItem(editor, QStringLiteral("field")) : nullptr;
    if (!field)
        return 1;
    editor->setProperty("allowZone", options.zone);
    editor->setProperty("text", options.text);

    ReleaseReporter releases;
    qApp->installEventFilter(&releases);
    bool ready = false;
    bool active = true;
    const auto announce = [&] {
        if (ready) {
            if (options.reportActivation && window->isActive() != active) {
                active = window->isActive();
                std::puts(active ? "activated" : "deactivated");
                std::fflush(stdout);
            }
            return;
        }
        if (!window->isActive())
            return;
        if (!field->hasActiveFocus()) {
            field->forceActiveFocus(Qt::MouseFocusReason);
            return;
        }
        ready = true;
        options.takeClipboard();
        const QPoint centre = field->mapToGlobal(field->boundingRect().center()).toPoint();
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    };
    QObject::connect(window, &QWindow::activeChanged, window, announce);
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, window, announce);
    window->requestActivate(); // no window manager gives it the focus

    const int code = QGuiApplication::exec();
    std::printf("%s\n", editor->property("text").toString().toUtf8().constData());
    std::fflush(stdout);
    return code;
}

// Qt 6.4's Wayland client can hang in the application's destructor (see
// quick_typing_probe.cpp): on Wayland the probe ends once its result is out, without it.
int main(int argc, char** argv)
{
    auto* application = new QGuiApplication(argc, argv);
    const int code = runProbe();
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        std::_Exit(code);
    delete application;
    return code;
}
