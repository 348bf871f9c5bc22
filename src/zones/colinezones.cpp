/*
 * Builds the CO line page's address map from the model and its definition, then turns a CO line
 * and a setting into a nibble place or a byte offset. CoLineZonesOf reads every zone span, the CO
 * counts and the UI addresses once. place, stationByte and nameBytes compute offsets from that
 * snapshot alone. They return nothing for lines outside the counts or offsets outside the owning
 * zone.
 */
#include "colinezones.h"

#include <QString>

#include "core/model.h"
#include "core/modeldefinition.h"
#include "zone400matrices.h"

namespace pabx {

CoLineZones CoLineZonesOf(const Model& model, const ModelDefinition& definition, int modelCode) {
    CoLineZones z;
    z.z600 = ZoneSpanOf(model, &Model::Zone600Block);
    z.z601 = ZoneSpanOf(model, &Model::Zone601Block);
    z.z604 = ZoneSpanOf(model, &Model::Zone604Block);
    z.z605 = ZoneSpanOf(model, &Model::Zone605Block);
    z.z606 = ZoneSpanOf(model, &Model::Zone606Block);
    z.z609 = ZoneSpanOf(model, &Model::Zone609Block);
    z.z612 = ZoneSpanOf(model, &Model::Zone612Block);
    z.z613 = ZoneSpanOf(model, &Model::Zone613Block);
    z.z615 = ZoneSpanOf(model, &Model::Zone615Block);
    z.maxCo = model.Max_CO;
    z.currCo = model.Curr_CO;
    z.modelCode = modelCode;
    // Zone600 and Zone601 use this count as the bytes per line; a negative count from the
    // definition becomes 0.
    z.stations = std::max(0, definition.itemColCount(QStringLiteral("Zone600")));
    z.zone612Addr = definition.uiAddress(QStringLiteral("Zone612"));
    z.zone613Addr = definition.uiAddress(QStringLiteral("Zone613"));
    z.zone615Addr = definition.uiAddress(QStringLiteral("Zone615"));

    const auto rows = [&](const char* section) {
        return definition.itemRowCount(QString::fromLatin1(section));
    };
    const auto cols = [&](const char* section) {
        return definition.itemColCount(QString::fromLatin1(section));
    };
    z.z602 = ZoneMatrix(model, &Model::Zone602Block, rows("Zone602"), cols("Zone602"));
    z.z607 = ZoneMatrix(model, &Model::Zone607Block, rows("Zone607"), cols("Zone607"));
    // The CO-number matrices take one column per current CO line rather than the definition's
    // column count.
    z.z603 = ZoneMatrix(model, &Model::Zone603Block, rows("Zone603"), model.Curr_CO);
    z.z608 = ZoneMatrix(model, &Model::Zone608Block, rows("Zone608"), model.Curr_CO);
    // Model 9 keeps 18 bytes of its own before the Zone608 matrix.
    if (modelCode == 9) z.z608.first += 18;
    return z;
}

std::optional<BitPlace> CoLineZones::place(CoSetting setting, int line, int index) const {
    // A line below Max_CO but at or past Curr_CO is refused as well; an index past 7 has no
    // Zone604 row.
    if (line < 0 || line >= maxCo || line + 1 > currCo || index < 0 || index > 7) return std::nullopt;
    const int b = line + 1;
    switch (setting) {
        case CoSetting::Zone604: {
            const int offset = z604.start + (index / 2) * (currCo + 1) + b;
            return z604.inside(index % 2 == 0 ? BitPlace::high(offset) : BitPlace::low(offset));
        }
        case CoSetting::Zone605:
            return z605.inside(BitPlace::high(z605.start + b));
        case CoSetting::Zone606:
            return z606.inside(BitPlace::high(z606.start + b));
        case CoSetting::Zone609:
            return z609.inside(BitPlace::low(z609.start + b));
        case CoSetting::Zone612:
            // Zone612, Zone613 and Zone615 are addressed from the definition's UI address but
            // still bounded by their spans, so an address outside the zone gives nothing.
            return z612.inside(BitPlace::high(zone612Addr + b));
        case CoSetting::Zone614:
            return z612.inside(BitPlace::low(zone612Addr + b));
        case CoSetting::Zone613:
            return z613.inside(BitPlace::high(zone613Addr + b));
        case CoSetting::Zone615:
            return z615.inside(BitPlace::high(zone615Addr + b));
        case CoSetting::Zone616:
            return z615.inside(BitPlace::low(zone615Addr + b));
    }
    return std::nullopt;
}

std::optional<int> CoLineZones::stationByte(int row, int line, int column) const {
    if (line < 0 || line >= maxCo || column < 1 || column > stations || (row != 1 && row != 2))
        return std::nullopt;
    const ZoneSpan& span = row == 1 ? z600 : z601;
    const int offset = span.start + line * stations + (column - 1);
    return span.inside(offset);
}

std::optional<int> CoLineZones::nameBytes(int line) const {
    if (line < 0 || line >= maxCo) return std::nullopt;
    // The twelve bytes per line follow the Zone604 rows and must lie whole inside the Zone604
    // span.
    const int offset = coNameAddr() + 12 * line;
    return z604.inside(offset, 12);
}

}  // namespace pabx
