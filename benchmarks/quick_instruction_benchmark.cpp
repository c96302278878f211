// SPDX-License-Identifier: MIT
// The Qt Quick scenarios of instruction_benchmark: AddressField against a TextField with the
// input mask 000.000.000.000, in a shown and active window on the software renderer.
//   quick_instruction_benchmark build|keystroke|heap editor|reference
#include "CountedPhase.h"
#include "FindItem.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Measures an AddressField or its masked TextField in a live Qt Quick window. main() picks a
// scenario, which builds a Scene, creates items in it and calls nextFrame() after a change so that
// rendering is part of the cost. The build and keystroke scenarios run their work once uncounted,
// then again inside countedPhase(); the heap scenario instead compares allocated bytes before and
// after creating its items. A Scene needs a QGuiApplication to exist first.
class Scene
{
public:
    // Compiles the chosen component from inline QML and returns only once the window is active and
    // has shown a frame. A QML error or a window that never activates ends the process, so no
    // scenario runs on a half-built scene.
    explicit Scene(bool editor) : component(&engine), frames(0)
    {
        component.setData(editor ? "import IPEdit\nAddressField { text: \"192.168.0.1\" }"
                                 : "import QtQuick.Controls\nTextField { inputMask: "
                                   "\"000.000.000.000\"; text: \"192.168.0.1\" }",
                          QUrl());
        if (component.isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        // The count that nextFrame() waits on.
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++frames; });
        window.resize(640, 480);
        window.show();
        window.requestActivate();
        if (!QTest::qWaitForWindowActive(&window)) {
            std::fprintf(stderr, "the window was never activated\n");
            std::exit(1);
        }
        nextFrame();
    }

    // The caller owns the item: setParentItem() makes the window's content item its visual parent,
    // not its QObject owner, so each scenario must delete what it creates.
    QQuickItem* create()
    {
        auto* item = qobject_cast<QQuickItem*>(component.create());
        item->setParentItem(window.contentItem());
        return item;
    }

    // Waits, without spinning, for the frame that shows what changed.
    void nextFrame()
    {
        // Taken before the update is requested, so frames already counted cannot satisfy the wait:
        // with 7 swapped, the loop ends at 8.
        const int awaited = frames + 1;
        window.update();
        while (frames < awaited)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Declared before the component, which is built from its address; the reverse order of
    // destruction also lets the engine outlive the component.
    QQmlEngine engine;
    QQmlComponent component;
    QQuickWindow window;
    int frames;
};

void build(bool editor)
{
    Scene scene(editor);
    auto createShowDestroy = [&scene] {
        QQuickItem* item = scene.create();
        scene.nextFrame();
        // Deleted inside the phase, so the count covers teardown and the frame without the item as
        // well.
        delete item;
        scene.nextFrame();
    };
    createShowDestroy();
    countedPhase("build", 1, createShowDestroy);
}

void keystroke(bool editor)
{
    Scene scene(editor);
    QQuickItem* item = scene.create();
    scene.nextFrame();
    if (editor) {
        // In by field 0, as every way in leads there, then on to the last field.
        findItem(item, QStringLiteral("field0"))->forceActiveFocus(Qt::TabFocusReason);
        auto* field = findItem(item, QStringLiteral("field3"));
        field->forceActiveFocus(Qt::OtherFocusReason);
        field->setProperty("cursorPosition", 1);
    } else {
        item->forceActiveFocus(Qt::TabFocusReason);
        item->setProperty("cursorPosition", 10);
    }
    scene.nextFrame();
    constexpr int keys = 100;
    auto typeKeys = [&scene] {
        // Even turns type a 5 and odd ones remove it, so 100 keys end on a Backspace and leave the
        // text as it was. An odd number would start the counted round from a different text.
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(&scene.window, i % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
            scene.nextFrame();
        }
    };
    typeKeys();
    // A focus the editor sends elsewhere would leave keys that type nothing, and cheap.
    const QString before = item->property("text").toString();
    QTest::keyClick(&scene.window, Qt::Key_5);
    if (item->property("text").toString() == before) {
        std::fprintf(stderr, "the keys type nothing\n");
        std::exit(1);
    }
    // Takes back the trial digit, so the counted round starts from the original text.
    QTest::keyClick(&scene.window, Qt::Key_Backspace);
    scene.nextFrame();
    countedPhase("keystroke", keys, typeKeys);
}

void heap(bool editor)
{
    Scene scene(editor);
    // One item made and dropped first, so that what is allocated once for the type falls before
    // the baseline.
    delete scene.create();
    scene.nextFrame();
    constexpr int count = 100;
    // Declared after the scene, so the items are deleted while its engine and window still exist.
    std::vector<std::unique_ptr<QQuickItem>> items;
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < count; ++i) {
        items.emplace_back(scene.create());
        // Spread 4 pixels apart: the last item starts at 396, still inside the 480-pixel window.
        items.back()->setY(i * 4);
    }
    scene.nextFrame();
    const size_t after = mallinfo2().uordblks;
    std::printf("heap %.0f bytes\n", double(after - before) / count);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application is constructed, which is when Qt chooses its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: quick_instruction_benchmark SCENARIO editor|reference\n");
        return 2;
    }
    const bool editor = arguments.at(2) == QLatin1String("editor");
    if (arguments.at(1) == QLatin1String("build"))
        build(editor);
    else if (arguments.at(1) == QLatin1String("keystroke"))
        keystroke(editor);
    else if (arguments.at(1) == QLatin1String("heap"))
        heap(editor);
    else
        return 2;
    return 0;
}
