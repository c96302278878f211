// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPNETWORKEDIT_H
#define IPEDIT_QIPNETWORKEDIT_H

#include <IPEdit/Subnet.h>
#include <IPEdit/ipedit_export.h>

#include <QWidget>

#include <memory>

class QLineEdit;
class qIPNetworkEditPrivate;

// A network editor: an address editor (qIPEdit for IPv4, qIPv6Edit for IPv6), a "/" and a
// prefix field, as a settings page asks for "192.168.1.10/24". The prefix field takes the
// prefix length (0 to 32, or 0 to 128), and for IPv4 also a netmask, which becomes its prefix
// length once whole ("255.255.255.0" gives 24); a mask with a hole is refused with
// inputRejected(). "/" typed in the address moves on to the prefix field; pasting
// "10.11.12.13/25" or "10.11.12.13/255.255.255.128" into the address fills both fields.
class IPEDIT_EXPORT qIPNetworkEdit : public QWidget
{
    Q_OBJECT
    // Declared first, so that a form stores it before Text.
    Q_PROPERTY(Family family READ family WRITE setFamily)
    Q_PROPERTY(QString Text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput NOTIFY acceptableInputChanged)
    Q_PROPERTY(QString addressWarning READ addressWarning NOTIFY addressWarningChanged)

public:
    enum Family
    {
        IPv4,
        IPv6
    };
    Q_ENUM(Family)

    explicit qIPNetworkEdit(QWidget* parent = nullptr);
    ~qIPNetworkEdit() override;

    // IPv4 by default. Changing it puts in the other address editor, empty, and keeps a prefix
    // length that fits the new family; the locked network goes.
    Family family() const;
    void setFamily(Family family);

    // The address editor's text, "/" and the prefix field's text ("192.168.1.10/24"). Writing
    // "address/prefix" (or "address/netmask" for IPv4) writes both fields, the address as its
    // editor's Text does; a text without "/" goes to the address and empties the prefix.
    // textChanged() for each field that changes, never textEdited().
    QString text() const;
    void setText(const QString& text);

    // The address and prefix while both are acceptable; a null subnet otherwise. Writing a
    // subnet of the other family changes the family first; a null subnet clears both fields.
    IPEdit::Subnet subnet() const;
    void setSubnet(const IPEdit::Subnet& subnet);

    // A network the address must stay in: its prefix length is written and the prefix field
    // is read-only; the address keeps the network's bits (for IPv4, the octets the prefix
    // covers whole are read-only and a partly covered octet keeps its range; for IPv6 the
    // network's bits are put back when the address is left). The address is written as the
    // network address when it lies outside. A null subnet, or one of the other family,
    // unlocks.
    IPEdit::Subnet lockedNetwork() const;
    void setLockedNetwork(const IPEdit::Subnet& network);

    // Set while the address is the network's own address or its broadcast address rather than
    // a host ("This is the network address, not a host"), for a settings page to show; empty
    // otherwise, always for IPv6 and for /31 and /32.
    QString addressWarning() const;

    // Read-only, both fields refuse typing, pasting and editing (inputRejected()).
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // True when the address and the prefix field are both empty.
    bool isBlank() const;
    // True when the address is acceptable to its editor and the prefix field holds a prefix
    // length of the family.
    bool hasAcceptableInput() const;
    void clear();

    // The address editor (a qIPEdit or a qIPv6Edit, replaced when the family changes) and the
    // prefix field.
    QWidget* addressEdit() const;
    QLineEdit* prefixEdit() const;

Q_SIGNALS:
    // text() after each change of either field.
    void textChanged(const QString& text);
    // Right after textChanged() when the user made the change.
    void textEdited(const QString& text);
    // A typed character, a paste or an edit was refused in either field.
    void inputRejected();
    void acceptableInputChanged(bool acceptable);
    void addressWarningChanged(const QString& warning);
    // The focus left the editor (not a move between its fields), or Enter was pressed in the
    // prefix field.
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class qIPNetworkEditPrivate;
    std::unique_ptr<qIPNetworkEditPrivate> const d;
};

#endif
