/*
 * Gives a Model read access to the definition it was loaded from, and a fixed table that ties each
 * [ZoneBlocks] key to the member holding that zone's first block. definition() falls back to a
 * shared empty definition, so callers can read keys before any model is loaded. zoneBlockKeys()
 * lets code walk the section in file order and store each value through a pointer to member
 * (model.*entry.member = value) instead of writing 47 separate assignments.
 */
#include "model.h"

#include "modeldefinition.h"

namespace pabx {

// With no definitionFile, which is the case before the first load, the reference goes to a
// function-local static that lives for the whole program, so it never dangles and every key reads
// its default.
const ModelDefinition& Model::definition() const {
    static const ModelDefinition empty;
    return definitionFile ? *definitionFile : empty;
}

// Zone304, Zone404 and Zone614 are not in the list, so no member takes a first block for them; the
// static array is built once, on the first call.
const std::array<Model::ZoneBlockKey, 47>& Model::zoneBlockKeys() {
    static const std::array<ZoneBlockKey, 47> keys{{
        {"Zone100", &Model::Zone100Block}, {"Zone200", &Model::Zone200Block},
        {"Zone301", &Model::Zone301Block}, {"Zone302", &Model::Zone302Block},
        {"Zone303", &Model::Zone303Block}, {"Zone305", &Model::Zone305Block},
        {"Zone306", &Model::Zone306Block}, {"Zone307", &Model::Zone307Block},
        {"Zone308", &Model::Zone308Block}, {"Zone309", &Model::Zone309Block},
        {"Zone310", &Model::Zone310Block}, {"Zone400", &Model::Zone400Block},
        {"Zone401", &Model::Zone401Block}, {"Zone402", &Model::Zone402Block},
        {"Zone403", &Model::Zone403Block}, {"Zone405", &Model::Zone405Block},
        {"Zone406", &Model::Zone406Block}, {"Zone407", &Model::Zone407Block},
        {"Zone408", &Model::Zone408Block}, {"Zone409", &Model::Zone409Block},
        {"Zone410", &Model::Zone410Block}, {"Zone411", &Model::Zone411Block},
        {"Zone500", &Model::Zone500Block}, {"Zone501", &Model::Zone501Block},
        {"Zone502", &Model::Zone502Block}, {"Zone503", &Model::Zone503Block},
        {"Zone504", &Model::Zone504Block}, {"Zone505", &Model::Zone505Block},
        {"Zone506", &Model::Zone506Block}, {"Zone507", &Model::Zone507Block},
        {"Zone508", &Model::Zone508Block}, {"Zone509", &Model::Zone509Block},
        {"Zone600", &Model::Zone600Block}, {"Zone601", &Model::Zone601Block},
        {"Zone602", &Model::Zone602Block}, {"Zone603", &Model::Zone603Block},
        {"Zone604", &Model::Zone604Block}, {"Zone605", &Model::Zone605Block},
        {"Zone606", &Model::Zone606Block}, {"Zone607", &Model::Zone607Block},
        {"Zone608", &Model::Zone608Block}, {"Zone609", &Model::Zone609Block},
        {"Zone610", &Model::Zone610Block}, {"Zone611", &Model::Zone611Block},
        {"Zone612", &Model::Zone612Block}, {"Zone613", &Model::Zone613Block},
        {"Zone615", &Model::Zone615Block},
    }};
    return keys;
}

}  // namespace pabx
