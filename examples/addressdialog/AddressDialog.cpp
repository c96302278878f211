// SPDX-License-Identifier: MIT
#include "AddressDialog.h"

#include <IPEdit/qIPEdit.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

AddressDialog::AddressDialog(QWidget* parent) : QDialog(parent), m_editor(new qIPEdit(this))
{
    setWindowTitle(tr("Gateway"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Address:"), m_editor);
    form->addRow(buttons);

    // Value 0 empties the fields, so the user starts from a blank address.
    m_editor->setValue(0);
    m_ok->setEnabled(false);
    connect(m_editor, &qIPEdit::textChanged, this,
            [this](const QString& text) { m_ok->setEnabled(isComplete(text)); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

quint32 AddressDialog::address() const
{
    return m_editor->value();
}

bool AddressDialog::isComplete(const QString& text)
{
    const QStringList octets = text.split(QLatin1Char('.'));
    if (octets.size() != 4)
        return false;
    for (const QString& octet : octets) {
        bool isNumber = false;
        const int number = octet.toInt(&isNumber);
        if (!isNumber || number < 0 || number > 255)
            return false;
    }
    return true;
}
