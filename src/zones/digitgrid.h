#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace pabx {

// The exchange keeps every password, account code and extension number of the zone pages as a string
// of digit codes (DigitCode), one byte per digit: 1 to 9 for "1" to "9", 10 for "0", 11 "*", 12 "#",
// 13 "p", 14 "T", 15 "_" and 0 "d". The speed-dial table keeps the same codes two to a byte and shows
// 15 as "F".

// The text of a code on the zone pages; the empty text for 16 to 255.
QString ZoneDigitToText(uint8_t code);
// The text of a code in the Zone309 extension numbers: the digits, and one blank for anything else.
QString ExtNoDigitToText(uint8_t code);
// The texts of a run of codes, one after the other.
QString ZoneDigitsText(const QByteArray& codes);
QString ExtNoDigitsText(const QByteArray& codes);

// Which characters a digit-string grid takes.
enum class DigitChars {
    Password,  // the programming passwords: "0" to "9", "d", "_", "*", "#"
    Code,      // account codes and the Zone406-411 passwords: "0" to "9", "d", "_"
    ExtNo,  // the Zone309 numbers: "0" to "9"; a blank, "*", "#", "d", "_", "p", "T", "F" stand for no digit
};

// The code a typed character stores in a grid that takes these characters; nothing for a refused one.
std::optional<uint8_t> GridDigitCode(QChar c, DigitChars chars);

// What a change of a digit cell's text does. The commit clears CleanFlag in every case, also when it
// ends up writing nothing.
struct DigitCommit {
    QString cellText;  // what the cell shows afterwards
    bool beep = false;
    // The code for each position of the entry, or nothing where the byte keeps what it holds. Empty
    // when the text is too long: nothing is written then.
    QList<std::optional<uint8_t>> codes;
};

// The commit of text into an entry of width codes. Too long a text is cut to width and writes nothing.
// Otherwise every accepted character writes its code at its own position; a refused one writes nothing
// there, and the cell is cut before the first refused character with a beep, while the accepted
// characters after it are still written. The grids write only the typed positions; the Zone309 numbers
// (DigitChars::ExtNo) write the whole entry, 0 at every refused position and behind the text.
DigitCommit CommitDigitText(const QString& text, int width, DigitChars chars);

// The programming-password grid hides its digits behind eight asterisks by the exchange's family
// letters (bytes 2 and 3 of the data image): every row for "SI" and for "M" with any second letter,
// the first row only for "N" with "a" to "e".
bool PasswordRowMasked(uint8_t family1, uint8_t family2, int row);
inline const QString& PasswordMaskText() {
    static const QString mask = QStringLiteral("********");
    return mask;
}

}  // namespace pabx
