// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPEDITDELEGATE_H
#define IPEDIT_QIPEDITDELEGATE_H

#include <IPEdit/ipedit_export.h>

#include <QStyledItemDelegate>

// An item delegate that edits IPv4 addresses with a qIPEdit. The model's Qt::EditRole data is
// either dotted text (QString) or a 32-bit number (quint32 or another integer or floating
// type), and the delegate writes back the type it found (an empty cell left blank stays empty):
// text as the Text writer would store it ("300" becomes "44"), numbers as Value reads them. The
// editor fills the cell, growing only where the cell is too small for three digits per field. The
// editor opens with field 0's text selected, so an address typed (its first key may open the
// editor) replaces the old one. Enter and the focus leaving the editor commit; Tab out of the last
// field and Shift+Tab out of the first commit and edit the next or previous cell; Escape cancels.
// Numbers are displayed as dotted text.
class IPEDIT_EXPORT qIPEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit qIPEditDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    // Tab out of the last field and Shift+Tab out of the first, seen on the fields.
    bool eventFilter(QObject* object, QEvent* event) override;
};

#endif
