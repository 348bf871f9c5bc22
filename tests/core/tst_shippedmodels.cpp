// Every shipped model definition is checked against the loaders' rules, against the memory map that
// define/README.md writes down, and against what the zone pages, the key pad and the reports will do
// with it; every shipped data file against its definition. Problems are collected and reported all
// at once, each naming file, section and key.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/helpers.h"
#include "core/inifile.h"
#include "core/modeldefinition.h"
#include "core/modelloader.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {

// Root of the runtime tree that the build passes in; the Init, define, dbf and bmps folders read
// below all sit under it.
const QString kRuntime = QStringLiteral(PABX_RUNTIME_SOURCE_DIR);
// Shipped data images are 72000 bytes long, so the password record that starts here takes the last
// 26 bytes.
constexpr int kUsableEnd = 71974;  // the file-password record starts here
// System-parameter offsets must lie below this address, and every block of the zone map must start
// at or above it.
constexpr int kZoneDataStart = 1250;

// Builds the 47 zone keys once, in the same order as kZoneBlockMembers; readMap uses the index
// into this list to name which zone owns a block.
const QStringList& zoneKeys() {
    static const QStringList keys = [] {
        QStringList k = {QStringLiteral("Zone100"), QStringLiteral("Zone200")};
        for (int z : {301, 302, 303, 305, 306, 307, 308, 309, 310, 400, 401, 402, 403, 405, 406,
                      407, 408, 409, 410, 411, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509,
                      600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 615})
            k << QStringLiteral("Zone%1").arg(z);
        return k;
    }();
    return keys;
}

// Half-open byte range [from, to) with a label that is used in problem messages.
struct Range {
    int from = 0;  // first byte
    int to = 0;    // one past the last byte
    QString what;
};

// One definition file, read strictly: every value a check needs must be there and be a number.
class Definition {
public:
    // Keeps a reference to the caller's problem list, so the list must outlive the Definition;
    // every check appends to it instead of failing at once.
    Definition(const QString& path, QStringList& problems)
        : m_ini(path), m_name(QFileInfo(path).fileName()), m_problems(problems) {}

    bool exists() const { return m_ini.exists(); }
    const QString& name() const { return m_name; }
    const IniFile& ini() const { return m_ini; }

    // Stays const while it appends, because only the referenced list changes, not the Definition
    // itself.
    void problem(const QString& text) const { m_problems << m_name + QStringLiteral(": ") + text; }

    // A missing key is reported at once, so callers can simply use the fallback value the
    // accessors return.
    bool has(const QString& section, const QString& key) const {
        if (m_ini.hasKey(section, key)) return true;
        problem(QStringLiteral("[%1] %2 is missing").arg(section, key));
        return false;
    }
    QString text(const QString& section, const QString& key) const {
        return has(section, key) ? m_ini.readString(section, key, QString()) : QString();
    }
    // Returns 0 after a reported problem so that the checks that depend on the value still run. A
    // key read in several places is reported once for each read.
    int integer(const QString& section, const QString& key) const {
        if (!has(section, key)) return 0;
        const QString value = m_ini.readString(section, key, QString());
        const auto number = StrToIntStrict(value);
        if (!number) {
            problem(QStringLiteral("[%1] %2: %3").arg(section, key, NotAnIntegerMessage(value)));
            return 0;
        }
        return *number;
    }
    // Field n of a split value; the loaders convert it strictly.
    int field(const QString& section, const QString& key, int n,
              const QString& delimiter = QStringLiteral(",")) const {
        // Also rejects a field with spaces around it, even when the number inside would read.
        if (!has(section, key)) return 0;
        const QString value = GetDelimitedField(n, m_ini.readString(section, key, QString()), delimiter);
        const auto number = StrToIntStrict(value);
        if (!number || value.trimmed() != value) {
            problem(QStringLiteral("[%1] %2 field %3: %4")
                        .arg(section, key)
                        .arg(n)
                        .arg(NotAnIntegerMessage(value)));
            return 0;
        }
        return *number;
    }

private:
    IniFile m_ini;
    QString m_name;
    QStringList& m_problems;
};

// The memory map a definition describes: the block map and each zone's place in it.
struct Map {
    // A block's index in this list is its block number, and blocks with bad values are kept, so
    // the indices still line up with the [ZoneCMDMapping] items.
    QList<Range> blocks;         // block number = index
    QHash<QString, int> first;   // [ZoneBlocks] first block
    QHash<QString, int> count;   // [ZoneBlocks] block count
    QHash<QString, Range> zone;  // bytes of each zone (from its blocks; empty for a zone without blocks)
    // [System] TotalBlock as read; readMap reports a value outside 1..256, but the value is kept
    // here unchanged.
    int totalBlock = 0;
};

// A zone table in define/README.md: zone -> first block, block count, address range, bytes.
struct DocumentedZone {
    // from and to stay at -1 when the table shows "-" for the address range, and to is the last
    // byte itself, not one past it.
    int first = 0, count = 0, from = -1, to = -1, bytes = 0;
};

// Parses every model section of define/README.md. The result is keyed by the lower-cased
// definition file name, then by row name, and each row becomes a DocumentedZone.
QHash<QString, QHash<QString, DocumentedZone>> readMapDocument(QStringList& problems) {
    QHash<QString, QHash<QString, DocumentedZone>> models;
    QFile file(QDir(kRuntime).filePath(QStringLiteral("define/README.md")));
    // An unreadable document yields no models, so every definition later reports that it has no
    // documented map.
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("define/README.md cannot be read");
        return models;
    }
    // The file name is the last parenthesised part of a "## Model N: ..." heading and ends in
    // .ini.
    const QRegularExpression heading(QStringLiteral(R"(^## Model \d+: .*\(([^)]+\.ini)\))"));
    // The table row columns are: name, first block, block count (any text may follow the count up
    // to the next bar), "from..to" or "-", and bytes. For example, "| Zone100 | 0 | 1 | 1250..1300
    // | 51 |" gives first 0, count 1, from 1250, to 1300 and bytes 51, because 1300 - 1250 + 1 =
    // 51 with an inclusive end.
    const QRegularExpression row(QStringLiteral(
        R"(^\| (Zone\d+|Tail|SPD numbers|SPD names|FAC table) \| ([-\d]+) \| ([-\d]+)[^|]* \| (?:(\d+)\.\.(\d+)|-) \| (\d+) \|$)"));
    QString current;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const auto m = heading.match(line); m.hasMatch()) {
            // Lower-casing lets the tests look a model up by file.toLower(), whatever case the
            // heading uses.
            current = m.captured(1).toLower();
            continue;
        }
        // Table rows that come before the first model heading are ignored.
        if (current.isEmpty()) continue;
        if (const auto m = row.match(line); m.hasMatch()) {
            DocumentedZone z;
            // A bare "-" would read as 0 through toInt, so it is mapped to -1 explicitly.
            z.first = m.captured(2) == u"-" ? -1 : m.captured(2).toInt();
            z.count = m.captured(3) == u"-" ? -1 : m.captured(3).toInt();
            if (!m.captured(4).isEmpty()) {
                z.from = m.captured(4).toInt();
                z.to = m.captured(5).toInt();
            }
            z.bytes = m.captured(6).toInt();
            // A row repeated within one model overwrites the earlier one.
            models[current][m.captured(1)] = z;
        }
    }
    return models;
}

// The zone block members of the model, in the order of [ZoneBlocks].
const std::array<int Model::*, 47> kZoneBlockMembers = {
    &Model::Zone100Block, &Model::Zone200Block, &Model::Zone301Block, &Model::Zone302Block,
    &Model::Zone303Block, &Model::Zone305Block, &Model::Zone306Block, &Model::Zone307Block,
    &Model::Zone308Block, &Model::Zone309Block, &Model::Zone310Block, &Model::Zone400Block,
    &Model::Zone401Block, &Model::Zone402Block, &Model::Zone403Block, &Model::Zone405Block,
    &Model::Zone406Block, &Model::Zone407Block, &Model::Zone408Block, &Model::Zone409Block,
    &Model::Zone410Block, &Model::Zone411Block, &Model::Zone500Block, &Model::Zone501Block,
    &Model::Zone502Block, &Model::Zone503Block, &Model::Zone504Block, &Model::Zone505Block,
    &Model::Zone506Block, &Model::Zone507Block, &Model::Zone508Block, &Model::Zone509Block,
    &Model::Zone600Block, &Model::Zone601Block, &Model::Zone602Block, &Model::Zone603Block,
    &Model::Zone604Block, &Model::Zone605Block, &Model::Zone606Block, &Model::Zone607Block,
    &Model::Zone608Block, &Model::Zone609Block, &Model::Zone610Block, &Model::Zone611Block,
    &Model::Zone612Block, &Model::Zone613Block, &Model::Zone615Block,
};

// Ranges that only touch do not overlap: [0,10) and [10,20) give 10 < 10, which is false.
bool overlaps(const Range& a, const Range& b) {
    return a.from < b.to && b.from < a.to;
}

// Is [from, from + length) inside the range?
bool inside(const Range& r, int from, int length) {
    // A zero length at r.to still counts as inside, which is why needs and needsAt skip lengths of
    // zero.
    return from >= r.from && from + length <= r.to;
}

}  // namespace

class TestShippedModels : public QObject {
    Q_OBJECT

    // The definitions the start-up file names, by model number.
    QMap<int, QString> shippedDefinitions() {
        // Reads the model numbers 0 to 22 from [PABXVersion]. The first comma field of each entry
        // is the definition file name, and models with no entry are left out.
        QMap<int, QString> files;
        const IniFile startUp(QDir(kRuntime).filePath(QStringLiteral("Init/StartUp.ini")));
        for (int model = 0; model <= 22; ++model) {
            const QString entry =
                startUp.readString(QStringLiteral("PABXVersion"), QString::number(model), QString());
            if (!entry.isEmpty()) files[model] = GetDelimitedField(1, entry, QStringLiteral(","));
        }
        return files;
    }

    // Reads the block map and the zone blocks, checking the loaders' rules on the way.
    Map readMap(const Definition& d) {
        // readMap is called again by every test that needs the map, so its problems are reported
        // separately in each test.
        Map map;
        map.totalBlock = d.integer(QStringLiteral("System"), QStringLiteral("TotalBlock"));
        if (map.totalBlock < 1 || map.totalBlock > 256)
            d.problem(QStringLiteral("[System] TotalBlock %1 is outside 1..256").arg(map.totalBlock));
        // Clamping keeps the loop inside 0..256 even when TotalBlock is bad, and the problem is
        // already reported above.
        for (int i = 0; i < std::clamp(map.totalBlock, 0, 256); ++i) {
            // Block keys count from Item000; field 1 is the length and field 2 is the address.
            const QString key = QStringLiteral("Item") + ThreeDigitText(i);
            const int length = d.field(QStringLiteral("ZoneCMDMapping"), key, 1);
            const int address = d.field(QStringLiteral("ZoneCMDMapping"), key, 2);
            if (length < 1 || length > 255)
                d.problem(
                    QStringLiteral("[ZoneCMDMapping] %1: length %2 is outside 1..255").arg(key).arg(length));
            if (address < kZoneDataStart || address + length > kUsableEnd)
                d.problem(
                    QStringLiteral(
                        "[ZoneCMDMapping] %1: %2..%3 leaves the zone data or reaches the password record")
                        .arg(key)
                        .arg(address)
                        .arg(address + length - 1));
            // The block is recorded even when its values are bad, so block numbers stay aligned
            // with the list indices.
            map.blocks << Range{address, address + length, key};
        }
        // A sorted copy is used so that map.blocks keeps block-number order. After sorting by
        // start, any overlap also shows up between two neighbours, so checking neighbours finds
        // every case where some overlap exists, though not every overlapping pair.
        QList<Range> sorted = map.blocks;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Range& a, const Range& b) { return a.from < b.from; });
        for (int i = 1; i < sorted.size(); ++i)
            if (overlaps(sorted[i - 1], sorted[i]))
                d.problem(QStringLiteral("[ZoneCMDMapping] %1 and %2 overlap")
                              .arg(sorted[i - 1].what, sorted[i].what));
        // An Item at the index equal to TotalBlock means the section lists more blocks than the
        // count.
        if (d.ini().hasKey(QStringLiteral("ZoneCMDMapping"),
                           QStringLiteral("Item") + ThreeDigitText(map.totalBlock)))
            d.problem(QStringLiteral("[ZoneCMDMapping] has more entries than TotalBlock"));

        // For each block, the index in zoneKeys() of the zone that claimed it; -1 means unclaimed.
        QList<int> owner(map.blocks.size(), -1);
        for (int k = 0; k < zoneKeys().size(); ++k) {
            const QString& key = zoneKeys()[k];
            const int first = d.field(QStringLiteral("ZoneBlocks"), key, 1);
            const int count = d.field(QStringLiteral("ZoneBlocks"), key, 2);
            map.first[key] = first;
            map.count[key] = count;
            // A zone that fails this check gets no map.zone entry, so later lookups see an empty
            // default Range. first must be below TotalBlock even when count is 0.
            if (first < 0 || first >= map.totalBlock || count < 0 || first + count > map.totalBlock) {
                d.problem(QStringLiteral("[ZoneBlocks] %1 = %2,%3 is not inside the block map")
                              .arg(key)
                              .arg(first)
                              .arg(count));
                continue;
            }
            // The range starts empty at the first block's address and grows block by block. For
            // example, blocks at 2000..2128 and 2128..2200 make the zone 2000..2200. Any gap or
            // reordering is reported, because each block must start where the zone so far ends.
            Range r{map.blocks[first].from, map.blocks[first].from, key};
            for (int b = first; b < first + count; ++b) {
                if (owner[b] >= 0)
                    d.problem(QStringLiteral("[ZoneBlocks] %1 and %2 share block %3")
                                  .arg(zoneKeys()[owner[b]], key)
                                  .arg(b));
                owner[b] = k;
                if (map.blocks[b].from != r.to)
                    d.problem(
                        QStringLiteral("[ZoneBlocks] %1: block %2 does not follow the zone's previous block")
                            .arg(key)
                            .arg(b));
                r.to = map.blocks[b].to;
            }
            map.zone[key] = r;

            // The transfer list of the zone names exactly its blocks.
            const QString trans = QStringLiteral("TransZone") + key.mid(4);
            const int items = d.integer(trans, QStringLiteral("ItemCount"));
            if (items != count)
                d.problem(QStringLiteral("[%1] ItemCount %2, but the zone has %3 blocks")
                              .arg(trans)
                              .arg(items)
                              .arg(count));
            // The list counts from Item001, which must be the zone's first block. Only the shorter
            // of the two counts is compared, since a mismatch in the counts is already reported
            // above.
            for (int j = 1; j <= std::min(items, count); ++j)
                if (d.integer(trans, QStringLiteral("Item") + ThreeDigitText(j)) != first + j - 1)
                    d.problem(QStringLiteral("[%1] Item%2 is not block %3")
                                  .arg(trans, ThreeDigitText(j))
                                  .arg(first + j - 1));
        }
        return map;
    }

private slots:
    void startUpFileHasEverySection() {
        const IniFile startUp(QDir(kRuntime).filePath(QStringLiteral("Init/StartUp.ini")));
        QVERIFY(startUp.exists());
        // No login: both fields pass blank.
        QCOMPARE(startUp.readString(QStringLiteral("LoginParam"), QStringLiteral("UID"), QStringLiteral("x")),
                 QString());
        QCOMPARE(startUp.readString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), QStringLiteral("x")),
                 QString());
        QCOMPARE(startUp.readInteger(QStringLiteral("LoginParam"), QStringLiteral("SelectItem"), 0), 1);
        QCOMPARE(startUp.readInteger(QStringLiteral("LoginParam"), QStringLiteral("DefaultItem"), 0), 1);
        QCOMPARE(
            startUp.readString(QStringLiteral("LoginLanguageItem"), QStringLiteral("Item001"), QString()),
            QStringLiteral("English"));
        QCOMPARE(
            startUp.readString(QStringLiteral("LoginLanguageItemFile"), QStringLiteral("Item001"), QString()),
            QStringLiteral("English.ini,English.html"));
        QVERIFY(startUp.readString(QStringLiteral("SystemParam"), QStringLiteral("MailAddress"), QString())
                    .contains(u'@'));
        QVERIFY(startUp.readString(QStringLiteral("SystemParam"), QStringLiteral("URLAddress"), QString())
                    .startsWith(u"https://"));
        QVERIFY(startUp.hasKey(QStringLiteral("DefaultIni"), QStringLiteral("IniData")));
        QVERIFY(startUp.hasKey(QStringLiteral("DefaultIni"), QStringLiteral("IniDefine")));
        // The default data file named by [DefaultIni] IniData must exist in dbf.
        QVERIFY(QFile::exists(QDir(kRuntime).filePath(
            QStringLiteral("dbf/") +
            startUp.readString(QStringLiteral("DefaultIni"), QStringLiteral("IniData"), QString()))));
        // COM1 to COM4 must map to /dev/ttyS0 to /dev/ttyS3, and COM5 to COM8 to /dev/ttyUSB0 to
        // /dev/ttyUSB3.
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(startUp.readString(QStringLiteral("ComPort"), QStringLiteral("COM%1").arg(n), QString()),
                     n <= 4 ? QStringLiteral("/dev/ttyS%1").arg(n - 1)
                            : QStringLiteral("/dev/ttyUSB%1").arg(n - 5));
        // The boot loader's guard bytes and erase code have no built-in value.
        QVERIFY(startUp.hasKey(QStringLiteral("Loader"), QStringLiteral("Guard")));
        QVERIFY(startUp.hasKey(QStringLiteral("Loader"), QStringLiteral("EraseCode")));
        QCOMPARE(startUp.readString(QStringLiteral("Loader"), QStringLiteral("Guard"), QStringLiteral("x")),
                 QString());
        QCOMPARE(
            startUp.readString(QStringLiteral("Loader"), QStringLiteral("EraseCode"), QStringLiteral("x")),
            QString());

        // Every model entry: three fields, plain file names that exist, numbered at most 21 so that a
        // system-parameter download finds it too.
        const QMap<int, QString> files = shippedDefinitions();
        // At least four models must be shipped, and model 2 must be among them.
        QVERIFY(files.size() >= 4);
        QVERIFY(files.contains(2));  // the start-up preset model
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QVERIFY(it.key() <= 21);
            const QString entry =
                startUp.readString(QStringLiteral("PABXVersion"), QString::number(it.key()), QString());
            const QStringList fields = entry.split(u',');
            QCOMPARE(fields.size(), 3);
            // The first field must be a bare file name, so it cannot reach outside define; the
            // third field names a picture in bmps.
            QVERIFY(!fields[0].contains(u'/') && !fields[0].contains(u'\\'));
            QVERIFY2(QFile::exists(QDir(kRuntime).filePath(QStringLiteral("define/") + fields[0])),
                     qPrintable(entry));
            QVERIFY2(QFile::exists(QDir(kRuntime).filePath(QStringLiteral("bmps/") + fields[2])),
                     qPrintable(entry));
        }
    }

    // Problems from every definition are collected and reported together at the end. Only a
    // missing definition file stops the test at once, through QVERIFY2.
    void definitionsFollowTheLoadersRules() {
        QStringList problems;
        for (const QString& file : shippedDefinitions()) {
            const Definition d(QDir(kRuntime).filePath(QStringLiteral("define/") + file), problems);
            QVERIFY2(d.exists(), qPrintable(file));

            // Telephone types: at most ten, keys Item01 .. Item09 and Item010, layout codes 0..9.
            const int types = d.integer(QStringLiteral("KPhoneType"), QStringLiteral("ItemCount"));
            if (types < 0 || types > 10)
                d.problem(QStringLiteral("[KPhoneType] ItemCount %1 is beyond 10").arg(types));
            for (int n = 1; n <= std::min(types, 10); ++n) {
                const int code = d.field(QStringLiteral("KPhoneType"), QStringLiteral("Item0%1").arg(n), 2,
                                         QStringLiteral(";"));
                if (code < 0 || code > 9)
                    d.problem(QStringLiteral("[KPhoneType] Item0%1: layout code %2 is not a key layout")
                                  .arg(n)
                                  .arg(code));
            }
            if (d.ini().hasKey(QStringLiteral("KPhoneType"), QStringLiteral("Item10")))
                d.problem(QStringLiteral("[KPhoneType] Item10 is never read (the tenth type is Item010)"));

            // These values are only required to be present and to be integers; the result is
            // thrown away.
            for (const QString& key :
                 {QStringLiteral("TotalBlock"), QStringLiteral("Max_CO"), QStringLiteral("Curr_CO"),
                  QStringLiteral("Max_ST"), QStringLiteral("Dynamic"), QStringLiteral("Z500GroupCount"),
                  QStringLiteral("Z501GroupCount"), QStringLiteral("max_100"), QStringLiteral("max_200")})
                d.integer(QStringLiteral("System"), key);
            for (const QString& key :
                 {QStringLiteral("mpu_ver"), QStringLiteral("sys_trf_max"), QStringLiteral("st_total"),
                  QStringLiteral("tk_total"), QStringLiteral("max_st"), QStringLiteral("max_tk"),
                  QStringLiteral("st_type"), QStringLiteral("st_slot"), QStringLiteral("st_ndx"),
                  QStringLiteral("ipu_card_ins"), QStringLiteral("ipu_ver"), QStringLiteral("st_pos"),
                  QStringLiteral("tmp_256")}) {
                // Each of these offsets must fall into the system area in front of kZoneDataStart.
                const int offset = d.integer(QStringLiteral("SystemParam"), key);
                if (offset < 0 || offset >= kZoneDataStart)
                    d.problem(QStringLiteral("[SystemParam] %1 = %2 is outside the system area")
                                  .arg(key)
                                  .arg(offset));
            }
            if (d.integer(QStringLiteral("SystemParam"), QStringLiteral("mpu_ver")) != 0)
                d.problem(
                    QStringLiteral("[SystemParam] mpu_ver must be 0: the first identification reads byte 0"));
            d.integer(QStringLiteral("SystemParam"), QStringLiteral("FuncMax"));

            // Offsets: inside the image, short of the password record.
            for (const QString& key :
                 {QStringLiteral("ZoneSPDNumber"), QStringLiteral("ZoneSPDName"), QStringLiteral("Zone310"),
                  QStringLiteral("Z610DID1"), QStringLiteral("Zone612"), QStringLiteral("Zone613"),
                  QStringLiteral("Zone615"), QStringLiteral("Zone618Offset")})
                if (const int v = d.integer(QStringLiteral("UIAddress"), key); v < 0 || v >= kUsableEnd)
                    d.problem(QStringLiteral("[UIAddress] %1 = %2 is outside the image").arg(key).arg(v));
            for (const QString& key :
                 {QStringLiteral("Zone205"), QStringLiteral("Zone225"), QStringLiteral("Zone227"),
                  QStringLiteral("Z307TitleNo"), QStringLiteral("Z307Polarity"),
                  QStringLiteral("Z307ModemRS232"), QStringLiteral("Zone403NF"), QStringLiteral("Z500idx"),
                  QStringLiteral("Z501idx"), QStringLiteral("Z502STType"), QStringLiteral("Z502DSS"),
                  QStringLiteral("Z502CallRes"), QStringLiteral("Z502STName"), QStringLiteral("Z507FACAddr"),
                  QStringLiteral("Z508Sys"), QStringLiteral("Z509Block2"), QStringLiteral("SMDRAddr"),
                  QStringLiteral("VersionAddr")})
                if (const int v = d.integer(QStringLiteral("ZoneAddress"), key); v < 0 || v >= kUsableEnd)
                    d.problem(QStringLiteral("[ZoneAddress] %1 = %2 is outside the image").arg(key).arg(v));

            // Each table must have rows 0 to 9, each with integer fields 1 and 2.
            for (const QString& table :
                 {QStringLiteral("SPDTable227Disable"), QStringLiteral("SPDTable227Enable"),
                  QStringLiteral("SPDBlockTable227Disable"), QStringLiteral("SPDBlockTable227Enable")})
                for (int i = 0; i < 10; ++i) {
                    d.field(table, QString::number(i), 1);
                    d.field(table, QString::number(i), 2);
                }
            for (const QString& key : ModelDefinition::zoneSettingKeys())
                d.integer(QStringLiteral("ZoneSetting"), key);

            const Map map = readMap(d);

            // Speed-dial blocks: 128 bytes each from ZoneSPDNumber, the last one as long as the value
            // says; they carry the numbers and the names and nothing else.
            const QString spd = d.text(QStringLiteral("SPDBlocks"), QStringLiteral("SPD"));
            const int spdCount = d.field(QStringLiteral("SPDBlocks"), QStringLiteral("SPD"), 1);
            int lastLength = 128;
            const QString x = GetDelimitedField(2, spd, QStringLiteral(","));
            if (!x.isEmpty()) {
                if (!x.startsWith(u'(') || !x.endsWith(u')'))
                    d.problem(QStringLiteral("[SPDBlocks] SPD: the last length must be written (0;length)"));
                const QString y = GetDelimitedField(2, x.mid(1, x.size() - 2), QStringLiteral(";"));
                lastLength = StrToIntStrict(y).value_or(-1);
                if (lastLength < 1 || lastLength > 255)
                    d.problem(QStringLiteral("[SPDBlocks] SPD: last length '%1' is not 1..255").arg(y));
            }
            if (spdCount < 0 || spdCount > 256)
                d.problem(QStringLiteral("[SPDBlocks] SPD count %1 is beyond 256").arg(spdCount));
            const int numbers = d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDNumber"));
            const int names = d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDName"));
            // With 4 blocks and a last length of 64, the area runs from numbers to numbers + 128 *
            // 3 + 64, which is numbers + 448.
            const Range spdRange{numbers, numbers + 128 * (spdCount - 1) + lastLength,
                                 QStringLiteral("speed dial")};
            // The number area runs from ZoneSPDNumber to ZoneSPDName, and the name area after it
            // is the same size. So with numbers 40000 and names 40224 the blocks must end at
            // 40448, which matches the 448 bytes of the example above.
            if (spdRange.to != numbers + 2 * (names - numbers))
                d.problem(
                    QStringLiteral(
                        "[SPDBlocks] the speed-dial blocks end at %1, not at the end of the name area %2")
                        .arg(spdRange.to)
                        .arg(numbers + 2 * (names - numbers)));
            if (spdRange.to > kUsableEnd)
                d.problem(QStringLiteral("[SPDBlocks] the speed-dial blocks reach the password record"));
            // Every block of the zone map must lie below the start of the speed-dial numbers, not
            // merely avoid overlapping them.
            for (const Range& b : map.blocks)
                if (overlaps(b, spdRange) || b.from >= numbers)
                    d.problem(
                        QStringLiteral("[ZoneCMDMapping] %1 is not below the speed-dial area").arg(b.what));
            // The number area is split into 16-byte records, so 224 bytes give 14 entries. No
            // table row may select more entries than that, or more than 255.
            const int entries = (names - numbers) / 16;
            for (const QString& table :
                 {QStringLiteral("SPDTable227Disable"), QStringLiteral("SPDTable227Enable")})
                for (int i = 0; i < 10; ++i)
                    if (const int a = d.field(table, QString::number(i), 1);
                        a < 0 || a > std::min(entries, 255))
                        d.problem(QStringLiteral("[%1] %2: %3 entries do not fit the %4 records")
                                      .arg(table)
                                      .arg(i)
                                      .arg(a)
                                      .arg(entries));

            // Force account codes: a table of their own on the FAC models only.
            const int facBlocks = d.integer(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount"));
            if (facBlocks < 0 || facBlocks > 32)
                d.problem(QStringLiteral("[TransZone403NF] ItemCount %1 is beyond 32").arg(facBlocks));
            const int facBase = d.integer(QStringLiteral("ZoneAddress"), QStringLiteral("Zone403NF"));
            const bool facModel = facBlocks > 0;
            int facEnd = facBase;
            // FAC block k starts at facBase + 128 * (k - 1), and its length is field 2 of Item00k.
            // Every block except the last must be exactly 128 bytes.
            for (int k = 1; k <= std::min(facBlocks, 32); ++k) {
                const int length =
                    d.field(QStringLiteral("TransZone403NF"), QStringLiteral("Item") + ThreeDigitText(k), 2);
                const Range fac{facBase + 128 * (k - 1), facBase + 128 * (k - 1) + length,
                                QStringLiteral("FAC block")};
                if (length < 1 || length > 255 || (k < facBlocks && length != 128) || fac.to > kUsableEnd)
                    d.problem(QStringLiteral("[TransZone403NF] Item%1: FAC block of %2 bytes")
                                  .arg(ThreeDigitText(k))
                                  .arg(length));
                if (overlaps(fac, spdRange) || std::any_of(map.blocks.begin(), map.blocks.end(),
                                                           [&](const Range& b) { return overlaps(b, fac); }))
                    d.problem(
                        QStringLiteral("[TransZone403NF] Item%1 overlaps other data").arg(ThreeDigitText(k)));
                facEnd = fac.to;
            }
            if (facModel) {
                // Keep the table out of the range a download of all data copies back.
                if (facBase < numbers)
                    d.problem(QStringLiteral("[ZoneAddress] Zone403NF lies inside the zone data"));
                // Each code takes 8 bytes, so 40 codes need 320 bytes. That is three blocks of
                // 128, 128 and 64.
                if (8 * d.integer(QStringLiteral("Zone403NF"), QStringLiteral("ItemCount")) >
                    facEnd - facBase)
                    d.problem(QStringLiteral("[Zone403NF] ItemCount: the codes do not fit the FAC blocks"));
                // On a FAC model the codes live in the FAC table, so Zone403 itself must have no
                // blocks.
                if (map.count.value(QStringLiteral("Zone403")) != 0)
                    d.problem(QStringLiteral("[ZoneBlocks] Zone403 of a FAC model has blocks"));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void definitionsMatchTheDocumentedMaps() {
        QStringList problems;
        const auto documented = readMapDocument(problems);
        for (const QString& file : shippedDefinitions()) {
            const Definition d(QDir(kRuntime).filePath(QStringLiteral("define/") + file), problems);
            const Map map = readMap(d);
            // Models are matched to the README by lower-cased file name, so the two may differ in
            // case.
            if (!documented.contains(file.toLower())) {
                d.problem(QStringLiteral("define/README.md has no map of this model"));
                continue;
            }
            const auto& doc = documented[file.toLower()];
            for (const QString& key : zoneKeys()) {
                if (!doc.contains(key)) {
                    d.problem(QStringLiteral("define/README.md does not list %1").arg(key));
                    continue;
                }
                const DocumentedZone z = doc[key];
                const Range r = map.zone.value(key);
                // Block numbers, count and size must agree. The address range is compared only for
                // zones with bytes, and the README's inclusive end matches r.to - 1.
                if (z.first != map.first[key] || z.count != map.count[key] || z.bytes != r.to - r.from ||
                    (z.bytes > 0 && (z.from != r.from || z.to != r.to - 1)))
                    d.problem(
                        QStringLiteral(
                            "%1: README says block %2 x %3 at %4..%5 (%6 bytes), the file %7 x %8 at %9")
                            .arg(key)
                            .arg(z.first)
                            .arg(z.count)
                            .arg(z.from)
                            .arg(z.to)
                            .arg(z.bytes)
                            .arg(map.first[key])
                            .arg(map.count[key])
                            .arg(QStringLiteral("%1..%2").arg(r.from).arg(r.to - 1)));
            }
            // The tail is the last block and holds the SMDR code and the version bytes.
            const DocumentedZone tail = doc.value(QStringLiteral("Tail"));
            if (tail.first != map.totalBlock - 1 || tail.count != 1)
                d.problem(QStringLiteral("README: the tail is not the last block"));
            // value() returns an empty Range if TotalBlock is out of range, so the comparison
            // reports a problem and never indexes past the end.
            const Range last = map.blocks.value(map.totalBlock - 1);
            if (tail.from != last.from || tail.to != last.to - 1)
                d.problem(QStringLiteral("README: the tail's range differs from the last block"));
            const int smdr = d.integer(QStringLiteral("ZoneAddress"), QStringLiteral("SMDRAddr"));
            const int version = d.integer(QStringLiteral("ZoneAddress"), QStringLiteral("VersionAddr"));
            // Each 8-byte field must fit inside the last block, and their starts must be at least
            // 8 apart so the two fields cannot overlap.
            if (!inside(last, smdr, 8) || !inside(last, version, 8) || std::abs(smdr - version) < 8)
                d.problem(QStringLiteral(
                    "[ZoneAddress] SMDRAddr and VersionAddr must lie apart in the last block"));
            const DocumentedZone spdNumbers = doc.value(QStringLiteral("SPD numbers"));
            const DocumentedZone spdNames = doc.value(QStringLiteral("SPD names"));
            if (spdNumbers.from != d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDNumber")) ||
                spdNames.from != d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDName")) ||
                spdNumbers.count != d.field(QStringLiteral("SPDBlocks"), QStringLiteral("SPD"), 1))
                d.problem(
                    QStringLiteral("README: the speed-dial areas differ from [UIAddress] and [SPDBlocks]"));
            const int facBlocks = d.integer(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount"));
            if (facBlocks > 0) {
                // The fallback of all -1 makes a missing "FAC table" row differ from any real
                // address and count.
                const DocumentedZone fac =
                    doc.value(QStringLiteral("FAC table"), DocumentedZone{-1, -1, -1, -1, -1});
                if (fac.from != d.integer(QStringLiteral("ZoneAddress"), QStringLiteral("Zone403NF")) ||
                    fac.count != facBlocks)
                    d.problem(QStringLiteral(
                        "README: the FAC table differs from [ZoneAddress] Zone403NF and [TransZone403NF]"));
            } else if (doc.contains(QStringLiteral("FAC table"))) {
                d.problem(QStringLiteral("README lists a FAC table for a model without one"));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // What the zone pages, the key pad and the reports will address, taken from the shapes the
    // definition gives, must lie inside the zone it belongs to.
    void zoneShapesFitTheirZones() {
        QStringList problems;
        const QMap<int, QString> files = shippedDefinitions();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const int modelCode = it.key();
            const Definition d(QDir(kRuntime).filePath(QStringLiteral("define/") + it.value()), problems);
            const Map map = readMap(d);
            // A zone that readMap could not place comes back as an empty Range at 0, so any need
            // with a positive length fails for it.
            auto z = [&](int number) { return map.zone.value(QStringLiteral("Zone%1").arg(number)); };
            // needs measures from the zone's start; needsAt takes an absolute image address. Both
            // skip a length of 0, so an empty shape places no demand.
            auto needs = [&](int number, int offset, int length, const QString& what) {
                const Range r = z(number);
                if (length > 0 && !inside(r, r.from + offset, length))
                    d.problem(QStringLiteral("Zone%1 (%2 bytes) is too short for %3 (%4 bytes from + %5)")
                                  .arg(number)
                                  .arg(r.to - r.from)
                                  .arg(what)
                                  .arg(length)
                                  .arg(offset));
            };
            auto needsAt = [&](int number, int address, int length, const QString& what) {
                if (length > 0 && !inside(z(number), address, length))
                    d.problem(QStringLiteral("%1 (%2 bytes at %3) is not inside Zone%4")
                                  .arg(what)
                                  .arg(length)
                                  .arg(address)
                                  .arg(number));
            };
            // Reads a shape value, by default ItemCount, from the zone's own section, such as
            // [Zone406].
            auto count = [&](int zone, const QString& key = QStringLiteral("ItemCount")) {
                return d.integer(QStringLiteral("Zone%1").arg(zone), key);
            };
            const QString sys = QStringLiteral("System");
            const int maxCo = d.integer(sys, QStringLiteral("Max_CO"));
            const int currCo = d.integer(sys, QStringLiteral("Curr_CO"));
            const int maxSt = d.integer(sys, QStringLiteral("Max_ST"));
            // Per-port rows are indexed by port number, 1 to Max_ST, with a slot at 0, so each
            // such row is Max_ST + 1 bytes.
            const int s = maxSt + 1;
            if (maxCo > currCo)
                d.problem(QStringLiteral("[System] Max_CO %1 is above Curr_CO %2").arg(maxCo).arg(currCo));
            if (maxSt < 1 || maxSt > 255)
                d.problem(QStringLiteral("[System] Max_ST %1 is outside 1..255").arg(maxSt));
            const QString za = QStringLiteral("ZoneAddress");
            auto offset = [&](const QString& key) { return d.integer(za, key); };
            auto ui = [&](const QString& key) { return d.integer(QStringLiteral("UIAddress"), key); };

            // System page.
            const int max100 = d.integer(sys, QStringLiteral("max_100"));
            needs(100, 0, 9 + max100, QStringLiteral("the Zone100 rows"));
            // The rows are Item100 upward: TwoDigitText(5) gives Item105.
            for (int i = 0; i < max100; ++i)
                if (const QString v =
                        d.text(QStringLiteral("Zone100"), QStringLiteral("Item1") + TwoDigitText(i));
                    v != u"db,1")
                    d.problem(QStringLiteral("[Zone100] Item1%1 = %2: the editors write one byte per row")
                                  .arg(TwoDigitText(i), v));
            const int rows200 = count(200);
            if (d.integer(sys, QStringLiteral("max_200")) != rows200 || rows200 < 28 || rows200 > 61)
                d.problem(
                    QStringLiteral("[Zone200] ItemCount %1: 28..61 rows, equal to max_200").arg(rows200));
            // Rows 1 to 26 are single bytes at b + 0 to b + 25. Row 27 is two words at b + 26 to b
            // + 29, and row r from 28 on sits at b + r + 2. That puts the last row at b + rows200
            // + 2, so the zone needs rows200 + 3 bytes, and row 28 lands at b + 30, the Zone227
            // address.
            needs(200, 0, rows200 + 3, QStringLiteral("the Zone200 rows"));
            const int b = z(200).from;
            if (offset(QStringLiteral("Zone205")) != b + 5 || offset(QStringLiteral("Zone225")) != b + 25 ||
                offset(QStringLiteral("Zone227")) != b + 30)
                d.problem(QStringLiteral(
                    "[ZoneAddress] Zone205, Zone225, Zone227 must be rows 6, 26 and 28 of Zone200"));
            for (int i = 0; i < rows200; ++i) {
                // Index 26 is row 27, the only row made of two words, Item226A and Item226B.
                if (i == 26) {
                    for (const QString& key : {QStringLiteral("Item226A"), QStringLiteral("Item226B")})
                        if (d.text(QStringLiteral("Zone200"), key) != u"dw,1")
                            d.problem(QStringLiteral("[Zone200] %1 must be dw,1").arg(key));
                    continue;
                }
                const QString key = QStringLiteral("Item2") + TwoDigitText(i);
                const QString v = d.text(QStringLiteral("Zone200"), key);
                // The third field names the value domain: "db,1,7" would select the section
                // [Function7].
                const QString domain =
                    QStringLiteral("Function") + GetDelimitedField(3, v, QStringLiteral(","));
                if (!v.startsWith(u"db,1,") || !d.ini().hasSection(domain)) {
                    d.problem(QStringLiteral("[Zone200] %1 = %2: one byte with a value domain").arg(key, v));
                    continue;
                }
                // ItemType 0 is a numeric range that must start at 0, except on row 6 (index 5);
                // any other type is a list whose ItemCount entries Item00 upward must all be
                // present.
                if (d.integer(domain, QStringLiteral("ItemType")) == 0) {
                    const int lo = d.integer(domain, QStringLiteral("MinValue"));
                    const int hi = d.integer(domain, QStringLiteral("MaxValue"));
                    if (lo > hi || hi > 255 || (lo != 0 && i != 5))
                        d.problem(QStringLiteral("[%1] %2..%3 is no range for row %4")
                                      .arg(domain)
                                      .arg(lo)
                                      .arg(hi)
                                      .arg(i + 1));
                } else {
                    const int n = d.integer(domain, QStringLiteral("ItemCount"));
                    for (int k = 0; k < n; ++k) d.text(domain, QStringLiteral("Item") + TwoDigitText(k));
                }
            }
            const QString digits =
                QStringLiteral("Function") +
                GetDelimitedField(3, d.text(QStringLiteral("Zone200"), QStringLiteral("Item205")),
                                  QStringLiteral(","));
            // Row 6 holds the extension digit count, and the data check below accepts only 2 to 4.
            if (d.integer(digits, QStringLiteral("MinValue")) != 2 ||
                d.integer(digits, QStringLiteral("MaxValue")) != 4)
                d.problem(QStringLiteral("Zone200 row 6 (extension digits) must offer 2 to 4"));

            // Zone300 page.
            needs(301, 0, 8 * count(301), QStringLiteral("the passwords"));
            needs(302, 0, count(302) + 1, QStringLiteral("the relays"));
            needs(303, 0, 2 * count(303), QStringLiteral("the sensors"));
            needs(305, 0, 3 * count(305), QStringLiteral("the alarm rows"));
            needs(306, 0, 4 * count(306), QStringLiteral("the day rows"));
            needs(308, 0, 4 * count(308), QStringLiteral("the rest rows"));
            if (z(308).to - z(308).from != 284 || z(309).from != z(308).from + 284)
                d.problem(QStringLiteral(
                    "Zone309 must start 284 bytes after Zone308, where the pages look for it"));
            // 8 bytes for each station, Max_ST of them, with no slot for port 0.
            needs(309, 0, 8 * maxSt, QStringLiteral("an extension number per station"));
            needsAt(307, z(307).from, 1, QStringLiteral("the Zone307 options"));
            for (const QString& key : {QStringLiteral("Z307TitleNo"), QStringLiteral("Z307Polarity"),
                                       QStringLiteral("Z307ModemRS232")})
                needsAt(307, offset(key), 1, key);
            needsAt(310, ui(QStringLiteral("Zone310")), 80, QStringLiteral("the Zone310 text"));

            // Zone400 pages.
            for (int zone : {400, 401, 402})
                needs(
                    zone, 0,
                    count(zone, QStringLiteral("ItemRowCount")) * count(zone, QStringLiteral("ItemColCount")),
                    QStringLiteral("the grid"));
            // The grid is sized with Curr_CO, so the declared column count must match it.
            if (count(405, QStringLiteral("ItemColCount")) != currCo)
                d.problem(
                    QStringLiteral("[Zone405] ItemColCount must equal Curr_CO (the editors use Curr_CO)"));
            needs(405, 0, count(405, QStringLiteral("ItemRowCount")) * currCo, QStringLiteral("the grid"));
            const bool facModel =
                d.integer(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount")) > 0;
            // Without a FAC table the codes live in Zone403, 8 bytes each, and Zone403NF must
            // point there.
            if (!facModel) {
                needs(403, 0, 8 * count(403), QStringLiteral("the force account codes"));
                if (offset(QStringLiteral("Zone403NF")) != z(403).from)
                    d.problem(QStringLiteral(
                        "[ZoneAddress] Zone403NF of a model without a FAC table must be Zone403"));
            }
            const int passwordRows = count(406, QStringLiteral("ItemRowCount"));
            // Zones 406 and 407 take 11 bytes per password and 408 to 411 take 3, all with
            // Zone406's row count.
            for (int zone = 406; zone <= 411; ++zone) {
                const int w = count(zone, QStringLiteral("PWDLength"));
                if (w != (zone <= 407 ? 11 : 3) ||
                    count(zone, QStringLiteral("ItemRowCount")) != passwordRows)
                    d.problem(
                        QStringLiteral("[Zone%1] the editors use widths 11, 11, 3, 3, 3, 3 and one row count")
                            .arg(zone));
                needs(zone, 0, w * passwordRows, QStringLiteral("the passwords"));
            }

            // Key pad.
            const int groups500 = d.integer(sys, QStringLiteral("Z500GroupCount"));
            const int groups501 = d.integer(sys, QStringLiteral("Z501GroupCount"));
            needs(500, 0, 25 * groups500, QStringLiteral("the key values"));
            needsAt(500, offset(QStringLiteral("Z500idx")), 25 * groups500,
                    QStringLiteral("the Zone500 key kinds"));
            // The Zone500 kinds must start after the values end.
            if (offset(QStringLiteral("Z500idx")) < z(500).from + 25 * groups500)
                d.problem(QStringLiteral("the Zone500 key kinds overlap the values"));
            needs(501, 0, 64 * groups501, QStringLiteral("the key values"));
            needsAt(501, offset(QStringLiteral("Z501idx")), 64 * groups501,
                    QStringLiteral("the Zone501 key kinds"));
            // The DSS switch, the group count and the zone's blocks must all be on or all be off
            // together.
            const bool dss = d.integer(QStringLiteral("ZoneSetting"), QStringLiteral("DSSKeyPad")) != 0;
            if (dss != (groups501 > 0) || dss != (map.count.value(QStringLiteral("Zone501")) > 0))
                d.problem(QStringLiteral(
                    "[ZoneSetting] DSSKeyPad, Z501GroupCount and the Zone501 blocks disagree"));

            // Station page: the per-port rows of S bytes and the names.
            needs(502, 0, 2 * s, QStringLiteral("the extension numbers"));
            const int stType = offset(QStringLiteral("Z502STType")),
                      callRes = offset(QStringLiteral("Z502CallRes")),
                      masters = offset(QStringLiteral("Z502DSS")),
                      stNames = offset(QStringLiteral("Z502STName"));
            needsAt(502, stType, 2 * s, QStringLiteral("Z502STType"));
            needsAt(502, callRes, s, QStringLiteral("Z502CallRes"));
            needsAt(502, masters, s, QStringLiteral("Z502DSS"));
            needsAt(502, stNames, 12 * maxSt, QStringLiteral("Z502STName"));
            // The masters row is s bytes long, so it ends exactly where the names start only if
            // Z502DSS + s equals Z502STName.
            if (masters != stNames - s)
                d.problem(
                    QStringLiteral("[ZoneAddress] the DSS masters (Z502DSS) must end where the names begin"));
            // Every pair of the five rows is checked, because their order inside Zone502 is not
            // fixed.
            QList<Range> rows502 = {{z(502).from, z(502).from + 2 * s, QStringLiteral("numbers")},
                                    {stType, stType + 2 * s, QStringLiteral("types")},
                                    {callRes, callRes + s, QStringLiteral("call restriction")},
                                    {masters, masters + s, QStringLiteral("DSS masters")},
                                    {stNames, stNames + 12 * maxSt, QStringLiteral("names")}};
            for (int i = 0; i < rows502.size(); ++i)
                for (int j = i + 1; j < rows502.size(); ++j)
                    if (overlaps(rows502[i], rows502[j]))
                        d.problem(QStringLiteral("Zone502: %1 and %2 overlap")
                                      .arg(rows502[i].what, rows502[j].what));
            needs(503, 0, 4 * s, QStringLiteral("four rows"));
            needs(504, 0, 4 * s, QStringLiteral("four rows"));
            needs(505, 0, s, QStringLiteral("a row"));
            needs(506, 0, s, QStringLiteral("a row"));
            needs(507, 0, s, QStringLiteral("a row"));
            needsAt(507, offset(QStringLiteral("Z507FACAddr")), s, QStringLiteral("Z507FACAddr"));
            needs(508, 0, s, QStringLiteral("a row"));
            needsAt(508, offset(QStringLiteral("Z508Sys")), s, QStringLiteral("Z508Sys"));
            needs(509, 0, s, QStringLiteral("a row"));
            needsAt(509, offset(QStringLiteral("Z509Block2")), s, QStringLiteral("Z509Block2"));
            // The second rows of 507, 508 and 509 must start after the first row, whose s bytes
            // begin at the zone's start.
            for (const auto& [zone, key] :
                 {std::pair{507, QStringLiteral("Z507FACAddr")}, std::pair{508, QStringLiteral("Z508Sys")},
                  std::pair{509, QStringLiteral("Z509Block2")}})
                if (offset(key) < z(zone).from + s)
                    d.problem(QStringLiteral("[ZoneAddress] %1 overlaps the zone's first row").arg(key));

            // CO line pages.
            const int cols600 = count(600, QStringLiteral("ItemColCount"));
            // Both Zone600 and Zone601 are sized with Zone600's column count and one row per CO
            // line.
            if (count(601, QStringLiteral("ItemColCount")) > cols600)
                d.problem(QStringLiteral("[Zone601] ItemColCount is above Zone600's"));
            needs(600, 0, maxCo * cols600, QStringLiteral("the stations of every CO line"));
            needs(601, 0, maxCo * cols600, QStringLiteral("the stations of every CO line"));
            needs(602, 0,
                  count(602, QStringLiteral("ItemRowCount")) * count(602, QStringLiteral("ItemColCount")),
                  QStringLiteral("the grid"));
            needs(607, 0,
                  count(607, QStringLiteral("ItemRowCount")) * count(607, QStringLiteral("ItemColCount")),
                  QStringLiteral("the grid"));
            needs(603, 0, count(603, QStringLiteral("ItemRowCount")) * currCo, QStringLiteral("the grid"));
            // For model code 9 alone, this grid is checked from 18 bytes into the zone.
            needs(608, modelCode == 9 ? 18 : 0, count(608, QStringLiteral("ItemRowCount")) * currCo,
                  QStringLiteral("the grid"));
            // Four rows of Curr_CO + 1 bytes each, followed by 12 bytes of name for each CO line.
            needs(604, 0, 4 * (currCo + 1) + 12 * maxCo,
                  QStringLiteral("four nibble rows and the CO line names"));
            for (int zone : {605, 606, 609}) needs(zone, 0, maxCo + 1, QStringLiteral("a byte per CO line"));
            for (const auto& [zone, key] :
                 {std::pair{612, QStringLiteral("Zone612")}, std::pair{613, QStringLiteral("Zone613")},
                  std::pair{615, QStringLiteral("Zone615")}}) {
                if (ui(key) != z(zone).from)
                    d.problem(QStringLiteral("[UIAddress] %1 is not the address of the zone").arg(key));
                needs(zone, 0, maxCo + 1, QStringLiteral("a byte per CO line"));
            }

            // ISDN entries and the Zone618 call-back stations inside Zone611.
            const int isdnEntries = count(610);
            const bool isdn = d.integer(QStringLiteral("ZoneSetting"), QStringLiteral("ISDN")) != 0;
            if (isdn != (isdnEntries > 0))
                d.problem(QStringLiteral("[ZoneSetting] ISDN and [Zone610] ItemCount disagree"));
            if (d.integer(QStringLiteral("ZoneSetting"), QStringLiteral("Zone618")) != 0 && !isdn)
                d.problem(QStringLiteral("[ZoneSetting] Zone618 is on without ISDN"));
            // Entry stations sit at zone 611 + 1 to + entries, and the Zone618 stations begin
            // right after them. With 5 entries, the offset is 6, and the data check reads +7 to
            // +11.
            if (ui(QStringLiteral("Zone618Offset")) != isdnEntries + 1)
                d.problem(QStringLiteral(
                    "[UIAddress] Zone618Offset must be the entry count + 1, where the report reads"));
            if (isdnEntries > 0) {
                needs(610, 0, isdnEntries + 1, QStringLiteral("the entries"));
                needsAt(610, ui(QStringLiteral("Z610DID1")), isdnEntries + 1, QStringLiteral("Z610DID1"));
                needs(611, 0, isdnEntries + 1, QStringLiteral("the entry stations"));
                // Counted from the offset, so with 5 entries this covers +6 to +11 of Zone611.
                needs(611, ui(QStringLiteral("Zone618Offset")), isdnEntries + 1,
                      QStringLiteral("the Zone618 stations"));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Every shipped data file is a plausible installation of the model its bytes name: the pages,
    // the key pad and the reports find valid stations, CO lines and values everywhere they look.
    void dataFilesMatchTheirDefinitions() {
        QStringList problems;
        const QMap<int, QString> files = shippedDefinitions();
        // Both spellings of the extension are listed.
        const QStringList dataFiles =
            QDir(QDir(kRuntime).filePath(QStringLiteral("dbf")))
                .entryList({QStringLiteral("*.qvr"), QStringLiteral("*.QVR")}, QDir::Files);
        // There must be at least one data file per shipped model; the end of the test checks that
        // every model actually has one.
        QVERIFY(dataFiles.size() >= files.size());
        QSet<int> modelsSeen;
        for (const QString& dataFile : dataFiles) {
            QFile file(QDir(kRuntime).filePath(QStringLiteral("dbf/") + dataFile));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray image = file.readAll();
            QCOMPARE(image.size(), 72000);
            auto byte = [&](int offset) { return int(uint8_t(image[offset])); };
            // Words are little-endian: bytes 0x34 and 0x12 read as 0x1234.
            auto word = [&](int offset) { return byte(offset) | byte(offset + 1) << 8; };
            // Byte 0 names the model, and so chooses the definition the rest of the image is
            // checked against.
            const int modelCode = byte(0);
            modelsSeen.insert(modelCode);
            if (!files.contains(modelCode)) {
                problems << dataFile +
                                QStringLiteral(": model %1 has no entry in the start-up file").arg(modelCode);
                continue;
            }
            const Definition d(QDir(kRuntime).filePath(QStringLiteral("define/") + files[modelCode]),
                               problems);
            auto problem = [&](const QString& text) { problems << dataFile + QStringLiteral(": ") + text; };
            const Map map = readMap(d);
            auto zone = [&](int number) { return map.zone.value(QStringLiteral("Zone%1").arg(number)).from; };
            auto sp = [&](const QString& key) { return d.integer(QStringLiteral("SystemParam"), key); };
            auto za = [&](const QString& key) { return d.integer(QStringLiteral("ZoneAddress"), key); };
            const QString sys = QStringLiteral("System");
            const int maxSt = d.integer(sys, QStringLiteral("Max_ST")),
                      maxCo = d.integer(sys, QStringLiteral("Max_CO"));

            // The 26 bytes from kUsableEnd onward; unless the first byte is 1, all of them must be
            // zero.
            const QByteArray record = image.mid(71974);
            if (record[0] != 1 && record != QByteArray(26, '\0'))
                problem(QStringLiteral("an unprotected file must end in 26 zero bytes"));
            for (int i : {2, 3})
                if (!QChar(byte(i)).isLetter()) problem(QStringLiteral("byte %1 is no family letter").arg(i));

            // Counts and the station list.
            const int maxStByte = byte(sp(QStringLiteral("max_st")));
            // With Dynamic set, the station list is st_total rows long; otherwise it is max_st - 1
            // rows.
            const int stations = d.integer(sys, QStringLiteral("Dynamic"))
                                     ? byte(sp(QStringLiteral("st_total")))
                                     : maxStByte - 1;
            if (maxStByte > maxSt || byte(sp(QStringLiteral("st_total"))) > maxStByte)
                problem(
                    QStringLiteral("max_st %1 / st_total do not fit Max_ST %2").arg(maxStByte).arg(maxSt));
            if (byte(sp(QStringLiteral("max_tk"))) != maxCo || byte(sp(QStringLiteral("tk_total"))) > maxCo)
                problem(QStringLiteral("max_tk and tk_total must fit Max_CO"));
            const int digits = byte(za(QStringLiteral("Zone205")));
            if (digits < 2 || digits > 4) problem(QStringLiteral("extension digit count %1").arg(digits));
            QSet<int> listed, numbers;
            // A port is a DSS console when the high nibble of its type byte is 5.
            auto isDss = [&](int port) { return byte(za(QStringLiteral("Z502STType")) + port) >> 4 == 5; };
            // Each row of the station list must name a distinct port from 1 to Max_ST.
            for (int row = 0; row < stations; ++row) {
                const int port = byte(sp(QStringLiteral("st_ndx")) + row);
                if (port < 1 || port > maxSt || listed.contains(port))
                    problem(QStringLiteral("station list row %1 holds port %2").arg(row).arg(port));
                listed.insert(port);
            }
            // A DSS console has no number and must name a listed master that is not a console
            // itself. Any other port needs a number with exactly the digit count, so with 3 digits
            // from 100 to 999, and used only once.
            for (int port : listed) {
                const int number = word(zone(502) + 2 * port);
                if (isDss(port)) {
                    const int master = byte(za(QStringLiteral("Z502DSS")) + port);
                    if (number != 0 || !listed.contains(master) || isDss(master))
                        problem(QStringLiteral("DSS console at port %1: number %2, master %3")
                                    .arg(port)
                                    .arg(number)
                                    .arg(master));
                } else if (number < int(std::pow(10, digits - 1)) || number >= int(std::pow(10, digits)) ||
                           numbers.contains(number)) {
                    problem(QStringLiteral("port %1 has the number %2 (%3 digits, once each)")
                                .arg(port)
                                .arg(number)
                                .arg(digits));
                }
                numbers.insert(number);
                // Names are 12 bytes per port, starting with port 1 at Z502STName, and may hold
                // only printable ASCII from 0x20 to 0x7E.
                const QByteArray name = image.mid(za(QStringLiteral("Z502STName")) + 12 * (port - 1), 12);
                if (std::any_of(name.begin(), name.end(),
                                [](char c) { return uint8_t(c) < 0x20 || uint8_t(c) > 0x7E; }))
                    problem(QStringLiteral("the name of port %1 is not plain text").arg(port));
            }
            // 0 means no station; any other byte must be a listed port. For CO line bytes, 0 to
            // Max_CO are accepted.
            auto stationByte = [&](int offset, const QString& what) {
                if (const int port = byte(offset); port != 0 && !listed.contains(port))
                    problem(QStringLiteral("%1 names port %2, which is not listed").arg(what).arg(port));
            };
            auto coByte = [&](int offset, const QString& what) {
                if (byte(offset) > maxCo)
                    problem(QStringLiteral("%1 names CO line %2").arg(what).arg(byte(offset)));
            };

            // Zone200 values stay inside their domains.
            const int b = zone(200);
            for (int r = 1; r <= d.integer(QStringLiteral("Zone200"), QStringLiteral("ItemCount")); ++r) {
                if (r == 27) continue;
                // Row r of 1 to 26 sits at b + r - 1, and row r from 28 on at b + r + 2, past the
                // two words of row 27. For example, row 28 is at b + 30 and uses Item227.
                const int v = byte(r <= 26 ? b + r - 1 : b + r + 2);
                const QString f =
                    QStringLiteral("Function") +
                    GetDelimitedField(
                        3, d.text(QStringLiteral("Zone200"), QStringLiteral("Item2") + TwoDigitText(r - 1)),
                        QStringLiteral(","));
                const bool ok = d.integer(f, QStringLiteral("ItemType")) == 0
                                    ? v >= d.integer(f, QStringLiteral("MinValue")) &&
                                          v <= d.integer(f, QStringLiteral("MaxValue"))
                                    : v < d.integer(f, QStringLiteral("ItemCount"));
                if (!ok) problem(QStringLiteral("Zone200 row %1 holds %2, outside %3").arg(r).arg(v).arg(f));
            }

            // Speed dial: the table size and names switch select a table entry; routes are CO lines.
            const int size = byte(za(QStringLiteral("Zone225")));
            const int namesOn = byte(za(QStringLiteral("Zone227")));
            if (size > 9 || namesOn > 1)
                problem(QStringLiteral("Zone225 %1 / Zone227 %2").arg(size).arg(namesOn));
            // The speed-dial size (0 to 9) and the names switch together choose a row of the
            // matching SPDTable227, whose field 1 is the number of entries in use.
            const int spdCount =
                d.field(namesOn ? QStringLiteral("SPDTable227Enable") : QStringLiteral("SPDTable227Disable"),
                        QString::number(std::min(size, 9)), 1);
            // Each entry is a 16-byte record whose first byte must be a CO line; the codes are
            // labelled from 100 upward.
            for (int e = 0; e < spdCount; ++e)
                coByte(d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDNumber")) + 16 * e,
                       QStringLiteral("speed-dial code %1").arg(100 + e));

            // Keys: kinds 0..3 with values the key pad can show.
            const bool spdKeys = !QList<int>{0, 2, 4, 6, 8, 9}.contains(modelCode);
            const int funcMax = d.integer(QStringLiteral("SystemParam"), QStringLiteral("FuncMax"));
            // Kind 0 holds a station and kind 1 a CO line. Kind 2 must be a function below
            // FuncMax, and kind 3 a speed-dial entry no higher than the count in use. Any kind
            // above 3 is reported.
            auto keyTable = [&](int values, int kinds, int count, const QString& what) {
                for (int i = 0; i < count; ++i) {
                    const int kind = byte(kinds + i), value = byte(values + i);
                    const QString key = QStringLiteral("%1 key %2").arg(what).arg(i);
                    if (kind == 0)
                        stationByte(values + i, key);
                    else if (kind == 1)
                        coByte(values + i, key);
                    else if (kind == 2 && value >= funcMax)
                        problem(QStringLiteral("%1: function %2").arg(key).arg(value));
                    else if (kind == 3 && (value > spdCount || !spdKeys))
                        problem(QStringLiteral("%1: speed-dial key %2").arg(key).arg(value));
                    else if (kind > 3)
                        problem(QStringLiteral("%1: kind %2").arg(key).arg(kind));
                }
            };
            keyTable(zone(500), za(QStringLiteral("Z500idx")),
                     25 * d.integer(sys, QStringLiteral("Z500GroupCount")), QStringLiteral("Zone500"));
            keyTable(zone(501), za(QStringLiteral("Z501idx")),
                     64 * d.integer(sys, QStringLiteral("Z501GroupCount")), QStringLiteral("Zone501"));

            // Station and CO line matrices.
            auto grid = [&](int number, int rows, int cols, bool stationsInside) {
                for (int i = 0; i < rows * cols; ++i) {
                    const QString what = QStringLiteral("Zone%1 cell %2").arg(number).arg(i);
                    stationsInside ? stationByte(zone(number) + i, what) : coByte(zone(number) + i, what);
                }
            };
            auto dim = [&](int number, const QString& key) {
                return d.integer(QStringLiteral("Zone%1").arg(number), key);
            };
            const QString rowsKey = QStringLiteral("ItemRowCount"), colsKey = QStringLiteral("ItemColCount");
            grid(400, dim(400, rowsKey), dim(400, colsKey), true);
            grid(401, dim(401, rowsKey), dim(401, colsKey), true);
            // Zone600 and Zone601 both have one row per CO line and use Zone600's column count.
            grid(600, maxCo, dim(600, colsKey), true);
            grid(601, maxCo, dim(600, colsKey), true);
            grid(602, dim(602, rowsKey), dim(602, colsKey), true);
            grid(607, dim(607, rowsKey), dim(607, colsKey), true);
            grid(603, dim(603, rowsKey), d.integer(sys, QStringLiteral("Curr_CO")), false);
            grid(608, dim(608, rowsKey), d.integer(sys, QStringLiteral("Curr_CO")), false);
            const int entries = dim(610, QStringLiteral("ItemCount"));
            const int offset618 = d.integer(QStringLiteral("UIAddress"), QStringLiteral("Zone618Offset"));
            // Entry k reads station byte k of Zone611, and the Zone618 entry reads byte offset618
            // + k.
            for (int k = 1; k <= entries; ++k) {
                stationByte(zone(611) + k, QStringLiteral("ISDN entry %1").arg(k));
                stationByte(zone(611) + offset618 + k, QStringLiteral("Zone618 entry %1").arg(k));
            }
            for (int p : listed) {
                // Bit 1 of the Z508Sys byte picks the hot line's kind. 0x00 means a station,
                // checked against the list; 0x02 means a speed-dial entry, which may not exceed
                // the count in use.
                if (const int kind = byte(za(QStringLiteral("Z508Sys")) + p) >> 1 & 1; kind == 0)
                    stationByte(zone(508) + p, QStringLiteral("the hot line of port %1").arg(p));
                else if (byte(zone(508) + p) > spdCount)
                    problem(QStringLiteral("the speed-dial hot line of port %1").arg(p));
                // Zone509: the two values up to the bounds of the speed-dial size in force; the call
                // time limit and the account-code group are two decimal digits each.
                const QString bounds = namesOn ? QStringLiteral("SPDBlockTable227Enable")
                                               : QStringLiteral("SPDBlockTable227Disable");
                if (byte(zone(509) + p) > d.field(bounds, QString::number(std::min(size, 9)), 1) ||
                    byte(za(QStringLiteral("Z509Block2")) + p) >
                        d.field(bounds, QString::number(std::min(size, 9)), 2))
                    problem(QStringLiteral("the Zone509 values of port %1 exceed %2").arg(p).arg(bounds));
                // Each nibble must be a decimal digit: 0x42 reads as 42, while 0x4A is rejected.
                for (const int bcd : {byte(zone(507) + p), byte(za(QStringLiteral("Z507FACAddr")) + p)})
                    if ((bcd >> 4) > 9 || (bcd & 15) > 9)
                        problem(QStringLiteral("a Zone507 value of port %1 is no two-digit number").arg(p));
            }
        }
        // Every model named by the start-up file must have at least one shipped data file.
        for (int model : files.keys())
            if (!modelsSeen.contains(model))
                problems << QStringLiteral("no data file of model %1 is shipped").arg(model);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
    // The program's own loaders read every shipped definition into exactly the map checked above.
    void loadersReadTheMapOfEveryModel() {
        // Created before any LoadModel call and kept for the whole test.
        const test::TestProgramFolder folder;
        QStringList problems;
        const QMap<int, QString> files = shippedDefinitions();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const Definition d(QDir(kRuntime).filePath(QStringLiteral("define/") + it.value()), problems);
            const Map map = readMap(d);
            const bool facModel =
                d.integer(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount")) > 0;
            // A FAC model's table is filled only for the model number and letter that have one.
            const uint8_t byte2 = it.key() == 3 && facModel ? uint8_t('F') : uint8_t('S');
            // LoadModel takes the file name, the model number and the letter to use for byte 2; a
            // failed load stops the test with its error text.
            const ModelLoad load = LoadModel(it.value(), uint8_t(it.key()), byte2);
            QVERIFY2(load, qPrintable(it.value() + QStringLiteral(": ") + load.error));
            const Model& model = *load.model;
            QCOMPARE(model.TotalBlock, map.totalBlock);
            for (int i = 0; i < map.totalBlock; ++i) {
                QCOMPARE(model.BlockTable[size_t(i)].Address, map.blocks[i].from);
                QCOMPARE(model.BlockTable[size_t(i)].Length, map.blocks[i].to - map.blocks[i].from);
            }
            // kZoneBlockMembers follows the order of zoneKeys(), so member k must hold the first
            // block that readMap found for key k.
            for (int k = 0; k < zoneKeys().size(); ++k)
                QCOMPARE(model.*kZoneBlockMembers[size_t(k)], map.first[zoneKeys()[k]]);
            // The speed-dial blocks end where the name area ends.
            const int numbers = d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDNumber"));
            const int names = d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDName"));
            // The table counts from 0, so its last entry is at SPDBlockCount - 1; that entry's end
            // must match the end computed from [UIAddress].
            const BlockEntry& lastSpd = model.SpeedDialBlockTable[size_t(model.SPDBlockCount - 1)];
            QCOMPARE(lastSpd.Address + lastSpd.Length, numbers + 2 * (names - numbers));
            // The force account codes: as many FAC blocks as the table needs, one after the other.
            QCOMPARE(model.FacBlockCount,
                     d.integer(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount")));
            if (facModel) {
                const int codes = d.integer(QStringLiteral("Zone403NF"), QStringLiteral("ItemCount"));
                int bytes = 0;
                // FacBlockTable is read from index 1 here, with block k at Zone403NFAddr + 128 *
                // (k - 1). The lengths together must hold exactly 8 bytes per code.
                for (int k = 1; k <= model.FacBlockCount; ++k) {
                    QCOMPARE(model.FacBlockTable[size_t(k)].Address, model.Zone403NFAddr + 128 * (k - 1));
                    bytes += model.FacBlockTable[size_t(k)].Length;
                }
                QCOMPARE(bytes, 8 * codes);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(TestShippedModels)
#include "tst_shippedmodels.moc"
