// SPDX-License-Identifier: MIT
// A window with a NetworkField between two text fields, for typing into it with real X11
// input. When it is active, the focus in the text field before the editor, it prints
// "ready X Y" (the screen position of the centre of the address editor's field 1, or of its
// one field), then "released" as each key or mouse button is released in the window; when it
// is closed it prints the editor's text.
// With --report-activation it prints "deactivated" and "activated" as the window loses and
// regains the activation after that.
//   quick_network_probe [--ipv6] [--clipboard=TEXT] [--selection=TEXT] [--text=TEXT]
//                       [--report-activation]
#include "FindItem.h"
#include "IPv6ProbeOptions.h"
#include "ReleaseReporter.h"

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
    TextField { objectName: "before"; x: 10; y: 5; width: 100; focus: true }
    NetworkField { objectName: "editor"; x: 10; y: 45; width: 400 }
    TextField { objectName: "after"; x: 10; y: 90; width: 100 }
}
)";

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const IPv6ProbeOptions options = IPv6ProbeOptions::fromArguments();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    engine.loadData(form);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    QQuickItem* editor =
        window ? window->findChild<QQuickItem*>(QStringLiteral("editor")) : nullptr;
    QQuickItem* before =
        window ? findItem(window->contentItem(), QStringLiteral("before")) : nullptr;
    if (!editor || !before)
        return 1;
    // 1: NetworkField.IPv6.
    editor->setProperty("family", QCoreApplication::arguments().contains(u"--ipv6") ? 1 : 0);
    editor->setProperty("text", options.text);

    ReleaseReporter releases;
    application.installEventFilter(&releases);
    bool ready = false;
    const auto announce = [&] {
        if (ready || !window->isActive())
            return;
        if (!before->hasActiveFocus()) {
            before->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
        ready = true;
        options.takeClipboard();
        // An octet field, not the dot at the middle of an AddressField.
        auto* address = qvariant_cast<QQuickItem*>(editor->property("addressField"));
        QQuickItem* part = findItem(address, QStringLiteral("field1"));
        if (!part)
            part = findItem(address, QStringLiteral("field"));
        const QPoint centre = part->mapToGlobal(part->boundingRect().center()).toPoint();
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    };
    if (QCoreApplication::arguments().contains(u"--report-activation")) {
        // Changes only: a window may be told it is active again while it is.
        QObject::connect(window, &QWindow::activeChanged, window, [&, active = true]() mutable {
            if (!ready || window->isActive() == active)
                return;
            active = window->isActive();
            std::puts(active ? "activated" : "deactivated");
            std::fflush(stdout);
        });
    }
    QObject::connect(window, &QWindow::activeChanged, window, announce);
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, window, announce);
    window->requestActivate(); // no window manager gives it the focus

    const int code = QGuiApplication::exec();
    std::printf("%s\n", editor->property("text").toString().toUtf8().constData());
    std::fflush(stdout);
    // Qt 6.4's Wayland client can hang in the application's destructor (see
    // quick_typing_probe.cpp): there the probe ends without it, its result out.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        std::_Exit(code);
    return code;
}
