/*
 * Turns the definition's [ZoneSetting] switches into a shown or hidden state. Each catalogue
 * entry's switch is read once, and every control that entry lists gets that one state.
 */
#include "zonevisibility.h"

#include "core/modeldefinition.h"
#include "zonecatalogue.h"

namespace pabx {

QList<ControlVisibility> ModelZoneVisibility(const ModelDefinition& definition) {
    QList<ControlVisibility> result;
    for (const ZoneEntry& zone : ZoneCatalogue()) {
        // Entries with no switch, or whose switch lists no controls (Zone610 to Zone613 share
        // ISDN's), are skipped, so a shared switch is read once.
        if (!zone.modelSwitch || !zone.switched[0]) continue;
        const bool visible = definition.zoneSetting(QLatin1String(zone.modelSwitch));
        // Slots of the nine that the entry does not fill are null and are passed over.
        for (const char* control : zone.switched)
            if (control) result.append({QLatin1String(control), visible});
    }
    return result;
}

}  // namespace pabx
