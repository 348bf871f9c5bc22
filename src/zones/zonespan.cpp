#include "zonespan.h"

#include "core/model.h"

namespace pabx {

ZoneSpan ZoneSpanOf(const Model& model, int Model::*blockMember) {
    const auto& keys = Model::zoneBlockKeys();
    for (size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].member != blockMember) continue;
        const ZoneBlockEntry& zone = model.ZoneBlockTable[k];
        const int first = model.*blockMember;
        if (zone.BlockCount <= 0 || first < 0 || first + zone.BlockCount > int(model.BlockTable.size()))
            return {};
        // The zone's blocks follow one another; a block that does not start where the one before it
        // ended is taken as the end of the zone, so a broken map never lends a zone foreign bytes.
        const int start = model.BlockTable[size_t(first)].Address;
        int end = start;
        for (int b = first; b < first + zone.BlockCount; ++b) {
            const BlockEntry& block = model.BlockTable[size_t(b)];
            if (block.Address != end || block.Length < 0) break;
            end += block.Length;
        }
        return {start, end - start};
    }
    return {};
}

}  // namespace pabx
