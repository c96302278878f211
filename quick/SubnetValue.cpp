// SPDX-License-Identifier: MIT
#include "SubnetValue.h"

#include <IPEdit/AddressText.h>

namespace {

// The address getters below share this, so a missing address and the IPv6 form are handled the
// same way everywhere.
QString addressText(const QHostAddress& address)
{
    if (address.isNull())
        return QString();
    // toString() appends a scope id as in "fe80::1%eth0", so the zone policy has to admit one.
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return IPEdit::canonicalIPv6(address.toString(), IPEdit::ZonePolicy::Allow);
    return address.toString();
}

} // namespace

QString SubnetValue::address() const
{
    return addressText(m_subnet.address());
}

QString SubnetValue::network() const
{
    return addressText(m_subnet.network());
}

QString SubnetValue::broadcast() const
{
    return addressText(m_subnet.broadcast());
}

QString SubnetValue::netmask() const
{
    return addressText(m_subnet.netmask());
}

QString SubnetValue::firstHost() const
{
    return addressText(m_subnet.firstHost());
}

QString SubnetValue::lastHost() const
{
    return addressText(m_subnet.lastHost());
}

QString SubnetValue::hostCount() const
{
    return m_subnet.hostCountText();
}

bool SubnetValue::contains(const QString& address) const
{
    // Text that does not parse makes a null QHostAddress, and the subnet is then asked about that.
    return m_subnet.contains(QHostAddress(address.trimmed()));
}
