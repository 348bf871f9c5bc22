/*
 * Builds, reads and checks the 26-byte file-password record. ScrambleFilePassword fills the record
 * from a password's bytes, and FilePasswordCharacters gets them back by dividing each product by
 * its multiplier. JudgeFilePassword checks the length and whether the dialog was answered with OK,
 * then compares the recovered characters with the bytes of the typed text.
 */
#include "filepassword.h"

#include <QRandomGenerator>

namespace pabx {

void ScrambleFilePassword(PasswordRecord& record, int state, const PasswordCharacters& characters,
                          uint8_t length) {
    if (state == 1) {
        record.fill(0);
        return;
    }
    if (state != 0) return;
    record[0] = 1;
    // The multipliers only disguise the characters; the platform's generator replaces the time-seeded
    // one the format was made with. Each lies in 1..99 as readers of the format expect.
    QRandomGenerator* random = QRandomGenerator::global();
    // The upper limit of bounded is excluded, so each multiplier lies in 1..99.
    for (size_t i = 0; i < 8; ++i) record[1 + i] = uint8_t(random->bounded(1, 100));
    for (size_t i = 0; i < 8; ++i) {
        // The largest product is 99 × 255 = 25,245, which fits the 16-bit slot: multiplier 7 and
        // code 65 give 455, stored as 0xC7, 0x01.
        const unsigned product = unsigned(record[1 + i]) * characters[i];
        record[9 + 2 * i] = uint8_t(product & 0xFF);
        record[10 + 2 * i] = uint8_t(product >> 8);
    }
    record[25] = length;
}

bool IsFilePasswordProtected(const PasswordRecord& record) {
    return record[0] == 1;
}

uint8_t FilePasswordLength(const PasswordRecord& record) {
    return record[25];
}

PasswordCharacters FilePasswordCharacters(const PasswordRecord& record) {
    PasswordCharacters characters{};
    for (size_t i = 0; i < 8; ++i) {
        const unsigned multiplier = record[1 + i];
        const unsigned product = unsigned(record[9 + 2 * i]) | unsigned(record[10 + 2 * i]) << 8;
        // A zero multiplier yields 0 instead of a division by zero.
        characters[i] = multiplier == 0 ? 0 : uint8_t(product / multiplier);
    }
    return characters;
}

PasswordCharacters FilePasswordBytes(const QString& password) {
    PasswordCharacters bytes{};
    const QByteArray latin1 = password.toLatin1();
    for (qsizetype i = 0; i < latin1.size() && i < 8; ++i) bytes[size_t(i)] = uint8_t(latin1[i]);
    return bytes;
}

bool IsStorableFilePassword(const QString& password) {
    if (password.size() > FilePasswordMaxLength) return false;
    for (const QChar c : password)
        if (c.unicode() > 0xFF) return false;
    return true;
}

FilePasswordCheck JudgeFilePassword(const PasswordRecord& record, const QString& heldText, bool answeredOk) {
    const int length = FilePasswordLength(record);
    // The length is tested before the answer, so a Cancel with a held text of another length
    // counts as Wrong.
    if (heldText.size() != length) return FilePasswordCheck::Wrong;
    if (!answeredOk) return FilePasswordCheck::Cancelled;
    const PasswordCharacters stored = FilePasswordCharacters(record);
    const PasswordCharacters typed = FilePasswordBytes(heldText);
    if (!IsStorableFilePassword(heldText)) return FilePasswordCheck::Wrong;
    // Compared as a whole, not stopping at the first difference.
    unsigned difference = 0;
    // A stored length above eight still compares only eight characters, and every character is
    // compared.
    for (int i = 0; i < length && i < 8; ++i) difference |= unsigned(stored[size_t(i)] ^ typed[size_t(i)]);
    return difference == 0 ? FilePasswordCheck::Passed : FilePasswordCheck::Wrong;
}

}  // namespace pabx
