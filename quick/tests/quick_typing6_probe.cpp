// SPDX-License-Identifier: MIT
// A window with an Address6Field between two text fields, for typing into it with real X11
// input. When it is active, the focus in the editor's field, it prints "ready X Y" (the screen
// position of the field's centre), then "released" as each key or mouse button is released in
// the window; when it is closed it prints the editor's text.
//   quick_typing6_probe [--clipboard=TEXT] [--selection=TEXT] [--text=TEXT] [--zone]
#include "FindItem.h"
#include "ReleaseReporter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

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

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QString clipboardText;
    QString selectionText;
    QString text;
    bool zone = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("--zone"))
            zone = true;
        else if (argument.startsWith(QLatin1String("--text=")))
            text = argument.section(u'=', 1);
        else if (argument.startsWith(QLatin1String("--clipboard=")))
            clipboardText = argument.section(u'=', 1);
        else if (argument.startsWith(QLatin1String("--selection=")))
            selectionText = argument.section(u'=', 1);
    }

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
    editor->setProperty("allowZone", zone);
    editor->setProperty("text", text);

    ReleaseReporter releases;
    application.installEventFilter(&releases);
    bool ready = false;
    const auto announce = [&] {
        if (ready || !window->isActive())
            return;
        if (!field->hasActiveFocus()) {
            field->forceActiveFocus(Qt::MouseFocusReason);
            return;
        }
        ready = true;
        if (!clipboardText.isEmpty())
            QGuiApplication::clipboard()->setText(clipboardText);
        if (!selectionText.isEmpty())
            QGuiApplication::clipboard()->setText(selectionText, QClipboard::Selection);
        const QPoint centre = field->mapToGlobal(field->boundingRect().center()).toPoint();
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    };
    QObject::connect(window, &QWindow::activeChanged, window, announce);
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, window, announce);
    window->requestActivate(); // no window manager gives it the focus

    const int code = QGuiApplication::exec();
    std::printf("%s\n", editor->property("text").toString().toUtf8().constData());
    return code;
}
