#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

#include "dataimage.h"

namespace pabx {

// The data being edited, and the one way to change it. It holds the data image (DataImage) and the
// staging image that downloads land in (ReceiveImage), and knows whether the data have changed since
// they were last opened or saved (CleanFlag).
//
// Every write is checked whole before it touches a byte: a range outside the image, a character that
// Latin-1 cannot hold or one that is no digit raises Error and leaves the image as it was. A write
// that changes at least one byte marks the data modified and reports the changed range; a write that
// changes nothing does neither. Pages read through image() and write only through here, so marking
// the data modified happens in one place.
class DataDocument final : public QObject {
    Q_OBJECT
public:
    enum class Nibble { Low, High };

    explicit DataDocument(QObject* parent = nullptr);

    // DataImage: the data as they are saved, uploaded and shown.
    const DataImage& image() const { return m_image; }
    // ReceiveImage: downloads land here and reach the image only through copyFromStaging.
    DataImage& staging() { return m_staging; }
    const DataImage& staging() const { return m_staging; }

    // --- Reads (also on image()) ---
    uint8_t byte(int offset) const { return m_image.byte(offset); }
    uint16_t word(int offset) const { return m_image.word(offset); }
    uint8_t bitField(int offset, int lo, int hi) const { return m_image.bitField(offset, lo, hi); }
    uint8_t nibble(int offset, Nibble which) const;
    QByteArray bytes(int offset, int length) const { return m_image.bytes(offset, length); }
    QString latin1Text(int offset, int length) const { return m_image.latin1Text(offset, length); }
    // count digits stored one code per byte from offset; a byte that holds no code reads as nothing.
    QString digitString(int offset, int count) const;
    // count digits stored two codes per byte from offset, the first in the high nibble.
    QString packedDigitString(int offset, int count) const;

    // --- Writes ---
    void setByte(int offset, uint8_t value);
    // Little-endian, at offset and offset + 1.
    void setWord(int offset, uint16_t value);
    // Bits lo to hi of the byte at offset take the low bits of value; the other bits stay.
    void setBitField(int offset, uint8_t value, int lo, int hi);
    void setNibble(int offset, Nibble which, uint8_t value);
    void setBytes(int offset, const QByteArray& data);
    // One character per byte, cut to length and padded with padding up to length.
    void setLatin1Text(int offset, int length, const QString& text, uint8_t padding = 0);
    // One code per byte for each character of digits, from offset; the bytes after them stay.
    void setDigitString(int offset, const QString& digits);
    // Two codes per byte from offset, the first in the high nibble; an odd count leaves the low nibble
    // of the last byte as it was, and the bytes after them stay.
    void setPackedDigitString(int offset, const QString& digits);
    // The whole image at once; anything but exactly DataImage::Size bytes is refused.
    void replaceAll(const QByteArray& whole);
    // Copies [from, to] inclusive from the staging image into the image.
    void copyFromStaging(int from, int to);
    // Makes the staging image a copy of the image (before a download).
    void resetStaging() { m_staging = m_image; }

    // --- Modified state (CleanFlag is its inverse) ---
    bool isModified() const { return m_modified; }
    // Marks the data modified without a change of bytes, as some commands do, or clean after a save
    // or an open.
    void setModified(bool modified);

signals:
    // Bytes offset .. offset + length - 1 hold other values than before: the span from the first to
    // the last byte that changed.
    void changed(int offset, int length);
    void modifiedChanged(bool modified);

private:
    // Writes data at offset when the range lies inside the image.
    void write(int offset, const QByteArray& data);
    QByteArray packedDigitBytes(int offset, const QString& digits) const;

    DataImage m_image;
    DataImage m_staging;
    bool m_modified = false;
};

}  // namespace pabx
