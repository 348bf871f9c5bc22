#include "frames.h"

namespace pabx {

namespace {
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

}  // namespace pabx
