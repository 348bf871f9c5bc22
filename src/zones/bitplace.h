#pragma once

#include <optional>

namespace pabx {

class DataDocument;
class DataImage;

// One setting's bits in the data image: bits lo to hi of the byte at offset (0 to 7 for a whole
// byte, 4 to 7 for the high nibble, 0 to 3 for the low one).
struct BitPlace {
    int offset = 0;
    int lo = 0;
    int hi = 7;

    static BitPlace whole(int offset) { return {offset, 0, 7}; }
    static BitPlace high(int offset) { return {offset, 4, 7}; }
    static BitPlace low(int offset) { return {offset, 0, 3}; }
    static BitPlace bit(int offset, int n) { return {offset, n, n}; }

    bool operator==(const BitPlace&) const = default;
};

// The value at a place, or nothing for no place.
std::optional<int> ReadPlace(const DataImage& image, const std::optional<BitPlace>& place);
// Writes the low bits of value at a place; the other bits of the byte stay. No place writes nothing.
void WritePlace(DataDocument& document, const std::optional<BitPlace>& place, int value);

}  // namespace pabx
