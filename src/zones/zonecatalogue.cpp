/*
 * Holds the zone table as a compile-time array in ZoneId order and answers lookups on it. A zone's
 * id finds its entry by direct indexing. A View-menu item or a flash code is found by a linear
 * search that returns the first matching entry or nullptr. A compile-time check ties each entry's
 * position to its id, so the enum and the table cannot drift apart without the build failing.
 * Callers get pointers, references and a span into this one static array, so they stay valid for
 * the whole run.
 */
#include "zonecatalogue.h"

namespace pabx {

namespace {
using Z = ZoneId;

// Columns: zone, name, caption control, page, language section, [ZoneSetting] key, what the key shows
// or hides, View-menu item, its caption, its submenu, flash code.
//
// GB_618 lies inside GB_ISDN, so it shows only when both switches are on, while its View-menu item
// follows Zone618 alone. Of the View-menu items only those of the later Zone600 entries follow their
// switches; the others stay in the menu whatever the model.
constexpr std::array<ZoneEntry, kZoneCount> kZones{{
    {Z::Z100, "Zone100", "GB_100", 0, "Zone100", "Zone100", {"GB_100"}, "Z1001", "Z100", nullptr, 0},
    {Z::Z200, "Zone200", "GB_200", 0, "Zone200", "Zone200", {"GB_200"}, "Z2001", "Z200", nullptr, 1},
    {Z::Z301, "Zone301", "GB_301", 1, "Zone301", "Zone301", {"GB_301"}, "Z3011", "Z301", "Z3001", 2},
    {Z::Z302, "Zone302", "GB_302", 1, "Zone302", "Zone302", {"GB_302"}, "Z3021", "Z302", "Z3001", 3},
    {Z::Z303, "Zone303", "GB_303", 1, "Zone303", "Zone303", {"GB_303"}, "Z3031", "Z303", "Z3001", 4},
    {Z::Z305, "Zone305", "GB_305", 1, "Zone305", "Zone305", {"GB_305"}, "Z3051", "Z305", "Z3001", 5},
    {Z::Z306, "Zone306", "GB_306", 1, "Zone306", "Zone306", {"GB_306"}, "Z3061", "Z306", "Z3001", 6},
    {Z::Z307, "Zone307", "GB_307", 1, "Zone307", "Zone307", {"GB_307"}, "Z3071", "Z307", "Z3001", 7},
    {Z::Z307_7,
     "Zone307_7",
     "lbl307_7",
     1,
     "Zone307",
     "Zone307_7",
     {"lbl307_7", "CB_307_7"},
     nullptr,
     nullptr,
     nullptr,
     -1},
    {Z::Z307_8,
     "Zone307_8",
     "lbl307_8",
     1,
     "Zone307",
     "Zone307_8",
     {"CB_307_8", "lbl307_8"},
     nullptr,
     nullptr,
     nullptr,
     -1},
    {Z::Z308, "Zone308", "GB_308", 1, "Zone308", "Zone308", {"GB_308"}, "Z3081", "Z308", "Z3001", 8},
    {Z::Z310, "Zone310", "GB_310", 1, "Zone310", "Zone310", {"GB_310"}, "Z3101", "Z310", "Z3001", 9},
    {Z::Z400, "Zone400", "GB_400", 2, "Zone400", "Zone400", {"GB_400"}, "Z4002", "Z400", "Z4001", 10},
    {Z::Z401, "Zone401", "GB_401", 2, "Zone401", "Zone401", {"GB_401"}, "Z4011", "Z401", "Z4001", 11},
    {Z::Z402, "Zone402", "GB_402", 2, "Zone402", "Zone402", {"GB_402"}, "Z4021", "Z402", "Z4001", 12},
    {Z::Z403, "Zone403", "GB_403", 2, "Zone403", "Zone403", {"GB_403"}, "Z4031", "Z403", "Z4001", 13},
    {Z::Z405, "Zone405", "GB_405", 3, "Zone405", "Zone405", {"GB_405"}, "Z4051", "Z405", "Z4001", 14},
    {Z::Z406411,
     "Zone406411",
     "GB_406411",
     3,
     "Zone406411",
     "Zone406411",
     {"GB_406411"},
     "Z4061",
     "Z406~411",
     "Z4001",
     15},
    {Z::KeyPad, "KeyPad", nullptr, 4, nullptr, "KeyPad", {"pnlKeyPad"}, "KeyPad1", "Key Pad", "Z5001", -1},
    {Z::DssKeyPad,
     "DSSKeyPad",
     "lbl502_3",
     5,
     nullptr,
     "DSSKeyPad",
     {"spdZ501", "lbl502_3", "CB_DssGP"},
     nullptr,
     nullptr,
     nullptr,
     -1},
    {Z::Z502, "Zone502", "GB_502", 5, "Zone502", nullptr, {}, "Z5021", "Z502", "Z5001", 17},
    {Z::Z503, "Zone503", "GB_503", 5, "Zone503", nullptr, {}, "Z5031", "Z503", "Z5001", 18},
    {Z::Z504, "Zone504", "GB_504", 5, "Zone504", nullptr, {}, "Z5041", "Z504", "Z5001", 19},
    {Z::Z505, "Zone505", "GB_505", 5, "Zone505", nullptr, {}, "Z5051", "Z505", "Z5001", 20},
    {Z::Z506, "Zone506", "GB_506", 5, "Zone506", nullptr, {}, "Z5061", "Z506", "Z5001", 21},
    {Z::Z507, "Zone507", "GB_507", 5, "Zone507", nullptr, {}, "Z5071", "Z507", "Z5001", 22},
    {Z::Z508, "Zone508", "GB_508", 5, "Zone508", nullptr, {}, "Z5081", "Z508", "Z5001", 23},
    {Z::Z508_1,
     "Zone508_1",
     "opt508_2",
     5,
     "Zone508",
     "Zone508_1",
     {"opt508_2", "CB_508_2"},
     nullptr,
     nullptr,
     nullptr,
     -1},
    {Z::Z509, "Zone509", "GB_509", 5, "Zone509", nullptr, {}, "Z5091", "Z509", "Z5001", 24},
    {Z::Z600, "Zone600", "GB_600601", 6, "Zone600601", nullptr, {}, "Z6002", "Z600", "Z6001", 25},
    {Z::Z601, "Zone601", "GB_600601", 6, "Zone600601", nullptr, {}, "Z6011", "Z601", "Z6001", 26},
    {Z::Z602, "Zone602", "GB_602", 6, "Zone602", "Zone602", {"GB_602"}, "Z6021", "Z602", "Z6001", 27},
    {Z::Z603, "Zone603", "GB_603", 6, "Zone603", "Zone603", {"GB_603"}, "Z6031", "Z603", "Z6001", 28},
    {Z::Z604, "Zone604", "GB_604", 6, "Zone604", "Zone604", {"GB_604"}, "Z6041", "Z604", "Z6001", 29},
    {Z::Z605,
     "Zone605",
     "lbl605",
     6,
     "Zone605",
     "Zone605",
     {"CB_605", "lbl605"},
     "Z6051",
     "Z605",
     "Z6001",
     30},
    {Z::Z606,
     "Zone606",
     "lbl606",
     6,
     "Zone606",
     "Zone606",
     {"CB_606", "lbl606"},
     "Z6061",
     "Z606",
     "Z6001",
     31},
    {Z::Z607, "Zone607", "GB_607", 7, "Zone607", "Zone607", {"GB_607"}, "Z6071", "Z607", "Z6001", 32},
    {Z::Z608, "Zone608", "GB_608", 7, "Zone608", "Zone608", {"GB_608"}, "Z6081", "Z608", "Z6001", 33},
    {Z::Z609,
     "Zone609",
     "lbl609",
     6,
     "Zone609",
     "Zone609",
     {"CB_609", "lbl609", "Z6091"},
     "Z6091",
     "Z609",
     "Z6001",
     34},
    {Z::Isdn,
     "ISDN",
     "GB_ISDN",
     7,
     "Zone610614",
     "ISDN",
     {"GB_ISDN", "lbl612", "CB_612", "lbl613", "CB_613", "Z610", "Z611", "Z6121", "Z6131"},
     nullptr,
     nullptr,
     nullptr,
     -1},
    {Z::Z610, "Zone610", "lbl610", 7, "Zone610614", "ISDN", {}, "Z610", "Z610", "Z6001", 35},
    {Z::Z611, "Zone611", "lbl611", 7, "Zone610614", "ISDN", {}, "Z611", "Z611", "Z6001", 36},
    {Z::Z612, "Zone612", "lbl612", 6, "Zone610614", "ISDN", {}, "Z6121", "Z612", "Z6001", 37},
    {Z::Z613, "Zone613", "lbl613", 6, "Zone610614", "ISDN", {}, "Z6131", "Z613", "Z6001", 38},
    {Z::Z614,
     "Zone614",
     "lbl614",
     6,
     "Zone614",
     "Zone614",
     {"lbl614", "CB_614", "Z6141"},
     "Z6141",
     "Z614",
     "Z6001",
     39},
    {Z::Z615,
     "Zone615",
     "lbl615",
     6,
     "Zone615",
     "Zone615",
     {"lbl615", "CB_615", "Z6151"},
     "Z6151",
     "Z615",
     "Z6001",
     40},
    {Z::Z616,
     "Zone616",
     "lbl616",
     6,
     "Zone616",
     "Zone616",
     {"lbl616", "CB_616", "Z6161"},
     "Z6161",
     "Z616",
     "Z6001",
     41},
    {Z::Z618,
     "Zone618",
     "GB_618",
     7,
     "Zone610614",
     "Zone618",
     {"GB_618", "Z6181"},
     "Z6181",
     "Z618",
     "Z6001",
     43},
    {Z::Spd, "SPD", "GB_SPD", 8, "SPD", "SPD", {"GB_SPD"}, "SpeedDialCode1", "SPD", nullptr, 42},
}};

// Compares each entry's id with its position during compilation. An entry added out of place fails
// the check. So does a table with too few initialisers: std::array value-initialises the missing
// entries, whose id is then Z100 at a position other than 0. Too many initialisers do not compile
// at all.
constexpr bool inIdOrder() {
    for (size_t i = 0; i < kZones.size(); ++i)
        if (size_t(kZones[i].id) != i) return false;
    return true;
}
// Zone(id) indexes the array by the id's value, which is right only while this holds.
static_assert(inIdOrder(), "the catalogue lists the zones in the order of ZoneId");
}  // namespace

// The span views the static array itself, so it never dangles and its order is ZoneId order.
std::span<const ZoneEntry> ZoneCatalogue() {
    return kZones;
}

// Constant time. The check above guarantees that entry i has id i, and kZoneCount sizes the array
// to cover every enumerator up to Spd.
const ZoneEntry& Zone(ZoneId id) {
    return kZones[size_t(id)];
}

// Entries without an item of their own, such as Z307_7, DssKeyPad and Isdn, hold nullptr and are
// skipped. The comparison is exact and case-sensitive, so "Z3011" finds Zone301 but "z3011" finds
// nothing.
const ZoneEntry* ZoneOfViewItem(const QString& item) {
    for (const ZoneEntry& zone : kZones)
        if (zone.viewItem && item == QLatin1String(zone.viewItem)) return &zone;
    return nullptr;
}

const ZoneEntry* ZoneOfFlashCode(int code) {
    // In the table -1 means no flash, so a negative code is rejected before the search instead of
    // matching Z307_7 or another entry without one. The codes are not contiguous: 16 belongs to no
    // entry and returns nullptr, and 42 names SPD although SPD stands after Zone618, which has 43.
    if (code < 0) return nullptr;
    for (const ZoneEntry& zone : kZones)
        if (zone.flashCode == code) return &zone;
    return nullptr;
}

}  // namespace pabx
