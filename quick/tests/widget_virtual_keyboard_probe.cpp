// SPDX-License-Identifier: MIT
// The widget demonstration form under Qt Virtual Keyboard, which shows its keyboard in a window
// of its own for widgets, for tapping its keys with real pointer clicks. Run it with
// QT_IM_MODULE=qtvirtualkeyboard. It talks to its driver as VirtualKeyboardProbe.h says and
// prints "address TEXT" when its window is closed. --hints=N gives the fields other input
// method hints (a number, Qt::InputMethodHints), to compare the layouts they bring. With --ipv6
// the form holds a qIPv6Edit instead, its line edit being field 0.
//   widget_virtual_keyboard_probe [--ipv6] [--hints=N]
#include "TForm1.h"
#include "VirtualKeyboardProbe.h"

#include <IPEdit/qIPByteEdit.h>
#include <IPEdit/qIPEdit.h>
#include <IPEdit/qIPv6Edit.h>

#include <QApplication>
#include <QLineEdit>
#include <QQuickWindow>

#include <optional>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::optional<int> hints;
    bool ipv6 = false;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--hints=")))
            hints = argument.section(u'=', 1).toInt(nullptr, 0);
        else if (argument == QLatin1String("--ipv6"))
            ipv6 = true;
    }

    TForm1 demoForm;
    // The form of the IPv6 editor: the demonstration form holds none.
    QWidget ipv6Form;
    ipv6Form.setWindowTitle(QStringLiteral("Form1"));
    ipv6Form.resize(480, 100);
    auto* ipv6Editor = new qIPv6Edit(&ipv6Form);
    ipv6Editor->setGeometry(20, 30, 440, ipv6Editor->sizeHint().height());
    QWidget& form = ipv6 ? ipv6Form : demoForm;
    QWidget* const editor = ipv6 ? static_cast<QWidget*>(ipv6Editor) : demoForm.qIPEdit1;

    QList<QLineEdit*> fields;
    if (ipv6) {
        fields << ipv6Editor->findChild<QLineEdit*>();
    } else {
        for (qIPByteEdit* field : demoForm.qIPEdit1->findChildren<qIPByteEdit*>())
            fields << field;
    }
    if (fields.size() != (ipv6 ? 1 : 4) || fields.contains(nullptr))
        return 1;
    if (hints) {
        for (QLineEdit* field : fields)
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
        return int(fields.indexOf(qobject_cast<QLineEdit*>(object)));
    };
    const auto partCentre = [editor](const QString& name) -> std::optional<QPoint> {
        auto* part = editor->findChild<QWidget*>(name);
        if (!part)
            return std::nullopt;
        return part->mapToGlobal(part->rect().center());
    };
    VirtualKeyboardProbe probe(keyboardRoot, fieldIndex, partCentre);
    for (QLineEdit* field : fields)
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
    probeSay(QStringLiteral("address ") + editor->property("Text").toString());
    return code;
}
