// SPDX-License-Identifier: MIT
// Measures the address editor side by side with a QLineEdit that has the input mask
// 000.000.000.000, in one process, each window active, and prints the ratios (editor / line edit):
//   keystrokes   a digit typed and taken back in a field, painting included, and beside it
//                the least one can cost here: the keys unpainted, and a bare widget's repaint
//   build+show   100 editors built in a window, shown and painted, then deleted
//   heap         bytes of heap per shown editor
//   editor_benchmark [--rounds N]   (N rounds of each, alternating; 7 by default)
#include "ActiveWindow.h"

#include <IPEdit/qIPEdit.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kEditors = 100;
constexpr int kKeystrokes = 400;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QLineEdit* newLineEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setInputMask(QStringLiteral("000.000.000.000"));
    edit->setText(QStringLiteral("192.168.0.1"));
    return edit;
}

qIPEdit* newEditor(QWidget* parent)
{
    auto* editor = new qIPEdit(parent);
    editor->setText(QStringLiteral("192.168.0.1"));
    return editor;
}

// Seconds for the keystrokes into the widget that has the focus, each painted.
double keystrokes(QWidget* target)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kKeystrokes; ++i) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        if (i % 2 == 0)
            QTest::keyClick(focus, Qt::Key_5);
        else
            QTest::keyClick(focus, Qt::Key_Backspace);
        settle();
    }
    return timer.nsecsElapsed() / 1e9;
}

// Seconds for the keystrokes into a widget shown alone in a window; place() puts the focus and
// the caret where the typing goes and returns the widget that takes it.
// With painted false, the window's updates are off and only the key handling is timed.
template <typename Widget>
double typingInto(Widget* (*make)(QWidget*), QWidget* (*place)(Widget*), bool painted = true)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    Widget* widget = make(&window);
    layout->addWidget(widget);
    showActive(window);
    QWidget* target = place(widget);
    settle();
    window.setUpdatesEnabled(painted);
    return keystrokes(target);
}

double typingIntoALineEdit()
{
    return typingInto<QLineEdit>(newLineEdit, [](QLineEdit* edit) -> QWidget* {
        edit->setFocus();
        edit->setCursorPosition(10); // after "192.168.0.", before the last octet's digits
        return edit;
    });
}

QWidget* intoTheLastField(qIPEdit* editor)
{
    editor->byteEdit(0)->setFocus();
    editor->byteEdit(3)->setFocus();
    editor->byteEdit(3)->setCursorPosition(1);
    return editor->byteEdit(3);
}

double typingIntoAnEditor(bool painted = true)
{
    return typingInto<qIPEdit>(newEditor, intoTheLastField, painted);
}

// Seconds for as many updates of a 2x2 widget that paints only its background: what the
// platform charges for one paint and flush, whatever is painted.
double repaintsOfABareWidget()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bare = new QWidget(&window);
    bare->setFixedSize(2, 2);
    bare->setAutoFillBackground(true);
    layout->addWidget(bare);
    showActive(window);
    settle();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kKeystrokes; ++i) {
        bare->update();
        settle();
    }
    return timer.nsecsElapsed() / 1e9;
}

// Seconds to build, show, paint and delete a window of the widgets.
double buildAndShow(const std::function<QWidget*(QWidget*)>& make)
{
    QElapsedTimer timer;
    timer.start();
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        for (int i = 0; i < kEditors; ++i)
            layout->addWidget(make(&window));
        showActive(window);
        settle();
    }
    settle();
    return timer.nsecsElapsed() / 1e9;
}

// Heap bytes per widget while a window of them is shown.
double heapPerWidget(const std::function<QWidget*(QWidget*)>& make)
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    showActive(*window);
    settle();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kEditors; ++i)
        layout->addWidget(make(window.get()));
    settle();
    const size_t after = mallinfo2().uordblks;
    return double(after - before) / kEditors;
}

void report(const char* what, const std::vector<double>& ratios, const char* detail)
{
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-11s %.2fx  (median of %zu, %.2f to %.2f)  %s\n", what, median(ratios),
                ratios.size(), *low, *high, detail);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int rounds = 7;
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--rounds")); at > 0)
        rounds = qMax(1, arguments.value(at + 1).toInt());

    // One round of each first, so that caches and fonts are warm for both.
    typingIntoALineEdit();
    typingIntoAnEditor();
    buildAndShow(newLineEdit);
    buildAndShow(newEditor);

    std::vector<double> typing, unpainted, repaints, building, heap;
    double lineEditKeystroke = 0, lineEditHeap = 0;
    for (int round = 0; round < rounds; ++round) {
        const double lineEdit = typingIntoALineEdit();
        typing.push_back(typingIntoAnEditor() / lineEdit);
        unpainted.push_back(typingIntoAnEditor(false) / lineEdit);
        repaints.push_back(repaintsOfABareWidget() / lineEdit);
        lineEditKeystroke = lineEdit / kKeystrokes;
        const double lineEdits = buildAndShow(newLineEdit);
        building.push_back(buildAndShow(newEditor) / lineEdits);
        lineEditHeap = heapPerWidget(newLineEdit);
        heap.push_back(heapPerWidget(newEditor) / lineEditHeap);
    }
    char detail[96];
    std::snprintf(detail, sizeof detail, "line edit: %.0f us a keystroke", lineEditKeystroke * 1e6);
    report("keystrokes", typing, detail);
    // The two rows below add up to the least a keystroke in a field can cost here.
    report("  unpainted", unpainted, "the same keystrokes with the window's updates off");
    report("  repaint", repaints, "a bare 2x2 widget updated as often");
    report("build+show", building, "100 widgets in a window");
    std::snprintf(detail, sizeof detail, "line edit: %.1f kB", lineEditHeap / 1024);
    report("heap", heap, detail);
    return 0;
}
