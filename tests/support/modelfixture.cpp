/*
 * Builds a model definition as ordered INI text in memory. The constructor fills a full default
 * set of sections. Chained set, remove and section calls then adjust it, and text or writeTo puts
 * it out. Sections and keys are kept in first-set order in lists of pairs and looked up by exact
 * name. FixtureImage makes a matching zeroed 72000-byte data image with a few header bytes set.
 */
#include "modelfixture.h"

#include "testprogramfolder.h"

#include <algorithm>

namespace pabx::test {

namespace {
// Forty-seven zone names, one per ZoneBlocks entry; the constructor's loop bound of 47 must match
// this list.
const char* const kZones[] = {"Zone100", "Zone200", "Zone301", "Zone302", "Zone303", "Zone305", "Zone306",
                              "Zone307", "Zone308", "Zone309", "Zone310", "Zone400", "Zone401", "Zone402",
                              "Zone403", "Zone405", "Zone406", "Zone407", "Zone408", "Zone409", "Zone410",
                              "Zone411", "Zone500", "Zone501", "Zone502", "Zone503", "Zone504", "Zone505",
                              "Zone506", "Zone507", "Zone508", "Zone509", "Zone600", "Zone601", "Zone602",
                              "Zone603", "Zone604", "Zone605", "Zone606", "Zone607", "Zone608", "Zone609",
                              "Zone610", "Zone611", "Zone612", "Zone613", "Zone615"};

// Thirty-five ZoneSetting keys, each set to 1 by the constructor.
const char* const kSwitches[] = {"Zone100", "Zone200",   "Zone301",   "Zone302",   "Zone303", "Zone305",
                                 "Zone306", "Zone307",   "Zone307_7", "Zone307_8", "Zone308", "Zone310",
                                 "Zone400", "Zone401",   "Zone402",   "Zone403",   "Zone405", "Zone406411",
                                 "KeyPad",  "DSSKeyPad", "Zone508_1", "Zone602",   "Zone603", "Zone604",
                                 "Zone605", "Zone606",   "Zone607",   "Zone608",   "Zone609", "ISDN",
                                 "SPD",     "Zone614",   "Zone615",   "Zone616",   "Zone618"};

QString key3(int n) {
    // Three digits with leading zeros: 7 gives Item007, and 1234 gives Item1234.
    return QStringLiteral("Item%1").arg(n, 3, 10, QLatin1Char('0'));
}
}  // namespace

// Sets the sections in the order they will appear in the text. Several values come from the class
// constants TotalBlock, SpeedDialNumbers, FacArea, BlockLength and FirstBlockAddress.
DefinitionFixture::DefinitionFixture() {
    set("KPhoneType", "ItemCount", 3);
    set("KPhoneType", "Item01", "Desk 24;0");
    set("KPhoneType", "Item02", "Desk 12;2");
    set("KPhoneType", "Item03", "Slim;5");

    set("System", "TotalBlock", TotalBlock);
    set("System", "Max_CO", 8);
    set("System", "Curr_CO", 8);
    set("System", "Max_ST", 32);
    set("System", "Dynamic", 1);
    set("System", "Z500GroupCount", 4);
    set("System", "Z501GroupCount", 2);

    const std::pair<const char*, int> params[] = {
        {"mpu_ver", 0},   {"sys_trf_max", 6}, {"st_total", 7},  {"tk_total", 8}, {"max_st", 9},
        {"max_tk", 10},   {"st_type", 20},    {"st_slot", 100}, {"st_ndx", 200}, {"ipu_card_ins", 300},
        {"ipu_ver", 301}, {"st_pos", 400},    {"tmp_256", 500}, {"FuncMax", 90}};
    // Written in the listed order under SystemParam; a key set again later replaces its value and
    // keeps its place.
    for (const auto& [key, value] : params) set("SystemParam", key, value);

    set("UIAddress", "ZoneSPDNumber", SpeedDialNumbers);
    set("UIAddress", "ZoneSPDName", 54000);
    set("UIAddress", "Zone618Offset", 10);
    set("UIAddress", "Zone310", 1100);
    set("UIAddress", "Z610DID1", 1110);
    set("UIAddress", "Zone612", 1120);
    set("UIAddress", "Zone613", 1130);
    set("UIAddress", "Zone615", 1140);

    set("SPDBlocks", "SPD", "4,(0;100)");

    // Each zone gets "<index>,1", so Zone100 has "0,1" and Zone615 has "46,1".
    for (int k = 0; k < 47; ++k) set("ZoneBlocks", kZones[k], QStringLiteral("%1,1").arg(k));

    const std::pair<const char*, int> addresses[] = {
        {"Zone205", 1000},      {"Zone225", 1010},        {"Zone227", 1020},      {"Z307TitleNo", 1030},
        {"Z307Polarity", 1031}, {"Z307ModemRS232", 1032}, {"Zone403NF", FacArea}, {"Z500idx", 30000},
        {"Z501idx", 32000},     {"Z502STType", 1040},     {"Z502DSS", 1041},      {"Z502CallRes", 1042},
        {"Z502STName", 34000},  {"Z507FACAddr", 1050},    {"Z508Sys", 1051},      {"Z509Block2", 1052},
        {"SMDRAddr", 1060},     {"VersionAddr", 2}};
    // The ZoneAddress section is created on its first set and keeps these keys in the listed
    // order.
    for (const auto& [key, value] : addresses) set("ZoneAddress", key, value);

    set("TransZone403NF", "ItemCount", 2);
    set("TransZone403NF", "Item001", "0,128");
    set("TransZone403NF", "Item002", "1,64");

    const char* const tables[] = {"SPDTable227Disable", "SPDTable227Enable", "SPDBlockTable227Disable",
                                  "SPDBlockTable227Enable"};
    // Four tables of ten entries each: in the second table (t 1), key 3 gets "203,3".
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i)
            set(tables[t], QString::number(i), QStringLiteral("%1,%2").arg((t + 1) * 100 + i).arg(i));

    // Adds ZoneCMDMapping after the sections above and sets System/TotalBlock again to the same
    // count.
    withBlocks(TotalBlock);

    // ZoneSetting and TransZone301 follow ZoneCMDMapping in the text, since sections appear in
    // first-set order.
    for (const char* key : kSwitches) set("ZoneSetting", key, 1);
    set("TransZone301", "ItemCount", 2);
    set("TransZone301", "Item001", 2);
    set("TransZone301", "Item002", 3);
}

DefinitionFixture& DefinitionFixture::withBlocks(int count) {
    // Removing the section first drops entries beyond the new count, and re-adding it puts it last
    // among the sections.
    removeSection("ZoneCMDMapping");
    set("System", "TotalBlock", count);
    // Block i gets the length and its start address: with BlockLength L and FirstBlockAddress A,
    // Item002 is "L,A+2L".
    for (int i = 0; i < count; ++i)
        set("ZoneCMDMapping", key3(i),
            QStringLiteral("%1,%2").arg(BlockLength).arg(FirstBlockAddress + BlockLength * i));
    return *this;
}

// Finds a section by exact, case-sensitive name and appends an empty one when there is none. If
// two sections share a name, the first one is used.
DefinitionFixture::Keys& DefinitionFixture::section(const QString& name) {
    for (auto& entry : m_sections)
        if (entry.first == name) return entry.second;
    m_sections.append({name, Keys()});
    return m_sections.last().second;
}

DefinitionFixture& DefinitionFixture::set(const QString& sectionName, const QString& key,
                                          const QString& value) {
    // A missing section is created. An existing key keeps its place and gets the new value, and a
    // new key is appended.
    Keys& keys = section(sectionName);
    for (auto& entry : keys) {
        if (entry.first == key) {
            entry.second = value;
            return *this;
        }
    }
    keys.append({key, value});
    return *this;
}

DefinitionFixture& DefinitionFixture::set(const QString& sectionName, const QString& key, int value) {
    return set(sectionName, key, QString::number(value));
}

DefinitionFixture& DefinitionFixture::remove(const QString& sectionName, const QString& key) {
    // An absent section is created empty here, so it then appears in the text as a header with no
    // keys.
    Keys& keys = section(sectionName);
    keys.erase(
        std::remove_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first == key; }),
        keys.end());
    return *this;
}

DefinitionFixture& DefinitionFixture::removeSection(const QString& sectionName) {
    // Removes every section of that name, duplicates included.
    m_sections.erase(std::remove_if(m_sections.begin(), m_sections.end(),
                                    [&](const auto& entry) { return entry.first == sectionName; }),
                     m_sections.end());
    return *this;
}

DefinitionFixture& DefinitionFixture::renameSection(const QString& sectionName, const QString& header) {
    // Every section of that name is renamed in place, so its position is kept; header is written
    // between the brackets exactly as given.
    for (auto& entry : m_sections)
        if (entry.first == sectionName) entry.first = header;
    return *this;
}

QByteArray DefinitionFixture::text() const {
    QByteArray out;
    for (const auto& [name, keys] : m_sections) {
        // Each section is a [name] line, then its key=value lines, then a blank line. Values are
        // written as they are, and an emptied section still prints its header.
        out += '[' + name.toUtf8() + "]\n";
        for (const auto& [key, value] : keys) out += key.toUtf8() + '=' + value.toUtf8() + '\n';
        out += '\n';
    }
    return out;
}

QString DefinitionFixture::writeTo(const TestProgramFolder& folder, const QString& fileName) const {
    // Writes under define/ in the folder and returns what folder.write returns.
    return folder.write(QStringLiteral("define/") + fileName, text());
}

QByteArray FixtureImage(int modelCode, const QByteArray& version, int stations, int maxStation, int coLines,
                        int maxCo) {
    // A zeroed image: only bytes 0, 2 to 5 and 7 to 10 are set, and bytes 1 and 6 stay zero.
    QByteArray image(72000, '\0');
    image[0] = char(modelCode);
    // At most four version bytes are copied; with a shorter version the rest stay zero.
    for (int i = 0; i < 4 && i < version.size(); ++i) image[2 + i] = version[i];
    // char keeps only the low byte, so a count of 300 is stored as 44.
    image[7] = char(stations);
    image[8] = char(coLines);
    image[9] = char(maxStation);
    image[10] = char(maxCo);
    return image;
}

}  // namespace pabx::test
