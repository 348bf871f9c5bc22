#pragma once

#include <span>

#include "core/mainstate.h"

namespace pabx {

// One entry of the View menu: an item that jumps to a zone, a submenu, or a separator. Its name is
// the object name the menu action carries (the model's zone visibility finds the items by it).
struct ViewMenuEntry {
    enum Kind { Jump, Submenu, Separator };
    Kind kind;
    const char* name;
    const char* caption;
    const char* submenu;      // the submenu the entry sits in; nullptr at the top of the menu
    int page;                 // index of the page it shows (0 = TabSheet1); -1 for submenus and separators
    int zone;                 // zone code of the flash; -1 for the key pad, which starts no flash
    const char* flashTarget;  // the group box or label whose caption flashes; nullptr for none
};

// The View menu in order: 44 jump items, their 4 submenus and 2 separators. The captions are the
// menu's own and come from no language file.
std::span<const ViewMenuEntry> ViewMenuEntries();

// The captions every flash tick paints black before it paints its target, in painting order.
std::span<const char* const> FlashResetList();

// The caption that flashes for a zone code; nullptr for a code without one.
const char* FlashTargetOfZone(int zone);

// Flash colours as MainState::FlashColor holds them.
enum FlashColour { FlashBlack = 0, FlashRed = 1 };

// The flash after a jump: ten ticks that turn the caption red and black in turn, then it stops.
constexpr int kFlashTicks = 10;
constexpr int kFlashIntervalMs = 500;

// A jump to a zone: the count starts again; the colour carries over from the last flash.
void StartZoneFlash(MainState& state, int zone);

// One tick of the flash timer. True: paint the caption once more. False: the flash is over (the
// eleventh tick); the count is reset and the timer must stop.
bool AdvanceZoneFlash(MainState& state);

// Each painting turns the caption to the other colour; the new colour.
FlashColour ToggleFlashColour(MainState& state);

}  // namespace pabx
