// SPDX-License-Identifier: MIT
#include <IPEdit/AddressText.h>
#include <IPEdit/Subnet.h>

#include <QStringList>

#include <array>

namespace IPEdit {

namespace {

// An address as a 128-bit number; an IPv4 address lies in the low 32 bits.
struct Bits
{
    quint64 high = 0;
    quint64 low = 0;
};

Bits operator&(Bits a, Bits b)
{
    return {a.high & b.high, a.low & b.low};
}
Bits operator|(Bits a, Bits b)
{
    return {a.high | b.high, a.low | b.low};
}
bool operator==(Bits a, Bits b)
{
    return a.high == b.high && a.low == b.low;
}

bool isIPv4(QAbstractSocket::NetworkLayerProtocol protocol)
{
    return protocol == QAbstractSocket::IPv4Protocol;
}

// The IPv6 bytes come most significant first, so bytes 0 to 7 shift into high and 8 to 15 into
// low. Whatever is not IPv4 takes the IPv6 path, so callers check validity or protocol first.
Bits bitsOf(const QHostAddress& address)
{
    if (isIPv4(address.protocol()))
        return {0, address.toIPv4Address()};
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    Bits bits;
    for (int i = 0; i < 8; ++i) {
        bits.high = bits.high << 8 | bytes[i];
        bits.low = bits.low << 8 | bytes[i + 8];
    }
    return bits;
}

// The reverse of bitsOf: it peels bytes off the low end, hence the loop from 7 down to 0.
QHostAddress addressOf(Bits bits, QAbstractSocket::NetworkLayerProtocol protocol)
{
    if (isIPv4(protocol))
        return QHostAddress(quint32(bits.low));
    Q_IPV6ADDR bytes;
    for (int i = 7; i >= 0; --i) {
        bytes[i] = quint8(bits.high);
        bytes[i + 8] = quint8(bits.low);
        bits.high >>= 8;
        bits.low >>= 8;
    }
    return QHostAddress(bytes);
}

// The top prefixLength bits of a number width bits wide set.
Bits prefixMask(int prefixLength, int width)
{
    // /0 is kept apart because shifting a 32-bit number by 32 is undefined. /24 shifts by 8 and
    // gives 0xFFFFFF00; the shift is done in 32 bits, so nothing spills above them.
    if (width == 32)
        return {0, prefixLength == 0 ? 0 : quint64(0xFFFFFFFFu << (32 - prefixLength))};
    // Up to /64 the ones all lie in high. /0 is again kept apart, as a shift by 64 is undefined.
    if (prefixLength <= 64)
        return {prefixLength == 0 ? 0 : ~quint64(0) << (64 - prefixLength), 0};
    // Past /64 high is full and low takes the rest: /72 shifts by 56, leaving the top 8 bits of
    // low set.
    return {~quint64(0), prefixLength == 128 ? ~quint64(0) : ~quint64(0) << (128 - prefixLength)};
}

// The bits past the prefix set.
Bits hostMask(int prefixLength, int width)
{
    const Bits mask = prefixMask(prefixLength, width);
    // The 64-bit inverse also sets bits 32 to 63, which an IPv4 number must not have.
    if (width == 32)
        return {0, ~mask.low & 0xFFFFFFFFu};
    return {~mask.high, ~mask.low};
}

// Whether a /0 to /30 IPv4 prefix keeps its lowest and highest address from its hosts.
bool hasNetworkAndBroadcast(const Subnet& subnet)
{
    return subnet.isValid() && isIPv4(subnet.protocol()) && subnet.prefixLength() <= 30;
}

// Four decimal pieces of 0 to 255 without leading zeros, strictly: Qt's own parser also takes
// the shortened forms of inet_aton ("10.1").
std::optional<quint32> parseDottedIPv4(const QString& text)
{
    // Empty pieces are kept, so "10..1.2" splits into four and fails at the empty one below.
    const QStringList pieces = text.split(QLatin1Char('.'));
    if (pieces.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString& piece : pieces) {
        if (piece.isEmpty() || piece.size() > 3 || (piece.size() > 1 && piece.front() == u'0'))
            return std::nullopt;
        int octet = 0;
        for (const QChar character : piece) {
            // Compared with the ASCII digits, so decimal digits of other scripts are refused.
            if (character < u'0' || character > u'9')
                return std::nullopt;
            octet = octet * 10 + (character.unicode() - u'0');
        }
        if (octet > 255)
            return std::nullopt;
        value = value << 8 | quint32(octet);
    }
    return value;
}

// Unlike an octet, a prefix may have leading zeros: "024" gives 24. Three characters at most keep
// the sum within 999, far from overflow.
std::optional<int> parsePrefixDigits(const QString& text, int maximum)
{
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int prefix = 0;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
        prefix = prefix * 10 + (character.unicode() - u'0');
    }
    if (prefix > maximum)
        return std::nullopt;
    return prefix;
}

} // namespace

Subnet::Subnet(const QHostAddress& address, int prefixLength)
{
    const int maximum = maximumPrefixLength(address.protocol());
    // Returning early leaves the defaults, a null address and -1, which isValid() reads as null.
    if (maximum == 0 || prefixLength < 0 || prefixLength > maximum)
        return;
    m_address = address;
    m_prefixLength = prefixLength;
}

int Subnet::maximumPrefixLength(QAbstractSocket::NetworkLayerProtocol protocol)
{
    switch (protocol) {
    case QAbstractSocket::IPv4Protocol:
        return 32;
    case QAbstractSocket::IPv6Protocol:
        return 128;
    default:
        return 0;
    }
}

Subnet Subnet::fromString(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Cut at the first slash; a second one lands in the prefix text, where neither parser takes
    // it.
    const qsizetype slash = trimmed.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return Subnet();
    const QString addressText = trimmed.left(slash);
    const QString prefixText = trimmed.mid(slash + 1);
    if (const std::optional<quint32> ipv4 = parseDottedIPv4(addressText)) {
        std::optional<int> prefix = parsePrefixDigits(prefixText, 32);
        if (!prefix)
            prefix = prefixLengthOfNetmask(prefixText);
        return prefix ? Subnet(QHostAddress(*ipv4), *prefix) : Subnet();
    }
    const QString canonical = canonicalIPv6(addressText);
    const std::optional<int> prefix = parsePrefixDigits(prefixText, 128);
    if (canonical.isEmpty() || !prefix)
        return Subnet();
    return Subnet(QHostAddress(canonical), *prefix);
}

std::optional<int> Subnet::prefixLengthOfNetmask(const QString& text)
{
    const std::optional<quint32> netmask = parseDottedIPv4(text.trimmed());
    if (!netmask)
        return std::nullopt;
    return prefixLengthOfNetmask(*netmask);
}

std::optional<int> Subnet::prefixLengthOfNetmask(quint32 netmask)
{
    // A contiguous mask is ones then zeros: its inverse plus one is a power of two (or 0).
    const quint32 inverse = ~netmask;
    if ((inverse & (inverse + 1)) != 0)
        return std::nullopt;
    int prefix = 0;
    // The ones are all at the top by now, so each shift drops exactly one of them.
    for (quint32 bits = netmask; bits != 0; bits <<= 1)
        ++prefix;
    return prefix;
}

QString Subnet::toString() const
{
    if (!isValid())
        return QString();
    // Rebuilding the IPv6 address from its 16 bytes drops a scope id, so the text has no zone id,
    // which fromString() would refuse.
    const QString addressText =
        isIPv4(protocol()) ? m_address.toString()
                           : canonicalIPv6(QHostAddress(m_address.toIPv6Address()).toString());
    return addressText + QLatin1Char('/') + QString::number(m_prefixLength);
}

QHostAddress Subnet::network() const
{
    if (!isValid())
        return QHostAddress();
    const int width = maximumPrefixLength(protocol());
    return addressOf(bitsOf(m_address) & prefixMask(m_prefixLength, width), protocol());
}

QHostAddress Subnet::broadcast() const
{
    if (!hasNetworkAndBroadcast(*this))
        return QHostAddress();
    return addressOf(bitsOf(m_address) | hostMask(m_prefixLength, 32), protocol());
}

QHostAddress Subnet::netmask() const
{
    if (!isValid() || !isIPv4(protocol()))
        return QHostAddress();
    return addressOf(prefixMask(m_prefixLength, 32), protocol());
}

QHostAddress Subnet::firstHost() const
{
    if (!isValid())
        return QHostAddress();
    Bits bits = bitsOf(m_address) & prefixMask(m_prefixLength, maximumPrefixLength(protocol()));
    if (hasNetworkAndBroadcast(*this))
        ++bits.low; // the network's host bits are zero: no carry
    return addressOf(bits, protocol());
}

QHostAddress Subnet::lastHost() const
{
    if (!isValid())
        return QHostAddress();
    const int width = maximumPrefixLength(protocol());
    Bits bits = bitsOf(m_address) | hostMask(m_prefixLength, width);
    if (hasNetworkAndBroadcast(*this))
        --bits.low; // the broadcast's host bits are ones: no borrow
    return addressOf(bits, protocol());
}

Subnet::Count Subnet::hostCount() const
{
    Count count;
    if (!isValid())
        return count;
    const int hostBits = maximumPrefixLength(protocol()) - m_prefixLength;
    // Split so that each shift stays below 64: an IPv6 /60 leaves 68 host bits and sets high to 1
    // << 4, while a /24 leaves 8 and sets low to 256, then 254.
    if (hostBits == 128)
        count.carry = true;
    else if (hostBits >= 64)
        count.high = quint64(1) << (hostBits - 64);
    else
        count.low = quint64(1) << hostBits;
    if (hasNetworkAndBroadcast(*this))
        count.low -= 2; // at least 4 addresses, all in low
    return count;
}

QString Subnet::hostCountText() const
{
    const Count count = hostCount();
    // Long division by ten over five 32-bit digits, most significant first.
    std::array<quint64, 5> digits = {count.carry ? 1u : 0u, count.high >> 32,
                                     count.high & 0xFFFFFFFFu, count.low >> 32,
                                     count.low & 0xFFFFFFFFu};
    QString text;
    bool zero = false;
    // Each pass divides the whole number by ten in place and yields its lowest decimal digit,
    // hence the prepend: 254 gives 4, 5, 2. Zero is tested after the division, so a count of 0
    // still gives "0".
    while (!zero) {
        quint64 remainder = 0;
        zero = true;
        for (quint64& digit : digits) {
            // The remainder is at most 9, so this fits in 64 bits and the quotient fits in 32
            // again.
            const quint64 current = remainder << 32 | digit;
            digit = current / 10;
            remainder = current % 10;
            zero = zero && digit == 0;
        }
        text.prepend(QChar(u'0' + char16_t(remainder)));
    }
    return text;
}

bool Subnet::contains(const QHostAddress& address) const
{
    if (!isValid() || address.protocol() != protocol())
        return false;
    const Bits mask = prefixMask(m_prefixLength, maximumPrefixLength(protocol()));
    // Both sides are masked because m_address may carry host bits of its own.
    return (bitsOf(address) & mask) == (bitsOf(m_address) & mask);
}

bool Subnet::isNetworkAddress() const
{
    return hasNetworkAndBroadcast(*this) && bitsOf(m_address) == bitsOf(network());
}

bool Subnet::isBroadcastAddress() const
{
    // The first test also keeps bitsOf() from the null address broadcast() returns for other
    // subnets.
    return hasNetworkAndBroadcast(*this) && bitsOf(m_address) == bitsOf(broadcast());
}

} // namespace IPEdit
