#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "inifile.h"

namespace pabx {

// One item of the Zone100 or Zone200 grid as the definition describes it: "db" (a byte) or "dw" (a
// 16-bit word), the step to the next item and, for Zone200, the name of its value domain.
struct ZoneItemDefinition {
    QString type;      // "db", "dw" or anything else ("Error" when the key is missing)
    QString stepText;  // the step as written; step is empty when it is not a number
    std::optional<int> step;
    QString function;  // Zone200 only: the value domain, read from section "Function" + function
};

// A Zone200 value domain, section "Function" + name: a range of numbers (ItemType 0) or a list of
// named choices (keys "Item" + at least two digits).
struct ValueDomain {
    int itemType = 0;
    int minValue = 0;
    int maxValue = 0;
    int itemCount = 0;
    bool isRange() const { return itemType == 0; }
};

// The telephone types of [KPhoneType]: names for CB_PHONETYPE and the key layout code of each.
struct PhoneTypes {
    QStringList names;
    std::array<int, 10> codes{};
    // Set when the section cannot be used (names and codes are then incomplete): the key and the reason.
    QString errorKey;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// A model definition file of the "define" folder, read once and kept whole. The loaders take the model
// tables from it; the zone pages, the transfer dialog, the programming-password read, the visibility
// and the reports read its other sections through the getters here, so nothing else parses the file.
// Every getter has the default the program has always used for a missing key: 0 for numbers, false
// for switches, "Error" for texts.
class ModelDefinition final {
public:
    // An empty definition: no file, every key reads its default.
    ModelDefinition();
    // The file at path; a missing file reads as empty (exists() is false).
    explicit ModelDefinition(const QString& path);

    // The definition named fileName in the program's "define" folder. Names taken from data or INI
    // files must be plain file names; any other name gives an empty definition with no path.
    static ModelDefinition open(const QString& fileName);
    // The path of fileName inside "define", or empty when it is not a plain file name.
    static QString pathOf(const QString& fileName);

    QString path() const { return m_ini ? m_ini->path() : QString(); }
    bool exists() const { return m_ini && m_ini->exists(); }

    // Plain reads, by the INI rules (section and key names without regard to case).
    int integer(const QString& section, const QString& key, int defaultValue = 0) const;
    bool boolean(const QString& section, const QString& key) const;
    QString text(const QString& section, const QString& key,
                 const QString& defaultValue = QStringLiteral("Error")) const;
    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;

    // [ZoneSetting]: whether the model has a zone group, item or page; a missing key is false.
    bool zoneSetting(const QString& key) const;
    // Every [ZoneSetting] switch the program reads (the pages, the transfer dialog, the reports), in
    // the order a definition file lists them.
    static const QStringList& zoneSettingKeys();

    // Grid shapes of the zone sections ("Zone301", "Zone400", ...); a missing key is 0. The pages build
    // a row, a column or a list entry for each: no zone numbers more than 255 of anything by its one
    // byte and a transfer list holds 256 blocks, so a count above MaxCount is taken as MaxCount, and a
    // damaged definition cannot make a page build grids of billions of cells.
    static constexpr int MaxCount = 256;
    int itemCount(const QString& section) const;
    int itemRowCount(const QString& section) const;
    int itemColCount(const QString& section) const;
    int pwdLength(const QString& section) const;

    // [System] max_100 and max_200: the rows of the Zone100 and Zone200 grids (45 and 55 when missing).
    int max100() const;
    int max200() const;

    // [UIAddress] offsets (Zone310, Z610DID1, Zone612, Zone613, Zone615, ...); 0 when missing.
    int uiAddress(const QString& key) const;

    // Zone100 item of data row index i (from 0): key "Item1" + two digits; rows from 100 on reuse the
    // key of row 99.
    ZoneItemDefinition zone100Item(int index) const;
    // Zone200 item of data row index i (from 0): type and step from "Item2" + two digits, the domain
    // from field 3 of "Item" + (i + 200). Row index 26 is the Zone226 pair: see zone226Item.
    ZoneItemDefinition zone200Item(int index) const;
    // The two halves of the Zone226 pair: second false for Item226A, true for Item226B.
    ZoneItemDefinition zone226Item(bool second) const;

    // Section "Function" + name.
    ValueDomain valueDomain(const QString& name) const;
    // Item n of that list: key "Item" + at least two digits; "Error" when missing.
    QString valueDomainItem(const QString& name, int n) const;

    // The block numbers of a transfer section ("TransZone301", ...): ItemCount items "Item" + three
    // digits from 001; a missing or non-numeric item is block 0, and only the low byte of a number is
    // kept. At most 256 items are read, the most a transfer list can hold.
    QList<uint8_t> transferBlocks(const QString& section) const;

    // [KPhoneType]: ItemCount types under the keys Item01 .. Item09, Item010, each "name;layout code".
    // Fails when there are more than 10 types, a code is not a number or not a layout (0 .. 9).
    PhoneTypes phoneTypes() const;

    // Key texts as the definition files write them.
    static QString itemKey3(int n);      // "Item" + ThreeDigitText(n): Item000, Item042, Item255
    static QString itemKey2(int n);      // "Item" + at least two digits: Item00, Item09, Item10
    static QString phoneTypeKey(int n);  // "Item0" + n: Item01 .. Item09, Item010

private:
    std::optional<IniFile> m_ini;  // none for the empty definition
};

}  // namespace pabx
