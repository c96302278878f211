// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_EDITORWINDOW_H
#define IPEDIT_TESTS_EDITORWINDOW_H

#include <IPEdit/qIPEdit.h>

#include <QLineEdit>
#include <QTest>

// A small window with one control before an address editor and one after it, shown and active,
// the focus on the control before.
class EditorWindow : public QWidget
{
public:
    EditorWindow()
    {
        resize(260, 120);
        before->setObjectName("before");
        before->setGeometry(10, 10, 100, 24);
        panel->move(10, 45);
        panel->Loaded();
        after->setObjectName("after");
        after->setGeometry(10, 80, 100, 24);
    }

    bool showActive()
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        before->setFocus();
        return true;
    }

    QLineEdit* const before = new QLineEdit(this);
    qIPEdit* const panel = new qIPEdit(this);
    QLineEdit* const after = new QLineEdit(this);
};

#endif
