#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

namespace pabx {

// The exchange's 72,000 bytes of programming data as the program keeps them. Every read and write
// goes through the named operations here, and every one of them checks that it stays inside the
// image: an offset outside 0..71,999 raises Error, never touches memory beyond the image.
class DataImage final {
public:
    static constexpr int Size = 72000;
    // The last 26 bytes hold the file-password record when the image is saved.
    static constexpr int PasswordRecordOffset = Size - 26;

    DataImage() { m_bytes.fill(0); }

    uint8_t byte(int offset) const;
    void setByte(int offset, uint8_t value);

    // Little-endian 16-bit word at offset and offset + 1.
    uint16_t word(int offset) const;
    void setWord(int offset, uint16_t value);

    uint8_t bitField(int offset, int lo, int hi) const;
    void setBitField(int offset, uint8_t value, int lo, int hi);

    // A run of bytes; the whole range must lie inside the image.
    QByteArray bytes(int offset, int length) const;
    void setBytes(int offset, const QByteArray& data);

    // Text stored one Latin-1 character per byte, padded with padding up to length.
    QString latin1Text(int offset, int length) const;
    void setLatin1Text(int offset, int length, const QString& text, uint8_t padding = 0);

    // Copies [from, to] inclusive from another image.
    void copyRange(const DataImage& source, int from, int to);

    QByteArray toByteArray() const;
    // Only a whole image is taken; anything else raises Error and changes nothing.
    void assign(const QByteArray& whole);
    void clear() { m_bytes.fill(0); }

    bool operator==(const DataImage& other) const { return m_bytes == other.m_bytes; }

    static bool inside(int offset, int length = 1) {
        return offset >= 0 && length >= 0 && offset <= Size - length;
    }

private:
    void check(int offset, int length) const;

    std::array<uint8_t, Size> m_bytes{};
};

}  // namespace pabx
