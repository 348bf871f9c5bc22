/*
 * Writes a set of inherited station settings onto one port and formats the station texts of the
 * inherit list. ApplyInheritedSettings resolves each setting's place through StationZones and
 * writes it there; a place the zones do not give is skipped. InheritNumberText pads a number to
 * the extension digit count, and InheritListItem joins the port, the number and the name.
 */
#include "inheritance.h"

#include "core/datadocument.h"
#include "core/helpers.h"
#include "stationzones.h"

namespace pabx {

void ApplyInheritedSettings(DataDocument& document, const StationZones& zones,
                            const InheritedSettings& settings, int port) {
    const auto nibble = [&](StationSetting setting, int index, int item) {
        // A negative item leaves that nibble's byte as it is.
        if (item >= 0) WritePlace(document, zones.place(setting, port, index), item);
    };
    for (int k = 0; k < 8; ++k) {
        nibble(StationSetting::Zone503, k, settings.zone503[size_t(k)]);
        nibble(StationSetting::Zone504, k, settings.zone504[size_t(k)]);
    }
    for (int k = 0; k < 8; ++k) {
        // Zone505 and Zone506 are single bits with no skip: every index is written as 1 or 0.
        WritePlace(document, zones.place(StationSetting::Zone505, port, k),
                   settings.zone505[size_t(k)] ? 1 : 0);
        WritePlace(document, zones.place(StationSetting::Zone506, port, k),
                   settings.zone506[size_t(k)] ? 1 : 0);
    }
    if (settings.timeLimit >= 0)
        WritePlace(document, zones.place(StationSetting::TimeLimit, port), ItemToBcd(settings.timeLimit));
    if (settings.facGroup >= 0)
        WritePlace(document, zones.place(StationSetting::FacGroup, port), ItemToBcd(settings.facGroup));
}

QString InheritNumberText(int number, int digitCount) {
    if (number == 0) return ZeroString(digitCount);
    const QString text = QString::number(number);
    switch (digitCount) {
        // Two-digit numbers are shown as they are; the list would otherwise name no number at all there.
        case 2:
            return text;
        case 3:
            // For three digits, 42 gives "042"; for four, 42 gives "0042" and 512 gives "0512".
            return number < 100 ? QLatin1Char('0') + text : text;
        case 4:
            return number < 100    ? QStringLiteral("00") + text
                   : number < 1000 ? QLatin1Char('0') + text
                                   : text;
        default:
            // Any digit count other than 2, 3 or 4 gives empty text for a nonzero number.
            return {};
    }
}

QString InheritListItem(const QString& portItem, const QString& numberText, const QString& name) {
    return portItem + QStringLiteral(" - ") + numberText + QStringLiteral(" - ") + name;
}

}  // namespace pabx
