#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace pabx {

// The exchange stores dialled digits as codes: 1 to 9 for "1" to "9", 10 for "0", 11 "*", 12 "#",
// 13 "p" (pause), 14 "T", 15 "_" and 0 "d". Passwords, account codes and extension numbers keep one
// code per byte; the speed-dial numbers keep two codes per byte, the first in the high nibble.

// The text of a code; the empty text for a value that is no digit code (16 to 255).
QString DigitCodeText(uint8_t code);

// The code of a character; nothing for a character that has none.
std::optional<uint8_t> DigitCodeOf(QChar c);

}  // namespace pabx
