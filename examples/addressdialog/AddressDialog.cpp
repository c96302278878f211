// SPDX-License-Identifier: MIT
#include "AddressDialog.h"

#include <IPEdit/HostAddress.h>
#include <IPEdit/qIPEdit.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

AddressDialog::AddressDialog(QWidget* parent)
    : QDialog(parent), m_current(new qIPEdit(this)), m_editor(new qIPEdit(this))
{
    setWindowTitle(tr("Gateway"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Current address:"), m_current);
    form->addRow(tr("&Gateway:"), m_editor);
    form->addRow(buttons);

    // What the network assigned: shown, selectable and copyable, not editable.
    m_current->setText(QStringLiteral("192.168.1.23"));
    m_current->setReadOnly(true);

    // Value 0 empties the fields, so the user starts from a blank address under the hint.
    m_editor->setValue(0);
    m_editor->setPlaceholderText(QStringLiteral("192.168.1.1"));
    // Neither the network's own address (.0) nor its broadcast (.255) can be a gateway.
    m_editor->setFieldRange(3, 1, 254);
    m_ok->setEnabled(m_editor->hasAcceptableInput());
    connect(m_editor, &qIPEdit::acceptableInputChanged, m_ok, &QPushButton::setEnabled);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QHostAddress AddressDialog::address() const
{
    return IPEdit::hostAddress(*m_editor);
}
