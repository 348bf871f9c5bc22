#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace pabx {

// The file-password record that a data file carries in its last 26 bytes. Stored files rely on this
// layout, so it stays exactly as it is:
//   0       protection flag: 1 = protected, anything else = not protected (written as 0)
//   1..8    multipliers m0..m7, 1..99 when protected, 0 when not
//   9..24   products p0..p7, 16-bit little-endian: pi = mi * (code of password character i, 0 past its end)
//   25      password length, 1..8 (0 when not protected)
// The password itself is not stored; character i comes back as pi / mi.
using PasswordRecord = std::array<uint8_t, 26>;
using PasswordCharacters = std::array<uint8_t, 8>;

constexpr int FilePasswordMaxLength = 8;

// State 0 builds a protected record from the password's bytes (followed by zeros) and its length,
// with fresh multipliers; state 1 clears the record; any other state leaves it as it is.
void ScrambleFilePassword(PasswordRecord& record, int state, const PasswordCharacters& characters,
                          uint8_t length);

bool IsFilePasswordProtected(const PasswordRecord& record);
uint8_t FilePasswordLength(const PasswordRecord& record);
// The password's characters as the record gives them back (0 where a multiplier is 0).
PasswordCharacters FilePasswordCharacters(const PasswordRecord& record);

// The bytes of a typed password, one Latin-1 byte per character, padded with zeros to eight.
PasswordCharacters FilePasswordBytes(const QString& password);

// A typed password takes only characters that a data file can store: Latin-1, one byte each.
bool IsStorableFilePassword(const QString& password);

enum class FilePasswordCheck {
    Passed,
    Wrong,      // the length or a character differs: the "wrong password" message is shown
    Cancelled,  // the dialog was not answered with OK: nothing is shown
};

// Judges the answer to the password dialog against a record. The text held is the one of the last OK
// in any file-password dialog, so a Cancel whose held text has another length than the stored
// password counts as a wrong password, as it always has.
FilePasswordCheck JudgeFilePassword(const PasswordRecord& record, const QString& heldText, bool answeredOk);

}  // namespace pabx
