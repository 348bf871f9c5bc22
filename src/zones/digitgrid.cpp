/*
 * Converts between the exchange's one-byte digit codes and the text the digit grids show, and
 * turns a typed cell text into the codes to store. GridDigitCode decides character by character
 * what each kind of grid accepts. CommitDigitText runs it over the text to build both the
 * per-position codes and the cell text left showing. PasswordRowMasked picks the password rows
 * shown as asterisks.
 */
#include "digitgrid.h"

namespace pabx {

namespace {
// Indexed by code.
constexpr char kZoneDigitText[16] = {'d', '1', '2', '3', '4', '5', '6', '7',
                                     '8', '9', '0', '*', '#', 'p', 'T', '_'};

std::optional<uint8_t> digit(QChar c) {
    // Code 0 is the "d" digit, so "0" cannot map to 0 and takes 10.
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return uint8_t(c.unicode() - '0');
    if (c == QLatin1Char('0')) return uint8_t(10);
    return std::nullopt;
}
}  // namespace

QString ZoneDigitToText(uint8_t code) {
    // Codes 16 and above give empty text instead of indexing past the 16-entry table.
    return code < 16 ? QString(QLatin1Char(kZoneDigitText[code])) : QString();
}

QString ExtNoDigitToText(uint8_t code) {
    if (code >= 1 && code <= 9) return QString(QLatin1Char(char('0' + code)));
    if (code == 10) return QStringLiteral("0");
    return QStringLiteral(" ");
}

QString ZoneDigitsText(const QByteArray& codes) {
    QString text;
    for (char b : codes) text += ZoneDigitToText(uint8_t(b));
    return text;
}

QString ExtNoDigitsText(const QByteArray& codes) {
    QString text;
    for (char b : codes) text += ExtNoDigitToText(uint8_t(b));
    return text;
}

std::optional<uint8_t> GridDigitCode(QChar c, DigitChars chars) {
    if (const auto d = digit(c)) return d;
    switch (chars) {
        case DigitChars::Password:
            if (c == QLatin1Char('*')) return uint8_t(11);
            if (c == QLatin1Char('#')) return uint8_t(12);
            // Falling through gives the password grids every Code character as well, so "d" and
            // "_" are taken there too.
            [[fallthrough]];
        case DigitChars::Code:
            if (c == QLatin1Char('d')) return uint8_t(0);
            if (c == QLatin1Char('_')) return uint8_t(15);
            return std::nullopt;
        case DigitChars::ExtNo:
            // Every character in this set is accepted as no digit and stored as 0.
            if (QStringLiteral(" *#d_pTF").contains(c)) return uint8_t(0);
            return std::nullopt;
    }
    return std::nullopt;
}

DigitCommit CommitDigitText(const QString& text, int width, DigitChars chars) {
    DigitCommit commit;
    width = std::max(width, 0);
    // Codes stay empty, so the caller writes nothing; width 3 and "1234" leave "123" shown.
    if (text.size() > width) {
        commit.cellText = text.left(width);
        commit.beep = true;
        return commit;
    }
    commit.cellText = text;
    const bool wholeEntry = chars == DigitChars::ExtNo;
    commit.codes.resize(width);
    for (int k = 0; k < width; ++k) {
        std::optional<uint8_t> code;
        if (k < text.size()) {
            code = GridDigitCode(text[k], chars);
            // Only the first refused character cuts the text and sets the beep. "1x2" in a Code
            // grid shows "1" with codes {1, nothing, 2}.
            if (!code && !commit.beep) {
                commit.cellText = text.left(k);
                commit.beep = true;
            }
        }
        // For Zone309 numbers every refused position and every position past the text writes 0, so
        // the whole entry is always written.
        if (!code && wholeEntry) code = uint8_t(0);
        commit.codes[k] = code;
    }
    return commit;
}

bool PasswordRowMasked(uint8_t family1, uint8_t family2, int row) {
    if (family1 == 'S' && family2 == 'I') return true;
    if (family1 == 'M') return true;
    if (family1 == 'N' && family2 >= 'a' && family2 <= 'e') return row == 1;
    return false;
}

}  // namespace pabx
