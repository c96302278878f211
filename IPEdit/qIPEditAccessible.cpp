// SPDX-License-Identifier: MIT
#include "qIPEditAccessible.h"

#include "qIPEdit.h"

#include <QLabel>

namespace {

// A label's text as a screen reader says it: mnemonic ampersands removed, "&&" kept as "&".
QString withoutMnemonics(const QString& text)
{
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

QString buddyText(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return QString();
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == widget)
            return withoutMnemonics(label->text());
    }
    return QString();
}

} // namespace

qIPEditAccessible::qIPEditAccessible(qIPEdit* panel)
    : QAccessibleWidget(panel, QAccessible::Grouping)
{}

qIPEdit* qIPEditAccessible::panel() const
{
    return static_cast<qIPEdit*>(widget());
}

QString qIPEditAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!panel()->accessibleName().isEmpty())
            return panel()->accessibleName();
        if (const QString buddy = buddyText(panel()); !buddy.isEmpty())
            return buddy;
        return qIPEdit::tr("IP address");
    case QAccessible::Value:
        return panel()->text();
    default:
        return QAccessibleWidget::text(t);
    }
}

int qIPEditAccessible::childCount() const
{
    return 4;
}

QAccessibleInterface* qIPEditAccessible::child(int index) const
{
    qIPByteEdit* field = panel()->byteEdit(index);
    return field ? QAccessible::queryAccessibleInterface(field) : nullptr;
}

int qIPEditAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < 4; ++i) {
        if (child && child->object() == panel()->byteEdit(i))
            return i;
    }
    return -1;
}

QAccessibleInterface* qIPEditAccessible::create(const QString&, QObject* object)
{
    if (auto* panel = qobject_cast<qIPEdit*>(object))
        return new qIPEditAccessible(panel);
    return nullptr;
}
