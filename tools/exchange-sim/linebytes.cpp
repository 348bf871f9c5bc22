/*
 * Lays out the exchange's frames byte by byte: a seven-byte header holding the code or block
 * number beside its complement, then the payload, then sum8 of the payload alone, so the header
 * bytes never count toward the sum. hexText spaces the bytes out for the log.
 */
#include "linebytes.h"

namespace pabx::sim {

// Adds the bytes as unsigned values and keeps the low eight bits: 0xFF and 0x02 give 0x101, so
// 0x01; empty input gives 0.
uint8_t sum8(const QByteArray& bytes) {
    unsigned sum = 0;
    for (char c : bytes) sum += uint8_t(c);
    return uint8_t(sum & 0xFF);
}

QByteArray commandFrame(uint8_t code, const QByteArray& payload) {
    QByteArray f;
    f.reserve(8 + payload.size());
    f.append(char(kCommandKind)).append(char(0xFE)).append(char(code)).append(char(0x00));
    f.append(char(uint8_t(~code))).append(char(0xFF)).append(char(uint8_t(payload.size())));
    f.append(payload);
    f.append(char(sum8(payload)));
    return f;
}

QByteArray dataFrame(uint8_t number, const QByteArray& data, uint8_t part) {
    QByteArray f;
    f.reserve(8 + data.size());
    f.append(char(kDataKind)).append(char(0xFD)).append(char(number)).append(char(uint8_t(~number)));
    f.append(char(part)).append(char(0xFF)).append(char(uint8_t(data.size())));
    f.append(data);
    f.append(char(sum8(data)));
    return f;
}

QString hexText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

uint16_t crc16Xmodem(const QByteArray& bytes) {
    uint16_t crc = 0;
    for (char c : bytes) {
        crc ^= uint16_t(uint8_t(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

}  // namespace pabx::sim
