#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "zonespan.h"

namespace pabx {

class DataImage;
class ModelDefinition;
struct Model;
struct StationLayout;
struct ValueDomain;

// One value of the Zone100 or Zone200 grid: where it lies and how wide it is. A row whose item is
// neither a byte nor a word, or that lies outside its zone, has no place: it shows nothing and takes
// no edit.
struct SystemValuePlace {
    int offset = 0;
    bool word = false;  // "dw": 16 bits, low byte first
    int width() const { return word ? 2 : 1; }
};

// The Zone100 system parameters: max_100 numbers 0 to 255, each typed into SG_100 or chosen in
// CB_Z100. Row r (from 1) lies at the zone's address + 9 + the steps of the rows before it; with
// the one-byte items of every shipped model that is address + 8 + r. Edits write where the row
// was read, so what a row shows is what its edit changes.
class Zone100Layout final {
public:
    Zone100Layout(const Model& model);

    int rows() const { return m_places.size(); }
    // The place of row r (from 1); nothing for a row without one.
    std::optional<SystemValuePlace> place(int row) const;
    // The value of row r; nothing for a row without a place.
    std::optional<int> value(const DataImage& image, int row) const;

private:
    QList<std::optional<SystemValuePlace>> m_places;
};

// What a text typed into a Zone100 cell does: the value to store (nothing when the text is refused)
// and the text the cell then shows. Empty stores 0 and stays empty; digits store their number, 256
// and above 255 (the cell then shows "255"); anything else restores the stored value.
struct Zone100Entry {
    std::optional<int> store;
    QString cellText;
};
Zone100Entry Zone100TypedText(const QString& text, int stored);

// A Zone200 value domain as CB_Z200 offers it and the grid shows it.
struct Zone200Domain {
    bool range = true;
    int minValue = 0;
    int maxValue = 0;
    int itemCount = 0;
    QStringList listItems;  // Item00 .. Item(ItemCount): one more than the combo box offers

    // The choices of CB_Z200: the list's ItemCount items, or the texts of MinValue .. MaxValue.
    QStringList choices() const;
    // The text of a stored value: by the range rule ("00" .. "09" below 10 when MaxValue is 10 or
    // more), the list item of that number, or the plain number when the domain has no text for it.
    QString text(int value) const;
    // The value that choice p of CB_Z200 stores: its position, as the exchange counts it.
    static int valueOfChoice(int p) { return p; }
    // The choice that shows a stored value; -1 when none does.
    int choiceOf(int value) const;
};
// The text of v in a range whose largest value is maxValue.
QString RangeText(int v, int maxValue);

// The Zone200 system parameters: ItemCount rows, each with a value domain; row 6 the extension-digit
// count, row 26 the speed-dial table's size, row 27 the pair of speed-dial codes (Zone226), row 28
// whether speed-dial names are used.
class Zone200Layout final {
public:
    static constexpr int ExtDigitsRow = 6;
    static constexpr int SpdSizeRow = 26;
    static constexpr int PairRow = 27;
    static constexpr int SpdNamesRow = 28;

    Zone200Layout(const Model& model);

    int rows() const { return m_rows.size(); }
    // Row r (from 1): its place (nothing outside the zone), the second place of the pair row, and its
    // domain (empty for the pair).
    std::optional<SystemValuePlace> place(int row) const;
    const Zone200Domain& domain(int row) const;
    std::optional<int> value(const DataImage& image, int row) const;
    // The cell text of row r: the value by its domain; the pair as "from:to", a zero as "000"; empty
    // for a row without a place.
    QString cellText(const DataImage& image, int row) const;
    // The Zone226 pair's two places: the words after the Zone225 byte.
    std::optional<SystemValuePlace> pairPlace(bool second) const;
    std::optional<std::pair<int, int>> pair(const DataImage& image) const;

private:
    struct Row {
        std::optional<SystemValuePlace> place;
        std::optional<SystemValuePlace> second;  // the pair row only
        Zone200Domain domain;
    };
    QList<Row> m_rows;
    ZoneSpan m_span;
    int m_zone225 = 0;
};

// The codes the Zone226 lists offer for a table of count entries: "000" (none), then 100 .. 99 + count.
QStringList Zone226Choices(int count);
// The text of the pair after an edit: the two numbers joined by ":".
QString Zone226Text(int first, int second);

// The extension numbers of the listed ports written again for another digit count (2, 3 or 4): the
// offsets and new values of the words that change. A count in force other than 2, 3 or 4 changes no
// number. Numbers outside the Zone502 zone are left alone.
struct WordWrite {
    int offset = 0;
    uint16_t value = 0;
};
QList<WordWrite> ExtensionDigitWrites(const DataImage& image, const StationLayout& stations,
                                      const ZoneSpan& zone502, int newCount);

// One number for the change from digit count `from` to `to`.
int ConvertExtensionNumber(int number, int from, int to);

}  // namespace pabx
