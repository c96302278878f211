// SPDX-License-Identifier: MIT
#ifndef IPEDIT_DEMO_TFORM1_H
#define IPEDIT_DEMO_TFORM1_H

#include <QWidget>

class QLabel;
class qIPEdit;

// The demonstration form: one address editor above four captions that explain it.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    qIPEdit* qIPEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

private:
    void loadDescription();
};

#endif
