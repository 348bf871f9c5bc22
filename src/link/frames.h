#pragma once

#include <QByteArray>
#include <QDateTime>
#include <array>
#include <cstdint>

#include "core/dataimage.h"
#include "core/model.h"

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

// The data block frame 02 FD k ~k 00 FF L data checksum, the checksum being the low byte of the sum
// of the data. A block carries at most 255 data bytes: longer data give an empty frame, which no
// sender hands to the port.
QByteArray BuildDataBlockFrame(uint8_t block, const QByteArray& data);

// The data block frame of one table entry: Length bytes of the image from its Address, under the
// given block number. An entry whose range leaves the image or that is longer than 255 bytes gives an
// empty frame; the model loader refuses such tables, so this only guards against a table built by
// hand.
QByteArray BuildBlockFrame(const DataImage& image, const BlockEntry& entry, uint8_t block);

// The block frames of the four uploads. All data and the selected zones send entry k of BlockTable,
// the speed-dial upload entry k of SpeedDialBlockTable, all three under block number k. The force
// account codes send entry k + 1 of FacBlockTable (its entries count from 1) under block number k.
// A number outside its table gives an empty frame.
QByteArray BuildAllDataBlockFrame(const DataImage& image, const Model& model, int k);
QByteArray BuildSpeedDialBlockFrame(const DataImage& image, const Model& model, int k);
QByteArray BuildZoneBlockFrame(const DataImage& image, const Model& model, int k);
QByteArray BuildFacBlockFrame(const DataImage& image, const Model& model, int k);

// How one stored SMDR character travels: "0" as 0x0A, "1" to "9" as 0x01 to 0x09, a 0 byte as a
// blank (0x20), anything else (the filler 0x1E of an empty position) as it is.
uint8_t SmdrLineByte(uint8_t stored);

// The SMDR setting: 01 FE 2C 00 D3 FF (count + 3) 00 FA, the count coded characters from offset
// smdrAddr of the image, 00 and the checksum (0xFA plus the coded characters). The program sends 8
// characters. A range outside the image, or more characters than a frame carries, gives an empty
// frame.
QByteArray BuildSmdrFrame(const DataImage& image, int smdrAddr, int count = 8);

// The seven values the exchange's clock is set to, plain binary, not BCD.
struct ClockValues {
    uint8_t second = 0;
    uint8_t minute = 0;
    uint8_t hour = 0;       // 0 to 23
    uint8_t day = 1;        // day of the month
    uint8_t month = 1;      // 1 to 12
    uint8_t year = 0;       // the year's low byte after adding 48: 2011 is 0x0B, 1999 is 0xFF
    uint8_t dayOfWeek = 0;  // counted from Sunday = 0

    bool operator==(const ClockValues&) const = default;
};

// The values of a date and time, the day of the week taken from the date.
ClockValues ClockValuesOf(const QDateTime& when);
// The values a user entered: the day of the week as chosen, whatever the date says.
ClockValues ClockValuesOf(const QDate& date, const QTime& time, int dayOfWeek);

// The clock setting: 01 FE 33 00 CC FF 08 00, then second, minute, hour, day of month, month, year,
// day of week, and the checksum of those seven values.
QByteArray BuildClockFrame(const ClockValues& values);
inline QByteArray BuildClockFrame(const QDateTime& when) {
    return BuildClockFrame(ClockValuesOf(when));
}

// The order to restart into the boot loader: 01 FE 32 00 CD FF 05 00, the four guard bytes the
// exchange's firmware asks for, and their checksum.
QByteArray BuildEnterLoaderFrame(const std::array<uint8_t, 4>& guard);

}  // namespace pabx
