// SPDX-License-Identifier: MIT
// A window with an AddressField between two text fields, for typing into it with real X11
// input. It prints "ready X Y" (the screen position of field 1's centre) once the window is
// active with the focus in the text field before the editor (or after it, with --from=after),
// "released" as each key or mouse button is released in the window, and the editor's text when
// the window is closed. The editor starts as created, or holding --text=TEXT;
// --selection=TEXT owns the X11 selection. With --report-fit it prints, right after "ready",
// "fields whole" or which field's text is cut; with --report-activation "deactivated" and
// "activated" as the window loses and regains the activation after that.
//   quick_typing_probe [--text=TEXT] [--selection=TEXT] [--clipboard=TEXT] [--from=before|after]
//                      [--report-fit]
//                      [--report-activation]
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

// A text input wider than its text shows it whole; the field must also lie inside the editor.
QString cutFields(QQuickItem* editor)
{
    QStringList cut;
    for (int index = 0; index < 4; ++index) {
        QQuickItem* field = findItem(editor, QStringLiteral("field%1").arg(index));
        const qreal contentWidth = field->property("contentWidth").toReal();
        const QRectF inEditor = field->mapRectToItem(editor, field->boundingRect());
        if (contentWidth > field->width() || !editor->boundingRect().contains(inEditor))
            cut << QStringLiteral("field %1 (\"%2\" is %3 wide in %4)")
                       .arg(index)
                       .arg(field->property("text").toString())
                       .arg(contentWidth)
                       .arg(field->width());
    }
    return cut.join(QStringLiteral(", "));
}

} // namespace

int runProbe()
{
    QString text;
    bool written = false;
    QString selection;
    QString clipboard;
    QString from = QStringLiteral("before");
    bool reportFit = false;
    bool reportActivation = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--text="))) {
            text = argument.section(u'=', 1);
            written = true;
        } else if (argument.startsWith(QLatin1String("--selection="))) {
            selection = argument.section(u'=', 1);
        } else if (argument.startsWith(QLatin1String("--clipboard="))) {
            clipboard = argument.section(u'=', 1);
        } else if (argument.startsWith(QLatin1String("--from="))) {
            from = argument.section(u'=', 1);
        } else if (argument == QLatin1String("--report-fit")) {
            reportFit = true;
        } else if (argument == QLatin1String("--report-activation")) {
            reportActivation = true;
        }
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    engine.loadData(form);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    auto* editor = window->findChild<QQuickItem*>(QStringLiteral("editor"));
    auto* start = window->findChild<QQuickItem*>(from);
    if (!window || !editor || !start)
        return 1;
    if (written)
        editor->setProperty("text", text);
    QQuickItem* field1 = findItem(editor, QStringLiteral("field1"));
    if (!field1)
        return 1;
    if (!selection.isEmpty())
        QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    start->forceActiveFocus();

    ReleaseReporter releases;
    window->installEventFilter(&releases);
    bool ready = false;
    bool active = true;
    const auto announce = [&] {
        if (!ready && window->isActive() && start->hasActiveFocus()) {
            ready = true;
            const QPoint centre = field1->mapToGlobal(field1->boundingRect().center()).toPoint();
            say(QStringLiteral("ready %1 %2").arg(centre.x()).arg(centre.y()).toUtf8().constData());
            if (reportFit) {
                const QString cut = cutFields(editor);
                say(cut.isEmpty() ? qPrintable(QStringLiteral("fields whole at scale %1")
                                                   .arg(window->devicePixelRatio()))
                                  : qPrintable(QStringLiteral("cut: ") + cut));
            }
        } else if (ready && reportActivation && window->isActive() != active) {
            active = window->isActive();
            say(active ? "activated" : "deactivated");
        }
    };
    QObject::connect(window, &QWindow::activeChanged, window, announce);
    QObject::connect(window, &QQuickWindow::activeFocusItemChanged, window, announce);
    window->requestActivate(); // no window manager gives it the focus

    const int code = QGuiApplication::exec();
    std::printf("%s\n", editor->property("text").toString().toUtf8().constData());
    std::fflush(stdout);
    return code;
}

// Qt 6.4's Wayland client can hang in the application's destructor: its event thread waits in
// wl_display_read_events for a read the main thread prepared, and the main thread waits for
// that thread. On Wayland the probe therefore ends once its own objects are gone and its
// result is out, without that destructor.
int main(int argc, char** argv)
{
    auto* application = new QGuiApplication(argc, argv);
    const int code = runProbe();
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        std::_Exit(code);
    delete application;
    return code;
}
