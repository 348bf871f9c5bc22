/*
 * Builds the extension directory from the data image. It reads each port's stored number, the
 * exchange's station order and the DSS console types, and derives from them the list-row maps, the
 * DSS items and the texts of every station list. build and buildPortLabels fill it on a page
 * refresh. rebuild refreshes the numbers, the DSS items and the row maps after a station edit,
 * keeping StationCount and the labels. The list methods read only these arrays, so their results
 * depend on a build having run.
 */
#include "extensiondirectory.h"

#include <algorithm>

#include "core/dataimage.h"
#include "core/helpers.h"
#include "core/model.h"

namespace pabx {

StationLayout StationLayout::of(const Model& model, int modelCode) {
    StationLayout layout;
    layout.zone502 = model.zoneAddress(model.Zone502Block);
    layout.stationType = model.Z502STType;
    layout.stationName = model.Z502STName;
    layout.maxSt = model.Max_ST;
    layout.stationOrder = model.StNdxAddr;
    layout.stationTotal = model.StTotalAddr;
    layout.highestPort = model.MaxStAddr;
    layout.dynamic = model.Dynamic;
    layout.digitCount = model.Zone205Addr;
    layout.portPosition = model.StPosAddr;
    layout.portSlot = model.StSlotAddr;
    layout.modelCode = modelCode;
    return layout;
}

int ExtensionDirectory::storedNumber(const DataImage& image, const StationLayout& layout, int port) const {
    // Each port owns a 16-bit word: port 5 reads the word at zone502 + 10.
    return image.word(layout.zone502 + 2 * port);
}

bool ExtensionDirectory::isDssConsole(const DataImage& image, const StationLayout& layout, int port) const {
    // A type of 5 in the high nibble marks a DSS console.
    return image.bitField(layout.stationType + port, 4, 7) == DssConsole;
}

int ExtensionDirectory::rows() const {
    // The order list has one byte per row and the row maps 257 places.
    return std::clamp(StationCount, 0, Ports);
}

void ExtensionDirectory::addDssItem(uint8_t port) {
    // Items count from 1 and stop at Ports - 1, so both DSS arrays stay in bounds; later ports get
    // no item.
    if (DssItemCount + 1 >= Ports) return;
    ++DssItemCount;
    DssPortOfItem[size_t(DssItemCount)] = port;
    DssItemOfPort[port] = uint8_t(DssItemCount);
}

void ExtensionDirectory::build(const DataImage& image, const StationLayout& layout) {
    // A count byte of 0 with a fixed station list gives no rows, not a negative count.
    StationCount =
        std::max(0, layout.dynamic ? image.byte(layout.stationTotal) : image.byte(layout.highestPort) - 1);
    DigitCount = image.byte(layout.digitCount);
    STPosOfPort.fill(0);
    DssPortOfItem[0] = 0;
    DssItemCount = 0;
    const int highest = image.byte(layout.highestPort);
    // Numbers are read up to the highest port, but the console check below stops one short, so the
    // highest port keeps its stored number even with a console type.
    for (int p = 1; p <= highest; ++p) ExtNo[size_t(p)] = storedNumber(image, layout, p);
    for (int p = 1; p < highest; ++p)
        if (isDssConsole(image, layout, p)) ExtNo[size_t(p)] = 0;
    for (int n = 0; n < rows(); ++n) {
        // The order byte names a port, and STPosOfPort maps it back to its row; a port listed
        // twice keeps its last row.
        const uint8_t p = image.byte(layout.stationOrder + n);
        PortOfListPos[size_t(n)] = p;
        STPosOfPort[p] = uint8_t(n);
        // Only listed ports that are not consoles and have a number become DSS items, in list
        // order.
        if (!isDssConsole(image, layout, p) && ExtNo[p] != 0) addDssItem(p);
    }
}

void ExtensionDirectory::buildPortLabels(const DataImage& image, const StationLayout& layout) {
    const int highest = image.byte(layout.highestPort);
    for (int p = 1; p <= highest; ++p)
        PortLabel[size_t(p)] = portLabel(layout.modelCode, p, image.byte(layout.portPosition + p),
                                         image.byte(layout.portSlot + p));
}

void ExtensionDirectory::rebuild(const DataImage& image, const StationLayout& layout) {
    DigitCount = image.byte(layout.digitCount);
    for (int n = 0; n < rows(); ++n) {
        const uint8_t p = image.byte(layout.stationOrder + n);
        // Only listed ports are refreshed here; an unlisted port keeps its number from the last
        // build.
        ExtNo[p] = DisplayExtNo[p] = storedNumber(image, layout, p);
    }
    DssPortOfItem[0] = 0;
    DssItemCount = 0;
    for (int n = 0; n < rows(); ++n) {
        const uint8_t p = image.byte(layout.stationOrder + n);
        if (isDssConsole(image, layout, p)) {
            ExtNo[p] = 0;
            // The master bytes sit Max_ST + 1 bytes before the names, one per port: with
            // stationName 1000, maxSt 64 and port 3, the byte at 938.
            const uint8_t master = image.byte(layout.stationName - layout.maxSt - 1 + p);
            // A console shows its master's stored number, or zeros when its master byte is 0.
            DisplayExtNo[p] = master < 1 ? 0 : storedNumber(image, layout, master);
        } else if (ExtNo[p] != 0) {
            addDssItem(p);
        }
    }
    for (int n = 0; n < rows(); ++n) {
        const uint8_t p = image.byte(layout.stationOrder + n);
        PortOfListPos[size_t(n)] = p;
        STPosOfPort[p] = uint8_t(n);
    }
}

uint8_t ExtensionDirectory::FindPortByExtension(int number) const {
    if (number == 0) return 0;
    for (int n = 0; n < rows(); ++n) {
        const uint8_t p = PortOfListPos[size_t(n)];
        // Consoles hold 0 in ExtNo and number 0 returns early, so a console is never found.
        if (ExtNo[p] == number) return p;
    }
    return 0;
}

QString ExtensionDirectory::numberText(int number) const {
    return number == 0 ? ZeroString(DigitCount) : QString::number(number);
}

QString ExtensionDirectory::stationText(uint8_t port) const {
    return numberText(port == 0 ? 0 : ExtNo[port]);
}

uint8_t ExtensionDirectory::portOfItem(int item) const {
    return item >= 1 && item <= rows() ? PortOfListPos[size_t(item - 1)] : 0;
}

QStringList ExtensionDirectory::zoneListItems(const QString& noneItem, StationListForm form) const {
    const QString prefix = form == StationListForm::FullBuild ? QStringLiteral("ST.") : QStringLiteral("ST ");
    QStringList items{noneItem};
    for (int n = 0; n < rows(); ++n) items << prefix + numberText(ExtNo[PortOfListPos[size_t(n)]]);
    return items;
}

QStringList ExtensionDirectory::templateItems(const QString& noneItem) const {
    QStringList items{noneItem};
    for (int n = 0; n < rows(); ++n) items << numberText(ExtNo[PortOfListPos[size_t(n)]]);
    return items;
}

QStringList ExtensionDirectory::portItems() const {
    QStringList items;
    for (int n = 0; n < rows(); ++n) items << QStringLiteral("Port: ") + PortLabel[PortOfListPos[size_t(n)]];
    return items;
}

QStringList ExtensionDirectory::stationNumberItems(StationListForm form) const {
    const auto& numbers = form == StationListForm::FullBuild ? ExtNo : DisplayExtNo;
    QStringList items;
    for (int n = 0; n < rows(); ++n)
        items << QStringLiteral("ST: ") + numberText(numbers[PortOfListPos[size_t(n)]]);
    return items;
}

QStringList ExtensionDirectory::dssItems(const QString& noneItem) const {
    QStringList items{noneItem};
    for (int i = 1; i <= DssItemCount; ++i)
        items << QStringLiteral("ST: ") + QString::number(ExtNo[DssPortOfItem[size_t(i)]]);
    return items;
}

QString ExtensionDirectory::portLabel(int modelCode, int port, uint8_t position, uint8_t slot) {
    const QString slotText = QStringLiteral("%1").arg(slot, 2, 16, QLatin1Char('0')).toUpper();
    // The shelf is position / 64 + 1 in hex before the two-digit hex slot: position 130 and slot
    // 10 give "30A".
    if (modelCode == 3 || modelCode == 17) return QString::number(position / 64 + 1, 16).toUpper() + slotText;
    // Port 70 with slot 5 gives "205".
    if (modelCode == 19) return (port <= 66 ? QStringLiteral("1") : QStringLiteral("2")) + slotText;
    return slotText;
}

}  // namespace pabx
