/*
 * Decides what typing into a matrix cell shows and stores, without touching the grid or the data
 * image. Each function checks the length first, so partial input just waits. It then checks the
 * digits, then the value's range or its lookup.
 */
#include "matrixcells.h"

#include "core/helpers.h"
#include "extensiondirectory.h"

namespace pabx {

namespace {
bool allDigits(const QString& text) {
    // An empty text counts as all digits.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}
}  // namespace

TypedCell TypedStationCell(const QString& text, int digitCount, const ExtensionDirectory& directory) {
    const qsizetype n = text.size();
    if (n > 4 || n < digitCount) return {};
    if (!allDigits(text)) return {ZeroString(digitCount), std::nullopt, std::nullopt};
    // Reached only when the digit count is 0 or 1, since a shorter text has already returned.
    if (n == 1) return {};
    const uint8_t port = directory.FindPortByExtension(text.toInt());
    if (port == 0) return {ZeroString(digitCount), 0, 0};
    return {std::nullopt, port, directory.itemOfPort(port)};
}

TypedCell TypedValueCell(const QString& text, int minLength, int maxLength, int items) {
    const qsizetype n = text.size();
    if (n == 0 || n < minLength || n > maxLength) return {};
    if (!allDigits(text)) return {QStringLiteral("0"), std::nullopt, std::nullopt};
    const int v = text.toInt();
    // Example with 10 items: "12" is past item 9, so the cell shows "0", stores 0 and the combo
    // box chooses nothing.
    if (v > items - 1 || v > 0xFF) return {QStringLiteral("0"), 0, -1};
    return {std::nullopt, v, v};
}

TypedCell TypedCoCell(const QString& text, int maxCo) {
    const qsizetype n = text.size();
    if (n < 1 || n > 2) return {};
    if (!allDigits(text)) return {QStringLiteral("00"), std::nullopt, std::nullopt};
    const int line = FindCoByNumber(text.toInt(), maxCo);
    if (line == 0) return {QStringLiteral("00"), 0, 0};
    return {std::nullopt, line, line};
}

int FindCoByNumber(int number, int maxCo) {
    return number >= 1 && number <= maxCo ? number : 0;
}

}  // namespace pabx
