#pragma once

#include <QList>
#include <optional>

#include "bitplace.h"
#include "zonespan.h"

namespace pabx {

struct Model;
class ModelDefinition;

// The ISDN entries of the second CO line page: Zone610 digits, the extra digit at Z610DID1, the
// Zone611 stations and the Zone618 call-back stations inside the Zone611 block. Entry k counts from
// 0 and owns byte k + 1 of each area; only entries inside their zone have places.
struct IsdnEntries {
    ZoneSpan z610, z611;
    int entryCount = 0;      // [Zone610] ItemCount: the entries of CB_610611No
    int callBackCount = 0;   // the entries of CB_618_No: at most 98 on model 19
    int extraDigitAddr = 0;  // Z610DID1
    int callBackOffset = 0;  // Zone618Offset from the start of Zone611
    int modelCode = 0;

    // The extra digit's nibble: the high one on model 3, the low one on models 10, 11, 15, 16, 18
    // and 19; none on any other model.
    std::optional<BitPlace> extraDigit(int entry) const;
    std::optional<BitPlace> highDigit(int entry) const;  // CB_610_2
    std::optional<BitPlace> lowDigit(int entry) const;   // CB_610_3
    std::optional<int> stationByte(int entry) const;     // CB_611
    // CB_618. An offset of 0 would make the call-back stations the Zone611 stations themselves: such
    // a model has no call-back stations.
    std::optional<int> callBackByte(int entry) const;

    // The digit boxes CB_610_1 .. CB_610_3 (0 .. 2) from left to right: the extra digit last on
    // model 3, first on the models with a low-nibble extra digit, left out on any other.
    QList<int> digitOrder() const;
    bool usesExtraDigit() const { return digitOrder().contains(0); }
};

IsdnEntries IsdnEntriesOf(const Model& model, const ModelDefinition& definition, int modelCode);

}  // namespace pabx
