// SPDX-License-Identifier: MIT
#ifndef IPEDIT_SUBNETVALUE_H
#define IPEDIT_SUBNETVALUE_H

#include <IPEdit/Subnet.h>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What NetworkField's subnet gives QML: an IPv(4|6) address with its prefix length and what
// follows from them, the addresses as text (an IPv6 address in its RFC 5952 form, an address
// that does not apply empty). Invalid while the editor holds no whole subnet.
class SubnetValue
{
    Q_GADGET
    QML_VALUE_TYPE(subnet)
    Q_PROPERTY(bool valid READ valid CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(int prefixLength READ prefixLength CONSTANT)
    Q_PROPERTY(QString network READ network CONSTANT)
    Q_PROPERTY(QString broadcast READ broadcast CONSTANT)
    Q_PROPERTY(QString netmask READ netmask CONSTANT)
    Q_PROPERTY(QString firstHost READ firstHost CONSTANT)
    Q_PROPERTY(QString lastHost READ lastHost CONSTANT)
    // In decimal: a count of an IPv6 prefix passes what a JavaScript number holds exactly.
    Q_PROPERTY(QString hostCount READ hostCount CONSTANT)
    Q_PROPERTY(bool networkAddress READ networkAddress CONSTANT)
    Q_PROPERTY(bool broadcastAddress READ broadcastAddress CONSTANT)

public:
    SubnetValue() = default;
    explicit SubnetValue(const IPEdit::Subnet& subnet) : m_subnet(subnet) {}

    IPEdit::Subnet subnet() const { return m_subnet; }

    bool valid() const { return m_subnet.isValid(); }
    QString text() const { return m_subnet.toString(); }
    QString address() const;
    // -1 when invalid.
    int prefixLength() const { return m_subnet.prefixLength(); }
    QString network() const;
    QString broadcast() const;
    QString netmask() const;
    QString firstHost() const;
    QString lastHost() const;
    QString hostCount() const;
    bool networkAddress() const { return m_subnet.isNetworkAddress(); }
    bool broadcastAddress() const { return m_subnet.isBroadcastAddress(); }

    // Whether the address text is one of the prefix's.
    Q_INVOKABLE bool contains(const QString& address) const;

    friend bool operator==(const SubnetValue& a, const SubnetValue& b)
    {
        return a.m_subnet == b.m_subnet;
    }
    friend bool operator!=(const SubnetValue& a, const SubnetValue& b) { return !(a == b); }

private:
    IPEdit::Subnet m_subnet;
};

#endif
