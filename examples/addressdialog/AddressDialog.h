// SPDX-License-Identifier: MIT
#ifndef ADDRESSDIALOG_H
#define ADDRESSDIALOG_H

#include <QDialog>

class QPushButton;
class qIPEdit;

// Asks for a gateway address; OK is enabled only while the address is complete.
class AddressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddressDialog(QWidget* parent = nullptr);

    quint32 address() const;

private:
    qIPEdit* m_editor;
    QPushButton* m_ok;
};

#endif
