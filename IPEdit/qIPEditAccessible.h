// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPEDITACCESSIBLE_H
#define IPEDIT_QIPEDITACCESSIBLE_H

// Not part of the installed API: what screen readers see of a qIPEdit.

#include <QAccessibleWidget>

class qIPEdit;

// A group of four editable octets whose value is the whole dotted address. Its name is the
// widget's accessible name, else the text of a label whose buddy it is, else "IP address".
// The dots are left out of the tree: they would be read out as four fields and three ".".
class qIPEditAccessible : public QAccessibleWidget
{
public:
    explicit qIPEditAccessible(qIPEdit* panel);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Registered once with QAccessible by the first qIPEdit.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    qIPEdit* panel() const;
};

#endif
