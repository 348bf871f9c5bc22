#pragma once

#include <array>
#include <cstdint>

namespace pabx {

// The built-in key layouts of the key telephones: per layout code (0..9) and pad position
// p = row * 8 + column (row 0 is the bottom row of the pad, column 0 the leftmost), the number of the
// key, within a group of 25, that is shown there. Codes 8 and 9 carry no key.
using KeyPositionTable = std::array<std::array<uint8_t, 64>, 10>;

const KeyPositionTable& KeyPosIndex();

}  // namespace pabx
