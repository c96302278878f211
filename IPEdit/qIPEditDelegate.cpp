// SPDX-License-Identifier: MIT
#include "qIPEditDelegate.h"

#include "AddressText.h"
#include "qIPEdit.h"

namespace {

bool isInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::ULong:
    case QMetaType::Long:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

qIPEditDelegate::qIPEditDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* qIPEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const
{
    return new qIPEdit(parent);
}

void qIPEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* panel = qobject_cast<qIPEdit*>(editor);
    if (!panel) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QVariant data = index.data(Qt::EditRole);
    if (isInteger(data))
        panel->setValue(quint32(data.toULongLong()));
    else
        panel->setText(data.toString());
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
    if (isInteger(previous)) {
        QVariant value = QVariant::fromValue(panel->value());
        value.convert(previous.metaType());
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
    if (!isInteger(value))
        return QStyledItemDelegate::displayText(value, locale);
    const quint32 address = quint32(value.toULongLong());
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}
