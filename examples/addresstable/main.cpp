// SPDX-License-Identifier: MIT
// A table of hosts whose address columns are edited with qIPEditDelegate: the address as
// dotted text in one column, the gateway as a 32-bit number in the other.
#include <IPEdit/AddressText.h>
#include <IPEdit/qIPEditDelegate.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

constexpr int GatewayColumn = 2;

// A screen reader reads a cell's Qt::AccessibleTextRole, else its display text, which the view
// takes from the model, not from the delegate that paints it: the model gives the gateway's
// number as the dotted address the delegate shows.
class HostModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::AccessibleTextRole && index.column() == GatewayColumn) {
            const quint32 gateway = QStandardItemModel::data(index, Qt::EditRole).value<quint32>();
            return QString::fromStdString(IPEdit::OctetsToText(IPEdit::ValueToOctets(gateway)));
        }
        return QStandardItemModel::data(index, role);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    HostModel hosts(0, 3);
    hosts.setHorizontalHeaderLabels(
        {QApplication::tr("Host"), QApplication::tr("Address"), QApplication::tr("Gateway")});
    const struct
    {
        const char* name;
        const char* address;
        quint32 gateway;
    } rows[] = {
        {"router", "192.168.0.1", 0xC0A80001u},
        {"printer", "192.168.0.20", 0xC0A80001u},
        {"nas", "10.0.0.5", 0x0A000001u},
    };
    for (const auto& row : rows) {
        auto* gateway = new QStandardItem;
        gateway->setData(QVariant::fromValue(row.gateway), Qt::EditRole);
        hosts.appendRow({new QStandardItem(QString::fromLatin1(row.name)),
                         new QStandardItem(QString::fromLatin1(row.address)), gateway});
    }

    QTableView view;
    view.setWindowTitle(QApplication::tr("Hosts"));
    view.setModel(&hosts);
    auto* delegate = new qIPEditDelegate(&view);
    view.setItemDelegateForColumn(1, delegate);
    view.setItemDelegateForColumn(GatewayColumn, delegate);
    view.horizontalHeader()->setStretchLastSection(true);
    view.resize(480, 200);
    view.show();
    return QApplication::exec();
}
