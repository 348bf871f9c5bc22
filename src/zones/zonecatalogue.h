#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace pabx {

// The zones of the exchange's data as the main window shows them, one entry each. Every place that
// names a zone's controls (the model's zone visibility, the View menu, the language texts, the pages)
// takes the names from here, so a zone's group box is spelt once.
enum class ZoneId : uint8_t {
    Z100,
    Z200,
    Z301,
    Z302,
    Z303,
    Z305,
    Z306,
    Z307,
    Z307_7,  // the seventh Zone307 item, switched on its own
    Z307_8,  // the eighth Zone307 item, switched on its own
    Z308,
    Z310,
    Z400,
    Z401,
    Z402,
    Z403,
    Z405,
    Z406411,
    KeyPad,
    DssKeyPad,  // the DSS console view of the key pad
    Z502,
    Z503,
    Z504,
    Z505,
    Z506,
    Z507,
    Z508,
    Z508_1,  // the second hot line of Zone508
    Z509,
    Z600,
    Z601,
    Z602,
    Z603,
    Z604,
    Z605,
    Z606,
    Z607,
    Z608,
    Z609,
    Isdn,  // the ISDN group box that holds Zone610 to Zone613 and Zone618
    Z610,
    Z611,
    Z612,
    Z613,
    Z614,
    Z615,
    Z616,
    Z618,
    Spd,
};

constexpr int kZoneCount = int(ZoneId::Spd) + 1;

struct ZoneEntry {
    ZoneId id;
    // The zone's name, as the View menu captions it and the reports know it: "Zone301".
    const char* name;
    // The control whose caption names the zone on its page: its group box, or the label of a zone
    // that has none. nullptr when the zone has no caption of its own.
    const char* caption;
    // The page (TabSheet1 = 0) the zone is on.
    int page;
    // The language file's section of the zone's texts; nullptr when it has none.
    const char* languageSection;
    // The model definition's [ZoneSetting] key that says whether the model has the zone; nullptr when
    // every model has it.
    const char* modelSwitch;
    // The controls and View-menu items that the switch shows or hides. A switch that governs several
    // zones (ISDN) lists them on one entry only; the others have none here.
    std::array<const char*, 9> switched;
    // The zone's item of the View menu and its caption there, the submenu it sits in (nullptr at the
    // top of the menu) and the code of the caption flash after a jump (-1: no flash).
    const char* viewItem;
    const char* viewCaption;
    const char* viewSubmenu;
    int flashCode;
};

// Every zone, in the order of the View menu (the zones without an item of their own stand beside the
// zone they belong to).
std::span<const ZoneEntry> ZoneCatalogue();

// The entry of a zone.
const ZoneEntry& Zone(ZoneId id);

// The zone whose View-menu item or flash code that is; nullptr when none has it.
const ZoneEntry* ZoneOfViewItem(const QString& item);
const ZoneEntry* ZoneOfFlashCode(int code);

}  // namespace pabx
