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
            [this] { m_ok->setEnabled(m_editor->hasAcceptableInput()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

quint32 AddressDialog::address() const
{
    return m_editor->value();
}
