// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the address conversions and checks their laws, not only that they
// survive: piece counts, round trips, idempotence, and that nothing throws.
#include "FuzzLaw.h"

#include <IPEdit/AddressText.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace IPEdit;

namespace {

bool isNormalOctet(const std::string& text)
{
    if (text.empty())
        return true;
    const std::optional<int32_t> number = ParseInteger(text);
    return number && *number >= -255 && *number <= 255 && DecimalText(*number) == text;
}

void checkLaws(std::string_view input)
{
    const std::vector<std::string> pieces = TextToOctets(input);
    require(!pieces.empty() && pieces.size() <= 4, "TextToOctets gives 1 to 4 pieces");
    for (const std::string& piece : pieces)
        require(isNormalOctet(piece), "every piece is a normalised octet");

    const std::string normal = NormalizeOctet(input);
    require(isNormalOctet(normal), "NormalizeOctet gives a normalised octet");
    require(NormalizeOctet(normal) == normal, "NormalizeOctet of a normalised text is unchanged");

    uint32_t value = 0;
    std::memcpy(&value, input.data(), std::min(input.size(), sizeof value));
    require(OctetsToValue(ValueToOctets(value)) == value, "ValueToOctets then OctetsToValue");

    // Four dot-free texts cut from the input survive a trip through the dotted text.
    OctetTexts octets;
    const size_t quarter = input.size() / 4;
    for (size_t i = 0; i < 4; ++i) {
        std::string part(input.substr(i * quarter, i == 3 ? std::string_view::npos : quarter));
        for (char& c : part) {
            if (c == '.')
                c = ',';
        }
        octets[i] = part;
    }
    const std::vector<std::string> again = TextToOctets(OctetsToText(octets));
    require(again.size() == 4, "OctetsToText then TextToOctets keeps four pieces");
    require(again[1] == NormalizeOctet(octets[1]) && again[2] == NormalizeOctet(octets[2]),
            "inner pieces come back normalised");
    (void)OctetsToValue(octets);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        checkLaws(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (...) {
        require(false, "nothing throws");
    }
    return 0;
}
