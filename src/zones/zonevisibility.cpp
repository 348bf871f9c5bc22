#include "zonevisibility.h"

#include "core/modeldefinition.h"

#include <array>

namespace pabx {

namespace {
struct Rule {
    const char* key;
    std::array<const char*, 9> controls;  // controls first, then View-menu items; unused places null
};

// Group boxes hide everything inside them; GB_618 lies inside GB_ISDN, so it shows only when both
// switches are on, while its View-menu item follows Zone618 alone.
const Rule kRules[] = {
    {"Zone100", {{"GB_100"}}},
    {"Zone200", {{"GB_200"}}},
    {"Zone301", {{"GB_301"}}},
    {"Zone302", {{"GB_302"}}},
    {"Zone303", {{"GB_303"}}},
    {"Zone305", {{"GB_305"}}},
    {"Zone306", {{"GB_306"}}},
    {"Zone307", {{"GB_307"}}},
    {"Zone307_7", {{"lbl307_7", "CB_307_7"}}},
    {"Zone307_8", {{"CB_307_8", "lbl307_8"}}},
    {"Zone308", {{"GB_308"}}},
    {"Zone310", {{"GB_310"}}},
    {"Zone400", {{"GB_400"}}},
    {"Zone401", {{"GB_401"}}},
    {"Zone402", {{"GB_402"}}},
    {"Zone403", {{"GB_403"}}},
    {"Zone405", {{"GB_405"}}},
    {"Zone406411", {{"GB_406411"}}},
    {"KeyPad", {{"pnlKeyPad"}}},
    {"DSSKeyPad", {{"spdZ501", "lbl502_3", "CB_DssGP"}}},
    {"Zone508_1", {{"opt508_2", "CB_508_2"}}},
    {"Zone602", {{"GB_602"}}},
    {"Zone603", {{"GB_603"}}},
    {"Zone604", {{"GB_604"}}},
    {"Zone605", {{"CB_605", "lbl605"}}},
    {"Zone606", {{"CB_606", "lbl606"}}},
    {"Zone607", {{"GB_607"}}},
    {"Zone608", {{"GB_608"}}},
    {"Zone609", {{"CB_609", "lbl609", "Z6091"}}},
    {"ISDN", {{"GB_ISDN", "lbl612", "CB_612", "lbl613", "CB_613", "Z610", "Z611", "Z6121", "Z6131"}}},
    {"SPD", {{"GB_SPD"}}},
    {"Zone614", {{"lbl614", "CB_614", "Z6141"}}},
    {"Zone615", {{"lbl615", "CB_615", "Z6151"}}},
    {"Zone616", {{"lbl616", "CB_616", "Z6161"}}},
    {"Zone618", {{"GB_618", "Z6181"}}},
};
}  // namespace

QList<ControlVisibility> ModelZoneVisibility(const ModelDefinition& definition) {
    QList<ControlVisibility> result;
    for (const Rule& rule : kRules) {
        const bool visible = definition.zoneSetting(QLatin1String(rule.key));
        for (const char* control : rule.controls)
            if (control) result.append({QLatin1String(control), visible});
    }
    return result;
}

}  // namespace pabx
