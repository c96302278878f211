// SPDX-License-Identifier: MIT
// One scenario of the editor or of its reference (a QLineEdit masked 000.000.000.000), run in a
// process of its own, for scripts/run-benchmark to count under callgrind. Each measured phase
// is zeroed before and dumped after on its own, named "figure:divisor", so the count read per
// dump divided by the divisor is the figure; what comes before (start-up, the window shown and
// activated, a round to warm fonts and caches) is not counted. Run without valgrind, a phase
// prints its wall-clock time instead, and the heap scenario prints bytes per widget.
//   instruction_benchmark SCENARIO editor|reference [N]
// Scenarios: keystroke, typing, build, destroy N, focus N, heap N, form N.
#include "ActiveWindow.h"
#include "CountedPhase.h"

#include <IPEdit/qIPEdit.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

bool forEditor = true;

QWidget* newWidget(QWidget* parent)
{
    if (forEditor) {
        auto* editor = new qIPEdit(parent);
        editor->setText(QStringLiteral("192.168.0.1"));
        return editor;
    }
    auto* edit = new QLineEdit(parent);
    edit->setInputMask(QStringLiteral("000.000.000.000"));
    edit->setText(QStringLiteral("192.168.0.1"));
    return edit;
}

// A window of count widgets placed by hand in rows, each at its own size hint, apart.
std::unique_ptr<QWidget> formOf(int count, std::vector<QWidget*>& widgets)
{
    constexpr int columns = 6;
    constexpr int cellWidth = 200;
    constexpr int cellHeight = 32;
    auto window = std::make_unique<QWidget>();
    window->resize(columns * cellWidth, (count + columns - 1) / columns * cellHeight);
    for (int i = 0; i < count; ++i) {
        QWidget* widget = newWidget(window.get());
        widget->setGeometry(
            QRect(QPoint(i % columns * cellWidth, i / columns * cellHeight), widget->sizeHint()));
        widgets.push_back(widget);
    }
    return window;
}

void key(int code)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(code));
    settle();
}

// A digit typed and taken back where the typing goes: after "192.168.0." in the line edit,
// after the first digit of the last field in the editor.
void keystroke()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* widget = newWidget(&window);
    layout->addWidget(widget);
    showActive(window);
    settle();
    if (auto* editor = qobject_cast<qIPEdit*>(widget)) {
        editor->byteEdit(0)->setFocus();
        editor->byteEdit(3)->setFocus();
        editor->byteEdit(3)->setCursorPosition(1);
    } else {
        auto* edit = static_cast<QLineEdit*>(widget);
        edit->setFocus();
        edit->setCursorPosition(10);
    }
    settle();
    constexpr int keys = 100;
    auto typeKeys = [] {
        for (int i = 0; i < keys; ++i)
            key(i % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
    };
    typeKeys();
    // A focus the editor sends elsewhere would leave keys that type nothing, and cheap.
    const QString before = widget->property(forEditor ? "Text" : "text").toString();
    key(Qt::Key_5);
    if (widget->property(forEditor ? "Text" : "text").toString() == before) {
        std::fprintf(stderr, "the keys type nothing\n");
        std::exit(1);
    }
    key(Qt::Key_Backspace);
    countedPhase("keystroke", keys, typeKeys);
}

// A whole address typed from the start, then taken back with 15 Backspaces; per key.
void typing()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* widget = newWidget(&window);
    layout->addWidget(widget);
    showActive(window);
    settle();
    auto restart = [widget] {
        if (auto* editor = qobject_cast<qIPEdit*>(widget)) {
            editor->clear();
            editor->byteEdit(0)->setFocus();
        } else {
            auto* edit = static_cast<QLineEdit*>(widget);
            edit->clear();
            edit->setFocus();
            edit->setCursorPosition(0);
        }
        settle();
    };
    auto typeAddress = [] {
        for (const QChar character : QStringLiteral("192.168.100.254"))
            key(character == u'.' ? Qt::Key_Period : Qt::Key_0 + character.digitValue());
        for (int i = 0; i < 15; ++i)
            key(Qt::Key_Backspace);
    };
    restart();
    typeAddress();
    restart();
    countedPhase("typing", 30, typeAddress);
}

// 100 widgets built in a hidden window, shown and painted, then the window deleted; per widget.
void build()
{
    auto buildShowDelete = [] {
        {
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            for (int i = 0; i < 100; ++i)
                layout->addWidget(newWidget(&window));
            showActive(window);
            settle();
        }
        settle();
    };
    buildShowDelete();
    countedPhase("build", 100, buildShowDelete);
}

// Widgets deleted one by one from a shown window of count: the deletions alone, the window
// painted after each outside the count.
void destroy(int count)
{
    std::vector<QWidget*> widgets;
    const auto window = formOf(count, widgets);
    showActive(*window);
    settle();
    constexpr int deleted = 20;
    auto deleteOne = [&widgets](int index) {
        countedPhase("destroy", 1, [&] { delete widgets[size_t(index)]; });
        settle();
    };
    const int step = count / deleted;
    deleteOne(0);
    deleteOne(step);
    for (int i = 2; i < deleted; ++i)
        deleteOne(i * step);
}

// The focus moved between two line edits of a shown window that holds count widgets: what
// every focus change costs, painting left out.
void focus(int count)
{
    std::vector<QWidget*> widgets;
    const auto window = formOf(count, widgets);
    auto* first = new QLineEdit(window.get());
    auto* second = new QLineEdit(window.get());
    second->move(0, 40);
    showActive(*window);
    settle();
    constexpr int moves = 50;
    auto moveFocus = [first, second] {
        for (int i = 0; i < moves; ++i)
            (i % 2 == 0 ? second : first)->setFocus(Qt::TabFocusReason);
    };
    moveFocus();
    settle();
    countedPhase("focus", moves, moveFocus);
}

// Heap bytes per widget of count built in a shown window.
void heap(int count)
{
    std::vector<QWidget*> widgets;
    auto window = formOf(0, widgets);
    window->resize(1280, 1024);
    showActive(*window);
    settle();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < count; ++i) {
        QWidget* widget = newWidget(window.get());
        widget->move(i % 6 * 200, i / 6 * 8);
        widget->show();
    }
    settle();
    const size_t after = mallinfo2().uordblks;
    std::printf("heap %.0f bytes\n", double(after - before) / count);
}

// A form of count widgets built, shown, Tabbed through from the first to the last, deleted.
void form(int size)
{
    auto wholeForm = [](int count) {
        std::vector<QWidget*> widgets;
        auto window = formOf(count, widgets);
        showActive(*window);
        settle();
        widgets.front()->setFocus(Qt::TabFocusReason);
        settle();
        const QWidget* last =
            forEditor ? static_cast<QWidget*>(static_cast<qIPEdit*>(widgets.back())->byteEdit(3))
                      : widgets.back();
        while (QApplication::focusWidget() != last)
            key(Qt::Key_Tab);
        window.reset();
        settle();
    };
    wholeForm(10);
    countedPhase("form", size, [&] { wholeForm(size); });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: instruction_benchmark SCENARIO editor|reference [N]\n");
        return 2;
    }
    const QString scenario = arguments.at(1);
    forEditor = arguments.at(2) == QLatin1String("editor");
    const int count = arguments.value(3, QStringLiteral("100")).toInt();
    if (scenario == QLatin1String("keystroke"))
        keystroke();
    else if (scenario == QLatin1String("typing"))
        typing();
    else if (scenario == QLatin1String("build"))
        build();
    else if (scenario == QLatin1String("destroy"))
        destroy(count);
    else if (scenario == QLatin1String("focus"))
        focus(count);
    else if (scenario == QLatin1String("heap"))
        heap(count);
    else if (scenario == QLatin1String("form"))
        form(count);
    else {
        std::fprintf(stderr, "unknown scenario %s\n", qPrintable(scenario));
        return 2;
    }
    return 0;
}
