/*
 * Maps between digit codes and their characters through one table indexed by code; looking up a
 * character scans that table, and each character has at most one code.
 */
#include "digitcodes.h"

namespace pabx {

namespace {
// Indexed by code.
constexpr char kDigitText[16] = {'d', '1', '2', '3', '4', '5', '6', '7',
                                 '8', '9', '0', '*', '#', 'p', 'T', '_'};
}  // namespace

QString DigitCodeText(uint8_t code) {
    return code < 16 ? QString(QLatin1Char(kDigitText[code])) : QString();
}

std::optional<uint8_t> DigitCodeOf(QChar c) {
    for (uint8_t code = 0; code < 16; ++code) {
        if (c == QLatin1Char(kDigitText[code])) return code;
    }
    return std::nullopt;
}

}  // namespace pabx
