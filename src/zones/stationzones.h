#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "bitplace.h"
#include "extensiondirectory.h"
#include "zonespan.h"

namespace pabx {

class DataImage;
struct Model;

// The per-port settings of the station page (Zone502 to Zone509).
enum class StationSetting {
    Type,           // CB_502_STType: Z502STType + p, bits 4..7 (5 = DSS console)
    DssGroup,       // CB_DssGP: Z502STType + p, bits 0..3
    Ring,           // CB_502_4: Z502STType + S + p, bits 4..7
    SltType,        // CB_SLTType: Z502STType + S + p, bits 0..3
    CidMsg,         // CB_CIDMSG: Z502CallRes + p, bits 4..7
    CallRes,        // CB_CallRes: Z502CallRes + p, bits 0..3
    Master,         // cboDSS: the port a DSS console serves, Z502STName - S + p
    Zone503,        // CB_503_1 .. 8 (index 0 .. 7): Zone503 + (index / 2) S + p, high nibble for even index
    Zone504,        // CB_504_1 .. 8, as Zone503
    Zone505,        // chk505_1 .. 8 (index 0 .. 7): bit index of Zone505 + p
    Zone506,        // chk506_1 .. 8
    TimeLimit,      // CB_507_1: Zone507 + p, BCD
    FacGroup,       // CB_507_2: Z507FACAddr + p, BCD
    HotLineKind,    // opt508_1 / opt508_2: bit 1 of Z508Sys + p (1 = speed-dial hot line)
    HotLineTarget,  // CB_508_1 / CB_508_2: Zone508 + p
    Zone509First,   // SG_509 column 0: Zone509 + p
    Zone509Second,  // SG_509 column 1: Z509Block2 + p
};

// Where the data image keeps each port's settings for the model in force (the station zone layout).
// Every place lies inside its zone: a port outside 1 .. Max_ST, or a place the zone does not hold,
// has no place, so a station count or port beyond the zones shows and writes nothing.
struct StationZones {
    static constexpr uint8_t DssConsoleType = ExtensionDirectory::DssConsole;

    ZoneSpan z502, z503, z504, z505, z506, z507, z508, z509;
    int rowLength = 0;  // S = Max_ST + 1: one byte per port in each per-port row
    int maxSt = 0;
    int stationType = 0, callRes = 0, stationName = 0, facGroup = 0, hotLineKind = 0, zone509Second = 0;

    std::optional<BitPlace> place(StationSetting setting, int port, int index = 0) const;
    // The 16-bit extension number of a port (low byte first).
    std::optional<int> numberWord(int port) const;
    // The twelve name bytes of a port (names begin with port 1).
    std::optional<int> nameBytes(int port) const;
};

StationZones StationZonesOf(const Model& model);

// A BCD byte as its item (10 times the high nibble plus the low one), and an item as its BCD byte.
int BcdToItem(uint8_t value);
uint8_t ItemToBcd(int item);

// The items of the four extension digit boxes (thousands to units) for a number; -1 leaves a box
// showing nothing (the thousands of a number above 9999).
std::array<int, 4> StationDigitItems(int number);
// The number the digit boxes form for a digit count of 2, 3 or 4; nothing for another count.
std::optional<int> StationNumberFromDigits(int digitCount, const std::array<int, 4>& items);
// Which digit boxes show a number: true shown, false hidden, nothing where a box keeps its state.
// The page refresh shows by the number alone; showing one port also looks at the digit count.
using DigitBoxVisibility = std::array<std::optional<bool>, 4>;
DigitBoxVisibility RefreshDigitBoxes(int number);
DigitBoxVisibility ShownDigitBoxes(int number, int digitCount);

// Whether a number chosen for port may not be stored because another listed port has it. Number 0,
// the port's own number and any number for a DSS console (its stored type, or the type chosen) pass.
bool StationNumberTaken(const ExtensionDirectory& directory, int port, int number, bool dssConsole);

// The cboDSS item of a console's master byte: 0 for no master, or for a port that serves no console.
int DssMasterItem(const ExtensionDirectory& directory, int master);

// The Zone509 bounds: the largest value 1 and value 2, from the speed-dial block table the Zone225
// and Zone227 bytes choose. Nothing when Zone225 chooses no table (above 9).
std::optional<std::pair<int, int>> Zone509Bounds(const Model& model, const DataImage& image);

// The fixed lists of the station page.
QStringList FacGroupItems(const QString& anyItem, int facRows);  // CB_507_2: up to 99 groups
QStringList SpeedDialHotLineItems(const QString& noneItem);      // CB_508_2: SPD: 100 .. 354
QStringList Zone509Items(const QString& caption, int bound);     // CB_509: caption + 0 .. bound
QStringList DssGroupItems(const QString& noneItem, const QString& caption, int groups);  // CB_DssGP

}  // namespace pabx
