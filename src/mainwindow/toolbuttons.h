#pragma once

#include <QString>
#include <span>

#include "uitext/texttable.h"

namespace pabx {

// A text-table entry named by its section and key, as UIString 012 or LOADER 001.
struct TextRef {
    enum Section { UIString, Loader, AdjustTime };
    Section section;
    int key;
};

// The text an entry holds in the table at this moment (empty before the first load).
QString TextOf(const TextTable& texts, TextRef ref);

// One of the nineteen tool buttons: its object name, the text-table entry of its hint and that of
// the status text a click writes into the first status panel, and whether a separator follows it.
struct ToolButtonEntry {
    const char* name;
    TextRef hint;
    TextRef status;
    bool separatorAfter;
};

// The tool bar from left to right.
std::span<const ToolButtonEntry> ToolButtonEntries();

// The entry of one button by its object name; nullptr for a name that is not a tool button.
const ToolButtonEntry* ToolButtonEntryOf(const QString& name);

}  // namespace pabx
