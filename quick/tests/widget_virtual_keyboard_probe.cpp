// SPDX-License-Identifier: MIT
// The widget demonstration form under Qt Virtual Keyboard, which shows its keyboard in a window
// of its own for widgets, for tapping its keys with real pointer clicks. Run it with
// QT_IM_MODULE=qtvirtualkeyboard. It talks to its driver as VirtualKeyboardProbe.h says and
// prints "address TEXT" when its window is closed. --hints=N gives the fields other input
// method hints (a number, Qt::InputMethodHints), to compare the layouts they bring.
//   widget_virtual_keyboard_probe [--hints=N]
#include "TForm1.h"
#include "VirtualKeyboardProbe.h"

#include <IPEdit/qIPByteEdit.h>
#include <IPEdit/qIPEdit.h>

#include <QApplication>
#include <QQuickWindow>

#include <optional>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::optional<int> hints;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--hints=")))
            hints = argument.section(u'=', 1).toInt(nullptr, 0);
    }

    TForm1 form;
    const QList<qIPByteEdit*> fields = form.qIPEdit1->findChildren<qIPByteEdit*>();
    if (fields.size() != 4)
        return 1;
    if (hints) {
        for (qIPByteEdit* field : fields)
            field->setInputMethodHints(Qt::InputMethodHints(*hints));
    }

    // The keyboard's own window, once the input method has made it.
    const auto keyboardRoot = []() -> QQuickItem* {
        const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
        for (QWindow* window : windows) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
                return quick->contentItem();
        }
        return nullptr;
    };
    const auto fieldIndex = [&fields](QObject* object) {
        return int(fields.indexOf(qobject_cast<qIPByteEdit*>(object)));
    };
    const auto partCentre = [&form](const QString& name) -> std::optional<QPoint> {
        auto* part = form.qIPEdit1->findChild<QWidget*>(name);
        if (!part)
            return std::nullopt;
        return part->mapToGlobal(part->rect().center());
    };
    VirtualKeyboardProbe probe(keyboardRoot, fieldIndex, partCentre);
    for (qIPByteEdit* field : fields)
        probe.watchField(field);

    form.show();
    bool ready = false;
    const auto announce = [&] {
        if (!ready && form.isActiveWindow()) {
            ready = true;
            const QPoint centre = fields[0]->mapToGlobal(fields[0]->rect().center());
            probeSay(QStringLiteral("ready %1 %2").arg(centre.x()).arg(centre.y()));
        }
    };
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &form, announce);
    form.activateWindow(); // no window manager gives it the focus
    announce();

    const int code = QApplication::exec();
    probeSay(QStringLiteral("address ") + form.qIPEdit1->text());
    return code;
}
