// SPDX-License-Identifier: MIT
// A window with an AddressField between two text fields, for typing into it with real X11
// input. It prints "ready X Y" (the screen position of field 1's centre) once the window is
// active with the focus in the text field before the editor (or after it, with --from=after),
// "released" as each key or mouse button is released in the window, and the editor's text when
// the window is closed. The editor starts as created, or holding --text=TEXT;
// --selection=TEXT owns the X11 selection and --clipboard=TEXT the clipboard. With --report the
// line after "ready" is "before", tab-separated with the centre of the text field before the
// editor; each "released" line also tells, tab-separated, the editor's text and value, how many
// inputRejected() and text changes it has reported, and the text of the text field before it; every
// input method event an item gets is printed as it arrives ("input-method", the item's name, the
// commit, the pre-edit, the replacement's start and length), and so is each change of the focus
// window ("focus-window", "active" or "none"). With --report-fit it prints, right after "ready",
// "fields whole" or which field's text is cut; with --report-activation "deactivated" and
// "activated" as the window loses and regains the activation after that. With --standard a
// TextField stands in the editor's place, for comparing what a screen reader says of each.
//   quick_typing_probe [--text=TEXT] [--selection=TEXT] [--clipboard=TEXT] [--from=before|after]
//                      [--report] [--report-fit] [--report-activation] [--standard]
#include "FindItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <functional>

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
    property int rejections: 0
    property int changes: 0
    // In the order of the Tab chain.
    TextField { objectName: "before"; x: 10; y: 5; width: 100; focus: true }
    AddressField {
        objectName: "editor"; x: 10; y: 50
        onInputRejected: rejections++
        onTextChanged: changes++
    }
    TextField { objectName: "after"; x: 130; y: 5; width: 100 }
}
)";

void say(const QString& line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

// The typist waits for each key to be handled, so it never types ahead of the window. Watched
// at the application, each input event is seen once as it reaches the window, and an input
// method event as it reaches an item, before the editor's own filter on its field.
class ReleaseReporter : public QObject
{
public:
    QObject* window = nullptr;
    std::function<QString()> state;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::KeyRelease &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            say(state ? QStringLiteral("released\t") + state() : QStringLiteral("released"));
        // A button's release once it is handled: a middle click pastes as its release is
        // delivered, and a close handled meanwhile (Qt Wayland reads the selection and
        // dispatches the compositor's events then) must not come before it.
        if (watched == window && event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [this] {
                say(state ? QStringLiteral("released\t") + state() : QStringLiteral("released"));
            });
        }
        if (state && event->type() == QEvent::InputMethod && qobject_cast<QQuickItem*>(watched)) {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            say(QStringLiteral("input-method\t%1\t%2\t%3\t%4\t%5")
                    .arg(watched->objectName(), input->commitString(), input->preeditString())
                    .arg(input->replacementStart())
                    .arg(input->replacementLength()));
        }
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

int runProbe(QGuiApplication& application)
{
    QString text;
    bool written = false;
    QString selection;
    QString clipboard;
    QString from = QStringLiteral("before");
    bool report = false;
    bool reportFit = false;
    bool reportActivation = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--text="))) {
            text = argument.section(u'=', 1);
            written = true;
        } else if (argument.startsWith(QLatin1String("--selection="))) {
            selection = argument.section(u'=', 1);
        } else if (argument.startsWith(QLatin1String("--from="))) {
            from = argument.section(u'=', 1);
        } else if (argument == QLatin1String("--report")) {
            report = true;
        } else if (argument == QLatin1String("--report-fit")) {
            reportFit = true;
        } else if (argument == QLatin1String("--report-activation")) {
            reportActivation = true;
        } else if (argument.startsWith(QLatin1String("--clipboard="))) {
            clipboard = argument.section(u'=', 1);
        }
    }
    QByteArray source(form);
    if (QCoreApplication::arguments().contains(QLatin1String("--standard")))
        source.replace("onInputRejected: rejections++", "")
            .replace("AddressField {", "TextField {");

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    engine.loadData(source);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    auto* editor = window->findChild<QQuickItem*>(QStringLiteral("editor"));
    auto* start = window->findChild<QQuickItem*>(from);
    auto* before = window->findChild<QQuickItem*>(QStringLiteral("before"));
    if (!window || !editor || !start || !before)
        return 1;
    if (written)
        editor->setProperty("text", text);
    QQuickItem* field1 =
        source.contains("AddressField") ? findItem(editor, QStringLiteral("field1")) : editor;
    if (!field1)
        return 1;
    if (!selection.isEmpty())
        QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    start->forceActiveFocus();

    ReleaseReporter releases;
    releases.window = window;
    if (report) {
        releases.state = [=] {
            return QStringLiteral("%1\t%2\t%3\t%4\t%5")
                .arg(editor->property("text").toString())
                .arg(editor->property("value").toUInt())
                .arg(window->property("rejections").toInt())
                .arg(window->property("changes").toInt())
                .arg(before->property("text").toString());
        };
        QObject::connect(&application, &QGuiApplication::focusWindowChanged, window,
                         [](QWindow* focus) {
                             say(focus ? QStringLiteral("focus-window\tactive")
                                       : QStringLiteral("focus-window\tnone"));
                         });
    }
    application.installEventFilter(&releases);
    bool ready = false;
    bool active = true;
    const auto announce = [&] {
        if (!ready && window->isActive() && start->hasActiveFocus()) {
            ready = true;
            const QPoint centre = field1->mapToGlobal(field1->boundingRect().center()).toPoint();
            say(QStringLiteral("ready %1 %2").arg(centre.x()).arg(centre.y()));
            if (report) {
                const QPoint beside =
                    before->mapToGlobal(before->boundingRect().center()).toPoint();
                say(QStringLiteral("before\t%1\t%2").arg(beside.x()).arg(beside.y()));
            }
            if (reportFit) {
                const QString cut = cutFields(editor);
                say(cut.isEmpty()
                        ? QStringLiteral("fields whole at scale %1").arg(window->devicePixelRatio())
                        : QStringLiteral("cut: ") + cut);
            }
        } else if (ready && reportActivation && window->isActive() != active) {
            active = window->isActive();
            say(active ? QStringLiteral("activated") : QStringLiteral("deactivated"));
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
    const int code = runProbe(*application);
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        std::_Exit(code);
    delete application;
    return code;
}
