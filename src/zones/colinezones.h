#pragma once

#include <optional>

#include "bitplace.h"
#include "bytematrix.h"
#include "zonespan.h"

namespace pabx {

struct Model;
class ModelDefinition;

// The per-CO-line settings of the CO line page.
enum class CoSetting {
    Zone604,  // CB_604_1 .. 8 (index 0 .. 7): row index / 2 of Zone604, high nibble for even index
    Zone605,  // CB_605: high nibble
    Zone606,  // CB_606: high nibble
    Zone609,  // CB_609: low nibble
    Zone612,  // CB_612: high nibble of the Zone612 byte
    Zone614,  // CB_614: its low nibble
    Zone613,  // CB_613: high nibble
    Zone615,  // CB_615: high nibble of the Zone615 byte
    Zone616,  // CB_616: its low nibble
};

// Where the data image keeps each CO line's settings and the CO matrices for the model in force.
// CO line i counts from 0 and owns byte i + 1 of the single-byte zones and of each Zone604 row. Only
// lines 0 .. Max_CO - 1 whose byte lies inside its row (Curr_CO + 1 bytes) and inside its zone have
// places, so a Max_CO of 0, or one above Curr_CO, addresses nothing outside.
struct CoLineZones {
    ZoneSpan z600, z601, z604, z605, z606, z609, z612, z613, z615;
    int maxCo = 0;
    int currCo = 0;
    int stations = 0;  // S: [Zone600] ItemColCount stations per CO line in Zone600 and Zone601
    int zone612Addr = 0, zone613Addr = 0, zone615Addr = 0;
    int modelCode = 0;

    ByteMatrix z602, z607;  // stations, rows x [ZoneNNN] ItemColCount
    ByteMatrix z603, z608;  // CO line numbers, rows x Curr_CO (Zone608 from byte 18 on model 9)

    // Address of Zone604 + 4 (Curr_CO + 1): the names follow the four Zone604 rows.
    int coNameAddr() const { return z604.start + 4 * (currCo + 1); }

    std::optional<BitPlace> place(CoSetting setting, int line, int index = 0) const;
    // Station c (from 1) of CO line line in Zone600 (row 1) or Zone601 (row 2).
    std::optional<int> stationByte(int row, int line, int column) const;
    // The twelve name bytes of a CO line.
    std::optional<int> nameBytes(int line) const;
};

CoLineZones CoLineZonesOf(const Model& model, const ModelDefinition& definition, int modelCode);

}  // namespace pabx
