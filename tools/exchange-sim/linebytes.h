#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The bytes of the line as the exchange writes and reads them. Written for the exchange on its own,
// not shared with the program's link code, so that a misreading on either side shows against the
// other.
namespace pabx::sim {

inline constexpr uint8_t kCommandKind = 0x01;
inline constexpr uint8_t kDataKind = 0x02;
inline constexpr uint8_t kAck = 0x02;
inline constexpr uint8_t kNak = 0x03;

uint8_t sum8(const QByteArray& bytes);

// 01 FE c 00 ~c FF n payload sum
QByteArray commandFrame(uint8_t code, const QByteArray& payload = {});
// 02 FD k ~k part FF L data sum
QByteArray dataFrame(uint8_t number, const QByteArray& data, uint8_t part = 0);

// "01 FE 02 ..." for the log.
QString hexText(const QByteArray& bytes);

// CRC-16/XMODEM: polynomial 0x1021, start 0, no reflection, no final exclusive-or.
uint16_t crc16Xmodem(const QByteArray& bytes);

}  // namespace pabx::sim
