#pragma once

#include <QPoint>
#include <array>
#include <optional>

namespace pabx {

// The key pad: 8 rows of 8 positions, row 0 at the bottom and column 0 at the left; position p =
// row * 8 + column names the picture and the list img(row+1)(column+1) and cb(row+1)(column+1). A
// position's controls always show the same key of a layout; an arrangement only moves and hides them.
constexpr int PadPositions = 64;

inline int PadPosition(int row, int column) {
    return row * 8 + column;
}

// Places within the pad's panel. A list stands 25 pixels right of and 4 below its picture.
QPoint GridImagePlace(int position);
inline QPoint ListPlaceFor(QPoint image) {
    return image + QPoint(25, 4);
}

// Which positions are shown and where their pictures stand.
struct PadArrangement {
    std::array<bool, PadPositions> shown{};
    std::array<QPoint, PadPositions> image{};
};

// Key telephones: the built-in layouts 0 to 7. The pad position of each of a group's 25 keys in a
// layout (nothing when the layout does not carry the key, or for any other layout code), and the
// arrangement of the pad for it (nothing shown for a code outside 0 to 7).
constexpr int KeyTelephoneLayouts = 8;
std::optional<int> KeyTelephonePosition(int layoutCode, int key);
PadArrangement KeyTelephoneArrangement(int layoutCode);

// DSS consoles: console 0 has 64 keys on the 8 x 8 grid, console 1 60 keys in 12 lines of 5; any
// other console value keeps the grid and hides keys 60 to 63. Key k always sits on position k.
PadArrangement DssConsoleArrangement(int console);
// The whole grid shown: how the DSS console view is entered.
PadArrangement FullGridArrangement();

}  // namespace pabx
