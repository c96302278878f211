// SPDX-License-Identifier: MIT
// A window with one address editor, for typing into it with real X11 input. When it is
// active it prints "ready X Y" (the global centre of field 1), then "released" as each key
// or mouse button is released in the window; when it is closed it prints the editor's Text. The
// editor starts blank, holding --address=TEXT, or as constructed with
// --new; the focus starts in field 0, or with --from-before or --from-after in the line edit
// before or after the editor. With --table it holds a table instead, one cell of "192.168.0.1"
// edited through qIPEditDelegate, current and focused, and prints that cell's text.
//   typing_probe [--clipboard=TEXT] [--selection=TEXT] [--address=TEXT] [--new]
//                [--from-before | --from-after] [--table]
#include "ReleaseReporter.h"

#include <IPEdit/IPEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString clipboardText;
    QString selectionText;
    QString address;
    bool table = false;
    bool asConstructed = false;
    QString startIn;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("--table"))
            table = true;
        else if (argument == QLatin1String("--new"))
            asConstructed = true;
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
    before->setGeometry(10, 5, 100, 24);
    auto* panel = new qIPEdit(&window);
    panel->move(10, 40);
    if (!address.isEmpty())
        panel->setText(address);
    else if (!asConstructed)
        panel->setValue(0);
    panel->Loaded();
    auto* after = new QLineEdit(&window);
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

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!window.isActiveWindow())
            return;
        poll.stop();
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
        std::fflush(stdout);
    });
    poll.start(20);
    ReleaseReporter releases;
    app.installEventFilter(&releases);

    const int code = QApplication::exec();
    const QString result = table ? model.data(model.index(0, 0)).toString() : panel->text();
    std::printf("%s\n", result.toUtf8().constData());
    return code;
}
