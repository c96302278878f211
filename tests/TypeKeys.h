// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_TYPEKEYS_H
#define IPEDIT_TESTS_TYPEKEYS_H

#include <QApplication>
#include <QHash>
#include <QTest>

// Types to whatever has the focus, one key at a time, letting queued events run in between, as
// a user's keystrokes arrive: to the focus widget, or with a window given to that window's
// focus object (a Qt Quick window). Tokens in angle brackets name keys: <BS> <Left> <Right>
// <Home> <End> <S-Home> <S-End> <C-Left> <Tab> <S-Tab> <Enter> <Esc> <Del> <C-x> <C-z> <C-v>
// <C-c> <S-Ins> <C-Ins> <A-7>, and <KP,> for the numeric keypad's "," (its decimal separator
// in Germany).
inline void typeKeys(const QString& keys, QWindow* window = nullptr)
{
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"S-Home", {Qt::Key_Home, Qt::ShiftModifier}},
        {"S-End", {Qt::Key_End, Qt::ShiftModifier}},
        {"C-Left", {Qt::Key_Left, Qt::ControlModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"S-Tab", {Qt::Key_Tab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},
        {"C-x", {Qt::Key_X, Qt::ControlModifier}},
        {"C-z", {Qt::Key_Z, Qt::ControlModifier}},
        {"C-v", {Qt::Key_V, Qt::ControlModifier}},
        {"C-c", {Qt::Key_C, Qt::ControlModifier}},
        {"S-Ins", {Qt::Key_Insert, Qt::ShiftModifier}},
        {"C-Ins", {Qt::Key_Insert, Qt::ControlModifier}},
        {"KP,", {Qt::Key_Comma, Qt::KeypadModifier}},
        {"A-7", {Qt::Key_7, Qt::AltModifier}},
    };
    for (int i = 0; i < keys.size(); ++i) {
        QWidget* target = window ? nullptr : QApplication::focusWidget();
        QVERIFY(window || target);
        Qt::Key key = Qt::Key_unknown;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        char character = 0;
        if (keys[i] == '<') {
            const int end = keys.indexOf('>', i);
            const auto found = named.value(keys.mid(i + 1, end - i - 1));
            QVERIFY2(found.first != 0, qPrintable(keys.mid(i)));
            key = found.first;
            modifiers = found.second;
            i = end;
        } else {
            character = keys[i].toLatin1();
        }
        if (window && character)
            QTest::keyClick(window, character);
        else if (window)
            QTest::keyClick(window, key, modifiers);
        else if (character)
            QTest::keyClick(target, character);
        else
            QTest::keyClick(target, key, modifiers);
        QCoreApplication::processEvents();
    }
}

#endif
