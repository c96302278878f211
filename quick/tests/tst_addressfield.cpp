// SPDX-License-Identifier: MIT
#include <QtQuickTest>

// Runs the TestCase files of this folder against the built QML module (-import).
QUICK_TEST_MAIN(addressfield)
