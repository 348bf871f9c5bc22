#pragma once

#include <QString>
#include <array>
#include <optional>

namespace pabx {

// The ten remembered programming passwords (entries 1 to 10, values pwd1..pwd10). They are kept in a
// settings file of the user's own that only its owner can read or write (mode 0600, its folder 0700).
// They are secrets: never shown, never logged.
class SavedProgPasswords final {
public:
    using Entries = std::array<QString, 10>;  // entry n at index n - 1

    // The settings file; tests point it at a temporary folder (an empty path restores the default).
    static QString location();
    static void setLocation(const QString& file);

    // Makes sure the store and its ten values exist, creating empty ones where missing. False when it
    // can be neither opened nor created.
    static bool ensureExist();

    // The ten values; nothing when the store does not exist or cannot be read (it is not created).
    static std::optional<Entries> readAll();

    // Writes all ten values, creating the store when missing. False when it cannot be written.
    static bool writeAll(const Entries& entries);
};

}  // namespace pabx
