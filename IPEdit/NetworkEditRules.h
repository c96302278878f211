// SPDX-License-Identifier: MIT
#ifndef IPEDIT_NETWORKEDITRULES_H
#define IPEDIT_NETWORKEDITRULES_H

// Internal, not installed: the editing rules of a network editor (an address, a "/" and a
// prefix field) apart from any widget. They decide what the prefix field takes, what a "/"
// or a pasted "address/prefix" in the address field does, and which address bits a locked
// network keeps; a front end (qIPNetworkEdit, a Qt Quick twin) applies their answers and
// reports inputRejected for a refusal. Qt Core and Qt Network only.

#include "Address6EditRules.h"

#include <IPEdit/Subnet.h>

#include <QHostAddress>
#include <QString>

#include <array>
#include <optional>

namespace IPEdit {

class NetworkEditRules
{
public:
    // The prefix field is one line of text, edited as the IPv6 address field is.
    using Field = Address6EditRules::Field;
    using Replacement = Address6EditRules::Replacement;
    using Typing = Address6EditRules::Typing;
    using KeyRole = Address6EditRules::KeyRole;

    // The numbers an octet field may hold while the network is locked.
    struct OctetRange
    {
        int minimum = 0;
        int maximum = 255;
    };

    // IPv4 by default.
    QAbstractSocket::NetworkLayerProtocol protocol() const { return m_protocol; }
    // Another protocol than IPv6 counts as IPv4.
    void setProtocol(QAbstractSocket::NetworkLayerProtocol protocol);
    // 32 or 128.
    int maximumPrefixLength() const { return Subnet::maximumPrefixLength(m_protocol); }

    // Read-only, the prefix field refuses every typed character, paste and edit.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // A locked network fixes the prefix length and the address bits it covers, as a settings
    // page does that pre-fills the network and asks for the host part: the prefix field is
    // then read-only. A null subnet, or one of the other protocol, unlocks.
    bool isNetworkLocked() const { return m_lockedNetwork.isValid(); }
    Subnet lockedNetwork() const { return m_lockedNetwork; }
    void setLockedNetwork(const Subnet& network);

    static KeyRole classifyKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        return Address6EditRules::classifyKey(qtKey, modifiers, text);
    }
    bool refusesKey(KeyRole role) const
    {
        return refusesEdits() && (role == KeyRole::Edit || role == KeyRole::Undo);
    }

    // Each character in turn in place of the selection: decimal digits of a prefix length up
    // to the maximum, without leading zeros, and for IPv4 also the digits and dots of a
    // netmask on its way ("255.255.2"). A character after which no prefix length and no
    // contiguous netmask can follow is refused (so is the "0" that would end 255.0.255.0);
    // the characters after it still try. A netmask made whole becomes its prefix length: the
    // replacement then covers the whole field.
    Typing typeText(const Field& field, const QString& text) const;
    // A paste into the prefix field: white space and a leading "/" dropped, then a prefix
    // length or, for IPv4, a whole contiguous netmask (stored as its prefix length) replaces
    // the text; the start of either goes in place of the selection when it keeps the typing
    // limits. None when refused.
    std::optional<Replacement> paste(const Field& field, const QString& pasted) const;

    // The prefix length the field's text stands for, a whole netmask included; none for an
    // empty or unfinished text.
    std::optional<int> prefixLength(const QString& text) const;
    bool isAcceptable(const QString& text) const { return prefixLength(text).has_value(); }
    // What a program's write or leaving the field stores: a whole netmask as its prefix
    // length, anything else as it is.
    QString writtenText(const QString& text) const;

    // Whether a focus going away with this reason leaves the prefix field, as for the
    // address fields: a focus lost together with the window's activation never does.
    static bool leavesField(Qt::FocusReason reason, bool windowActive = true)
    {
        return Address6EditRules::leavesField(reason, windowActive);
    }

    // Whether the character typed in the address field moves the focus to the prefix field.
    static bool movesToPrefix(QChar character) { return character == u'/'; }

    // A text pasted into the address field that holds a "/": the address and the prefix text
    // it fills in, when the whole is a subnet of this protocol ("10.11.12.13/25",
    // "10.11.12.13/255.255.255.128", "[2001:db8::1]/64"). Refused (none, with a
    // "/" in it) when the subnet is not whole, of the other protocol, or leaves a locked
    // network. A text without "/" is for the address field's own paste.
    struct SplitPaste
    {
        QString address;
        QString prefix;
    };
    static bool holdsPrefix(const QString& pasted) { return pasted.contains(u'/'); }
    std::optional<SplitPaste> splitPaste(const QString& pasted) const;

    // While the network is locked: the range of each octet field of an IPv4 address (an
    // octet the prefix covers whole has one number), and whether it is covered whole.
    std::array<OctetRange, 4> lockedOctetRanges() const;
    bool isOctetLocked(int octet) const;
    // An address with the locked network's bits put back; the address as it is when unlocked
    // or of the other protocol.
    QHostAddress withLockedNetwork(const QHostAddress& address) const;

    // What a settings page tells of an address that stands for its network rather than a host
    // (IPv4 /0 to /30 only): its network address or its broadcast address; empty otherwise.
    static QString addressWarning(const Subnet& subnet);

    // What a screen reader calls the prefix field, and how it describes it.
    static QString prefixAccessibleName();
    QString prefixAccessibleDescription() const;
    // Digits, and for IPv4 the dots of a netmask.
    Qt::InputMethodHints prefixInputMethodHints() const;

private:
    bool refusesEdits() const { return m_readOnly || isNetworkLocked(); }
    bool keepsTypingLimits(const QString& text) const;

    QAbstractSocket::NetworkLayerProtocol m_protocol = QAbstractSocket::IPv4Protocol;
    bool m_readOnly = false;
    Subnet m_lockedNetwork;
};

} // namespace IPEdit

#endif
