#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "zonespan.h"

namespace pabx {

struct Model;
class ModelDefinition;

// Where the Zone300 page's values lie in the data image for the model in force, and how many of each
// the page shows: the definition's counts, cut to what lies whole inside each zone.
struct Zone300Layout {
    static constexpr int PasswordWidth = 8;
    static constexpr int Zone305Width = 3;
    static constexpr int TimeRowWidth = 4;     // Zone306 and Zone308
    static constexpr int Zone309Offset = 284;  // the Zone309 numbers start this far after Zone308
    static constexpr int Zone309Width = 8;
    static constexpr int Zone310Length = 80;

    ZoneSpan z301, z302, z303, z305, z306, z307, z308, z309, z310;
    int passwords = 0;  // Zone301 rows
    int relays = 0;     // Zone302: byte i + 1 for relay i + 1
    int sensorRun = 0;  // Zone303: the definition's sensor count N; N select bytes, then N high/low bytes
    int sensors = 0;    // the sensors whose two bytes lie inside Zone303
    int alarms = 0;     // Zone305 rows
    int rows306 = 0;
    int rows308 = 0;
    int zone309ExtNoAddr = 0;  // Zone308 + 284
    int zone310Addr = 0;       // [UIAddress] Zone310
    int zone310Length = 0;     // the part of the 80 characters inside Zone310

    std::optional<int> passwordEntry(int row) const;  // row from 1
    std::optional<int> relayByte(int index) const;    // index from 0
    std::optional<int> sensorSelectByte(int index) const;
    std::optional<int> sensorHighLowByte(int index) const;
    // Column 1 to 3 of Zone305 row r, column 1 to 4 of Zone306 and Zone308 row r.
    std::optional<int> alarmByte(int row, int column) const;
    std::optional<int> time306Byte(int row, int column) const;
    std::optional<int> time308Byte(int row, int column) const;
    // The Zone307 options byte and the three bytes the definition places directly.
    std::optional<int> optionsByte() const;
    std::optional<int> titleNoByte() const;
    std::optional<int> polarityByte() const;
    std::optional<int> modemRs232Byte() const;
    // How many Zone309 numbers lie whole inside Zone309, of wanted.
    int zone309Entries(int wanted) const;
    std::optional<int> zone309Entry(int index) const;  // index from 0

    int z307TitleNo = 0, z307Polarity = 0, z307ModemRs232 = 0;
};

// The layout of the model in force; the counts come from the definition's [ZoneNNN] ItemCount.
Zone300Layout Zone300LayoutOf(const Model& model, const ModelDefinition& definition);

// The Zone307 options byte: bits 0-3 the shortest call recorded, bits 4-7 the four flags of the
// check boxes chk307_2 (bit 4) to chk307_5 (bit 7).
inline int Zone307FlagBit(int checkBox) {  // checkBox 2 to 5
    return checkBox + 2;
}

// The hour text of a stored hour: "AM 0H" .. "AM 12H", "PM 1H" .. "PM 11H"; empty above 23.
QString HourText(uint8_t hour);
// The minute text of a stored minute: the value followed by "Min", whatever the value.
QString MinuteText(uint8_t minute);

// The Zone310 text: one Latin-1 character per byte, 0 a blank.
QString Zone310Text(const QByteArray& bytes);
// The bytes of a Zone310 text of length positions: a blank is 0, a position beyond the text 0, the
// rest cut off. Nothing when a character has no Latin-1 code.
std::optional<QByteArray> Zone310Bytes(const QString& text, int length);

}  // namespace pabx
