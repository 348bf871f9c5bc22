/*
 * Reads the boot loader's guard bytes and erase code from the start-up file and checks their form.
 */
#include "loadersettings.h"

#include <QRegularExpression>

#include "core/inifile.h"

namespace pabx {

std::optional<std::array<uint8_t, 4>> ParseLoaderGuard(const QString& text) {
    QString digits = text.trimmed();
    // Blanks and commas are dropped wherever they stand, so "A5 5A 12 34" becomes "A55A1234"
    // before the form is checked.
    digits.remove(QRegularExpression(QStringLiteral("[\\s,]")));
    static const QRegularExpression fourBytes(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    if (!fourBytes.match(digits).hasMatch()) return std::nullopt;
    // The match above leaves exactly eight hexadecimal digits, so the decoded array holds the four
    // bytes copied below.
    const QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    std::array<uint8_t, 4> guard{};
    for (size_t i = 0; i < guard.size(); ++i) guard[i] = uint8_t(bytes[qsizetype(i)]);
    return guard;
}

bool IsLoaderEraseCode(const QString& text) {
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    return eightDigits.match(text).hasMatch();
}

std::optional<LoaderSecrets> ReadLoaderSecrets(const IniFile& startUp) {
    const QString section = QStringLiteral("Loader");
    const auto guard = ParseLoaderGuard(startUp.readString(section, QStringLiteral("Guard"), QString()));
    // The code is trimmed here because IsLoaderEraseCode accepts no surrounding blanks. A missing
    // key reads as empty and fails, as a missing guard does.
    const QString eraseCode = startUp.readString(section, QStringLiteral("EraseCode"), QString()).trimmed();
    if (!guard || !IsLoaderEraseCode(eraseCode)) return std::nullopt;
    return LoaderSecrets{*guard, eraseCode};
}

}  // namespace pabx
