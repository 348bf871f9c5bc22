/*
 * Maps the ISDN entries of the CO line page to places in the data image. IsdnEntriesOf gathers the
 * zone spans, counts and bases for the model once. Each entry accessor then turns an entry number
 * into a byte through entryByte, so an entry past its count or a byte past its zone yields
 * nothing. The model code chooses both the extra digit's nibble and the order of the digit boxes.
 */
#include "isdnentries.h"

#include <QString>

#include "core/model.h"
#include "core/modeldefinition.h"

namespace pabx {

namespace {
bool lowNibbleModel(int modelCode) {
    return modelCode == 10 || modelCode == 11 || modelCode == 15 || modelCode == 16 || modelCode == 18 ||
           modelCode == 19;
}

std::optional<int> entryByte(const ZoneSpan& span, int base, int count, int entry) {
    if (entry < 0 || entry >= count) return std::nullopt;
    // Entry k takes byte k + 1 after the base: with a base of 200, entry 0 is byte 201 and entry 3
    // is byte 204.
    const int offset = base + entry + 1;
    return span.inside(offset);
}
}  // namespace

IsdnEntries IsdnEntriesOf(const Model& model, const ModelDefinition& definition, int modelCode) {
    IsdnEntries e;
    e.z610 = ZoneSpanOf(model, &Model::Zone610Block);
    e.z611 = ZoneSpanOf(model, &Model::Zone611Block);
    e.entryCount = std::max(0, definition.itemCount(QStringLiteral("Zone610")));
    // Model 19 keeps at most 98 call-back entries even when Zone610 lists more.
    e.callBackCount = modelCode == 19 ? std::min(e.entryCount, 98) : e.entryCount;
    e.extraDigitAddr = definition.uiAddress(QStringLiteral("Z610DID1"));
    e.callBackOffset = model.Zone618Offset;
    e.modelCode = modelCode;
    return e;
}

std::optional<BitPlace> IsdnEntries::extraDigit(int entry) const {
    const std::optional<int> offset = entryByte(z610, extraDigitAddr, entryCount, entry);
    if (!offset) return std::nullopt;
    if (modelCode == 3) return BitPlace::high(*offset);
    if (lowNibbleModel(modelCode)) return BitPlace::low(*offset);
    return std::nullopt;
}

std::optional<BitPlace> IsdnEntries::highDigit(int entry) const {
    const std::optional<int> offset = entryByte(z610, z610.start, entryCount, entry);
    return offset ? std::optional<BitPlace>(BitPlace::high(*offset)) : std::nullopt;
}

std::optional<BitPlace> IsdnEntries::lowDigit(int entry) const {
    const std::optional<int> offset = entryByte(z610, z610.start, entryCount, entry);
    return offset ? std::optional<BitPlace>(BitPlace::low(*offset)) : std::nullopt;
}

std::optional<int> IsdnEntries::stationByte(int entry) const {
    return entryByte(z611, z611.start, entryCount, entry);
}

std::optional<int> IsdnEntries::callBackByte(int entry) const {
    if (callBackOffset == 0) return std::nullopt;
    // The call-back area is bounded by callBackCount, not by entryCount.
    return entryByte(z611, z611.start + callBackOffset, callBackCount, entry);
}

QList<int> IsdnEntries::digitOrder() const {
    if (modelCode == 3) return {1, 2, 0};
    if (lowNibbleModel(modelCode)) return {0, 1, 2};
    return {1, 2};
}

}  // namespace pabx
