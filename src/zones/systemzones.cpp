/*
 * Works out where each Zone100 and Zone200 system parameter lies in the data image, and turns
 * stored values into the texts that the grids and combo boxes show. The two layout constructors
 * walk the model definition's items in row order. They add each item's step to a running offset
 * and keep a place only when it fits inside the zone's span. value and cellText then read through
 * those places, so a row is read where its layout put it. Zone200 row 27 holds two places for the
 * Zone226 pair instead of a domain. ExtensionDigitWrites uses ConvertExtensionNumber to list the
 * word writes that a new extension-digit count needs.
 */
#include "systemzones.h"

#include <algorithm>

#include "core/dataimage.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "extensiondirectory.h"

namespace pabx {

namespace {
// The values of both zones are bytes or words; a domain never offers more choices than a byte holds.
constexpr int kMaxChoices = 256;
// Key numbers run out at Item299: rows beyond reuse the last key, so more rows than this show nothing
// new.
constexpr int kMaxRows = 256;

// None marks an item that takes no place; its row shows nothing and takes no edit.
enum class ItemType { Byte, Word, None };

// Matches "db" and "dw" in any letter case, so "DB" is a byte too; any other type string, an empty
// one included, gives None.
ItemType typeOf(const ZoneItemDefinition& item) {
    if (item.type.compare(QLatin1String("db"), Qt::CaseInsensitive) == 0) return ItemType::Byte;
    if (item.type.compare(QLatin1String("dw"), Qt::CaseInsensitive) == 0) return ItemType::Word;
    return ItemType::None;
}

// Keeps a place only when all its bytes lie inside the span: a word whose second byte falls past
// the end is dropped whole.
std::optional<SystemValuePlace> inside(const ZoneSpan& span, SystemValuePlace place) {
    if (!span.holds(place.offset, place.width())) return std::nullopt;
    return place;
}

int read(const DataImage& image, const SystemValuePlace& place) {
    return place.word ? image.word(place.offset) : image.byte(place.offset);
}

// Reads the named domain from the definition. itemCount is clamped to 0..256. A list domain reads
// items 0 through itemCount, one more than choices offers, so a stored value equal to itemCount
// still has a text.
Zone200Domain domainOf(const ModelDefinition& definition, const QString& name) {
    const ValueDomain d = definition.valueDomain(name);
    Zone200Domain domain;
    domain.range = d.isRange();
    domain.minValue = d.minValue;
    domain.maxValue = d.maxValue;
    domain.itemCount = std::clamp(d.itemCount, 0, kMaxChoices);
    if (!domain.range)
        for (int n = 0; n <= domain.itemCount; ++n) domain.listItems << definition.valueDomainItem(name, n);
    return domain;
}
}  // namespace

Zone100Layout::Zone100Layout(const Model& model) {
    const ModelDefinition& definition = model.definition();
    const ZoneSpan span = ZoneSpanOf(model, &Model::Zone100Block);
    // Zone100 values start nine bytes past the zone address.
    const int base = model.zoneAddress(model.Zone100Block) + 9;
    // The cast to a byte takes the definition's count modulo 256, so the row count is 0..255 (300
    // would give 44).
    const int rows = uint8_t(definition.max100());
    int o = 0;
    for (int i = 0; i < rows; ++i) {
        const ZoneItemDefinition item = definition.zone100Item(i);
        const ItemType type = typeOf(item);
        // A typeless row gets no place and does not advance the offset, so the rows after it do
        // not shift.
        if (type == ItemType::None) {
            m_places.append(std::nullopt);
            continue;
        }
        // A place outside the span is still counted: the offset still advances, so later rows keep
        // their positions. The step is added as it is, not times the width; with steps of 1, row r
        // lies at address + 8 + r.
        m_places.append(inside(span, {base + o, type == ItemType::Word}));
        o += item.step.value_or(0);
    }
}

std::optional<SystemValuePlace> Zone100Layout::place(int row) const {
    // Rows count from 1; row 0, negative rows and rows past the end have no place.
    if (row < 1 || row > m_places.size()) return std::nullopt;
    return m_places[row - 1];
}

std::optional<int> Zone100Layout::value(const DataImage& image, int row) const {
    const std::optional<SystemValuePlace> at = place(row);
    if (!at) return std::nullopt;
    return read(image, *at);
}

Zone100Entry Zone100TypedText(const QString& text, int stored) {
    // Empty text stores 0 and leaves the cell empty.
    if (text.isEmpty()) return {0, QString()};
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (!digits) return {std::nullopt, QString::number(stored)};
    // Leading zeros count for nothing; more digits than three are above 255 whatever they say.
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == '0') ++first;
    const QString significant = text.mid(first);
    // Four or more significant digits count as 256 without being parsed, so toInt never sees a
    // long string; "0300" becomes "300" and stores 255.
    const int number = significant.size() > 3 ? 256 : significant.toInt();
    if (number > 255) return {255, QStringLiteral("255")};
    // The cell keeps the text as typed, leading zeros included: "007" stores 7 and still shows
    // "007".
    return {number, text};
}

QString RangeText(int v, int maxValue) {
    // Only 0..9 are padded, and only when the range reaches 10: v 5 with maxValue 12 gives "05",
    // and with maxValue 9 gives "5".
    if (v > 9 || maxValue < 10) return QString::number(v);
    return QStringLiteral("0") + QString::number(v);
}

QStringList Zone200Domain::choices() const {
    QStringList items;
    if (range) {
        // A range yields at most 256 texts, even when maxValue - minValue is larger.
        for (int v = minValue; v <= maxValue && items.size() < kMaxChoices; ++v)
            items << RangeText(v, maxValue);
    } else {
        // value(n) gives an empty string for an item that the list lacks.
        for (int n = 0; n < itemCount; ++n) items << listItems.value(n);
    }
    return items;
}

QString Zone200Domain::text(int value) const {
    // Only values 0..maxValue go through the padding rule; any other value shows as a plain
    // number.
    if (range) return value <= maxValue && value >= 0 ? RangeText(value, maxValue) : QString::number(value);
    if (value >= 0 && value < listItems.size()) return listItems[value];
    return QString::number(value);
}

int Zone200Domain::choiceOf(int value) const {
    if (range) {
        // The choice is the distance from minValue: with minValue 1, value 3 is choice 2. A value
        // below minValue, above maxValue or 256 or more past minValue has no choice.
        const int p = value - minValue;
        return value <= maxValue && p >= 0 && p < kMaxChoices ? p : -1;
    }
    // A list value is its own choice while below itemCount, so item itemCount has a text but no
    // choice.
    return value >= 0 && value < itemCount ? value : -1;
}

Zone200Layout::Zone200Layout(const Model& model) {
    const ModelDefinition& definition = model.definition();
    m_span = ZoneSpanOf(model, &Model::Zone200Block);
    m_zone225 = model.Zone225Addr;
    // Zone200 values start at the zone address itself, without Zone100's nine-byte lead.
    const int base = model.zoneAddress(model.Zone200Block);
    const int rows = std::clamp(definition.itemCount(QStringLiteral("Zone200")), 0, kMaxRows);
    int o = 0;
    // Each item's place by the layout rule: a word advances by twice its step.
    const auto next = [&](const ZoneItemDefinition& item) -> std::optional<SystemValuePlace> {
        const ItemType type = typeOf(item);
        if (type == ItemType::None) return std::nullopt;
        const SystemValuePlace place{base + o, type == ItemType::Word};
        // The offset advances by step times width, before the span check: a "dw" item with step 3
        // moves it 6 bytes, and a place outside the span still takes its room.
        o += item.step.value_or(0) * place.width();
        return inside(m_span, place);
    };
    for (int i = 0; i < rows; ++i) {
        Row row;
        // Row 27 (index 26) takes the two Zone226 places in this order, so they lie between row
        // 26's place and row 28's. Its domain stays the default, an empty range.
        if (i + 1 == PairRow) {
            row.place = next(definition.zone226Item(false));
            row.second = next(definition.zone226Item(true));
        } else {
            const ZoneItemDefinition item = definition.zone200Item(i);
            row.place = next(item);
            row.domain = domainOf(definition, item.function);
        }
        m_rows.append(row);
    }
}

std::optional<SystemValuePlace> Zone200Layout::place(int row) const {
    if (row < 1 || row > m_rows.size()) return std::nullopt;
    return m_rows[row - 1].place;
}

const Zone200Domain& Zone200Layout::domain(int row) const {
    // Rows outside 1..rows() get this static empty domain, so the function can always return a
    // reference.
    static const Zone200Domain none;
    if (row < 1 || row > m_rows.size()) return none;
    return m_rows[row - 1].domain;
}

std::optional<int> Zone200Layout::value(const DataImage& image, int row) const {
    const std::optional<SystemValuePlace> at = place(row);
    if (!at) return std::nullopt;
    return read(image, *at);
}

std::optional<SystemValuePlace> Zone200Layout::pairPlace(bool second) const {
    // A layout with fewer than 27 rows has no pair.
    if (m_rows.size() < PairRow) return std::nullopt;
    const Row& row = m_rows[PairRow - 1];
    return second ? row.second : row.place;
}

std::optional<std::pair<int, int>> Zone200Layout::pair(const DataImage& image) const {
    const auto first = pairPlace(false);
    const auto second = pairPlace(true);
    // The pair is read only when both of its places exist.
    if (!first || !second) return std::nullopt;
    return std::make_pair(read(image, *first), read(image, *second));
}

QString Zone200Layout::cellText(const DataImage& image, int row) const {
    if (row == PairRow) {
        const auto values = pair(image);
        if (!values) return QString();
        // A zero code shows as "000", the first entry of Zone226Choices: the pair (0, 105) gives
        // "000:105".
        const auto text = [](int v) { return v == 0 ? QStringLiteral("000") : QString::number(v); };
        return text(values->first) + QLatin1Char(':') + text(values->second);
    }
    const std::optional<int> v = value(image, row);
    // A row without a place shows an empty cell.
    return v ? domain(row).text(*v) : QString();
}

QStringList Zone226Choices(int count) {
    QStringList items{QStringLiteral("000")};
    // A count of 3 gives "000", "100", "101", "102"; a count of 0 or less leaves only "000".
    for (int code = 100; code <= 99 + count; ++code) items << QString::number(code);
    return items;
}

QString Zone226Text(int first, int second) {
    // Here zero shows as "0", not as the "000" that cellText shows.
    return QString::number(first) + QLatin1Char(':') + QString::number(second);
}

int ConvertExtensionNumber(int number, int from, int to) {
    // No change, or a count outside 2..4, leaves the number alone.
    if (from == to || from < 2 || from > 4 || to < 2 || to > 4) return number;
    // A count of 2 keeps the last two digits (1234 → 34, 125 → 25). A count of 3 adds 100 from two
    // digits (25 → 125) or keeps the last three from four (1234 → 234). A count of 4 adds 1000 (25
    // → 1025, 125 → 1125).
    if (to == 2) return number % 100;
    if (to == 3) return from == 2 ? number + 100 : number % 1000;
    return number + 1000;
}

QList<WordWrite> ExtensionDigitWrites(const DataImage& image, const StationLayout& stations,
                                      const ZoneSpan& zone502, int newCount) {
    QList<WordWrite> writes;
    // The digit count in force is read from the image, not taken from the caller.
    const int from = image.byte(stations.digitCount);
    // One less than the highest-port byte; a zero there gives -1, and no row is walked.
    const int rows = image.byte(stations.highestPort) - 1;
    QList<int> done;
    for (int l = 0; l < rows; ++l) {
        // Each order byte picks a port, whose extension number is the word at twice that index
        // past stations.zone502.
        const int offset = stations.zone502 + 2 * image.byte(stations.stationOrder + l);
        // A port listed twice is converted once.
        if (!zone502.holds(offset, 2) || done.contains(offset)) continue;
        done.append(offset);
        const int number = image.word(offset);
        // The result is masked to 16 bits to fit the word, and only numbers that change produce a
        // write.
        const int converted = ConvertExtensionNumber(number, from, newCount) & 0xFFFF;
        if (converted != number) writes.append({offset, uint16_t(converted)});
    }
    return writes;
}

}  // namespace pabx
