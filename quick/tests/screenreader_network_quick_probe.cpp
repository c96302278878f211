// SPDX-License-Identifier: MIT
// The network screen reader probe's form in Qt Quick: a "Host:" text field, a "Network:"
// NetworkField holding 192.168.1.10/24 and an OK button, in a window titled "IPEdit screen
// reader probe", the focus in the first control.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

const char form[] = R"(
import QtQuick
import QtQuick.Controls
import IPEdit
Window {
    title: "IPEdit screen reader probe"
    width: 420
    height: 140
    visible: true
    Column {
        x: 10; y: 5; spacing: 8
        TextField { text: "router"; focus: true; Accessible.name: "Host:" }
        NetworkField {
            width: 400; text: "192.168.1.10/24"; Accessible.name: "Network:"
        }
        Button { text: "OK" }
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(IPEDIT_QML_DIR));
    engine.loadData(form);
    if (engine.rootObjects().isEmpty())
        return 1;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front()))
        window->requestActivate(); // no window manager gives it the focus
    return QGuiApplication::exec();
}
