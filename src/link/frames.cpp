/*
 * Builds the byte frames sent to the exchange and reads the few fields the program needs from its
 * answers. Command, control, block-request, SMDR, clock and loader frames all go through
 * BuildCommandFrame, and data blocks through BuildDataBlockFrame. The upload builders pick a table
 * entry and a block number and pass both down through tableBlockFrame and BuildBlockFrame. A
 * builder that cannot make its frame returns an empty array.
 */
#include "frames.h"

namespace pabx {

namespace {
// Reads past the end as 0, so a short or empty chunk can be classified or picked apart without a
// length check; an empty chunk classifies as ReplyOther.
uint8_t at(const QByteArray& bytes, qsizetype i) {
    return i < bytes.size() ? uint8_t(bytes[i]) : 0;
}
}  // namespace

QByteArray BuildCommandFrame(uint8_t code, const QByteArray& payload) {
    QByteArray frame;
    frame.reserve(8 + payload.size());
    frame.append(char(0x01)).append(char(0xFE)).append(char(code)).append(char(0x00));
    frame.append(char(uint8_t(~code))).append(char(0xFF)).append(char(uint8_t(payload.size())));
    unsigned sum = 0;
    // Only the payload is summed, modulo 256: payload 00 FA gives checksum FA, and an empty
    // payload gives 00, as in a control frame.
    for (const char b : payload) sum += uint8_t(b);
    frame.append(payload).append(char(uint8_t(sum & 0xFF)));
    return frame;
}

QByteArray BuildControlFrame(uint8_t code) {
    return BuildCommandFrame(code, QByteArray());
}

QByteArray BuildBlockRequestFrame(uint8_t block) {
    return BuildCommandFrame(uint8_t(ControlCode::RequestBlock), QByteArray(1, char(block)));
}

ReplyClass ClassifyReply(const QByteArray& chunk) {
    const unsigned b0 = at(chunk, 0), b1 = at(chunk, 1), b2 = at(chunk, 2);
    // Bytes 0 and 1 summing to 255 mark a frame start, 01 FE or 02 FD. 01 FE 03 is the negative
    // answer, and any other command, the acknowledgement 01 FE 02 included, is ReplyOther. A chunk
    // starting with 07 is data either way.
    if (b0 + b1 == 255) {
        if (b0 == 1) return b2 == 3 ? ReplyClass::ReplyNak : ReplyClass::ReplyOther;
        if (b0 == 2) return ReplyClass::ReplyData;
    }
    return b0 == 7 ? ReplyClass::ReplyData : ReplyClass::ReplyOther;
}

std::array<uint8_t, 2> FamilyLetters(const QByteArray& chunk) {
    return {at(chunk, 10), at(chunk, 11)};
}

bool FamilyHasProgPassword(const std::array<uint8_t, 2>& letters) {
    const uint8_t first = letters[0], second = letters[1];
    if (first == 'S') return second == 'I';
    if (first == 'M') return true;
    if (first == 'N') return second >= 'a' && second <= 'e';
    return false;
}

std::array<uint8_t, 8> ProgPasswordBytes(const QByteArray& chunk) {
    std::array<uint8_t, 8> bytes{};
    for (qsizetype i = 0; i < 8; ++i) bytes[size_t(i)] = at(chunk, 7 + i);
    return bytes;
}

QByteArray BuildDataBlockFrame(uint8_t block, const QByteArray& data) {
    if (data.size() > 255) return {};
    QByteArray frame;
    frame.reserve(8 + data.size());
    frame.append(char(0x02)).append(char(0xFD)).append(char(block)).append(char(uint8_t(~block)));
    frame.append(char(0x00)).append(char(0xFF)).append(char(uint8_t(data.size())));
    unsigned sum = 0;
    for (const char b : data) sum += uint8_t(b);
    frame.append(data).append(char(uint8_t(sum & 0xFF)));
    return frame;
}

QByteArray BuildBlockFrame(const DataImage& image, const BlockEntry& entry, uint8_t block) {
    if (entry.Length > 255 || !DataImage::inside(entry.Address, entry.Length)) return {};
    return BuildDataBlockFrame(block, image.bytes(entry.Address, entry.Length));
}

namespace {
template <size_t N>
QByteArray tableBlockFrame(const DataImage& image, const std::array<BlockEntry, N>& table, int entry,
                           int block) {
    // Both the entry index and the block number are checked, so a negative k or one past the
    // table's end gives an empty frame instead of an out-of-range read.
    if (entry < 0 || entry >= int(N) || block < 0 || block > 255) return {};
    return BuildBlockFrame(image, table[size_t(entry)], uint8_t(block));
}
}  // namespace

QByteArray BuildAllDataBlockFrame(const DataImage& image, const Model& model, int k) {
    return tableBlockFrame(image, model.BlockTable, k, k);
}

QByteArray BuildSpeedDialBlockFrame(const DataImage& image, const Model& model, int k) {
    return tableBlockFrame(image, model.SpeedDialBlockTable, k, k);
}

QByteArray BuildZoneBlockFrame(const DataImage& image, const Model& model, int k) {
    return tableBlockFrame(image, model.BlockTable, k, k);
}

QByteArray BuildFacBlockFrame(const DataImage& image, const Model& model, int k) {
    // With k = 0 the frame carries FacBlockTable[1] under block number 0; this builder never sends
    // FacBlockTable[0].
    return tableBlockFrame(image, model.FacBlockTable, k + 1, k);
}

uint8_t SmdrLineByte(uint8_t stored) {
    if (stored == '0') return 0x0A;
    if (stored >= '1' && stored <= '9') return uint8_t(stored - '0');
    if (stored == 0x00) return 0x20;
    return stored;
}

QByteArray BuildSmdrFrame(const DataImage& image, int smdrAddr, int count) {
    // The length byte carries count + 3.
    if (count < 0 || count > 252 || !DataImage::inside(smdrAddr, count)) return {};
    QByteArray payload;
    payload.reserve(count + 3);
    payload.append(char(0x00)).append(char(0xFA));
    // Each stored character is coded through SmdrLineByte on its way into the payload.
    for (int i = 0; i < count; ++i) payload.append(char(SmdrLineByte(image.byte(smdrAddr + i))));
    payload.append(char(0x00));
    return BuildCommandFrame(uint8_t(ControlCode::SetSmdr), payload);
}

ClockValues ClockValuesOf(const QDateTime& when) {
    // Qt counts Monday = 1 .. Sunday = 7.
    return ClockValuesOf(when.date(), when.time(), when.date().dayOfWeek() % 7);
}

ClockValues ClockValuesOf(const QDate& date, const QTime& time, int dayOfWeek) {
    ClockValues v;
    v.second = uint8_t(time.second());
    v.minute = uint8_t(time.minute());
    v.hour = uint8_t(time.hour());
    v.day = uint8_t(date.day());
    v.month = uint8_t(date.month());
    // For example, 2024 becomes 2072, whose low byte is 0x18.
    v.year = uint8_t((date.year() + 48) & 0xFF);
    v.dayOfWeek = uint8_t(dayOfWeek);
    return v;
}

QByteArray BuildClockFrame(const ClockValues& v) {
    // The leading 0 byte makes the length 8. Because that byte is 0, the checksum is the sum of
    // the seven values alone.
    QByteArray payload(1, '\0');
    for (const uint8_t value : {v.second, v.minute, v.hour, v.day, v.month, v.year, v.dayOfWeek})
        payload.append(char(value));
    return BuildCommandFrame(uint8_t(ControlCode::SetClock), payload);
}

QByteArray BuildEnterLoaderFrame(const std::array<uint8_t, 4>& guard) {
    // The frame has the same shape as the clock setting: a 0 byte, then the four guard bytes. The
    // length is 5, and the checksum is the sum of the guard bytes.
    QByteArray payload(1, char(0x00));
    for (const uint8_t b : guard) payload.append(char(b));
    return BuildCommandFrame(uint8_t(ControlCode::EnterLoader), payload);
}

}  // namespace pabx
