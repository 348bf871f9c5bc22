#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "keykind.h"
#include "keystationlist.h"

namespace pabx {

// What a key's list offers and shows, by kind. Item 0 of the station, CO line and speed-dial lists
// is the "none" item (CBZero); the function list has none.
struct KeyListTexts {
    QString none;               // CBZero
    QStringList functionNames;  // CB_KeyFunc: item v names function code v
    int maxCo = 0;              // CO lines 1 .. maxCo
    int funcMax = 100;          // function codes 0 .. funcMax - 1
    int speedDialCount = 0;     // speed-dial entries 1 .. count (codes 100 ..)
};

// The items of a kind's list. Station keys list the stations (numbers() of the station list);
// speed-dial lists stop at entry 255, the last one a value byte can name.
QStringList StationItems(const QString& none, const KeyStationList& stations);
QStringList CoLineItems(const QString& none, int maxCo);
QStringList FunctionItems(int funcMax);
QStringList SpeedDialItems(const QString& none, int count);

// The item a list selects for a value, -1 for none: a station key selects the row that lists its
// port (item row + 1), or none when no row lists it; every other kind selects item v when the list
// has it.
int ItemForValue(KeyKind kind, uint8_t value, const KeyStationList& stations, int itemCount);

// The value a chosen item stores: the item number itself, except for a station key, which stores the
// port of row item - 1 (0 for item 0, and 0 for an item the station list does not have).
uint8_t ValueForItem(KeyKind kind, uint8_t item, const KeyStationList& stations);

// The hint of a key's list and picture: the kind's prefix and the list's text, or for a function
// key the function's name (the name CB_KeyFunc gives its code; empty when it gives none).
QString KeyHint(KeyKind kind, const QString& listText, const QString& functionName);

// The kinds a key may take: DSS console keys and key-telephone keys of most models four, the
// key-telephone keys of models 0, 2, 4, 6, 8 and 9 three (they have no speed-dial keys).
int KindCount(KeyZone zone, uint8_t modelCode);
// The kind a picture's tag stands for once stepped: any tag past the last kind starts again at ST.
KeyKind KindInRange(int tag, int kindCount);

}  // namespace pabx
