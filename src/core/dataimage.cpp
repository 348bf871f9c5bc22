/*
 * Gives the fixed 72,000-byte array its checked accessors. Every access first passes check, which
 * raises Error naming the offset, length and size when inside rejects the range, so a refused
 * access changes nothing. The compound reads and writes are built on byte, bytes and setBytes.
 * copyRange and assign take bytes from another image or from a whole array.
 */
#include "dataimage.h"

#include <algorithm>

#include "error.h"
#include "helpers.h"

namespace pabx {

void DataImage::check(int offset, int length) const {
    if (!inside(offset, length)) {
        throw Error(QStringLiteral("Data image offset %1 (length %2) lies outside the image of %3 bytes.")
                        .arg(offset)
                        .arg(length)
                        .arg(Size));
    }
}

uint8_t DataImage::byte(int offset) const {
    check(offset, 1);
    return m_bytes[static_cast<size_t>(offset)];
}

void DataImage::setByte(int offset, uint8_t value) {
    check(offset, 1);
    m_bytes[static_cast<size_t>(offset)] = value;
}

uint16_t DataImage::word(int offset) const {
    check(offset, 2);
    // Low byte first: bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>(m_bytes[size_t(offset)] | (m_bytes[size_t(offset) + 1] << 8));
}

void DataImage::setWord(int offset, uint16_t value) {
    check(offset, 2);
    m_bytes[size_t(offset)] = static_cast<uint8_t>(value & 0xFF);
    m_bytes[size_t(offset) + 1] = static_cast<uint8_t>(value >> 8);
}

uint8_t DataImage::bitField(int offset, int lo, int hi) const {
    return GetBitField(byte(offset), lo, hi);
}

void DataImage::setBitField(int offset, uint8_t value, int lo, int hi) {
    setByte(offset, SetBitField(byte(offset), value, lo, hi));
}

QByteArray DataImage::bytes(int offset, int length) const {
    check(offset, length);
    // A zero length at offset Size still counts as inside and gives an empty array.
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data()) + offset, length);
}

void DataImage::setBytes(int offset, const QByteArray& data) {
    check(offset, static_cast<int>(data.size()));
    std::copy(data.begin(), data.end(), m_bytes.begin() + offset);
}

QString DataImage::latin1Text(int offset, int length) const {
    const QByteArray raw = bytes(offset, length);
    // Text ends at the first zero byte, so padding with 0 reads back as the text alone; other
    // padding bytes stay in the text.
    const qsizetype end = raw.indexOf('\0');
    return QString::fromLatin1(end < 0 ? raw : raw.left(end));
}

void DataImage::setLatin1Text(int offset, int length, const QString& text, uint8_t padding) {
    // The range and every character, even those past length, are checked before any byte changes.
    check(offset, length);
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            throw Error(QStringLiteral("The character '%1' cannot be stored in the exchange's data.").arg(c));
    }
    QByteArray raw = text.left(length).toLatin1();
    raw.append(QByteArray(length - raw.size(), static_cast<char>(padding)));
    setBytes(offset, raw);
}

void DataImage::copyRange(const DataImage& source, int from, int to) {
    const int length = to - from + 1;
    // Checked against this image only; the source has the same size, so the same range holds for
    // it.
    check(from, length);
    std::copy(source.m_bytes.begin() + from, source.m_bytes.begin() + from + length, m_bytes.begin() + from);
}

QByteArray DataImage::toByteArray() const {
    return bytes(0, Size);
}

void DataImage::assign(const QByteArray& whole) {
    // All or nothing: an array that is too short or too long is refused before a byte is copied.
    if (whole.size() != Size) {
        throw Error(QStringLiteral("A data image must be exactly %1 bytes long; this one has %2 bytes.")
                        .arg(Size)
                        .arg(whole.size()));
    }
    std::copy(whole.begin(), whole.end(), m_bytes.begin());
}

}  // namespace pabx
