/*
 * Defines where key-telephone keys sit on the pad and how each arrangement shows and places the 64
 * pictures. Layout tables give each key as row and column digits, which positionOf turns into a
 * pad position. KeyTelephonePosition answers for one key. KeyTelephoneArrangement starts from the
 * bare grid, marks the positions a layout shows, and moves some pictures for layouts 2, 3 and 7.
 */
#include "padlayouts.h"

namespace pabx {

namespace {

// Key positions per layout written as row and column digits from 1 (41: row 4, column 1); 0 = the
// layout does not carry the key.
using KeyPlaces = std::array<int, 25>;

constexpr KeyPlaces kFiveColumns = {41, 42, 43, 44, 45, 51, 52, 53, 54, 55, 61, 62, 63,
                                    64, 65, 71, 72, 73, 74, 75, 81, 82, 83, 84, 85};
constexpr KeyPlaces kColumns = {71, 61, 51, 41, 31, 72, 62, 52, 42, 32, 74, 64, 54,
                                44, 34, 75, 65, 55, 45, 35, 81, 82, 83, 84, 85};
// Lists shorter than 25 leave the rest zero, so these two layouts carry keys 0 to 14 only.
constexpr KeyPlaces kThreeColumns = {81, 71, 61, 51, 41, 82, 72, 62, 52, 42, 83, 73, 63, 53, 43};
constexpr KeyPlaces kCompact = {81, 71, 61, 51, 83, 82, 72, 62, 52, 73, 53, 42, 43, 33, 41};
constexpr KeyPlaces kBasic = {41, 42, 43, 44, 45, 51, 52, 53, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 81};

// Indexed by layout code: codes 0, 1, 3 and 4 share the five-column places.
constexpr std::array<KeyPlaces, KeyTelephoneLayouts> kLayouts = {
    kFiveColumns, kFiveColumns, kColumns, kFiveColumns, kFiveColumns, kThreeColumns, kCompact, kBasic};

int positionOf(int rowColumnDigits) {
    // Example: 41 gives row 3, column 0, position 24; 85 gives position 60.
    return PadPosition(rowColumnDigits / 10 - 1, rowColumnDigits % 10 - 1);
}

void show(PadArrangement& pad, int rowColumnDigits, std::optional<QPoint> place = std::nullopt) {
    const int p = positionOf(rowColumnDigits);
    pad.shown[size_t(p)] = true;
    if (place) pad.image[size_t(p)] = *place;
}

void showBlock(PadArrangement& pad, int firstRow, int lastRow, int firstColumn, int lastColumn) {
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstColumn; c <= lastColumn; ++c) show(pad, r * 10 + c);
}

PadArrangement grid() {
    PadArrangement pad;
    for (int p = 0; p < PadPositions; ++p) pad.image[size_t(p)] = GridImagePlace(p);
    return pad;
}

}  // namespace

QPoint GridImagePlace(int position) {
    const int row = position / 8;
    const int column = position % 8;
    // Example: position 24 (row 3, column 0) stands at (12, 264); position 63 stands at (628, 72).
    return {12 + 88 * column, 408 - 48 * row};
}

std::optional<int> KeyTelephonePosition(int layoutCode, int key) {
    if (layoutCode < 0 || layoutCode >= KeyTelephoneLayouts || key < 0 || key >= 25) return std::nullopt;
    const int digits = kLayouts[size_t(layoutCode)][size_t(key)];
    if (digits == 0) return std::nullopt;
    return positionOf(digits);
}

PadArrangement KeyTelephoneArrangement(int layoutCode) {
    PadArrangement pad = grid();
    switch (layoutCode) {
        case 0:
        case 4:
            showBlock(pad, 4, 8, 1, 5);
            break;
        case 1:
            // Only rows 4 to 6 show, so keys 15 to 24 of the five-column table fall on hidden
            // positions.
            showBlock(pad, 4, 6, 1, 5);
            break;
        case 2:
            showBlock(pad, 3, 7, 1, 2);
            showBlock(pad, 3, 7, 4, 5);
            showBlock(pad, 8, 8, 1, 5);
            // The inner columns close up on the outer ones and stand 20 pixels lower.
            for (int r = 3; r <= 7; ++r) {
                // For row 3 the outer column's picture stands at y 312, so the inner ones go to y
                // 332.
                const int top = GridImagePlace(positionOf(r * 10 + 1)).y() + 20;
                show(pad, r * 10 + 2, QPoint(140, top));
                show(pad, r * 10 + 4, QPoint(236, top));
            }
            show(pad, 81, QPoint(22, 72));
            show(pad, 82, QPoint(105, 72));
            show(pad, 84, QPoint(271, 72));
            show(pad, 85, QPoint(354, 72));
            break;
        case 3:
            showBlock(pad, 4, 7, 1, 5);
            // Keys 20 and 21 keep positions 81 and 82 but are drawn where 31 and 32 stand on the
            // grid.
            show(pad, 81, GridImagePlace(positionOf(31)));
            show(pad, 82, GridImagePlace(positionOf(32)));
            break;
        case 5:
            showBlock(pad, 4, 8, 1, 3);
            break;
        case 6:
            for (int digits : kCompact)
                if (digits != 0) show(pad, digits);
            break;
        case 7: {
            // One column at the right, the first key at the bottom; key 20 at the top left.
            const int column[] = {41, 42, 43, 44, 45, 51, 52, 53};
            // Key 0 lands at y 408 and key 7 at y 72, all at x 364. Position 81 keeps its grid
            // place at (12, 72).
            for (int i = 0; i < 8; ++i) show(pad, column[i], QPoint(364, 408 - 48 * i));
            show(pad, 81);
            break;
        }
        default:
            break;
    }
    return pad;
}

PadArrangement DssConsoleArrangement(int console) {
    PadArrangement pad = grid();
    for (int k = 0; k < PadPositions; ++k) pad.shown[size_t(k)] = k < 60 || console == 0;
    if (console == 1)
        for (int k = 0; k < 60; ++k) pad.image[size_t(k)] = QPoint(12 + 88 * (k % 5), 440 - 35 * (k / 5));
    return pad;
}

PadArrangement FullGridArrangement() {
    return DssConsoleArrangement(0);
}

}  // namespace pabx
