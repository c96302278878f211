// SPDX-License-Identifier: MIT
#ifndef IPEDIT_HOSTADDRESS_H
#define IPEDIT_HOSTADDRESS_H

// The editors' addresses as Qt Network's QHostAddress, header only.

#include <IPEdit/AddressText.h>
#include <IPEdit/qIPEdit.h>
#include <IPEdit/qIPv6Edit.h>

#include <QHostAddress>

namespace IPEdit {

// The address with each field reduced as when it is left, while the editor has acceptable
// input; a null QHostAddress otherwise.
inline QHostAddress hostAddress(const qIPEdit& editor)
{
    if (!editor.hasAcceptableInput())
        return QHostAddress();
    quint32 address = 0;
    for (int i = 0; i < 4; ++i) {
        const std::optional<int32_t> number =
            ParseInteger(editor.byteEdit(i)->text().toStdString());
        if (!number)
            return QHostAddress();
        address = address << 8 | quint32(ReduceToOctet(*number));
    }
    return QHostAddress(address);
}

// Writes an IPv4 address, or the IPv4 address inside an IPv4-mapped IPv6 one, as dotted text
// through Text (so 0.0.0.0 shows four zeros) and returns true; any other address changes
// nothing and returns false.
inline bool setHostAddress(qIPEdit& editor, const QHostAddress& address)
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol &&
        address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (!isIPv4)
        return false;
    editor.setText(QHostAddress(ipv4).toString());
    return true;
}

// The IPv6 editor's address, its zone id as the scope id, while the editor has acceptable
// input; a null QHostAddress otherwise.
inline QHostAddress hostAddress(const qIPv6Edit& editor)
{
    if (!editor.hasAcceptableInput())
        return QHostAddress();
    return QHostAddress(editor.text());
}

// Writes an IPv6 address (an IPv4-mapped one as ::ffff:a.b.c.d) in its canonical form and
// returns true. An IPv4 address, a null one, or one with a scope id while the editor allows
// no zone, changes nothing and returns false.
inline bool setHostAddress(qIPv6Edit& editor, const QHostAddress& address)
{
    if (address.protocol() != QAbstractSocket::IPv6Protocol ||
        (!address.scopeId().isEmpty() && !editor.allowsZone()))
        return false;
    editor.setText(address.toString());
    return true;
}

} // namespace IPEdit

#endif
