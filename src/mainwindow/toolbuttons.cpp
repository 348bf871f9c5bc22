/*
 * Holds the tool bar's nineteen buttons in a fixed table, in left-to-right order, and answers
 * lookups by position (ToolButtonEntries) and by object name (ToolButtonEntryOf). TextOf turns an
 * entry's TextRef into whatever text the table holds now: UIString and AdjustTime entries are read
 * by index, and Loader entries go through the table's own lookup.
 */
#include "toolbuttons.h"

#include <array>

namespace pabx {

namespace {
// Shorthand for a UIString reference, the section almost every button uses.
constexpr TextRef ui(int key) {
    return {TextRef::UIString, key};
}

// The Loader and AdjustTime buttons use the same entry for both hint and status text, so a click
// writes their hint into the status panel.
constexpr std::array<ToolButtonEntry, 19> kButtons{{
    {"spbExit", ui(1), ui(2), true},
    {"spbNew", ui(3), ui(4), false},
    {"spbOpen", ui(5), ui(6), false},
    {"spbSave", ui(7), ui(8), true},
    {"spbLoader", {TextRef::Loader, 1}, {TextRef::Loader, 1}, false},
    {"spbTimer", {TextRef::AdjustTime, 1}, {TextRef::AdjustTime, 1}, true},
    {"spbSetting", ui(9), ui(10), false},
    {"spbDownload", ui(11), ui(12), false},
    {"spbLock", ui(13), ui(14), false},
    {"spbView", ui(15), ui(16), false},
    {"spbParams", ui(17), ui(18), false},
    {"spbPrint", ui(19), ui(20), true},
    {"spbFirst", ui(21), ui(22), false},
    {"spbPre", ui(23), ui(24), false},
    {"spbNext", ui(25), ui(26), false},
    {"spbLast", ui(27), ui(28), true},
    {"spbManual", ui(29), ui(30), false},
    {"spbMail", ui(31), ui(32), false},
    {"spbAbout", ui(33), ui(34), false},
}};
}  // namespace

QString TextOf(const TextTable& texts, TextRef ref) {
    switch (ref.section) {
        case TextRef::UIString:
            return texts.UIStringText.at(size_t(ref.key));
        case TextRef::Loader:
            return texts.loaderText(ref.key);
        // ADJUSTTIME is held one entry below its key.
        case TextRef::AdjustTime:
            return texts.AdjustTimeText.at(size_t(ref.key - 1));
    }
    // Reached only for a section value outside the three listed.
    return {};
}

std::span<const ToolButtonEntry> ToolButtonEntries() {
    return kButtons;
}

// A linear search over the nineteen entries; the first entry whose name matches is returned.
const ToolButtonEntry* ToolButtonEntryOf(const QString& name) {
    for (const ToolButtonEntry& entry : kButtons) {
        if (name == QLatin1String(entry.name)) return &entry;
    }
    return nullptr;
}

}  // namespace pabx
