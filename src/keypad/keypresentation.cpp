/*
 * Maps between a key's stored value byte and the items of its list, and gives the texts around it.
 * Each kind has its own item builder. ItemForValue and ValueForItem convert in both directions,
 * going through the station rows only for station keys, while KeyHint, KindCount and KindInRange
 * serve the picture's tooltip and kind stepping.
 */
#include "keypresentation.h"

#include "core/helpers.h"

namespace pabx {

QStringList StationItems(const QString& none, const KeyStationList& stations) {
    return QStringList{none} + stations.numbers();
}

QStringList CoLineItems(const QString& none, int maxCo) {
    QStringList items{none};
    for (int n = 1; n <= maxCo; ++n) items.append(TwoDigitText(n));
    return items;
}

QStringList FunctionItems(int funcMax) {
    QStringList items;
    for (int n = 0; n < funcMax; ++n) items.append(funcMax <= 100 ? TwoDigitText(n) : ThreeDigitText(n));
    return items;
}

QStringList SpeedDialItems(const QString& none, int count) {
    QStringList items{none};
    // Entry 1 shows code 100 and entry 255 code 354; a larger count is cut at 255.
    for (int entry = 1; entry <= std::min(count, 255); ++entry) items.append(QString::number(99 + entry));
    return items;
}

int ItemForValue(KeyKind kind, uint8_t value, const KeyStationList& stations, int itemCount) {
    int item = value;
    if (kind == KeyKind::ST && value != 0) {
        const std::optional<int> row = stations.rowOfPort(value);
        // Example: port 7 listed in row 3 selects item 4; an unlisted port selects -1.
        item = row ? *row + 1 : -1;
    }
    return item < itemCount ? item : -1;
}

uint8_t ValueForItem(KeyKind kind, uint8_t item, const KeyStationList& stations) {
    if (kind != KeyKind::ST || item == 0) return item;
    return stations.portOfRow(item - 1).value_or(0);
}

QString KeyHint(KeyKind kind, const QString& listText, const QString& functionName) {
    switch (kind) {
        case KeyKind::ST:
            return QStringLiteral("ST ") + listText;
        case KeyKind::CO:
            return QStringLiteral("CO ") + listText;
        case KeyKind::FN:
            return functionName;
        case KeyKind::SPD:
            return QStringLiteral("SPD ") + listText;
    }
    return {};
}

int KindCount(KeyZone zone, uint8_t modelCode) {
    if (zone == KeyZone::DssConsole) return 4;
    switch (modelCode) {
        case 0:
        case 2:
        case 4:
        case 6:
        case 8:
        case 9:
            return 3;
        default:
            return 4;
    }
}

KeyKind KindInRange(int tag, int kindCount) {
    // With three kinds, tag 3 (one past FN) becomes ST, so stepping skips SPD.
    if (tag < 0 || tag >= kindCount) return KeyKind::ST;
    return static_cast<KeyKind>(tag);
}

}  // namespace pabx
