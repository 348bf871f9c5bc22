#pragma once

#include <QString>
#include <optional>

namespace pabx {

class ExtensionDirectory;

// What typing into a matrix cell does. The data are marked modified in every case, also when nothing
// is stored.
struct TypedCell {
    std::optional<QString> cellText;  // the text the cell is given instead of what was typed
    std::optional<int> store;         // the byte to store
    std::optional<int> comboItem;     // the item the grid's combo box chooses (-1: none)
};

// A station cell (Zone400, Zone401, the CO station grids). Texts shorter than the extension digit
// count or longer than 4 wait; a character that is no digit shows the row of zeros and stores
// nothing; one digit waits; otherwise the number is looked up among the listed ports: found, its
// port is stored; not found, the cell shows zeros and stores 0.
TypedCell TypedStationCell(const QString& text, int digitCount, const ExtensionDirectory& directory);

// A value cell (Zone402, Zone405) whose combo box has items items: a text of minLength to maxLength
// digits stores its number, a number past the last item stores 0 and shows "0"; a character that is
// no digit shows "0" and stores nothing.
TypedCell TypedValueCell(const QString& text, int minLength, int maxLength, int items);

// A CO line cell (Zone603, Zone608): one or two digits store the CO line of that number
// (FindCoByNumber), an unknown number stores 0 and shows "00"; a character that is no digit shows
// "00" and stores nothing.
TypedCell TypedCoCell(const QString& text, int maxCo);

// The CO line whose number is typed: the number itself from 1 to Max_CO, else 0.
int FindCoByNumber(int number, int maxCo);

}  // namespace pabx
