// SPDX-License-Identifier: MIT
#include "AddressText.h"

namespace IPEdit {

namespace {

// Converts between octet texts, dotted addresses and 32-bit values, keeping no state between
// calls. Reading a number goes through ParseInteger(), which drops leading spaces and hands the
// rest to the hexadecimal or the decimal parser; both compute in 64 bits and refuse what passes
// their limit. NormalizeOctet() reduces and reprints such a number, and TextToOctets() does so for
// each dotted piece. OctetsToValue() instead packs the parsed numbers by their low 8 bits.
constexpr int64_t kWordRange = int64_t(1) << 32;
constexpr int64_t kMaxSigned = INT32_MAX;
constexpr int64_t kMinSigned = INT32_MIN;

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (isDecimalDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isControlOrBlank(char c)
{
    // Without the cast, a platform with signed char would see bytes from 128 up, such as those of
    // UTF-8 letters, as negative and trim them.
    return static_cast<unsigned char>(c) <= 32;
}

std::optional<int32_t> parseHexadecimal(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    int64_t word = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        word = word * 16 + digit;
        // Tested at each digit, so the next multiplication by 16 cannot overflow however long the
        // text is; leading zeros cost nothing.
        if (word >= kWordRange) // more than 32 significant bits
            return std::nullopt;
    }
    // The 32 bits are a signed word: $FFFFFFFF is -1.
    return static_cast<int32_t>(word > kMaxSigned ? word - kWordRange : word);
}

std::optional<int32_t> parseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is a number, "2147483648" is not.
    // Negating the minimum needs the 64-bit type.
    const int64_t limit = negative ? -kMinSigned : kMaxSigned;
    int64_t magnitude = 0;
    for (const char c : text) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Length of the hexadecimal prefix the text starts with; 0 when it has none.
size_t hexadecimalPrefixLength(std::string_view text)
{
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.substr(0, prefix.size()) == prefix)
            return prefix.size();
    }
    return 0;
}

} // namespace

std::optional<int32_t> ParseInteger(std::string_view text)
{
    const size_t firstNonSpace = text.find_first_not_of(' ');
    if (firstNonSpace == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(firstNonSpace);

    // A matched prefix is final: "$" alone gives no value. A sign before a prefix, as in "-$10",
    // goes to the decimal parser, which stops at the "$".
    if (const size_t prefixLength = hexadecimalPrefixLength(text))
        return parseHexadecimal(text.substr(prefixLength));
    return parseDecimal(text);
}

std::string TrimControls(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isControlOrBlank(text[begin]))
        ++begin;
    while (end > begin && isControlOrBlank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string DecimalText(int32_t number)
{
    return std::to_string(number);
}

int32_t ReduceToOctet(int32_t number)
{
    // C++ division truncates toward zero, so % keeps the sign of the number.
    return number % 256;
}

std::string NormalizeOctet(std::string_view text)
{
    const std::optional<int32_t> number = ParseInteger(text);
    // "300" becomes "44", "007" becomes "7" and "$FFFFFFFF" becomes "-1".
    return number ? DecimalText(ReduceToOctet(*number)) : std::string();
}

std::string OctetsToText(const OctetTexts& octets)
{
    return octets[0] + '.' + octets[1] + '.' + octets[2] + '.' + octets[3];
}

std::vector<std::string> TextToOctets(std::string_view text)
{
    const std::string trimmed = TrimControls(text);
    std::string_view rest = trimmed;
    std::vector<std::string> octets;
    // Every stretch between dots is a piece, including empty ones at either end.
    while (octets.size() < 4) {
        const size_t dot = rest.find('.');
        // Without a further dot, the piece is all that remains. "10..300" gives "10", "" and "44";
        // an empty text still gives one empty piece.
        octets.push_back(NormalizeOctet(rest.substr(0, dot)));
        if (dot == std::string_view::npos)
            break;
        rest.remove_prefix(dot + 1);
    }
    return octets;
}

uint32_t OctetsToValue(const OctetTexts& octets)
{
    uint32_t value = 0;
    for (const std::string& octet : octets) {
        // The conversion to unsigned wraps a negative number, so -1 is packed as 255.
        const uint32_t number = static_cast<uint32_t>(ParseInteger(octet).value_or(0));
        value = (value << 8) | (number & 0xFFu);
    }
    return value;
}

OctetTexts ValueToOctets(uint32_t value)
{
    if (value == 0)
        return {};
    return {DecimalText(int32_t(value >> 24)), DecimalText(int32_t((value >> 16) & 0xFFu)),
            DecimalText(int32_t((value >> 8) & 0xFFu)), DecimalText(int32_t(value & 0xFFu))};
}

} // namespace IPEdit
