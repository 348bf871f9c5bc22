#include "keyposindex.h"

namespace pabx {

namespace {

// A layout written as the pad is seen: top row (row 8) first, columns 1 to 5; -1 marks a position
// that carries no key of the layout (stored as 0). Rows not listed carry no key.
using Rows = std::array<std::array<int, 5>, 8>;

constexpr int x = -1;

void put(std::array<uint8_t, 64>& layout, const Rows& rowsTopDown) {
    layout.fill(0);
    for (int i = 0; i < 8; ++i) {
        const int row = 7 - i;  // the first listed row is the top row of the pad
        for (int col = 0; col < 5; ++col) {
            const int value = rowsTopDown[std::size_t(i)][std::size_t(col)];
            layout[std::size_t(row * 8 + col)] = static_cast<uint8_t>(value < 0 ? 0 : value);
        }
    }
}

KeyPositionTable build() {
    KeyPositionTable table{};
    for (auto& layout : table) layout.fill(0);

    const Rows standard = {{{20, 21, 22, 23, 24},
                            {15, 16, 17, 18, 19},
                            {10, 11, 12, 13, 14},
                            {5, 6, 7, 8, 9},
                            {0, 1, 2, 3, 4},
                            {x, x, x, x, x},
                            {x, x, x, x, x},
                            {x, x, x, x, x}}};
    const Rows layout2 = {{{20, 21, 22, 23, 24},
                           {0, 5, x, 10, 15},
                           {1, 6, x, 11, 16},
                           {2, 7, x, 12, 17},
                           {3, 8, x, 13, 18},
                           {4, 9, x, 14, 19},
                           {x, x, x, x, x},
                           {x, x, x, x, x}}};
    const Rows layout5 = {{{0, 5, 10, x, x},
                           {1, 6, 11, x, x},
                           {2, 7, 12, x, x},
                           {3, 8, 13, x, x},
                           {4, 9, 14, x, x},
                           {x, x, x, x, x},
                           {x, x, x, x, x},
                           {x, x, x, x, x}}};
    const Rows layout6 = {{{0, 5, 4, x, x},
                           {1, 6, 9, x, x},
                           {2, 7, x, x, x},
                           {3, 8, 10, x, x},
                           {14, 11, 12, x, x},
                           {x, x, 13, x, x},
                           {x, x, x, x, x},
                           {x, x, x, x, x}}};
    const Rows layout7 = {{{20, x, x, x, x},
                           {x, x, x, x, x},
                           {x, x, x, x, x},
                           {5, 6, 7, x, x},
                           {0, 1, 2, 3, 4},
                           {x, x, x, x, x},
                           {x, x, x, x, x},
                           {x, x, x, x, x}}};
    put(table[0], standard);
    put(table[1], standard);
    put(table[2], layout2);
    put(table[3], standard);
    put(table[4], standard);
    put(table[5], layout5);
    put(table[6], layout6);
    put(table[7], layout7);
    return table;
}

}  // namespace

const KeyPositionTable& KeyPosIndex() {
    static const KeyPositionTable table = build();
    return table;
}

}  // namespace pabx
