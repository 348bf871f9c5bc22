#include "viewmenu.h"

#include <array>
#include <cstring>

namespace pabx {

namespace {
using E = ViewMenuEntry;

constexpr std::array<ViewMenuEntry, 50> kEntries{{
    {E::Jump, "Z1001", "Z100", nullptr, 0, 0, "GB_100"},
    {E::Jump, "Z2001", "Z200", nullptr, 0, 1, "GB_200"},
    {E::Separator, "N1", "-", nullptr, -1, -1, nullptr},
    {E::Submenu, "Z3001", "Z300", nullptr, -1, -1, nullptr},
    {E::Jump, "Z3011", "Z301", "Z3001", 1, 2, "GB_301"},
    {E::Jump, "Z3021", "Z302", "Z3001", 1, 3, "GB_302"},
    {E::Jump, "Z3031", "Z303", "Z3001", 1, 4, "GB_303"},
    {E::Jump, "Z3051", "Z305", "Z3001", 1, 5, "GB_305"},
    {E::Jump, "Z3061", "Z306", "Z3001", 1, 6, "GB_306"},
    {E::Jump, "Z3071", "Z307", "Z3001", 1, 7, "GB_307"},
    {E::Jump, "Z3081", "Z308", "Z3001", 1, 8, "GB_308"},
    {E::Jump, "Z3101", "Z310", "Z3001", 1, 9, "GB_310"},
    {E::Submenu, "Z4001", "Z400", nullptr, -1, -1, nullptr},
    {E::Jump, "Z4002", "Z400", "Z4001", 2, 10, "GB_400"},
    {E::Jump, "Z4011", "Z401", "Z4001", 2, 11, "GB_401"},
    {E::Jump, "Z4021", "Z402", "Z4001", 2, 12, "GB_402"},
    {E::Jump, "Z4031", "Z403", "Z4001", 2, 13, "GB_403"},
    {E::Jump, "Z4051", "Z405", "Z4001", 3, 14, "GB_405"},
    {E::Jump, "Z4061", "Z406~411", "Z4001", 3, 15, "GB_406411"},
    {E::Submenu, "Z5001", "Z500", nullptr, -1, -1, nullptr},
    {E::Jump, "KeyPad1", "Key Pad", "Z5001", 4, -1, nullptr},
    {E::Jump, "Z5021", "Z502", "Z5001", 5, 17, "GB_502"},
    {E::Jump, "Z5031", "Z503", "Z5001", 5, 18, "GB_503"},
    {E::Jump, "Z5041", "Z504", "Z5001", 5, 19, "GB_504"},
    {E::Jump, "Z5051", "Z505", "Z5001", 5, 20, "GB_505"},
    {E::Jump, "Z5061", "Z506", "Z5001", 5, 21, "GB_506"},
    {E::Jump, "Z5071", "Z507", "Z5001", 5, 22, "GB_507"},
    {E::Jump, "Z5081", "Z508", "Z5001", 5, 23, "GB_508"},
    {E::Jump, "Z5091", "Z509", "Z5001", 5, 24, "GB_509"},
    {E::Submenu, "Z6001", "Z600", nullptr, -1, -1, nullptr},
    {E::Jump, "Z6002", "Z600", "Z6001", 6, 25, "GB_600601"},
    {E::Jump, "Z6011", "Z601", "Z6001", 6, 26, "GB_600601"},
    {E::Jump, "Z6021", "Z602", "Z6001", 6, 27, "GB_602"},
    {E::Jump, "Z6031", "Z603", "Z6001", 6, 28, "GB_603"},
    {E::Jump, "Z6041", "Z604", "Z6001", 6, 29, "GB_604"},
    {E::Jump, "Z6051", "Z605", "Z6001", 6, 30, "lbl605"},
    {E::Jump, "Z6061", "Z606", "Z6001", 6, 31, "lbl606"},
    {E::Jump, "Z6071", "Z607", "Z6001", 7, 32, "GB_607"},
    {E::Jump, "Z6081", "Z608", "Z6001", 7, 33, "GB_608"},
    {E::Jump, "Z6091", "Z609", "Z6001", 6, 34, "lbl609"},
    {E::Jump, "Z610", "Z610", "Z6001", 7, 35, "lbl610"},
    {E::Jump, "Z611", "Z611", "Z6001", 7, 36, "lbl611"},
    {E::Jump, "Z6121", "Z612", "Z6001", 6, 37, "lbl612"},
    {E::Jump, "Z6131", "Z613", "Z6001", 6, 38, "lbl613"},
    {E::Jump, "Z6141", "Z614", "Z6001", 6, 39, "lbl614"},
    {E::Jump, "Z6151", "Z615", "Z6001", 6, 40, "lbl615"},
    {E::Jump, "Z6161", "Z616", "Z6001", 6, 41, "lbl616"},
    {E::Jump, "Z6181", "Z618", "Z6001", 7, 43, "GB_618"},
    {E::Separator, "N2", "-", nullptr, -1, -1, nullptr},
    {E::Jump, "SpeedDialCode1", "SPD", nullptr, 8, 42, "GB_SPD"},
}};

constexpr std::array<const char*, 38> kResetList{
    "GB_100", "GB_200", "GB_301", "GB_302", "GB_303",  "GB_305",    "GB_306",    "GB_307", "GB_308", "GB_310",
    "GB_400", "GB_401", "GB_402", "GB_403", "GB_SPD",  "GB_405",    "GB_406411", "GB_502", "GB_503", "GB_504",
    "GB_505", "GB_506", "GB_507", "GB_508", "GB_509",  "GB_600601", "GB_602",    "GB_603", "GB_604", "lbl605",
    "lbl606", "GB_607", "GB_608", "lbl609", "GB_ISDN", "GB_618",    "lbl618_No", "lbl618"};
}  // namespace

std::span<const ViewMenuEntry> ViewMenuEntries() {
    return kEntries;
}

std::span<const char* const> FlashResetList() {
    return kResetList;
}

const char* FlashTargetOfZone(int zone) {
    for (const ViewMenuEntry& e : kEntries) {
        if (e.kind == ViewMenuEntry::Jump && e.zone == zone && zone >= 0) return e.flashTarget;
    }
    return nullptr;
}

void StartZoneFlash(MainState& state, int zone) {
    state.FlashCount = 0;
    state.FlashZone = zone;
}

bool AdvanceZoneFlash(MainState& state) {
    ++state.FlashCount;
    if (state.FlashCount <= kFlashTicks) return true;
    state.FlashCount = 0;
    return false;
}

FlashColour ToggleFlashColour(MainState& state) {
    state.FlashColor = state.FlashColor == FlashRed ? FlashBlack : FlashRed;
    return FlashColour(state.FlashColor);
}

}  // namespace pabx
