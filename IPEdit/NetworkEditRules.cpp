// SPDX-License-Identifier: MIT
#include "NetworkEditRules.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace IPEdit {

namespace {

// The octets a contiguous netmask is made of.
constexpr std::array<const char16_t*, 9> maskOctets = {u"0",   u"128", u"192", u"224", u"240",
                                                       u"248", u"252", u"254", u"255"};

bool isMaskOctet(QStringView piece)
{
    return std::any_of(maskOctets.begin(), maskOctets.end(),
                       [&](const char16_t* octet) { return piece == QStringView(octet); });
}

bool startsMaskOctet(QStringView piece)
{
    // An empty piece starts every octet, so a text may end with a dot. "25" starts 252, 254 and
    // 255; "26" starts none.
    return std::any_of(maskOctets.begin(), maskOctets.end(),
                       [&](const char16_t* octet) { return QStringView(octet).startsWith(piece); });
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A prefix length written as the field keeps it: no leading zeros.
std::optional<int> prefixDigits(QStringView text, int maximum)
{
    // Three digits at most keep toInt from overflowing. A single "0" is a valid prefix, "00" and
    // "024" are not.
    if (!isDigits(text) || text.size() > 3 || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    const int prefix = text.toInt();
    if (prefix > maximum)
        return std::nullopt;
    return prefix;
}

// Whether a dotted text can still become a contiguous netmask: 255s, then one mask octet,
// then zeros. whole: it is one already.
bool isNetmaskOnItsWay(const QString& text, bool* whole = nullptr)
{
    const QStringList pieces = text.split(u'.');
    if (pieces.size() > 4)
        return false;
    bool pastOnes = false;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        const bool last = i == pieces.size() - 1;
        if (last) {
            if (pastOnes ? !(piece.isEmpty() || piece == u"0") : !startsMaskOctet(piece))
                return false;
            // An empty or half-typed last piece is not a mask octet, so "255.255.255." is on its
            // way but not whole.
            if (whole)
                *whole = pieces.size() == 4 && isMaskOctet(piece);
            return true;
        }
        if (!isMaskOctet(piece) || (pastOnes && piece != u"0"))
            return false;
        pastOnes = pastOnes || piece != u"255";
    }
    return true;
}

std::optional<int> wholeNetmask(const QString& text)
{
    bool whole = false;
    if (!isNetmaskOnItsWay(text, &whole) || !whole)
        return std::nullopt;
    return Subnet::prefixLengthOfNetmask(text);
}

} // namespace

// Everything but IPv6 counts as IPv4. A lock of the other protocol is dropped, so the protocol has
// to be set before the network to be locked.
void NetworkEditRules::setProtocol(QAbstractSocket::NetworkLayerProtocol protocol)
{
    m_protocol =
        protocol == QAbstractSocket::IPv6Protocol ? protocol : QAbstractSocket::IPv4Protocol;
    if (m_lockedNetwork.isValid() && m_lockedNetwork.protocol() != m_protocol)
        m_lockedNetwork = Subnet();
}

void NetworkEditRules::setLockedNetwork(const Subnet& network)
{
    // The lock is stored as the network's own address with its prefix. An invalid subnet, or one
    // of the other protocol, removes the lock.
    m_lockedNetwork = network.isValid() && network.protocol() == m_protocol
                          ? Subnet(network.network(), network.prefixLength())
                          : Subnet();
}

bool NetworkEditRules::keepsTypingLimits(const QString& text) const
{
    // Empty is kept so that the field can be cleared. In an IPv4 field "24" passes as a prefix and
    // "255" as the start of a netmask, although it exceeds 32; "33" is neither and is refused.
    if (text.isEmpty() || prefixDigits(text, maximumPrefixLength()))
        return true;
    return m_protocol == QAbstractSocket::IPv4Protocol && isNetmaskOnItsWay(text);
}

NetworkEditRules::Typing NetworkEditRules::typeText(const Field& field, const QString& text) const
{
    Typing typing = Address6EditRules::typedKeeping(field, text, [this](const QString& tried) {
        return !refusesEdits() && keepsTypingLimits(tried);
    });
    const QString result = Address6EditRules::applied(field.text, typing.replacement);
    if (const std::optional<int> prefix = wholeNetmask(result))
        typing.replacement = Replacement{0, int(field.text.size()), QString::number(*prefix)};
    return typing;
}

std::optional<NetworkEditRules::Replacement> NetworkEditRules::paste(const Field& field,
                                                                     const QString& pasted) const
{
    QString text = pasted.trimmed();
    // Accepts a prefix copied together with its slash, such as "/24".
    if (text.startsWith(u'/'))
        text = text.mid(1).trimmed();
    if (refusesEdits() || text.isEmpty())
        return std::nullopt;
    // A complete prefix or netmask takes the place of the whole field, whatever is selected.
    // Inserted at the cursor, 24 pasted after 16 would make 1624.
    if (const std::optional<int> prefix = prefixLength(text))
        return Replacement{0, int(field.text.size()), QString::number(*prefix)};
    // Anything else goes in at the selection and must leave a text typing could have produced.
    // "255.0" pasted after "255.255." completes a netmask, so the field gets 24.
    const Replacement insertion{field.selectionStart, field.selectionLength, text};
    const QString result = Address6EditRules::applied(field.text, insertion);
    if (!keepsTypingLimits(result))
        return std::nullopt;
    if (const std::optional<int> prefix = wholeNetmask(result))
        return Replacement{0, int(field.text.size()), QString::number(*prefix)};
    return insertion;
}

std::optional<int> NetworkEditRules::prefixLength(const QString& text) const
{
    // The plain number is tried first, for both protocols; a netmask counts for IPv4 alone, and
    // only when whole.
    if (const std::optional<int> prefix = prefixDigits(text, maximumPrefixLength()))
        return prefix;
    if (m_protocol == QAbstractSocket::IPv4Protocol)
        return wholeNetmask(text);
    return std::nullopt;
}

QString NetworkEditRules::writtenText(const QString& text) const
{
    if (m_protocol == QAbstractSocket::IPv4Protocol) {
        if (const std::optional<int> prefix = wholeNetmask(text))
            return QString::number(*prefix);
    }
    // A text that is not a whole netmask comes back as it is, valid or not.
    return text;
}

std::optional<NetworkEditRules::SplitPaste>
NetworkEditRules::splitPaste(const QString& pasted) const
{
    const QString trimmed = pasted.trimmed();
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    // An IPv6 address may come in brackets, as a URL writes it.
    const std::optional<QString> address =
        m_protocol == QAbstractSocket::IPv6Protocol
            ? Address6EditRules::pastedText(trimmed.left(slash))
            : std::optional<QString>(trimmed.left(slash).trimmed());
    if (!address)
        return std::nullopt;
    const Subnet subnet = Subnet::fromString(*address + u'/' + trimmed.mid(slash + 1).trimmed());
    if (!subnet.isValid() || subnet.protocol() != m_protocol)
        return std::nullopt;
    if (isNetworkLocked() && (subnet.prefixLength() != m_lockedNetwork.prefixLength() ||
                              !m_lockedNetwork.contains(subnet.address())))
        return std::nullopt;
    // The two parts are cut from the subnet's own text rather than the pasted one, so the fields
    // get its normal form.
    const QString text = subnet.toString();
    const qsizetype split = text.lastIndexOf(u'/');
    return SplitPaste{text.left(split), text.mid(split + 1)};
}

std::array<NetworkEditRules::OctetRange, 4> NetworkEditRules::lockedOctetRanges() const
{
    std::array<OctetRange, 4> ranges;
    if (!isNetworkLocked() || m_protocol != QAbstractSocket::IPv4Protocol)
        return ranges;
    const quint32 network = m_lockedNetwork.network().toIPv4Address();
    for (int octet = 0; octet < 4; ++octet) {
        const int covered = std::clamp(m_lockedNetwork.prefixLength() - 8 * octet, 0, 8);
        const int mask = (0xFF << (8 - covered)) & 0xFF;
        const int number = int(network >> (24 - 8 * octet)) & mask;
        ranges[size_t(octet)] = OctetRange{number, number | (~mask & 0xFF)};
    }
    return ranges;
}

bool NetworkEditRules::isOctetLocked(int octet) const
{
    // An octet is locked when the prefix covers all its bits: /20 locks octets 0 and 1, while
    // octet 2 is merely narrowed by lockedOctetRanges.
    return isNetworkLocked() && m_protocol == QAbstractSocket::IPv4Protocol && octet >= 0 &&
           octet < 4 && m_lockedNetwork.prefixLength() >= 8 * (octet + 1);
}

QHostAddress NetworkEditRules::withLockedNetwork(const QHostAddress& address) const
{
    if (!isNetworkLocked() || address.protocol() != m_protocol)
        return address;
    const int prefix = m_lockedNetwork.prefixLength();
    if (m_protocol == QAbstractSocket::IPv4Protocol) {
        // Prefix 0 is taken apart because shifting a 32-bit value by 32 is undefined. A /20 gives
        // 0xFFFFF000.
        const quint32 mask = prefix == 0 ? 0 : 0xFFFFFFFFu << (32 - prefix);
        return QHostAddress((address.toIPv4Address() & ~mask) |
                            (m_lockedNetwork.network().toIPv4Address() & mask));
    }
    Q_IPV6ADDR bytes = address.toIPv6Address();
    const Q_IPV6ADDR network = m_lockedNetwork.network().toIPv6Address();
    for (int i = 0; i < 16; ++i) {
        // The same merge byte by byte. With a /60, bytes 0 to 6 come from the lock, byte 7 takes
        // its upper four bits from it, and the rest keep the address.
        const int covered = std::clamp(prefix - 8 * i, 0, 8);
        const quint8 mask = quint8((0xFF << (8 - covered)) & 0xFF);
        bytes[i] = quint8((bytes[i] & ~mask) | (network[i] & mask));
    }
    return QHostAddress(bytes);
}

QString NetworkEditRules::addressWarning(const Subnet& subnet)
{
    // The context and the text together are the key into the translation catalogue, so changing
    // either here loses the translation. An empty result means there is nothing to warn about.
    if (subnet.isNetworkAddress())
        return QCoreApplication::translate("NetworkEditRules",
                                           "This is the network address, not a host");
    if (subnet.isBroadcastAddress())
        return QCoreApplication::translate("NetworkEditRules",
                                           "This is the broadcast address, not a host");
    return QString();
}

QString NetworkEditRules::prefixAccessibleName()
{
    return QCoreApplication::translate("NetworkEditRules", "prefix length");
}

QString NetworkEditRules::prefixAccessibleDescription() const
{
    // Netmasks are mentioned for IPv4 alone, as an IPv6 field does not accept them.
    if (m_protocol == QAbstractSocket::IPv4Protocol)
        return QCoreApplication::translate("NetworkEditRules",
                                           "0 to 32, or a netmask such as 255.255.255.0");
    return QCoreApplication::translate("NetworkEditRules", "0 to 128");
}

Qt::InputMethodHints NetworkEditRules::prefixInputMethodHints() const
{
    const Qt::InputMethodHints hints = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    // A netmask needs dots, which a keyboard for digits only may not offer.
    return hints | (m_protocol == QAbstractSocket::IPv4Protocol ? Qt::ImhFormattedNumbersOnly
                                                                : Qt::ImhDigitsOnly);
}

} // namespace IPEdit
