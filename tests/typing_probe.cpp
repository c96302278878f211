// SPDX-License-Identifier: MIT
// A window with one address editor, for typing into it with real X11 input. When it is
// active it prints "ready X Y" (the global centre of field 1), then "released" as each key
// or mouse button is released in the window; when it is closed it prints the editor's Text. The
// editor starts blank, holding --address=TEXT, or as constructed with
// --new; the focus starts in field 0, or with --from-before or --from-after in the line edit
// before or after the editor. With --table it holds a table instead, one cell of "192.168.0.1"
// edited through qIPEditDelegate, current and focused, and prints that cell's text. With
// --report the line after "ready" is "before", tab-separated with the centre of the line edit
// before the editor; each "released" line also tells, tab-separated, the editor's Text and Value,
// how many inputRejected() and textChanged() it has raised, and the text of the line edit before
// it; every input method event a widget gets is printed as it arrives ("input-method", the
// widget's name, the commit, the pre-edit, the replacement's start and length), and so is each
// change of the focus window ("focus-window", "active" or "none"). With --report-fit it prints,
// right after "ready", "fields whole" or which field's text is cut; with --report-activation
// "deactivated" and "activated" as the window loses and regains the activation after that.
//   typing_probe [--clipboard=TEXT] [--selection=TEXT] [--address=TEXT] [--new]
//                [--from-before | --from-after] [--table] [--report] [--report-fit]
//                [--report-activation]
#include "ActivationReporter.h"

#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

void say(const QString& line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

// The typist waits for each key to be handled, so it never types ahead of the window. A
// window's own object sees each input event once, before any widget does; the application's
// filter sees an input method event before the editor's own filter on its field.
class ReleaseReporter : public QObject
{
public:
    std::function<QString()> state;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && event->type() == QEvent::KeyRelease &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            say(state ? QStringLiteral("released\t") + state() : QStringLiteral("released"));
        // A button's release once it is handled: a middle click pastes as its release is
        // delivered, and a close handled meanwhile (Qt Wayland reads the selection and
        // dispatches the compositor's events then) must not come before it.
        if (watched->isWindowType() && event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [this] {
                say(state ? QStringLiteral("released\t") + state() : QStringLiteral("released"));
            });
        }
        if (state && event->type() == QEvent::InputMethod && watched->isWidgetType()) {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            say(QStringLiteral("input-method\t%1\t%2\t%3\t%4\t%5")
                    .arg(watched->objectName(), input->commitString(), input->preeditString())
                    .arg(input->replacementStart())
                    .arg(input->replacementLength()));
        }
        return QObject::eventFilter(watched, event);
    }
};

// A field shows its text whole when the text's span, measured from the caret at its end,
// lies inside the field, and the field inside the panel: a line edit scrolls a text wider
// than its room so that the caret stays in sight.
QString cutFields(qIPEdit* panel)
{
    QStringList cut;
    for (int index = 0; index < 4; ++index) {
        qIPByteEdit* field = panel->byteEdit(index);
        const int caret = field->cursorPosition();
        field->end(false);
        const qreal end = field->inputMethodQuery(Qt::ImCursorRectangle).toRectF().left();
        field->setCursorPosition(caret);
        const qreal start = end - QFontMetricsF(field->font()).horizontalAdvance(field->text());
        if (start < 0 || end > field->width() || !panel->rect().contains(field->geometry()))
            cut << QStringLiteral("field %1 (\"%2\" spans %3 to %4 of %5)")
                       .arg(index)
                       .arg(field->text())
                       .arg(start)
                       .arg(end)
                       .arg(field->width());
    }
    return cut.join(QStringLiteral(", "));
}

} // namespace

int runProbe(QApplication& app)
{
    QString clipboardText;
    QString selectionText;
    QString address;
    bool table = false;
    bool asConstructed = false;
    bool report = false;
    bool reportFit = false;
    bool reportActivation = false;
    QString startIn;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("--table"))
            table = true;
        else if (argument == QLatin1String("--new"))
            asConstructed = true;
        else if (argument == QLatin1String("--report"))
            report = true;
        else if (argument == QLatin1String("--report-fit"))
            reportFit = true;
        else if (argument == QLatin1String("--report-activation"))
            reportActivation = true;
        else if (argument == QLatin1String("--from-before") ||
                 argument == QLatin1String("--from-after"))
            startIn = argument;
        else if (argument.startsWith(QLatin1String("--address=")))
            address = argument.section(u'=', 1);
        else if (argument.startsWith(QLatin1String("--clipboard=")))
            clipboardText = argument.section(u'=', 1);
        else if (argument.startsWith(QLatin1String("--selection=")))
            selectionText = argument.section(u'=', 1);
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("IPEdit typing probe"));
    window.resize(240, 80);
    auto* before = new QLineEdit(&window);
    before->setObjectName(QStringLiteral("before"));
    before->setGeometry(10, 5, 100, 24);
    auto* panel = new qIPEdit(&window);
    panel->move(10, 40);
    if (!address.isEmpty())
        panel->setText(address);
    else if (!asConstructed)
        panel->setValue(0);
    panel->Loaded();
    auto* after = new QLineEdit(&window);
    after->setObjectName(QStringLiteral("after"));
    after->setGeometry(130, 5, 100, 24);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("192.168.0.1"));
    QTableView view(&window);
    if (table) {
        panel->hide();
        window.resize(260, 120);
        view.setGeometry(10, 35, 240, 80);
        view.setModel(&model);
        view.setItemDelegate(new qIPEditDelegate(&view));
        view.horizontalHeader()->setDefaultSectionSize(190);
    } else {
        view.hide();
    }
    window.show();
    window.activateWindow();

    bool ready = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
        ready = true;
        if (!clipboardText.isEmpty())
            QGuiApplication::clipboard()->setText(clipboardText);
        if (!selectionText.isEmpty())
            QGuiApplication::clipboard()->setText(selectionText, QClipboard::Selection);
        if (table) {
            view.setFocus();
            view.setCurrentIndex(model.index(0, 0));
        } else if (startIn == QLatin1String("--from-before")) {
            before->setFocus();
        } else if (startIn == QLatin1String("--from-after")) {
            after->setFocus();
        } else {
            panel->byteEdit(0)->setFocus();
        }
        const QPoint centre = panel->byteEdit(1)->mapToGlobal(panel->byteEdit(1)->rect().center());
        std::printf("ready %d %d\n", centre.x(), centre.y());
        if (reportFit) {
            const QString cut = cutFields(panel);
            std::printf("%s\n", cut.isEmpty()
                                    ? qPrintable(QStringLiteral("fields whole at scale %1")
                                                     .arg(window.devicePixelRatioF()))
                                    : qPrintable(QStringLiteral("cut: ") + cut));
        }
        std::fflush(stdout);
        if (report) {
            const QPoint beside = before->mapToGlobal(before->rect().center());
            say(QStringLiteral("before\t%1\t%2").arg(beside.x()).arg(beside.y()));
        }
    });
    poll.start(20);
    // The window's activation as the application sees it: a popup of its own (a context
    // menu) leaves the window active.
    ActivationReporter activation(&window, &ready);
    if (reportActivation)
        window.installEventFilter(&activation);
    ReleaseReporter releases;
    int rejections = 0;
    int changes = 0;
    QObject::connect(panel, &qIPEdit::inputRejected, panel, [&rejections] { ++rejections; });
    QObject::connect(panel, &qIPEdit::textChanged, panel, [&changes] { ++changes; });
    if (report) {
        releases.state = [&] {
            return QStringLiteral("%1\t%2\t%3\t%4\t%5")
                .arg(panel->text())
                .arg(panel->value())
                .arg(rejections)
                .arg(changes)
                .arg(before->text());
        };
        QObject::connect(&app, &QGuiApplication::focusWindowChanged, &window, [](QWindow* focus) {
            say(focus ? QStringLiteral("focus-window\tactive")
                      : QStringLiteral("focus-window\tnone"));
        });
    }
    app.installEventFilter(&releases);

    const int code = QApplication::exec();
    const QString result = table ? model.data(model.index(0, 0)).toString() : panel->text();
    std::printf("%s\n", result.toUtf8().constData());
    std::fflush(stdout);
    return code;
}

// Qt 6.4's Wayland client can hang in the application's destructor: its event thread waits in
// wl_display_read_events for a read the main thread prepared, and the main thread waits for
// that thread. On Wayland the probe therefore ends once its own objects are gone and its
// result is out, without that destructor.
int main(int argc, char** argv)
{
    auto* app = new QApplication(argc, argv);
    const int code = runProbe(*app);
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        std::_Exit(code);
    delete app;
    return code;
}
