// SPDX-License-Identifier: MIT
// A window with an AddressField between two text fields, for typing into it with real X11
// input. It prints "ready X Y" (the screen position of field 1's centre) once the window is
// active with the focus in the text field before the editor (or after it, with --from=after),
// "released" as each key or mouse button is released in the window, and the editor's text when
// the window is closed. The editor starts as created, or holding --text=TEXT;
// --selection=TEXT owns the X11 selection. With --standard a TextField stands in the editor's
// place, for comparing what a screen reader says of each.
//   quick_typing_probe [--text=TEXT] [--selection=TEXT] [--from=before|after] [--standard]
#include "FindItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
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
    title: "IPEdit Quick typing probe"
    width: 240
    height: 90
    visible: true
    // In the order of the Tab chain.
    TextField { objectName: "before"; x: 10; y: 5; width: 100; focus: true }
    AddressField { objectName: "editor"; x: 10; y: 50 }
    TextField { objectName: "after"; x: 130; y: 5; width: 100 }
}
)";

void say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

// The typist waits for each key to be handled, so it never types ahead of the window.
class ReleaseReporter : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyRelease &&
             !static_cast<QKeyEvent*>(event)->isAutoRepeat()) ||
            event->type() == QEvent::MouseButtonRelease)
            say("released");
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QString text;
    bool written = false;
    QString selection;
    QString from = QStringLiteral("before");
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--text="))) {
            text = argument.section(u'=', 1);
            written = true;
        } else if (argument.startsWith(QLatin1String("--selection="))) {
            selection = argument.section(u'=', 1);
        } else if (argument.startsWith(QLatin1String("--from="))) {
            from = argument.section(u'=', 1);
        }
    }
    QByteArray source(form);
    if (QCoreApplication::arguments().contains(QLatin1String("--standard")))
        source.replace("AddressField {", "TextField {");

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    engine.loadData(source);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    auto* editor = window->findChild<QQuickItem*>(QStringLiteral("editor"));
    auto* start = window->findChild<QQuickItem*>(from);
    if (!window || !editor || !start)
        return 1;
    if (written)
        editor->setProperty("text", text);
    QQuickItem* field1 =
        source.contains("AddressField") ? findItem(editor, QStringLiteral("field1")) : editor;
    if (!field1)
        return 1;
    if (!selection.isEmpty())
        QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    start->forceActiveFocus();

    ReleaseReporter releases;
    window->installEventFilter(&releases);
    bool ready = false;
    const auto announce = [&] {
        if (!ready && window->isActive() && start->hasActiveFocus()) {
            ready = true;
            const QPoint centre = field1->mapToGlobal(field1->boundingRect().center()).toPoint();
            say(QStringLiteral("ready %1 %2").arg(centre.x()).arg(centre.y()).toUtf8().constData());
        }
    };
    QObject::connect(window, &QWindow::activeChanged, window, announce);
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, window, announce);
    window->requestActivate(); // no window manager gives it the focus

    const int code = QGuiApplication::exec();
    std::printf("%s\n", editor->property("text").toString().toUtf8().constData());
    return code;
}
