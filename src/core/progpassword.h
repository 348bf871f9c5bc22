#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace pabx {

// The exchange's programming password as it holds it: eight digit codes, 0x5F marking a position that
// is not compared.
using ProgPasswordCode = std::array<uint8_t, 8>;

constexpr uint8_t ProgPasswordWildcard = 0x5F;
// Wrong entries allowed before the program ends.
constexpr int ProgPasswordTryLimit = 10;

// Whether a typed or remembered password matches the code: position by position, "#" is 12, "*" 11,
// "0" 10, "_" 15, "d" 0 and any other character its code minus 48 (as a signed byte); a text that ends
// before a compared position does not match, characters after the eighth are ignored, and an empty
// text never matches.
bool MatchProgPassword(const ProgPasswordCode& expected, const QString& text);

}  // namespace pabx
