// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESSFIELDITEM_H
#define IPEDIT_ADDRESSFIELDITEM_H

#include "AddressFieldRules.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The root of AddressField.qml: a focus scope that screen readers read as the widget's panel,
// the address as its text, through an accessible interface of its own (AddressFieldAccessible).
class AddressFieldItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AddressFieldItem(QQuickItem* parent = nullptr);

    AddressFieldRules* rules() const { return m_rules; }
    void setRules(AddressFieldRules* rules) { m_rules = rules; }

private:
    QPointer<AddressFieldRules> m_rules;
};

#endif
