// SPDX-License-Identifier: MIT
#ifndef IPEDIT_BENCHMARKS_ACTIVEWINDOW_H
#define IPEDIT_BENCHMARKS_ACTIVEWINDOW_H

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// Lets the posted events of a show, a focus change or a delete run, so the next phase starts clean.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Active, so that the focus widget is real and paints its focus as it does for a user.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "a window was never activated\n");
        std::exit(1);
    }
}

#endif
