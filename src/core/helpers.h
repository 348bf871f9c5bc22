#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QFileDevice;

namespace pabx {

// Zero-padded numbers: "05", "045"; wider numbers are written whole.
QString TwoDigitText(int n);
QString ThreeDigitText(int n);

// A row of "0" as wide as the extension numbers: shown for an unassigned extension.
QString ZeroString(int n);

// Field n (from 1; 0 means 1) of a delimited value. The first character of what is left is never
// taken as a delimiter, so "a,,b" has the fields "a", ",b" and then empty ones.
QString GetDelimitedField(int n, const QString& source, const QString& delimiter);

// Bits lo..hi of b, shifted down to bit 0.
uint8_t GetBitField(uint8_t b, int lo, int hi);
// b with bits lo..hi replaced by the low bits of v; lo > hi leaves b as it is.
uint8_t SetBitField(uint8_t b, uint8_t v, int lo, int hi);

// Length of an open file; its position is left where it was.
qint64 GetFileLength(QFileDevice& file);

// The program's version as four numbers joined by "."; empty for any file but the program itself,
// since only the program carries version information here.
QString GetFileVersionText(const QString& path);

// Strict integer conversion as the INI values need it: optional blanks before, an optional sign,
// decimal digits, or hexadecimal after "0x" or "$". Anything else is no number.
std::optional<int> StrToIntStrict(const QString& text);

// The message of a failed conversion: "'abc' is not a valid integer value".
QString NotAnIntegerMessage(const QString& text);

}  // namespace pabx
