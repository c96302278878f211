// SPDX-License-Identifier: MIT
#ifndef IPEDIT_IPV6TEXT_H
#define IPEDIT_IPV6TEXT_H

// Internal, not installed: the grammar of an IPv6 address text, for canonicalIPv6() and for
// the rules of the IPv6 editor.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace IPEdit {

class IPv6Text
{
public:
    struct Address
    {
        std::array<uint16_t, 8> groups{};
        // Empty without a zone; kept as written, its case included.
        QString zone;
    };

    // A whole address: eight groups of one to four hex digits, or fewer with one "::" for
    // at least one zero group, the last 32 bits optionally as a dotted IPv4 address (octets
    // 0 to 255 without leading zeros), and with allowZone a "%" and a zone id of letters,
    // digits, ".", "_", "~" and "-".
    static std::optional<Address> parse(QStringView text, bool allowZone);

    // The RFC 5952 text: lower case, no leading zeros, the longest run of two or more zero
    // groups as "::" (the first of runs of equal length), an IPv4-mapped address as
    // ::ffff:a.b.c.d, then the zone as it was written.
    static QString format(const Address& address);

    // True when the text breaks none of the limits typing keeps: only hex digits, ":", "."
    // in a dotted tail after a colon, "%" and a zone id with allowZone; one "::" at most and
    // no ":::"; at most four digits a group and eight groups (a "::" stands for one at
    // least, a dotted tail for two); a dotted tail of at most four octets, each 0 to 255
    // without leading zeros, with no colon after it. Such a text may still be incomplete.
    static bool keepsTypingLimits(QStringView text, bool allowZone);

    static bool isZoneCharacter(QChar character);
};

} // namespace IPEdit

#endif
