/*
 * Builds the parts of an XMODEM-CRC packet: the checksum, one block cut from the image, and the
 * framed packet around it.
 */
#include "xmodempacket.h"

namespace pabx {

uint16_t Crc16Xmodem(QByteArrayView bytes) {
    uint16_t crc = 0;
    for (const char c : bytes) {
        // Each byte enters the top of the register, then eight shifts fold in 0x1021 whenever the
        // top bit leaves. Example: the single byte 0x01 gives 0x0100, then 0x8000 after seven
        // shifts, and 0x1021 after the eighth.
        crc ^= uint16_t(uint8_t(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

QByteArray XmodemBlock(const QByteArray& image, int k) {
    const qsizetype from = qsizetype(k) * xmodem::kBlockSize;
    // Example: with a 300-byte image, block 2 starts at 256 and gives 44 bytes plus 84 filler;
    // block 3 starts at 384, past the end, and is all filler.
    QByteArray block = from < image.size() ? image.mid(from, xmodem::kBlockSize) : QByteArray();
    block.append(xmodem::kBlockSize - block.size(), xmodem::kFiller);
    return block;
}

QByteArray BuildXmodemPacket(uint8_t blockNumber, QByteArrayView block) {
    QByteArray data = block.first(std::min<qsizetype>(block.size(), xmodem::kBlockSize)).toByteArray();
    data.append(xmodem::kBlockSize - data.size(), xmodem::kFiller);
    const uint16_t crc = Crc16Xmodem(data);
    QByteArray packet;
    packet.reserve(xmodem::kPacketSize);
    // The third byte is 255 minus the number (0x01 gives 0xFE), so the receiver can check the
    // number.
    packet.append(xmodem::kSoh).append(char(blockNumber)).append(char(uint8_t(0xFF - blockNumber)));
    packet.append(data).append(char(crc >> 8)).append(char(crc & 0xFF));
    return packet;
}

}  // namespace pabx
