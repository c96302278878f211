// SPDX-License-Identifier: MIT
// The Qt Quick demonstration form with Qt Virtual Keyboard's InputPanel beneath it, as a touch
// panel shows it, for tapping its keys with real pointer clicks. Run it with
// QT_IM_MODULE=qtvirtualkeyboard. It talks to its driver as VirtualKeyboardProbe.h says and
// prints "address TEXT" when its window is closed. --hints=N gives the fields other input
// method hints (a number, Qt::InputMethodHints), to compare the layouts they bring. With --ipv6
// the form holds an Address6Field instead, its one field being field 0.
//   quick_virtual_keyboard_probe [--ipv6] [--hints=N]
#include "FindItem.h"
#include "VirtualKeyboardProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace {

// The form of the IPv6 editor: the demonstration form holds none.
const char ipv6Form[] = R"(
import QtQuick
import IPEdit
Window {
    title: "Form1"
    width: 480
    height: 100
    visible: true
    Address6Field { objectName: "editor"; x: 20; y: 30; width: 440 }
}
)";

const char panel[] = R"(
import QtQuick
import QtQuick.VirtualKeyboard
// The parent goes first when the window closes.
InputPanel {
    width: parent ? parent.width : 0
    y: parent ? parent.height - height : 0
}
)";

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    std::optional<int> hints;
    bool ipv6 = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--hints=")))
            hints = argument.section(u'=', 1).toInt(nullptr, 0);
        else if (argument == QLatin1String("--ipv6"))
            ipv6 = true;
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    if (ipv6)
        engine.loadData(ipv6Form);
    else
        engine.load(QUrl::fromLocalFile(QStringLiteral(IPEDIT_QUICK_DEMO_FORM)));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window)
        return 1;
    auto* editor = window->findChild<QQuickItem*>(ipv6 ? QStringLiteral("editor")
                                                       : QStringLiteral("qIPEdit1"));
    if (!editor)
        return 1;
    QList<QQuickItem*> fields;
    for (int i = 0; i < (ipv6 ? 1 : 4); ++i) {
        fields << findItem(editor,
                           ipv6 ? QStringLiteral("field") : QStringLiteral("field%1").arg(i));
        if (!fields.back())
            return 1;
        if (hints)
            fields.back()->setProperty("inputMethodHints", *hints);
    }

    // The keyboard takes the lower part of a taller window, below the form as designed.
    const int formHeight = window->height();
    QQmlComponent component(&engine);
    component.setData(panel, QUrl());
    auto* inputPanel = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue(window->contentItem())}}));
    if (!inputPanel) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // Its height follows from its layout, which loads later.
    const auto makeRoom = [window, inputPanel, formHeight] {
        window->setHeight(formHeight + int(inputPanel->height()));
    };
    QObject::connect(inputPanel, &QQuickItem::heightChanged, window, makeRoom);
    makeRoom();

    const auto fieldIndex = [&fields](QObject* object) {
        return int(fields.indexOf(qobject_cast<QQuickItem*>(object)));
    };
    const auto partCentre = [editor](const QString& name) -> std::optional<QPoint> {
        QQuickItem* part = findItem(editor, name);
        if (!part)
            return std::nullopt;
        return part->mapToGlobal(part->boundingRect().center()).toPoint();
    };
    VirtualKeyboardProbe probe([inputPanel] { return inputPanel; }, fieldIndex, partCentre);
    for (QQuickItem* field : fields)
        probe.watchField(field);

    bool ready = false;
    const auto announce = [&] {
        if (!ready && window->isActive()) {
            ready = true;
            const QPointF centre = fields[0]->mapToGlobal(fields[0]->boundingRect().center());
            probeSay(QStringLiteral("ready %1 %2").arg(qRound(centre.x())).arg(qRound(centre.y())));
        }
    };
    QObject::connect(window, &QWindow::activeChanged, window, announce);
    window->requestActivate(); // no window manager gives it the focus

    const int code = QGuiApplication::exec();
    probeSay(QStringLiteral("address ") + editor->property("text").toString());
    return code;
}
