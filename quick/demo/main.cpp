// SPDX-License-Identifier: MIT
// The Qt Quick demonstration program. With --screenshot FILE it types 192.168.0.1 into the
// editor, saves a picture of the form and quits.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    // Installed, the module IPEdit is in Qt's own QML folder; in the build tree it is beside.
    engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    engine.load(QUrl(QStringLiteral("qrc:/IPEditQuickDemo/demo/Form1.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (at < 0 || at + 1 >= arguments.size())
        return QGuiApplication::exec();

    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    window->requestActivate(); // no window manager gives it the focus
    const QString file = arguments[at + 1];
    QTimer::singleShot(500, window, [window, file] {
        for (const QChar c : QStringLiteral("192.168.0.1")) {
            QKeyEvent press(QEvent::KeyPress, c == u'.' ? Qt::Key_Period : Qt::Key(c.unicode()),
                            Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window, &press);
            QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(window, &release);
            QCoreApplication::processEvents();
        }
        QTimer::singleShot(300, window, [window, file] {
            const bool saved = window->grabWindow().save(file);
            if (!saved)
                std::fprintf(stderr, "could not save %s\n", qPrintable(file));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
    return QGuiApplication::exec();
}
