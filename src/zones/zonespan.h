#pragma once

#include <algorithm>
#include <optional>

#include "bitplace.h"

namespace pabx {

struct Model;

// The bytes of the data image that one zone owns: its blocks from the first to the last. Every read
// and write of a zone page stays inside its zone's span, so a model whose grid or list is larger than
// its zone shows and writes only what fits, and never touches a neighbour's bytes.
struct ZoneSpan {
    int start = 0;
    int length = 0;

    int end() const { return start + length; }
    // The whole range [offset, offset + count) lies inside the span.
    bool holds(int offset, int count = 1) const {
        return count >= 0 && offset >= start && offset <= end() - count;
    }
    // The offset of a range that lies whole inside the span, nothing for one that does not.
    std::optional<int> inside(int offset, int count = 1) const {
        return holds(offset, count) ? std::optional<int>(offset) : std::nullopt;
    }
    // The place of a setting whose byte lies inside the span, nothing for one whose byte does not.
    std::optional<BitPlace> inside(const BitPlace& place) const {
        return holds(place.offset) ? std::optional<BitPlace>(place) : std::nullopt;
    }
    // How many entries of width bytes, the first at base, lie whole inside the span; never more
    // than wanted.
    int fittingEntries(int base, int width, int wanted) const {
        if (width <= 0 || wanted <= 0 || !holds(base, 0)) return 0;
        return std::min(wanted, (end() - base) / width);
    }
    // The part of [offset, offset + count) inside the span: its length from offset, or 0 when offset
    // lies outside.
    int fittingBytes(int offset, int count) const {
        if (count <= 0 || offset < start || offset >= end()) return 0;
        return std::min(count, end() - offset);
    }
};

// The span of the zone whose first block the member names (Model::Zone301Block ...), from the
// definition's [ZoneBlocks] block count; an empty span for a zone without blocks.
ZoneSpan ZoneSpanOf(const Model& model, int Model::*blockMember);

}  // namespace pabx
