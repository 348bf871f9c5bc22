/*
 * Checks the firmware loader and the XMODEM packet builder against each other. A fuzz input is
 * written to a scratch file and read back, once under the loader's usual skip and once under none.
 * Every packet the read image yields is rebuilt and compared field by field with the image's own
 * bytes. The seeds are the shipped test images, cuts of the first one around the skipped top, an
 * empty input and the saved corpus.
 */
#include "firmwarefuzz.h"

#include <QFile>
#include <QTemporaryDir>

#include "link/firmwareimage.h"
#include "link/xmodempacket.h"
#include "support/fuzzsmoke.h"

namespace pabx::test {

namespace {

// The packets of an image as the sender numbers them: 1, 2, ... 255, 0, 1 ...
void packets(const QByteArray& image, qint64 count) {
    // Starts at 0 so the first packet is 1; being eight bits it wraps, so the 256th packet (k =
    // 255) goes out as 0.
    uint8_t number = 0;
    for (qint64 k = 0; k < count; ++k) {
        ++number;
        const QByteArray block = XmodemBlock(image, int(k));
        QByteArray expected = image.mid(k * xmodem::kBlockSize, xmodem::kBlockSize);
        // Only the last block can be short; it is padded with the filler up to a whole block.
        expected.append(xmodem::kBlockSize - expected.size(), xmodem::kFiller);
        if (block != expected) FuzzFault("a block that is not the image's own bytes");
        const QByteArray packet = BuildXmodemPacket(number, block);
        if (packet.size() != xmodem::kPacketSize || packet[0] != xmodem::kSoh ||
            uint8_t(packet[1]) != number || uint8_t(packet[2]) != uint8_t(0xFF - number) ||
            packet.mid(3, xmodem::kBlockSize) != block)
            FuzzFault("a packet not of its form");
        const uint16_t crc = Crc16Xmodem(block);
        // The checksum follows the block, high byte first.
        if (uint8_t(packet[131]) != crc >> 8 || uint8_t(packet[132]) != (crc & 0xFF))
            FuzzFault("a packet's checksum wrong");
    }
}

}  // namespace

void FuzzFirmwareImage(const uint8_t* data, size_t size) {
    // One folder serves the whole run, and each input overwrites the same file in it.
    static const QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("image.bin"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            FuzzFault("the input could not be written");
    }
    // The loader's own skip, and none: an image too short for the one is sent whole by the other.
    for (const int skipped : {kSkippedTopBlocks, 0}) {
        const FirmwareImage image = ReadFirmwareImage(path, skipped);
        if (image.size != input.size()) FuzzFault("the image's size is not the file's");
        const qint64 count = XmodemPacketCount(image.size, skipped);
        if (count > 0) {
            if (!image.usable() || image.bytes != input)
                FuzzFault("an image with packets to send not read as it is");
            packets(image.bytes, count);
        } else if (image.problem != FirmwareProblem::NothingToSend) {
            FuzzFault("an image with nothing to send not refused as such");
        }
    }
}

QList<QByteArray> FirmwareSeeds() {
    QList<QByteArray> seeds = FilesOf(QStringLiteral(PABX_RUNTIME_SOURCE_DIR "/Bin"));
    // Around the skipped top: one block short of a packet, just one packet, and a part block over.
    const QByteArray image = seeds.value(0);
    // If the shipped folder is empty, value(0) gives an empty array and these cuts are empty too.
    for (const int n : {kSkippedTopBlocks * 128, kSkippedTopBlocks * 128 + 1, kSkippedTopBlocks * 128 + 200})
        seeds << image.left(n);
    seeds << QByteArray();
    seeds += FilesOf(QStringLiteral(PABX_FUZZ_CORPUS_DIR "/firmware"));
    return seeds;
}

}  // namespace pabx::test
