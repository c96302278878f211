// SPDX-License-Identifier: MIT
#ifndef IPEDIT_SUBNET_H
#define IPEDIT_SUBNET_H

#include <IPEdit/ipedit_export.h>

#include <QHostAddress>
#include <QString>

#include <optional>

namespace IPEdit {

// An IPv4 or IPv6 address with its prefix length, as a network settings page holds it
// ("192.168.1.10/24", "2001:db8::1/64"), and what follows from the two: the network, the
// range of hosts, their count. The library links Qt Network for it.
//
// IPv4 /0 to /30: the lowest address of the prefix is the network, the highest the
// broadcast, the hosts lie between them. /31 (point-to-point links) and /32 (one host) have no
// network or broadcast address: every address of them is a host. IPv6 has no broadcast and
// keeps no address of a prefix from its hosts: firstHost() is network(), lastHost() the
// prefix's highest address.
class IPEDIT_EXPORT Subnet
{
public:
    // A number of addresses up to 2^128, exactly: carry is bit 128 (only for the whole IPv6
    // space, /0), high and low the 64 bits below it.
    struct Count
    {
        bool carry = false;
        quint64 high = 0;
        quint64 low = 0;

        friend bool operator==(const Count& a, const Count& b)
        {
            return a.carry == b.carry && a.high == b.high && a.low == b.low;
        }
        friend bool operator!=(const Count& a, const Count& b) { return !(a == b); }
    };

    // A null subnet: isValid() false, every address null.
    Subnet() = default;
    // Null unless the address is IPv4 or IPv6 and the prefix length lies within 0 to 32 or 0
    // to 128. An IPv6 address keeps its scope id as address(); the addresses derived from it
    // have none.
    Subnet(const QHostAddress& address, int prefixLength);

    // "a.b.c.d/p" or "a.b.c.d/m.m.m.m" (a contiguous netmask) for IPv4, "address/p" for IPv6,
    // with white space around it; a null subnet for anything else, a zone id included.
    static Subnet fromString(const QString& text);
    // The prefix length of a dotted IPv4 netmask ("255.255.255.0" gives 24), or none when the
    // text is no dotted address or its one bits do not all come before its zero bits.
    static std::optional<int> prefixLengthOfNetmask(const QString& text);
    static std::optional<int> prefixLengthOfNetmask(quint32 netmask);
    // 32 for IPv4, 128 for IPv6, 0 for others.
    static int maximumPrefixLength(QAbstractSocket::NetworkLayerProtocol protocol);

    bool isValid() const { return m_prefixLength >= 0; }
    QAbstractSocket::NetworkLayerProtocol protocol() const { return m_address.protocol(); }
    QHostAddress address() const { return m_address; }
    // -1 for a null subnet.
    int prefixLength() const { return m_prefixLength; }

    // "192.168.1.10/24"; an IPv6 address in its RFC 5952 form. Empty for a null subnet.
    QString toString() const;

    // The address with every bit past the prefix cleared.
    QHostAddress network() const;
    // IPv4 /0 to /30 only: the address with every bit past the prefix set; null otherwise.
    QHostAddress broadcast() const;
    // IPv4 only: the prefix as a dotted mask (24 gives 255.255.255.0); null otherwise.
    QHostAddress netmask() const;
    QHostAddress firstHost() const;
    QHostAddress lastHost() const;
    // The number of hosts from firstHost() to lastHost(); 0 for a null subnet.
    Count hostCount() const;
    // hostCount() in decimal ("254", "18446744073709551616").
    QString hostCountText() const;

    // Whether the address is of the same protocol and has the prefix's bits.
    bool contains(const QHostAddress& address) const;
    // Whether address() is the network or the broadcast address rather than a host: only ever
    // for IPv4 /0 to /30.
    bool isNetworkAddress() const;
    bool isBroadcastAddress() const;

    friend bool operator==(const Subnet& a, const Subnet& b)
    {
        return a.m_prefixLength == b.m_prefixLength && a.m_address == b.m_address;
    }
    friend bool operator!=(const Subnet& a, const Subnet& b) { return !(a == b); }

private:
    QHostAddress m_address;
    int m_prefixLength = -1;
};

} // namespace IPEdit

#endif
