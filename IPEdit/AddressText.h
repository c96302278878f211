// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESSTEXT_H
#define IPEDIT_ADDRESSTEXT_H

#include <IPEdit/ipedit_export.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QString;

namespace IPEdit {

// Conversions between the four octet texts of an address editor, its dotted text and its
// 32-bit value. Strings are 8-bit; none of these functions throws because of its input.

// The texts of the four octet fields, index 0 being the leftmost, most significant octet.
using OctetTexts = std::array<std::string, 4>;

// The integer conversion every octet text goes through. Accepts leading spaces (code 32
// only), then either an optional sign and decimal digits, or an unsigned hexadecimal number
// with the prefix "$", "x", "X", "0x" or "0X" whose 32 bits are read as a signed word.
// Anything else, trailing blanks included, and decimal numbers outside the 32-bit signed
// range give no value.
IPEDIT_EXPORT std::optional<int32_t> ParseInteger(std::string_view text);

// Removes every character of code 0 to 32 from both ends; inner characters stay.
IPEDIT_EXPORT std::string TrimControls(std::string_view text);

// "-" for negative numbers, then the digits without leading zeros; zero is "0".
IPEDIT_EXPORT std::string DecimalText(int32_t number);

// Remainder by 256 with the quotient truncated toward zero: keeps the sign, so the result
// lies in -255..255 (-257 gives -1, not 255).
IPEDIT_EXPORT int32_t ReduceToOctet(int32_t number);

// The decimal text of the reduced number, or the empty text when the text is not a number.
IPEDIT_EXPORT std::string NormalizeOctet(std::string_view text);

// The four texts joined by ".", unchanged.
IPEDIT_EXPORT std::string OctetsToText(const OctetTexts& octets);

// The normalised texts of the dot-separated pieces of the trimmed text, for fields 0 upward:
// one to four of them. Fields beyond the returned count keep their texts; pieces after the
// fourth are ignored.
IPEDIT_EXPORT std::vector<std::string> TextToOctets(std::string_view text);

// Packs the low 8 bits of each field's number, field 0 in bits 31..24; a text that is not a
// number counts as 0.
IPEDIT_EXPORT uint32_t OctetsToValue(const OctetTexts& octets);

// The decimal texts of the four octets, field 0 from bits 31..24. The value 0 gives four
// empty texts rather than "0".
IPEDIT_EXPORT OctetTexts ValueToOctets(uint32_t value);

// Whether an IPv6 text may end in "%" and a zone id (an interface such as "eth0", or its
// number): letters, digits, ".", "_", "~" and "-", kept as written.
enum class ZonePolicy
{
    Refuse,
    Allow
};

// The RFC 5952 text of a valid IPv6 address: lower case, no leading zeros, the longest run of
// two or more zero groups as "::" (the first of equal runs), an IPv4-mapped address as
// ::ffff:a.b.c.d. The empty text for anything else, a zone id included unless allowed; the
// text is not trimmed. These two need Qt Core (the library has it).
IPEDIT_EXPORT QString canonicalIPv6(const QString& text);
IPEDIT_EXPORT QString canonicalIPv6(const QString& text, ZonePolicy zone);

} // namespace IPEdit

#endif
