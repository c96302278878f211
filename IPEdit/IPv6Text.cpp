// SPDX-License-Identifier: MIT
#include "IPv6Text.h"

#include <IPEdit/AddressText.h>

#include <QList>

#include <algorithm>
#include <vector>

namespace IPEdit {

namespace {

bool isHexDigit(QChar character)
{
    return (character >= u'0' && character <= u'9') || (character >= u'a' && character <= u'f') ||
           (character >= u'A' && character <= u'F');
}

bool isHexGroup(QStringView piece)
{
    // An empty piece passes, as all_of holds for no characters. Callers decide what it means:
    // readGroups refuses it, typedGroups counts it as a group still to come.
    return piece.size() <= 4 && std::all_of(piece.begin(), piece.end(), isHexDigit);
}

// The octets of a dotted tail. A complete one has four; one being typed may have fewer and
// end with the dot of an octet still to come. Leading zeros are refused, as the C library's
// parsers refuse them: some readers take "010" for octal.
bool readDottedOctets(QStringView piece, bool complete, std::array<int, 4>* octets)
{
    const QList<QStringView> parts = piece.split(u'.');
    if (parts.size() > 4 || (complete && parts.size() != 4))
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        if (part.isEmpty()) {
            // Only the last part of a text being typed may be empty: "1.2." passes, "1..2" does
            // not.
            if (complete || i + 1 != parts.size())
                return false;
            continue;
        }
        if (part.size() > 3 || (part.size() > 1 && part[0] == u'0') ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        // The three-digit limit above keeps this conversion well within int.
        const int octet = part.toInt();
        if (octet > 255)
            return false;
        // Null when the caller only checks the text, as typedGroups does.
        if (octets)
            (*octets)[size_t(i)] = octet;
    }
    return true;
}

// The groups of the colon-separated pieces, a dotted last one giving two; false when a piece
// is empty or not a group.
bool readGroups(QStringView part, bool mayEndDotted, std::vector<uint16_t>& groups)
{
    // Nothing stands on this side of a "::", as on both sides in "::" itself. An empty text
    // without a gap also comes here, and parse refuses it for not having eight groups.
    if (part.isEmpty())
        return true;
    const QList<QStringView> pieces = part.split(u':');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        if (piece.contains(u'.')) {
            std::array<int, 4> octets{};
            // The dotted form stands for the last 32 bits, so it must be the last piece, in a part
            // that ends the address.
            if (!mayEndDotted || i + 1 != pieces.size() || !readDottedOctets(piece, true, &octets))
                return false;
            // Two octets fill one group, the first in the high byte: 192.168 becomes c0a8.
            groups.push_back(uint16_t(octets[0] << 8 | octets[1]));
            groups.push_back(uint16_t(octets[2] << 8 | octets[3]));
        } else {
            if (piece.isEmpty() || !isHexGroup(piece))
                return false;
            groups.push_back(uint16_t(piece.toUShort(nullptr, 16)));
        }
    }
    return true;
}

// The groups a part of a text being typed takes, a dotted tail two, or -1 when the part
// breaks a limit. An empty piece (a colon typed before its group) takes one.
int typedGroups(QStringView part, bool mayEndDotted, bool colonBefore)
{
    if (part.isEmpty())
        return 0;
    const QList<QStringView> pieces = part.split(u':');
    int groups = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        if (piece.contains(u'.')) {
            // A dotted piece that opens the part needs a colon before it: "::1.2" may go on, while
            // "1.2" alone can never become an IPv6 address.
            if (!mayEndDotted || i + 1 != pieces.size() || (i == 0 && !colonBefore) ||
                !readDottedOctets(piece, false, nullptr))
                return -1;
            groups += 2;
        } else {
            if (!isHexGroup(piece))
                return -1;
            // The empty piece after a trailing colon counts as well, so "1:" takes two groups and
            // a colon after the eighth group makes nine, which keepsTypingLimits refuses.
            groups += 1;
        }
    }
    return groups;
}

} // namespace

bool IPv6Text::isZoneCharacter(QChar character)
{
    // Written as ASCII ranges, so letters and digits of other scripts are refused. "%" is not
    // among them, so a second one makes the zone invalid.
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z') ||
           (character >= u'0' && character <= u'9') || character == u'.' || character == u'_' ||
           character == u'~' || character == u'-';
}

std::optional<IPv6Text::Address> IPv6Text::parse(QStringView text, bool allowZone)
{
    Address result;
    QStringView address = text;
    const qsizetype percent = text.indexOf(u'%');
    if (percent >= 0) {
        // The zone is cut off before the address is read, because its dots would otherwise look
        // like a dotted tail.
        const QStringView zone = text.mid(percent + 1);
        if (!allowZone || zone.isEmpty() || !std::all_of(zone.begin(), zone.end(), isZoneCharacter))
            return std::nullopt;
        result.zone = zone.toString();
        address = text.left(percent);
    }
    if (address.contains(u":::"))
        return std::nullopt;
    const qsizetype gap = address.indexOf(u"::");
    // The search goes on one character after the first gap. With two gaps, as in "1::2::3", nobody
    // could tell how many zero groups each one stands for.
    if (gap >= 0 && address.indexOf(u"::", gap + 1) >= 0)
        return std::nullopt;

    std::vector<uint16_t> head;
    std::vector<uint16_t> tail;
    if (gap < 0) {
        // Without a gap all eight groups must be written. With one, seven at most, so that the gap
        // stands for at least one; the head may not end dotted, since the gap follows it.
        if (!readGroups(address, true, head) || head.size() != 8)
            return std::nullopt;
    } else if (!readGroups(address.left(gap), false, head) ||
               !readGroups(address.mid(gap + 2), true, tail) || head.size() + tail.size() > 7) {
        return std::nullopt;
    }
    // The groups start as zeros, the head is copied to the front and the tail against the end, and
    // what neither covers is the gap. "fe80::1:2" sets groups 0, 6 and 7.
    std::copy(head.begin(), head.end(), result.groups.begin());
    std::copy(tail.begin(), tail.end(), result.groups.end() - qsizetype(tail.size()));
    return result;
}

QString IPv6Text::format(const Address& address)
{
    const std::array<uint16_t, 8>& groups = address.groups;
    QString text;
    const bool mapped = std::all_of(groups.begin(), groups.begin() + 5,
                                    [](uint16_t group) { return group == 0; }) &&
                        groups[5] == 0xffff;
    if (mapped) {
        text = QStringLiteral("::ffff:%1.%2.%3.%4")
                   .arg(groups[6] >> 8)
                   .arg(groups[6] & 0xff)
                   .arg(groups[7] >> 8)
                   .arg(groups[7] & 0xff);
    } else {
        int runStart = -1;
        int runLength = 1; // a single zero group is written out
        for (int i = 0; i < 8;) {
            int end = i;
            while (end < 8 && groups[size_t(end)] == 0)
                ++end;
            // Strictly longer, so the first of equal runs wins: 2001:db8:0:0:1:0:0:1 keeps the run
            // at group 2 and is written 2001:db8::1:0:0:1.
            if (end - i > runLength) {
                runStart = i;
                runLength = end - i;
            }
            // At a non-zero group end equals i, and without the step to i + 1 the loop would never
            // finish.
            i = std::max(end, i + 1);
        }
        for (int i = 0; i < 8; ++i) {
            if (i == runStart) {
                text += u"::";
                // One less than the run, as the loop's own increment steps over its last group.
                i += runLength - 1;
                continue;
            }
            // The "::" already separates the group after it, so no further colon is added there.
            if (!text.isEmpty() && !text.endsWith(u':'))
                text += u':';
            text += QString::number(groups[size_t(i)], 16);
        }
    }
    if (!address.zone.isEmpty())
        text += u'%' + address.zone;
    return text;
}

bool IPv6Text::keepsTypingLimits(QStringView text, bool allowZone)
{
    QStringView address = text;
    const qsizetype percent = text.indexOf(u'%');
    if (percent >= 0) {
        const QStringView zone = text.mid(percent + 1);
        // Unlike parse, this lets an empty zone pass, since "fe80::1%" is what stands there before
        // the first zone character. A "%" with no address before it is refused.
        if (!allowZone || percent == 0 || !std::all_of(zone.begin(), zone.end(), isZoneCharacter))
            return false;
        address = text.left(percent);
    }
    if (address.contains(u":::"))
        return false;
    const qsizetype gap = address.indexOf(u"::");
    if (gap < 0) {
        // A lone ":" counts as two empty groups and passes, which lets "::" be typed one colon at
        // a time.
        const int groups = typedGroups(address, true, false);
        return groups >= 0 && groups <= 8;
    }
    if (address.indexOf(u"::", gap + 1) >= 0)
        return false;
    const int head = typedGroups(address.left(gap), false, false);
    // The "::" itself serves as the colon a dotted tail needs before it.
    const int tail = typedGroups(address.mid(gap + 2), true, true);
    return head >= 0 && tail >= 0 && head + tail <= 7;
}

QString canonicalIPv6(const QString& text)
{
    return canonicalIPv6(text, ZonePolicy::Refuse);
}

QString canonicalIPv6(const QString& text, ZonePolicy zone)
{
    const std::optional<IPv6Text::Address> address =
        IPv6Text::parse(text, zone == ZonePolicy::Allow);
    // A text that is not a whole address gives a null string, which is also empty.
    return address ? IPv6Text::format(*address) : QString();
}

} // namespace IPEdit
