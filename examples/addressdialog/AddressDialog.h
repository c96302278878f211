// SPDX-License-Identifier: MIT
#ifndef ADDRESSDIALOG_H
#define ADDRESSDIALOG_H

#include <QDialog>
#include <QHostAddress>

class QPushButton;
class qIPEdit;

// Asks for a gateway beside the current address, which it shows read-only; OK is enabled only
// while the gateway is complete and its last octet lies from 1 to 254.
class AddressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddressDialog(QWidget* parent = nullptr);

    // The gateway entered; null while it is incomplete.
    QHostAddress address() const;

private:
    qIPEdit* m_current;
    qIPEdit* m_editor;
    QPushButton* m_ok;
};

#endif
