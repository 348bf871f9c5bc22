/*
 * Carries out every read and write on the edited data. Reads go straight to the image. Each write
 * is turned into a byte run and passed to write, which compares it with the bytes already held,
 * stores only the span that differs, emits changed for that span and marks the document modified.
 * Digit and text writes build their whole run, checking each character, before write is called, so
 * a refused character leaves the image as it was. The staging image is only read here, by
 * copyFromStaging.
 */
#include "datadocument.h"

#include "digitcodes.h"
#include "error.h"
#include "helpers.h"

namespace pabx {

namespace {
// Turns one character into its digit code or raises Error; callers run it over every character
// before anything is written.
uint8_t codeOf(QChar c) {
    const std::optional<uint8_t> code = DigitCodeOf(c);
    if (!code) throw Error(QStringLiteral("The character '%1' is not a digit the exchange can dial.").arg(c));
    return *code;
}

void checkLatin1(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            throw Error(QStringLiteral("The character '%1' cannot be stored in the exchange's data.").arg(c));
    }
}

// The lowest bit of the chosen nibble: 4 for High and 0 for Low, so the field runs from it to
// three bits above.
int nibbleLo(DataDocument::Nibble which) {
    return which == DataDocument::Nibble::High ? 4 : 0;
}
}  // namespace

DataDocument::DataDocument(QObject* parent) : QObject(parent) {}

uint8_t DataDocument::nibble(int offset, Nibble which) const {
    const int lo = nibbleLo(which);
    return m_image.bitField(offset, lo, lo + 3);
}

QString DataDocument::digitString(int offset, int count) const {
    QString text;
    for (char b : m_image.bytes(offset, count)) text += DigitCodeText(uint8_t(b));
    return text;
}

QString DataDocument::packedDigitString(int offset, int count) const {
    // Two digits share a byte, so 3 digits read 2 bytes; a negative count is passed on as it is,
    // and the range check refuses it.
    const QByteArray raw = m_image.bytes(offset, count < 0 ? count : (count + 1) / 2);
    QString text;
    for (int i = 0; i < count; ++i) {
        const auto b = uint8_t(raw[i / 2]);
        // Even positions take the high nibble: byte 0x12 gives code 1, then code 2.
        text += DigitCodeText(i % 2 == 0 ? b >> 4 : b & 0x0F);
    }
    return text;
}

void DataDocument::write(int offset, const QByteArray& data) {
    // Reading the range first refuses one outside the image before anything is changed.
    const QByteArray before = m_image.bytes(offset, int(data.size()));
    // Equal bytes are trimmed from both ends: writing AB CD EF over AB 00 EF stores only the
    // middle byte and reports offset + 1, length 1.
    int first = 0;
    while (first < data.size() && before[first] == data[first]) ++first;
    if (first == data.size()) return;
    int last = int(data.size()) - 1;
    while (before[last] == data[last]) --last;
    const int length = last - first + 1;
    m_image.setBytes(offset + first, data.mid(first, length));
    emit changed(offset + first, length);
    setModified(true);
}

void DataDocument::setByte(int offset, uint8_t value) {
    write(offset, QByteArray(1, char(value)));
}

void DataDocument::setWord(int offset, uint16_t value) {
    const char bytes[2] = {char(value & 0xFF), char(value >> 8)};
    write(offset, QByteArray(bytes, 2));
}

void DataDocument::setBitField(int offset, uint8_t value, int lo, int hi) {
    // Reading the current byte raises the range error before any change, and the bits outside
    // lo..hi are carried over.
    setByte(offset, SetBitField(m_image.byte(offset), value, lo, hi));
}

void DataDocument::setNibble(int offset, Nibble which, uint8_t value) {
    const int lo = nibbleLo(which);
    setBitField(offset, value, lo, lo + 3);
}

void DataDocument::setBytes(int offset, const QByteArray& data) {
    write(offset, data);
}

void DataDocument::setLatin1Text(int offset, int length, const QString& text, uint8_t padding) {
    // The range is checked before the characters, so an out-of-range write reports the range
    // whatever the text holds.
    if (!DataImage::inside(offset, length)) m_image.bytes(offset, length);  // raises the range error
    checkLatin1(text);
    QByteArray raw = text.left(length).toLatin1();
    // Text longer than length was cut above, so the padding count is never negative.
    raw.append(QByteArray(length - raw.size(), char(padding)));
    write(offset, raw);
}

void DataDocument::setDigitString(int offset, const QString& digits) {
    QByteArray raw;
    raw.reserve(digits.size());
    for (QChar c : digits) raw.append(char(codeOf(c)));
    write(offset, raw);
}

QByteArray DataDocument::packedDigitBytes(int offset, const QString& digits) const {
    const int count = int(digits.size());
    // Starts from the bytes already held so that an odd count keeps the last low nibble: "123"
    // gives 0x12, then code 3 in the high nibble over the old low nibble.
    QByteArray raw = m_image.bytes(offset, (count + 1) / 2);
    for (int i = 0; i < count; ++i) {
        const uint8_t code = codeOf(digits[i]);
        const auto b = uint8_t(raw[i / 2]);
        raw[i / 2] = char(i % 2 == 0 ? SetBitField(b, code, 4, 7) : SetBitField(b, code, 0, 3));
    }
    return raw;
}

void DataDocument::setPackedDigitString(int offset, const QString& digits) {
    write(offset, packedDigitBytes(offset, digits));
}

void DataDocument::replaceAll(const QByteArray& whole) {
    if (whole.size() != DataImage::Size) {
        throw Error(QStringLiteral("A data image must be exactly %1 bytes long; this one has %2 bytes.")
                        .arg(DataImage::Size)
                        .arg(whole.size()));
    }
    // Only differing bytes are stored, so replacing the image with an identical one emits nothing
    // and leaves the modified state as it is.
    write(0, whole);
}

void DataDocument::copyFromStaging(int from, int to) {
    // A to of from - 1 gives length 0 and changes nothing; a lower to is refused by the range
    // check.
    write(from, m_staging.bytes(from, to - from + 1));
}

void DataDocument::setModified(bool modified) {
    // modifiedChanged fires only on a real change, so many writes in a row emit it once.
    if (m_modified == modified) return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

}  // namespace pabx
