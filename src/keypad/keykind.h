#pragma once

#include <cstdint>

namespace pabx {

// What a programmable key stands for: the kind byte of the key tables.
enum class KeyKind : uint8_t {
    ST = 0,   // a station; the value is its port, 0 for none
    CO = 1,   // a CO line; the value is the line number, 0 for none
    FN = 2,   // a function; the value is the function code
    SPD = 3,  // a system speed-dial entry; the value is the entry number (code 99 + value), 0 for none
};

// A kind byte names one of the four kinds only when it is 0 to 3; the pad leaves other keys alone.
inline bool IsKeyKind(uint8_t kind) {
    return kind <= uint8_t(KeyKind::SPD);
}

// The two key zones, and the pad's two views of them (KeyView): key telephones (Zone500) and DSS
// consoles (Zone501).
enum class KeyZone : uint8_t {
    KeyTelephone = 0,
    DssConsole = 1,
};

}  // namespace pabx
