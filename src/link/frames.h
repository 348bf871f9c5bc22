#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

namespace pabx {

// Control codes: byte 2 of a command frame.
enum class ControlCode : uint8_t {
    Ack = 2,
    Nak = 3,
    StartSystemDownload = 4,
    StartUploadAll = 5,
    StartDownloadAll = 6,
    EndSession = 7,
    StartSpeedDialUpload = 9,
    StartSpeedDialDownload = 10,
    StartFacUpload = 12,
    StartFacDownload = 13,
    RequestBlock = 0x21,
    StartZoneUpload = 0x22,
    SetSmdr = 0x2C,
    EnterLoader = 0x32,
    SetClock = 0x33,
};

// How an answer of the exchange is judged, by its first three bytes only.
enum class ReplyClass : uint8_t {
    ReplyOther = 0,
    ReplyData = 1,  // a data block frame (02 FD ...), or anything that starts with 0x07
    ReplyNak = 2,   // the exchange's negative answer 01 FE 03 ...
};

// The command frame 01 FE c 00 ~c FF n payload checksum, the checksum being the low byte of the sum of
// the payload.
QByteArray BuildCommandFrame(uint8_t code, const QByteArray& payload);

// The control frame 01 FE code 00 ~code FF 00 00.
QByteArray BuildControlFrame(uint8_t code);
inline QByteArray BuildControlFrame(ControlCode code) {
    return BuildControlFrame(static_cast<uint8_t>(code));
}

// The request for one block: 01 FE 21 00 DE FF 01 b b.
QByteArray BuildBlockRequestFrame(uint8_t block);

ReplyClass ClassifyReply(const QByteArray& chunk);

// The two family letters an exchange names in its answer to StartSystemDownload: bytes 10 and 11 of
// the chunk (0 where the chunk is shorter).
std::array<uint8_t, 2> FamilyLetters(const QByteArray& chunk);

// Whether the family keeps a programming password: "SI", "M" and any letter, "N" and "a" to "e".
bool FamilyHasProgPassword(const std::array<uint8_t, 2>& letters);

// The eight data bytes of a data block frame (frame bytes 7 to 14): in the first Zone301 block, the
// programming password. Bytes the chunk does not hold read 0.
std::array<uint8_t, 8> ProgPasswordBytes(const QByteArray& chunk);

}  // namespace pabx
