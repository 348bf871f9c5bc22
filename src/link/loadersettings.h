#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace pabx {

class IniFile;

// The firmware loader talks to the exchange's boot loader at this speed only.
constexpr int kLoaderBaudRate = 9600;

// The two values the exchange's boot loader asks for, from the start-up file's [Loader] section: the
// guard bytes of the enter-loader order (Guard, four bytes in hexadecimal) and the eight-digit code of
// the erase command (EraseCode). The program has no value of its own for either: they come from the
// exchange's service documentation. They are never shown or logged.
struct LoaderSecrets {
    std::array<uint8_t, 4> guard{};
    QString eraseCode;
};

// Both values, or nothing when either is missing or not of its form.
std::optional<LoaderSecrets> ReadLoaderSecrets(const IniFile& startUp);

// "A5 5A 12 34", "A55A1234" or "A5,5A,12,34": four bytes; anything else is refused.
std::optional<std::array<uint8_t, 4>> ParseLoaderGuard(const QString& text);
// Exactly eight decimal digits.
bool IsLoaderEraseCode(const QString& text);

}  // namespace pabx
