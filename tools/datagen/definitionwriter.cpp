/*
 * Produces the INI text of a model definition and a Markdown document describing every shipped
 * model's memory map. DefinitionText writes its sections in a fixed order through a small text
 * collector, taking capacities and switches from the ModelSpec and addresses and block ranges from
 * the MemoryMap it is given, so that map must be laid out for the same spec. MapDocument lays out
 * each model's map itself with LayOutMemory and prints its zone, speed-dial and FAC tables after
 * fixed prose on the layout rules, with system-area offsets taken from the SystemArea constants.
 */
#include "definitionwriter.h"

#include "core/helpers.h"
#include "core/modeldefinition.h"
#include "memorymap.h"
#include "shippedmodels.h"
#include "zonerows.h"

#include <QSet>
#include <QTextStream>

namespace pabx::datagen {

namespace {

// Collects the text of an INI file, one section after the other.
class IniText {
public:
    // Comment lines use the INI ';' marker.
    void comment(const QString& text) { m_text += QStringLiteral("; ") + text + u'\n'; }
    void section(const QString& name) {
        // A blank line goes before every section but the first, so the text never starts with an
        // empty line.
        if (!m_text.isEmpty()) m_text += u'\n';
        m_text += u'[' + name + QStringLiteral("]\n");
    }
    // Written as key=value with no spaces around the '='.
    void key(const QString& key, const QString& value) { m_text += key + u'=' + value + u'\n'; }
    void key(const QString& key, int value) { this->key(key, QString::number(value)); }
    QByteArray bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

// Two numbers joined by a comma, the form DefinitionReader::field splits: pair(40, 3) gives
// "40,3".
QString pair(int a, int b) {
    return QStringLiteral("%1,%2").arg(a).arg(b);
}

// "Item" + the number in three digits below 100, plainly from 100 on: the numbered keys of the
// transfer lists and the block map.
QString itemKey(int n) {
    return QStringLiteral("Item") + ThreeDigitText(n);
}

// Drops the first four characters, so a key such as "Zone403" gives "403".
QString zoneNumber(const QString& key) {
    return key.mid(4);
}

}  // namespace

// Capacities and switches come from m; addresses, block ranges and the block count come from map;
// the system-area offsets come from SystemArea constants and are the same on every model.
QByteArray DefinitionText(const ModelSpec& m, const MemoryMap& map) {
    IniText ini;
    ini.comment(QStringLiteral("Model definition of the %1 (model %2).").arg(m.typeCaption).arg(m.modelCode));
    ini.comment(
        QStringLiteral("Laid out by tools/datagen; the memory map is written down in define/README.md."));

    ini.section(QStringLiteral("System"));
    // The count of rows in the block map; DefinitionReader::totalBlocks reads it back.
    ini.key(QStringLiteral("TotalBlock"), map.totalBlocks());
    ini.key(QStringLiteral("Max_CO"), m.maxCo);
    ini.key(QStringLiteral("Curr_CO"), m.currCo);
    ini.key(QStringLiteral("Max_ST"), m.maxSt);
    // Written as 1 or 0; the image builder reads it back with DefinitionReader::flag and refuses a
    // spec that disagrees.
    ini.key(QStringLiteral("Dynamic"), m.dynamic ? 1 : 0);
    ini.key(QStringLiteral("Z500GroupCount"), m.z500Groups);
    ini.key(QStringLiteral("Z501GroupCount"), m.z501Groups);
    ini.key(QStringLiteral("max_100"), m.max100);
    // The Zone200 row count; [Zone200] ItemCount below repeats the same value.
    ini.key(QStringLiteral("max_200"), m.zone200Rows);

    ini.section(QStringLiteral("SystemParam"));
    // Only FuncMax in this section varies by model; every other key is a fixed SystemArea offset.
    ini.key(QStringLiteral("mpu_ver"), SystemArea::MpuVer);
    ini.key(QStringLiteral("sys_trf_max"), SystemArea::SysTrfMax);
    ini.key(QStringLiteral("st_total"), SystemArea::StTotal);
    ini.key(QStringLiteral("tk_total"), SystemArea::TkTotal);
    ini.key(QStringLiteral("max_st"), SystemArea::MaxSt);
    ini.key(QStringLiteral("max_tk"), SystemArea::MaxTk);
    ini.key(QStringLiteral("st_type"), SystemArea::StType);
    ini.key(QStringLiteral("st_slot"), SystemArea::StSlot);
    ini.key(QStringLiteral("st_ndx"), SystemArea::StNdx);
    ini.key(QStringLiteral("ipu_card_ins"), SystemArea::IpuCardIns);
    ini.key(QStringLiteral("ipu_ver"), SystemArea::IpuVer);
    ini.key(QStringLiteral("st_pos"), SystemArea::StPos);
    ini.key(QStringLiteral("tmp_256"), SystemArea::Tmp256);
    ini.key(QStringLiteral("FuncMax"), m.funcMax);

    ini.section(QStringLiteral("UIAddress"));
    // Single addresses inside zones, taken from the map, which the image builder reads by name
    // instead of working them out from block addresses.
    ini.key(QStringLiteral("ZoneSPDNumber"), map.zoneSpdNumber);
    ini.key(QStringLiteral("ZoneSPDName"), map.zoneSpdName);
    ini.key(QStringLiteral("Zone618Offset"), map.zone618Offset);
    ini.key(QStringLiteral("Zone310"), map.zone310);
    ini.key(QStringLiteral("Z610DID1"), map.z610Did1);
    ini.key(QStringLiteral("Zone612"), map.zone612);
    ini.key(QStringLiteral("Zone613"), map.zone613);
    ini.key(QStringLiteral("Zone615"), map.zone615);

    ini.section(QStringLiteral("ZoneAddress"));
    // Zone205, Zone225 and Zone227 name single bytes inside Zone200 rather than zones of their
    // own.
    ini.key(QStringLiteral("Zone205"), map.zone205);
    ini.key(QStringLiteral("Zone225"), map.zone225);
    ini.key(QStringLiteral("Zone227"), map.zone227);
    ini.key(QStringLiteral("Z307TitleNo"), map.z307TitleNo);
    ini.key(QStringLiteral("Z307Polarity"), map.z307Polarity);
    ini.key(QStringLiteral("Z307ModemRS232"), map.z307ModemRs232);
    ini.key(QStringLiteral("Zone403NF"), map.zone403Nf);
    ini.key(QStringLiteral("Z500idx"), map.z500idx);
    ini.key(QStringLiteral("Z501idx"), map.z501idx);
    ini.key(QStringLiteral("Z502STType"), map.z502StType);
    ini.key(QStringLiteral("Z502DSS"), map.z502Dss);
    ini.key(QStringLiteral("Z502CallRes"), map.z502CallRes);
    ini.key(QStringLiteral("Z502STName"), map.z502StName);
    ini.key(QStringLiteral("Z507FACAddr"), map.z507Fac);
    ini.key(QStringLiteral("Z508Sys"), map.z508Sys);
    ini.key(QStringLiteral("Z509Block2"), map.z509Block2);
    ini.key(QStringLiteral("SMDRAddr"), map.smdr);
    ini.key(QStringLiteral("VersionAddr"), map.version);

    // Telephone types: the keys are "Item0" followed by the plain number (Item01 .. Item09, Item010).
    ini.section(QStringLiteral("KPhoneType"));
    ini.key(QStringLiteral("ItemCount"), int(m.phoneTypes.size()));
    for (int n = 1; n <= m.phoneTypes.size(); ++n) {
        const PhoneType& type = m.phoneTypes[n - 1];
        ini.key(QStringLiteral("Item0%1").arg(n),
                QStringLiteral("%1;%2").arg(type.name).arg(type.layoutCode));
    }

    ini.section(QStringLiteral("SPDBlocks"));
    // Only the block count when the last speed-dial block is a full 128 bytes; otherwise the count
    // followed by "(0;last length)". Five blocks with 40 bytes in the last give "5,(0;40)".
    ini.key(QStringLiteral("SPD"),
            map.spdLastLength == 128
                ? QString::number(map.spdBlockCount)
                : QStringLiteral("%1,(0;%2)").arg(map.spdBlockCount).arg(map.spdLastLength));

    // Entries offered by each Zone225 choice, without and with names (b: how many carry a name), and
    // the highest Zone509 values: value 1 a block of ten system speed-dial codes, value 2 a digit.
    ini.section(QStringLiteral("SPDTable227Disable"));
    // With speedDialSizes[3] = 100, key 3 reads "100,0" in the Disable section and "100,100" in
    // the Enable section.
    for (int i = 0; i < 10; ++i) ini.key(QString::number(i), pair(m.speedDialSizes[size_t(i)], 0));
    ini.section(QStringLiteral("SPDTable227Enable"));
    for (int i = 0; i < 10; ++i)
        ini.key(QString::number(i), pair(m.speedDialSizes[size_t(i)], m.speedDialSizes[size_t(i)]));
    ini.section(QStringLiteral("SPDBlockTable227Disable"));
    // Both block tables give the entry count in tens with 9 as the highest digit value: 100
    // entries read "10,9" whether names are on or off.
    for (int i = 0; i < 10; ++i) ini.key(QString::number(i), pair(m.speedDialSizes[size_t(i)] / 10, 9));
    ini.section(QStringLiteral("SPDBlockTable227Enable"));
    for (int i = 0; i < 10; ++i) ini.key(QString::number(i), pair(m.speedDialSizes[size_t(i)] / 10, 9));

    ini.section(QStringLiteral("ZoneBlocks"));
    // First block and block count of each zone in ZoneBlockKeys order;
    // DefinitionReader::zoneAddress takes the first field, the first block.
    for (const QString& key : ZoneBlockKeys()) {
        const ZoneArea& z = map.zone(key);
        ini.key(key, pair(z.firstBlock, z.blockCount));
    }

    ini.section(QStringLiteral("ZoneSetting"));
    // Every key of zoneSettingKeys is written, as 1 when the spec turns it on and 0 otherwise, so
    // a key absent from zonesOn still appears in the file.
    for (const QString& key : ModelDefinition::zoneSettingKeys())
        ini.key(key, m.zonesOn.contains(key) ? 1 : 0);

    // Zone100: one byte per row.
    ini.section(QStringLiteral("Zone100"));
    // The same max_100 rows the image builder reads from [System] to fill Zone100.
    for (int i = 0; i < m.max100; ++i)
        ini.key(QStringLiteral("Item1") + TwoDigitText(i), QStringLiteral("db,1"));

    // Zone200: one byte per row, the row's value domain third; row index 26 is the 16-bit pair.
    ini.section(QStringLiteral("Zone200"));
    ini.key(QStringLiteral("ItemCount"), m.zone200Rows);
    // Collects the domains the written rows name, so that only those get a Function section below.
    QSet<QString> domainsUsed;
    for (int i = 0; i < m.zone200Rows; ++i) {
        const Zone200Row& row = Zone200Rows()[i];
        // Index 26 (row 27) writes two word keys in place of a byte row and names no domain; the
        // image builder skips row 27 and stores rows from 28 two bytes further on, row 28 at
        // Zone200 + 30.
        if (i == 26) {
            ini.key(QStringLiteral("Item226A"), QStringLiteral("dw,1"));
            ini.key(QStringLiteral("Item226B"), QStringLiteral("dw,1"));
            continue;
        }
        ini.key(QStringLiteral("Item2") + TwoDigitText(i), QStringLiteral("db,1,") + row.domain);
        domainsUsed.insert(row.domain);
    }
    for (const ValueDomain& domain : Zone200Domains(m)) {
        // A domain in Zone200Domains that no written row uses gets no section.
        if (!domainsUsed.contains(domain.name)) continue;
        ini.section(QStringLiteral("Function") + domain.name);
        // A list domain gets ItemType 1 and its items as Item00, Item01 and so on; a range domain
        // gets ItemType 0 and its bounds.
        if (domain.isList()) {
            ini.key(QStringLiteral("ItemType"), 1);
            ini.key(QStringLiteral("ItemCount"), int(domain.items.size()));
            for (int n = 0; n < domain.items.size(); ++n)
                ini.key(QStringLiteral("Item") + TwoDigitText(n), domain.items[n]);
        } else {
            ini.key(QStringLiteral("ItemType"), 0);
            ini.key(QStringLiteral("MinValue"), domain.minValue);
            ini.key(QStringLiteral("MaxValue"), domain.maxValue);
        }
    }

    // Shapes of the zone tables.
    auto count = [&](const QString& zone, int n) {
        ini.section(zone);
        ini.key(QStringLiteral("ItemCount"), n);
    };
    // Opens a section holding the row and column counts of a two-dimensional table.
    auto grid = [&](const QString& zone, int rows, int cols) {
        ini.section(zone);
        ini.key(QStringLiteral("ItemRowCount"), rows);
        ini.key(QStringLiteral("ItemColCount"), cols);
    };
    count(QStringLiteral("Zone301"), m.zone301Rows);
    count(QStringLiteral("Zone302"), m.zone302Relays);
    count(QStringLiteral("Zone303"), m.zone303Sensors);
    count(QStringLiteral("Zone305"), m.zone305Rows);
    count(QStringLiteral("Zone306"), m.zone306Rows);
    count(QStringLiteral("Zone308"), m.zone308Rows);
    grid(QStringLiteral("Zone400"), m.zone400Rows, m.zone400Cols);
    grid(QStringLiteral("Zone401"), m.zone401Rows, m.zone401Cols);
    grid(QStringLiteral("Zone402"), m.zone402Rows, m.zone402Cols);
    // A FAC model's Zone403 shows no codes and its codes are counted under Zone403NF from
    // facCodes; any other model gives both sections zone403Codes.
    count(QStringLiteral("Zone403"), m.isFacModel() ? 0 : m.zone403Codes);
    count(QStringLiteral("Zone403NF"), m.isFacModel() ? m.facCodes : m.zone403Codes);
    // Zone405, Zone603 and Zone608 take Curr_CO columns, one per CO line of a row, which is how
    // the image builder lays them out.
    grid(QStringLiteral("Zone405"), m.zone405Rows, m.currCo);
    // All six password zones share zone406Rows rows; Zone406 and Zone407 hold 11-digit codes and
    // Zone408 to Zone411 3-digit ones. The image builder reads PWDLength as the width of each
    // code.
    for (int zone = 406; zone <= 411; ++zone) {
        ini.section(QStringLiteral("Zone%1").arg(zone));
        ini.key(QStringLiteral("ItemRowCount"), m.zone406Rows);
        ini.key(QStringLiteral("PWDLength"), zone <= 407 ? 11 : 3);
    }
    ini.section(QStringLiteral("Zone600"));
    ini.key(QStringLiteral("ItemColCount"), m.zone600Cols);
    // Zone601 reuses zone600Cols: both hold that many stations per CO line.
    ini.section(QStringLiteral("Zone601"));
    ini.key(QStringLiteral("ItemColCount"), m.zone600Cols);
    grid(QStringLiteral("Zone602"), m.zone602Rows, m.zone602Cols);
    grid(QStringLiteral("Zone603"), m.zone603Rows, m.currCo);
    grid(QStringLiteral("Zone607"), m.zone607Rows, m.zone607Cols);
    grid(QStringLiteral("Zone608"), m.zone608Rows, m.currCo);
    count(QStringLiteral("Zone610"), m.isdnEntries);

    // The blocks of each zone, for a transfer of chosen zones. A FAC model keeps its force account
    // codes in a table of their own: its Zone403 has no blocks, and [TransZone403NF] gives the
    // length of each block of that table.
    for (const QString& key : ZoneBlockKeys()) {
        const ZoneArea& z = map.zone(key);
        // Section names take the zone number from the key, so Zone403 becomes [TransZone403]; a
        // zone with first block 40 and 3 blocks lists Item001 to Item003 as 40, 41 and 42.
        ini.section(QStringLiteral("TransZone") + zoneNumber(key));
        ini.key(QStringLiteral("ItemCount"), z.blockCount);
        // A zone with no blocks writes ItemCount 0 and no items.
        for (int j = 1; j <= z.blockCount; ++j) ini.key(itemKey(j), z.firstBlock + j - 1);
    }
    // FAC blocks are numbered from 0 within their own table, not in the block map; each is 128
    // bytes but the last, which takes facLastLength, so 3 blocks with 64 bytes in the last read
    // "0,128", "1,128" and "2,64".
    ini.section(QStringLiteral("TransZone403NF"));
    ini.key(QStringLiteral("ItemCount"), map.facBlockCount);
    for (int k = 1; k <= map.facBlockCount; ++k)
        ini.key(itemKey(k), pair(k - 1, k == map.facBlockCount ? map.facLastLength : 128));

    // The block map: length first, then address.
    ini.section(QStringLiteral("ZoneCMDMapping"));
    // The key is the block number, the same "Item" plus ThreeDigitText that
    // DefinitionReader::blockAddress and blockLength look up, so map.blocks must be indexed by
    // block number.
    for (int i = 0; i < map.blocks.size(); ++i)
        ini.key(QStringLiteral("Item") + ThreeDigitText(i),
                pair(map.blocks[i].length, map.blocks[i].address));
    return ini.bytes();
}

// Writes through a QTextStream on a QString; the stream is flushed before the text is converted to
// UTF-8, or buffered output would be missing.
QByteArray MapDocument(const QList<ModelSpec>& models) {
    QString text;
    QTextStream out(&text);
    // The prose is fixed; only the offsets in the system-area table are filled in from SystemArea,
    // so that table follows the constants.
    out << "# Model definitions and their memory maps\n\n"
           "One definition file per shipped exchange model. The files and this document are written by\n"
           "`tools/datagen` (`pabx_datagen <runtime folder>`), which lays out every model's memory from its\n"
           "capacities; the default data files in `dbf` are then built from the definition files. A test\n"
           "(`tst_shippedmodels`) checks every definition against the tables below and against the\n"
           "loaders' rules.\n\n"
           "## Rules every map follows\n\n"
           "- Bytes 0 to 1249 are the system area (same offsets on every model, below). Zone data starts at\n"
           "  1250; the zones lie one after the other in the order of `[ZoneBlocks]`, each cut into blocks\n"
           "  of at most 128 bytes (never more than 255) that belong to that zone alone. Blocks never "
           "overlap.\n"
           "- The last block of the block map (\"Tail\") holds the 8-byte SMDR code and 8 version bytes.\n"
           "  A download of all data takes blocks 0 to TotalBlock - 2, so it leaves the SMDR code alone;\n"
           "  an upload of all data sends it.\n"
           "- The speed-dial number records (16 bytes each) start at `ZoneSPDNumber`, on a 256-byte\n"
           "  boundary after the zone data; the name records (16 bytes each) follow at `ZoneSPDName`; both\n"
           "  travel as one run of 128-byte speed-dial blocks, the last one as long as `[SPDBlocks]` says.\n"
           "- A FAC model (model 17, or model 3 with the family letter F) keeps its force account codes\n"
           "  (8 digit codes each) in a table of its own after the speed-dial areas, at `Zone403NF`, in\n"
           "  128-byte FAC blocks; its Zone403 has no blocks. Keeping the table outside 1250 ..\n"
           "  `ZoneSPDNumber` - 1 means a download of all data never copies older codes over codes just\n"
           "  fetched on their own.\n"
           "- A zone a model lacks has 0 blocks and names the block where the next zone begins: Zone501\n"
           "  without DSS consoles, Zone610 and Zone611 without ISDN, Zone403 on a FAC model. Every other\n"
           "  zone has its storage even where `[ZoneSetting]` hides it, since the page refresh writes some\n"
           "  hidden controls back (Zone307 options, the Zone310 text, Zone505/506, the Zone508 hot line).\n"
           "- Nothing reaches the file-password record (bytes 71,974 to 71,999).\n\n"
           "## System area (every model)\n\n"
           "| offset | bytes | content |\n|---|---|---|\n"
        << "| 0 (`mpu_ver`) | 6 | model number, 0, two family letters, two version digits (the version text "
           "is bytes 2-5) |\n"
        << "| " << SystemArea::SysTrfMax
        << " (`sys_trf_max`) | 1 | system records of a system-parameter download |\n"
        << "| " << SystemArea::StTotal << " (`st_total`) | 1 | stations installed |\n"
        << "| " << SystemArea::TkTotal << " (`tk_total`) | 1 | CO lines installed |\n"
        << "| " << SystemArea::MaxSt
        << " (`max_st`) | 1 | highest port number; on the fixed models the station count + 1 |\n"
        << "| " << SystemArea::MaxTk << " (`max_tk`) | 1 | CO lines the model takes |\n"
        << "| " << SystemArea::StType << " (`st_type`) | 256 | card type of each port (port p at + p) |\n"
        << "| " << SystemArea::StSlot
        << " (`st_slot`) | 256 | slot byte of each port: card in bits 4-7, circuit in bits 0-3 |\n"
        << "| " << SystemArea::StNdx
        << " (`st_ndx`) | 256 | the station order list: port of each list row |\n"
        << "| " << SystemArea::StPos
        << " (`st_pos`) | 256 | position of each port (port - 1; model 17 puts ports 25-48 in cabinet 2, "
           "from 64) |\n"
        << "| " << SystemArea::IpuCardIns << " (`ipu_card_ins`) | 48 | 1 for each slot that holds a card |\n"
        << "| " << SystemArea::IpuVer << " (`ipu_ver`) | 32 | interface processor version text |\n"
        << "| " << SystemArea::Tmp256 << " (`tmp_256`) | 128 | the exchange's scratch area |\n\n";

    // The layouts in this table are fixed text and are not computed from any spec.
    out << "## Zones in every model\n\n"
           "S is `Max_ST` + 1 (byte 0 of a per-port row belongs to no port), C is `Curr_CO`.\n\n"
           "| zone | layout |\n|---|---|\n"
           "| Zone100 | 9 header bytes, then one byte per row (`max_100` rows) |\n"
           "| Zone200 | rows 1-26 at + 0..25 (row 6 = `Zone205`, row 26 = `Zone225`), the 16-bit pair of row "
           "27 at + 26..29, row r >= 28 at + r + 2 (row 28 = `Zone227`) |\n"
           "| Zone301 | 8 digit codes per password; the first is the programming password |\n"
           "| Zone302 | byte 0 unused, one byte per relay |\n"
           "| Zone303 | one byte per sensor, then one high/low byte per sensor |\n"
           "| Zone305 / 306 / 308 | 3 / 4 / 4 bytes per row; Zone308 is 284 bytes so that Zone309 starts at "
           "Zone308 + 284 |\n"
           "| Zone307 | options byte, `Z307TitleNo`, `Z307Polarity`, `Z307ModemRS232` |\n"
           "| Zone309 | 8 digit codes per station-list row (`Max_ST` rows) |\n"
           "| Zone310 | 80 characters (`[UIAddress] Zone310`) |\n"
           "| Zone400 / 401 / 402 | rows x columns, one byte per cell |\n"
           "| Zone403 | 8 digit codes per force account code (not on FAC models) |\n"
           "| Zone405 | rows x C |\n"
           "| Zone406-411 | 11, 11, 3, 3, 3, 3 digit codes per row |\n"
           "| Zone500 | 25 key values per group, then the 25 key kinds per group (`Z500idx`) |\n"
           "| Zone501 | 64 key values per group, then the kinds (`Z501idx`) |\n"
           "| Zone502 | extension numbers (2S, 16-bit), `Z502STType` (2S), `Z502CallRes` (S), `Z502DSS` = "
           "DSS masters (S), `Z502STName` (12 per port from port 1) |\n"
           "| Zone503 / 504 | four rows of S |\n"
           "| Zone505 / 506 | S |\n"
           "| Zone507 / 508 / 509 | S, then `Z507FACAddr` / `Z508Sys` / `Z509Block2` (S) |\n"
           "| Zone600 / 601 | `[Zone600] ItemColCount` stations per CO line, C lines |\n"
           "| Zone602 / 607 | rows x columns of stations |\n"
           "| Zone603 / 608 | rows x C CO line numbers |\n"
           "| Zone604 | four rows of C + 1 nibble pairs, then 12-character CO line names (`CONameAddr`) |\n"
           "| Zone605 / 606 / 609 / 612 / 613 / 615 | C + 1 (byte 0 unused); Zone612 also holds Zone614, "
           "Zone615 also Zone616 |\n"
           "| Zone610 | N + 1 digit bytes, then N + 1 extra-digit bytes (`Z610DID1`); N = `[Zone610] "
           "ItemCount` |\n"
           "| Zone611 | N + 1 station bytes, then the Zone618 call-back stations (`Zone618Offset` = N + 1) "
           "|\n\n";

    out << "## Zone100 rows (every model; `max_100` of them)\n\n| row | meaning |\n|---|---|\n";
    // Lists every row of Zone100Rows, numbered from 1 while the list is indexed from 0; a model
    // uses the first max_100 of them.
    for (int r = 0; r < Zone100Rows().size(); ++r)
        out << "| " << r + 1 << " | " << Zone100Rows()[r].meaning << " |\n";
    out << "\n## Zone200 rows (every model; `[Zone200] ItemCount` of them)\n\n| row | meaning | value domain "
           "|\n|---|---|---|\n";
    for (int r = 0; r < Zone200Rows().size(); ++r) {
        const Zone200Row& row = Zone200Rows()[r];
        // A row with an empty domain is described as two speed-dial codes rather than by a
        // Function section name.
        out << "| " << r + 1 << " | " << row.meaning << " | "
            << (row.domain.isEmpty() ? QStringLiteral("two speed-dial codes")
                                     : QStringLiteral("Function") + row.domain)
            << " |\n";
    }
    out << '\n';

    for (const ModelSpec& m : models) {
        // Each model's map is laid out here from its spec with LayOutMemory.
        const MemoryMap map = LayOutMemory(m);
        out << "## Model " << m.modelCode << ": " << m.typeCaption << " (" << m.definitionFile << ")\n\n";
        out << "Family letters \"" << m.familyLetters << "\", " << m.currCo << " CO lines per row ("
            << m.maxCo << " offered), `Max_ST` " << m.maxSt << ", "
            << (m.dynamic ? "dynamic station list" : "fixed station list") << ", " << m.z500Groups
            << " key-telephone groups, " << m.z501Groups << " DSS console groups, "
            << (m.hasIsdn() ? QStringLiteral("%1 ISDN entries").arg(m.isdnEntries)
                            : QStringLiteral("no ISDN"))
            << (m.isFacModel() ? ", FAC table" : "") << ". TotalBlock " << map.totalBlocks() << ".\n\n";
        out << "| zone | first block | block count | address range | bytes |\n|---|---|---|---|---|\n";
        for (const ZoneArea& z : map.zones) {
            out << "| " << z.key << " | " << z.firstBlock << " | " << z.blockCount << " | ";
            // A zone of zero length prints a dash; otherwise the range is inclusive, address to
            // end() - 1.
            if (z.length > 0)
                out << z.address << ".." << z.end() - 1;
            else
                out << "-";
            out << " | " << z.length << " |\n";
        }
        // Number and name records take 16 bytes each, 32 per entry together, so spdEnd is the byte
        // after the last name: 200 entries from 30000 end before 36400.
        const int spdEnd = map.zoneSpdNumber + 32 * m.speedDialCapacity;
        out << "| SPD numbers | - | " << map.spdBlockCount << " (speed-dial blocks, with the names) | "
            << map.zoneSpdNumber << ".." << map.zoneSpdName - 1 << " | "
            << map.zoneSpdName - map.zoneSpdNumber << " |\n";
        out << "| SPD names | - | - | " << map.zoneSpdName << ".." << spdEnd - 1 << " | "
            << spdEnd - map.zoneSpdName << " |\n";
        // Only a map with FAC blocks gets a FAC table row.
        if (map.facBlockCount > 0) {
            // Eight bytes per force account code: 100 codes from 40000 end at 40799.
            const int facEnd = map.facAddress + 8 * m.facCodes;
            out << "| FAC table | - | " << map.facBlockCount << " (FAC blocks) | " << map.facAddress << ".."
                << facEnd - 1 << " | " << facEnd - map.facAddress << " |\n";
        }
        out << '\n';
    }
    out.flush();
    return text.toUtf8();
}

}  // namespace pabx::datagen
