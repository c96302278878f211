// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPV6EDITDELEGATE_H
#define IPEDIT_QIPV6EDITDELEGATE_H

#include <IPEdit/ipedit_export.h>

#include <QStyledItemDelegate>

// An item delegate that edits IPv6 addresses held as text with a qIPv6Edit. The editor opens
// with the cell's text selected, so an address typed replaces it; Enter, Tab, Shift+Tab and
// the focus leaving commit, Escape cancels, as with a line edit. A valid address is stored in
// its RFC 5952 form, an emptied cell as an empty text; an invalid text keeps the cell as it was
// and the editor reports inputRejected(). allowZone() is given to each editor.
class IPEDIT_EXPORT qIPv6EditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit qIPv6EditDelegate(QObject* parent = nullptr);

    // Whether the editors take "%" and a zone id; false by default.
    bool allowsZone() const;
    void setAllowZone(bool allow);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    // The keys and the focus of the line edit inside, handled as a line-edit editor's.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool m_allowZone = false;
};

#endif
