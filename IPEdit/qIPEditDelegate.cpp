// SPDX-License-Identifier: MIT
#include "qIPEditDelegate.h"

#include "AddressText.h"
#include "SilentCaret.h"
#include "qIPEdit.h"

#include <QKeyEvent>

namespace {

// Cells that hold the address as a number.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::ULong:
    case QMetaType::Long:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

qIPEditDelegate::qIPEditDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* qIPEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const
{
    auto* panel = new qIPEdit(parent);
    // A screen reader names the editor after its column, as a form names it after its label.
    const QString column =
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    if (!column.isEmpty())
        panel->setAccessibleName(column);
    // The view watches the panel; Tab between the fields never reaches it.
    for (int i = 0; i < 4; ++i)
        panel->byteEdit(i)->installEventFilter(const_cast<qIPEditDelegate*>(this));
    // As a line-edit editor opens with its text selected: typing replaces the address. The
    // panel tells the selection after the focus.
    connect(
        panel, &qIPEdit::entered, panel,
        [panel] {
            IPEdit::SilentCaret silent(panel->byteEdit(0));
            panel->byteEdit(0)->selectAll();
        },
        Qt::SingleShotConnection);
    return panel;
}

bool qIPEditDelegate::eventFilter(QObject* object, QEvent* event)
{
    // A view hides an editor it has already released (its row removed, its model reset), and
    // the focus can stay inside it (Qt asks the view to pass the focus on, and the view takes
    // that as a move of its current cell): nothing that reaches it then commits or closes.
    if (auto* editor = qobject_cast<qIPEdit*>(object); editor && !editor->isVisible())
        return false;
    auto* field = qobject_cast<qIPByteEdit*>(object);
    auto* panel = field ? qobject_cast<qIPEdit*>(field->parentWidget()) : nullptr;
    if (!panel)
        return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() != QEvent::KeyPress || !panel->isVisible())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    const bool forward = key->key() == Qt::Key_Tab && !backward;
    if ((forward && field == panel->byteEdit(3)) || (backward && field == panel->byteEdit(0))) {
        Q_EMIT commitData(panel);
        Q_EMIT closeEditor(panel, forward ? EditNextItem : EditPreviousItem);
        return true;
    }
    return false;
}

void qIPEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* panel = qobject_cast<qIPEdit*>(editor);
    if (!panel) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QVariant data = index.data(Qt::EditRole);
    if (!data.isValid())
        panel->clear(); // an empty cell opens blank, not as ".0.0.0"
    else if (isNumber(data))
        panel->setValue(quint32(data.toULongLong()));
    else
        panel->setText(data.toString());
    // The view selects field 0 before it shows and focuses the editor; a screen reader hears
    // that selection after the focus.
    if (!panel->isVisible())
        IPEdit::SilentCaret::untilShown(panel->byteEdit(0));
}

void qIPEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const
{
    auto* panel = qobject_cast<qIPEdit*>(editor);
    if (!panel) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QVariant previous = index.data(Qt::EditRole);
    // An empty cell left blank stays empty.
    if (!previous.isValid() && panel->isBlank())
        return;
    if (isNumber(previous)) {
        QVariant value = QVariant::fromValue(panel->value());
        // A cell of a narrower type (short, uchar) cannot hold every address: one that does not
        // fit keeps the cell's number rather than storing a truncated one.
        if (!value.convert(previous.metaType()) || value.toULongLong() != panel->value() ||
            value.toDouble() != double(panel->value())) {
            Q_EMIT panel->inputRejected();
            return;
        }
        model->setData(index, value, Qt::EditRole);
        return;
    }
    // The field being edited has not been left yet: store every field as it would be reduced.
    IPEdit::OctetTexts octets;
    const std::vector<std::string> pieces = IPEdit::TextToOctets(panel->text().toStdString());
    std::copy(pieces.begin(), pieces.end(), octets.begin());
    model->setData(index, QString::fromStdString(IPEdit::OctetsToText(octets)), Qt::EditRole);
}

void qIPEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    auto* panel = qobject_cast<qIPEdit*>(editor);
    if (!panel) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    panel->setGeometry(option.rect);
    // A hidden editor gets its resize event only when shown: lay it out now.
    panel->Loaded();
}

QString qIPEditDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (!isNumber(value))
        return QStyledItemDelegate::displayText(value, locale);
    const quint32 address = quint32(value.toULongLong());
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}
