#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace pabx {

// The bytes of an XMODEM-CRC transfer, as the exchange's boot loader receives them.
namespace xmodem {
constexpr char kSoh = 0x01;
constexpr char kEot = 0x04;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr char kCan = 0x18;
constexpr char kCrcReady = 'C';  // the receiver's "ready" also accepts a packet
constexpr int kBlockSize = 128;
constexpr int kPacketSize = kBlockSize + 5;
constexpr char kFiller = 0x1A;  // fills a block past the image's end
}  // namespace xmodem

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final exclusive-or.
uint16_t Crc16Xmodem(QByteArrayView bytes);

// Block k of the image: its 128 bytes from k * 128, the filler only past the image's end.
QByteArray XmodemBlock(const QByteArray& image, int k);

// SOH, the block number, its complement, the 128 bytes of the block, the CRC high byte first. A block
// shorter than 128 bytes is filled.
QByteArray BuildXmodemPacket(uint8_t blockNumber, QByteArrayView block);

}  // namespace pabx
