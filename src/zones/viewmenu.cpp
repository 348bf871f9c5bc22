/*
 * Builds the View menu's entry list from the zone catalogue once and keeps it static, and holds
 * the caption-flash steps that follow a jump. The flash functions only read and write MainState's
 * FlashCount, FlashZone and FlashColor. The caller starts a flash with StartZoneFlash and then, on
 * each tick, calls AdvanceZoneFlash and, while it returns true, ToggleFlashColour.
 */
#include "viewmenu.h"

#include <array>
#include <cstring>
#include <vector>

#include "zonecatalogue.h"

namespace pabx {

namespace {
using E = ViewMenuEntry;

struct Submenu {
    const char* name;
    const char* caption;
};
constexpr Submenu kSubmenus[] = {{"Z3001", "Z300"}, {"Z4001", "Z400"}, {"Z5001", "Z500"}, {"Z6001", "Z600"}};

const char* submenuCaption(const char* name) {
    for (const Submenu& s : kSubmenus)
        if (std::strcmp(s.name, name) == 0) return s.caption;
    // A name not in the table serves as its own caption.
    return name;
}

// The menu follows the zone catalogue: each zone's item in catalogue order, each submenu opened where
// its first zone comes, one separator before the first submenu and one after the last.
std::vector<ViewMenuEntry> buildEntries() {
    std::vector<ViewMenuEntry> entries;
    const char* current = nullptr;
    bool submenuSeen = false;
    for (const ZoneEntry& zone : ZoneCatalogue()) {
        if (!zone.viewItem) continue;
        const char* submenu = zone.viewSubmenu;
        // Pointer equality covers two nulls; strcmp runs only when both names exist.
        const bool sameMenu =
            submenu == current || (submenu && current && std::strcmp(submenu, current) == 0);
        if (!sameMenu) {
            if (submenu) {
                // N1 is pushed only once, before the first submenu. N2 is pushed each time the
                // catalogue returns from a submenu to the top level.
                if (!submenuSeen) entries.push_back({E::Separator, "N1", "-", nullptr, -1, -1, nullptr});
                submenuSeen = true;
                entries.push_back({E::Submenu, submenu, submenuCaption(submenu), nullptr, -1, -1, nullptr});
            } else {
                entries.push_back({E::Separator, "N2", "-", nullptr, -1, -1, nullptr});
            }
            current = submenu;
        }
        // Only zones with a flash code name a flash target; the others carry nullptr.
        entries.push_back({E::Jump, zone.viewItem, zone.viewCaption, submenu, zone.page, zone.flashCode,
                           zone.flashCode >= 0 ? zone.caption : nullptr});
    }
    return entries;
}

constexpr std::array<const char*, 38> kResetList{
    "GB_100", "GB_200", "GB_301", "GB_302", "GB_303",  "GB_305",    "GB_306",    "GB_307", "GB_308", "GB_310",
    "GB_400", "GB_401", "GB_402", "GB_403", "GB_SPD",  "GB_405",    "GB_406411", "GB_502", "GB_503", "GB_504",
    "GB_505", "GB_506", "GB_507", "GB_508", "GB_509",  "GB_600601", "GB_602",    "GB_603", "GB_604", "lbl605",
    "lbl606", "GB_607", "GB_608", "lbl609", "GB_ISDN", "GB_618",    "lbl618_No", "lbl618"};
}  // namespace

std::span<const ViewMenuEntry> ViewMenuEntries() {
    // The list is built on the first call; the language guarantees this static is initialised
    // once.
    static const std::vector<ViewMenuEntry> entries = buildEntries();
    return entries;
}

std::span<const char* const> FlashResetList() {
    return kResetList;
}

const char* FlashTargetOfZone(int zone) {
    const ZoneEntry* entry = ZoneOfFlashCode(zone);
    return entry ? entry->caption : nullptr;
}

void StartZoneFlash(MainState& state, int zone) {
    state.FlashCount = 0;
    state.FlashZone = zone;
}

bool AdvanceZoneFlash(MainState& state) {
    ++state.FlashCount;
    // Ticks 1 to 10 return true; the eleventh resets the count to 0 and returns false.
    if (state.FlashCount <= kFlashTicks) return true;
    state.FlashCount = 0;
    return false;
}

FlashColour ToggleFlashColour(MainState& state) {
    // Any value other than FlashRed becomes FlashRed.
    state.FlashColor = state.FlashColor == FlashRed ? FlashBlack : FlashRed;
    return FlashColour(state.FlashColor);
}

}  // namespace pabx
