/*
 * Locates each port's station-page settings in the data image and converts between stored values
 * and the page's boxes and lists. StationZonesOf copies the zone spans and row bases from the
 * model once. place, numberWord and nameBytes then derive a port's byte or nibble from those, and
 * give nothing outside the port range or the zone. The remaining functions work from their
 * arguments alone.
 */
#include "stationzones.h"

#include "core/dataimage.h"
#include "core/model.h"
#include "extensiondirectory.h"
#include "uitext/readpatterns.h"

namespace pabx {

StationZones StationZonesOf(const Model& model) {
    StationZones z;
    z.z502 = ZoneSpanOf(model, &Model::Zone502Block);
    z.z503 = ZoneSpanOf(model, &Model::Zone503Block);
    z.z504 = ZoneSpanOf(model, &Model::Zone504Block);
    z.z505 = ZoneSpanOf(model, &Model::Zone505Block);
    z.z506 = ZoneSpanOf(model, &Model::Zone506Block);
    z.z507 = ZoneSpanOf(model, &Model::Zone507Block);
    z.z508 = ZoneSpanOf(model, &Model::Zone508Block);
    z.z509 = ZoneSpanOf(model, &Model::Zone509Block);
    z.maxSt = model.Max_ST;
    // Each per-port row holds byte 0 plus one byte per port, so with Max_ST 24 a row is 25 bytes
    // long.
    z.rowLength = model.Max_ST + 1;
    z.stationType = model.Z502STType;
    z.callRes = model.Z502CallRes;
    z.stationName = model.Z502STName;
    z.facGroup = model.Z507FACAddr;
    z.hotLineKind = model.Z508Sys;
    z.zone509Second = model.Z509Block2;
    return z;
}

std::optional<BitPlace> StationZones::place(StationSetting setting, int port, int index) const {
    // Byte 0 of every per-port row belongs to no port, and a port past Max_ST would reach the next row.
    if (port < 1 || port > maxSt || index < 0 || index > 7) return std::nullopt;
    const int s = rowLength;
    const int p = port;
    switch (setting) {
        case StationSetting::Type:
            // Type and DssGroup share byte Z502STType + p as its high and low nibbles; Ring and
            // SltType share the byte one row later.
            return z502.inside(BitPlace::high(stationType + p));
        case StationSetting::DssGroup:
            return z502.inside(BitPlace::low(stationType + p));
        case StationSetting::Ring:
            return z502.inside(BitPlace::high(stationType + s + p));
        case StationSetting::SltType:
            return z502.inside(BitPlace::low(stationType + s + p));
        case StationSetting::CidMsg:
            return z502.inside(BitPlace::high(callRes + p));
        case StationSetting::CallRes:
            return z502.inside(BitPlace::low(callRes + p));
        case StationSetting::Master:
            // The master byte lies in the row just before the name area.
            return z502.inside(BitPlace::whole(stationName - s + p));
        case StationSetting::Zone503:
        case StationSetting::Zone504: {
            const ZoneSpan& span = setting == StationSetting::Zone503 ? z503 : z504;
            // Two settings share each byte, one row per pair. With S 25, index 5 of port 3 is byte
            // start + 2 × 25 + 3 = start + 53, the low nibble since 5 is odd.
            const int offset = span.start + (index / 2) * s + p;
            return span.inside(index % 2 == 0 ? BitPlace::high(offset) : BitPlace::low(offset));
        }
        case StationSetting::Zone505:
            return z505.inside(BitPlace::bit(z505.start + p, index));
        case StationSetting::Zone506:
            return z506.inside(BitPlace::bit(z506.start + p, index));
        case StationSetting::TimeLimit:
            return z507.inside(BitPlace::whole(z507.start + p));
        case StationSetting::FacGroup:
            return z507.inside(BitPlace::whole(facGroup + p));
        case StationSetting::HotLineKind:
            return z508.inside(BitPlace::bit(hotLineKind + p, 1));
        case StationSetting::HotLineTarget:
            return z508.inside(BitPlace::whole(z508.start + p));
        case StationSetting::Zone509First:
            return z509.inside(BitPlace::whole(z509.start + p));
        case StationSetting::Zone509Second:
            return z509.inside(BitPlace::whole(zone509Second + p));
    }
    return std::nullopt;
}

std::optional<int> StationZones::numberWord(int port) const {
    // Both bytes of the word must lie in Zone502: port 1 uses start + 2 and start + 3.
    if (port < 1 || port > maxSt || !z502.holds(z502.start + 2 * port, 2)) return std::nullopt;
    return z502.start + 2 * port;
}

std::optional<int> StationZones::nameBytes(int port) const {
    if (port < 1 || port > maxSt) return std::nullopt;
    // Names begin with port 1, so port 3's twelve bytes start 24 bytes after Z502STName.
    const int offset = stationName + 12 * (port - 1);
    return z502.inside(offset, 12);
}

int BcdToItem(uint8_t value) {
    // Example: 0x25 gives 25, and ItemToBcd(25) gives back 0x25.
    return 10 * (value >> 4) + (value & 0x0F);
}

uint8_t ItemToBcd(int item) {
    return uint8_t(16 * (item / 10) + item % 10);
}

std::array<int, 4> StationDigitItems(int number) {
    const int thousands = number / 1000;
    // A thousands digit above 9 cannot show in one box: 12345 gives -1, 3, 4, 5.
    return {thousands <= 9 ? thousands : -1, number % 1000 / 100, number % 100 / 10, number % 10};
}

std::optional<int> StationNumberFromDigits(int digitCount, const std::array<int, 4>& items) {
    const auto [d1, d2, d3, d4] = items;
    switch (digitCount) {
        case 2:
            // Boxes beyond the digit count are ignored: a count of 3 with items 7, 1, 2, 3 gives
            // 123.
            return 10 * d3 + d4;
        case 3:
            return 100 * d2 + 10 * d3 + d4;
        case 4:
            return 1000 * d1 + 100 * d2 + 10 * d3 + d4;
        default:
            return std::nullopt;
    }
}

DigitBoxVisibility RefreshDigitBoxes(int number) {
    if (number >= 1000) return {true, true, true, true};
    if (number >= 100) return {false, true, true, true};
    return {false, false, true, true};
}

DigitBoxVisibility ShownDigitBoxes(int number, int digitCount) {
    // The digit count can show more boxes than the number needs: 42 in a four-digit system shows
    // all four.
    if (number >= 1000 || digitCount == 4) return {true, true, true, true};
    if (number >= 100 || digitCount == 3) return {false, true, true, true};
    // A two-digit system below 100: boxes 1 and 2 keep whatever the page last gave them.
    return {std::nullopt, std::nullopt, true, true};
}

bool StationNumberTaken(const ExtensionDirectory& directory, int port, int number, bool dssConsole) {
    if (number == 0 || dssConsole || port < 0 || port >= ExtensionDirectory::Ports) return false;
    // Keeping the port's own current number never counts as taken.
    if (number == directory.ExtNo[size_t(port)]) return false;
    const int rows = std::clamp(directory.StationCount, 0, ExtensionDirectory::Ports);
    // Only the first StationCount list positions are searched, each mapped to its port through
    // PortOfListPos.
    for (int row = 0; row < rows; ++row) {
        const uint8_t other = directory.PortOfListPos[size_t(row)];
        if (other != port && directory.ExtNo[other] == number) return true;
    }
    return false;
}

int DssMasterItem(const ExtensionDirectory& directory, int master) {
    if (master <= 0 || master >= ExtensionDirectory::Ports) return 0;
    const int item = directory.DssItemOfPort[size_t(master)];
    // The item counts only if the item maps back to the same port, so a mismatched mapping gives
    // 0.
    return item <= directory.DssItemCount && directory.DssPortOfItem[size_t(item)] == master ? item : 0;
}

std::optional<std::pair<int, int>> Zone509Bounds(const Model& model, const DataImage& image) {
    if (!DataImage::inside(model.Zone225Addr) || !DataImage::inside(model.Zone227Addr)) return std::nullopt;
    const int size = image.byte(model.Zone225Addr);
    if (size >= int(model.SPDBlockTable227Enable.size())) return std::nullopt;
    // Both the A and B figures come from the row the Zone225 byte chooses, taken from the names-on
    // table when the Zone227 byte is not 0.
    const auto& table =
        image.byte(model.Zone227Addr) != 0 ? model.SPDBlockTable227Enable : model.SPDBlockTable227Disable;
    return std::pair{table[size_t(size)].A, table[size_t(size)].B};
}

QStringList FacGroupItems(const QString& anyItem, int facRows) {
    // The "FAC. " groups follow the any item and are limited to 99, however many rows exist.
    return QStringList{anyItem} + IndexList(QStringLiteral("FAC. "), 1, std::min(99, facRows));
}

QStringList SpeedDialHotLineItems(const QString& noneItem) {
    return QStringList{noneItem} + IndexList(QStringLiteral("SPD: "), 100, 354);
}

QStringList Zone509Items(const QString& caption, int bound) {
    return IndexList(caption, 0, bound);
}

QStringList DssGroupItems(const QString& noneItem, const QString& caption, int groups) {
    return QStringList{noneItem} + IndexList(caption, 1, groups);
}

}  // namespace pabx
