// SPDX-License-Identifier: MIT
#include "qIPv6EditDelegate.h"

#include "AddressText.h"
#include "qIPv6Edit.h"

#include <QEvent>
#include <QLineEdit>

// Lets an item view edit IPv6 text cells in a qIPv6Edit. createEditor() builds the widget and
// watches the line edit inside it; eventFilter() passes that line edit's keys and focus loss to
// the base class as if they were the editor's own, so the base class's signals to commit or close
// name the widget the view knows. The view then has setModelData() check the text and store it.
qIPv6EditDelegate::qIPv6EditDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

bool qIPv6EditDelegate::allowsZone() const
{
    return m_allowZone;
}

void qIPv6EditDelegate::setAllowZone(bool allow)
{
    // Reaches editors created from now on; one already open keeps its setting, though
    // setModelData() reads the new value.
    m_allowZone = allow;
}

QWidget* qIPv6EditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const
{
    auto* editor = new qIPv6Edit(parent);
    editor->setAllowZone(m_allowZone);
    // A screen reader names the editor after its column, as a form names it after its label.
    const QString column =
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    if (!column.isEmpty())
        editor->setAccessibleName(column);
    // The view watches the editor, while its keys and focus are the line edit's.
    if (auto* field = editor->findChild<QLineEdit*>())
        field->installEventFilter(const_cast<qIPv6EditDelegate*>(this));
    return editor;
}

bool qIPv6EditDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    auto* editor = field ? qobject_cast<qIPv6Edit*>(field->parentWidget()) : nullptr;
    // The editor's own events land here too: it is no QLineEdit, so the base class handles them
    // directly.
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);
    // A view hides an editor it has already released: nothing that reaches it then commits.
    if (!editor->isVisible())
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut)
        return QStyledItemDelegate::eventFilter(editor, event);
    return false;
}

void qIPv6EditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* address = qobject_cast<qIPv6Edit*>(editor);
    if (!address) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    address->setText(index.data(Qt::EditRole).toString());
}

void qIPv6EditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    auto* address = qobject_cast<qIPv6Edit*>(editor);
    if (!address) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QVariant previous = index.data(Qt::EditRole);
    // Handled before the conversion, whose empty result means invalid text. An already empty cell
    // is not written, which spares the model a pointless change.
    if (address->isBlank()) {
        if (previous.isValid() && !previous.toString().isEmpty())
            model->setData(index, QString(), Qt::EditRole);
        return;
    }
    const QString canonical = IPEdit::canonicalIPv6(
        address->text(), m_allowZone ? IPEdit::ZonePolicy::Allow : IPEdit::ZonePolicy::Refuse);
    if (canonical.isEmpty()) {
        Q_EMIT address->inputRejected();
        return;
    }
    model->setData(index, canonical, Qt::EditRole);
}
