#pragma once

#include <optional>

#include "zonespan.h"

namespace pabx {

// A matrix of one byte per cell kept row after row inside a zone: the cell of row r and column c
// (both from 1) is the byte at first + (r - 1) * stride + (c - 1). Only cells inside the matrix of
// rows x columns and inside the zone have a byte, so a grid larger than its zone, or a stride wider
// than the matrix, never reaches a neighbour's bytes.
struct ByteMatrix {
    ZoneSpan span;
    int first = 0;  // the byte of row 1, column 1
    int rows = 0;
    int columns = 0;
    int stride = 0;

    std::optional<int> cell(int row, int column) const {
        if (row < 1 || row > rows || column < 1 || column > columns) return std::nullopt;
        const int offset = first + (row - 1) * stride + (column - 1);
        return span.inside(offset);
    }
};

}  // namespace pabx
