/*
 * Feeds one fuzz input through the program's INI readers. It is written as the start-up file of a
 * test program folder and read once as that file and once as a language file. It is then loaded as
 * the message table and finally written back with a new password entry. Most read results are
 * thrown away, so what is tested is that no reader crashes. The few checks that abort cover
 * counts, list lengths, grid sizes, the pairing of state and problem, and what a write may touch.
 */
#include "inifuzz.h"

#include <QHash>
#include <QTemporaryDir>

#include "core/helpers.h"
#include "core/inifile.h"
#include "core/login.h"
#include "core/modelidentification.h"
#include "core/programfolder.h"
#include "core/startupfile.h"
#include "link/comportmap.h"
#include "link/loadersettings.h"
#include "support/fuzzsmoke.h"
#include "support/testprogramfolder.h"
#include "uitext/languagesections.h"
#include "uitext/readpatterns.h"
#include "uitext/texttable.h"

namespace pabx::test {

namespace {

QString S(const char* text) {
    return QString::fromLatin1(text);
}

// Each count read through here must stay within MaxCount, which also bounds every list and grid
// size built from it below.
int count(const IniFile& ini, const QString& section, const QString& key) {
    const int n = CountKey(ini, section, key);
    if (n > MaxCount) FuzzFault("a count above its limit");
    return n;
}

QStringList numbered(const IniFile& ini, const QString& section, int n) {
    const QStringList items = NumberedList(ini, section, n);
    // A negative count must give an empty list, not a shorter or failing one.
    if (items.size() != std::max(0, n)) FuzzFault("a numbered list not as long as its count");
    return items;
}

// Every grid the main window sizes from the file must get between one and MaxGridLines lines.
void gridSize(int lines) {
    if (lines < 1 || lines > MaxGridLines) FuzzFault("a grid size outside 1 to 256");
}

// The reads of the login dialog.
void startUpReads(const IniFile& ini) {
    (void)IniFileProblem(ini, StartUpFileSections());
    const QString login = S("LoginParam");
    (void)ini.readString(login, S("UID"), QString());
    (void)IsLoginPasswordHash(ini.readString(login, S("PWD"), QString()));
    (void)ini.readString(S("SystemParam"), S("URLAddress"), QString());
    // SelectItem comes straight from the file; the check that follows keeps the loop over the
    // language items bounded.
    const int languages = ini.readCount(login, S("SelectItem"), 0);
    if (languages > IniFile::MaxCount) FuzzFault("a language count above its limit");
    QStringList items;
    for (int i = 1; i <= languages; ++i)
        items << ini.readString(S("LoginLanguageItem"), S("Item") + ThreeDigitText(i), S("Error"));
    // DefaultItem is not limited, so any integer the file holds reaches ThreeDigitText.
    const int defaultItem = ini.readInteger(login, S("DefaultItem"), 1);
    const QString entry =
        ini.readString(S("LoginLanguageItemFile"), S("Item") + ThreeDigitText(defaultItem), QString());
    (void)ProgramFolder::isPlainFileName(GetDelimitedField(1, entry, S(",")));
    (void)GetDelimitedField(2, entry, S(","));
    (void)ProgramFolder::isPlainFileName(ini.readString(S("DefaultIni"), S("IniData"), QString()));
    // Runs from one code below the listed range to one above it, so lookups of absent models are
    // tried too.
    for (int code = -1; code <= kHighestListedModel + 1; ++code)
        if (const auto model = FindModelEntry(ini, code))
            (void)ProgramFolder::isPlainFileName(model->fileName);
    // Each of the eight ports must map to some device, whatever the file says.
    for (int port = 1; port <= 8; ++port)
        if (ComPortDevice(ini, port).isEmpty()) FuzzFault("a serial port without a device");
    (void)ReadLoaderSecrets(ini);
}

// The counts and lists the main window takes from a language file.
void mainFormReads(const IniFile& ini) {
    (void)uint8_t(count(ini, S("Title"), S("SGFontsize")));
    struct Listed {
        const char* section;
        const char* countKey;
        const char* listSection;
        bool sized;  // the count also sizes a grid: a title row and its rows
    };
    const Listed listed[] = {
        {"Zone301", "ItemCount", "Zone301_SelectItem", true},
        {"Zone305", "ItemCount", "Zone305_AlarmItem", true},
        {"Zone306", "ItemCount", "Zone306_DayItem", true},
        {"Zone308", "ItemCount", "Zone308_RestItem", true},
        {"Zone307", "Zone307_8ItemCount", "Zone307_8Item", false},
        {"Zone307", "Zone307_8_1ItemCount", "Zone307_8_1Item", false},
        {"Zone402", "ItemCount", "Zone402Item", false},
        {"Zone405", "ItemCount", "Zone405Item", true},
        {"Zone500501", "ItemCount", "Zone500501Item", false},
        {"Zone502", "STCIDMSGCount", "Zone502_CidMsg", false},
        {"Zone502", "STTypeCount", "Zone502_STType", false},
        {"Zone502", "STCallResCount", "Zone502_CallRes", false},
        {"Zone605", "ItemCount", "Zone605Item", false},
        {"Zone606", "ItemCount", "Zone606Item", false},
        {"Zone609", "ItemCount", "Zone609Item", false},
        {"Zone610614", "612ItemCount", "Zone612Item", false},
        {"Zone610614", "613ItemCount", "Zone613Item", false},
        {"Zone614", "ItemCount", "Zone614", false},
        {"Zone615", "ItemCount", "Zone615", false},
        {"Zone616", "ItemCount", "Zone616", false},
    };
    // For each listed count the numbered list must match it, and where the count also sizes a
    // grid, that size must be in range.
    for (const Listed& l : listed) {
        const int n = count(ini, S(l.section), S(l.countKey));
        (void)numbered(ini, S(l.listSection), n);
        if (l.sized) gridSize(SizeKeyCount(n));
    }
    // Zone604 holds eight lists, each with its own count key, Item1Count to Item8Count.
    for (int k = 1; k <= 8; ++k)
        (void)numbered(ini, QStringLiteral("Zone604Item%1").arg(k),
                       count(ini, S("Zone604"), QStringLiteral("Item%1Count").arg(k)));
    // These lists are taken from the sections' key names rather than from a count.
    for (const char* section :
         {"Zone302_RelayItem", "Zone302_SelectItem", "Zone303_SensorItem", "Zone303_SelectItem"})
        (void)KeyNameList(ini, S(section));
    (void)IndexList(QString(), 0, count(ini, S("Zone307"), S("Zone307_1ItemCount")) - 1);
    (void)IndexList(QString(), 0, count(ini, S("Zone307"), S("Zone307_6ItemCount")) - 1);
    (void)IndexList(S("G"), 1, count(ini, S("Zone500501"), S("500GroupCount")));
    (void)MinuteList(1, count(ini, S("Zone507"), S("TimeMax")));
    for (const char* section : {"Zone400", "Zone401", "Zone402"}) {
        gridSize(SizeKeyCount(count(ini, S(section), S("RowCount"))));
        gridSize(SizeKeyCount(count(ini, S(section), S("ColCount"))));
    }
    for (const char* section : {"Zone403", "Zone406411", "SPD"})
        gridSize(SizeKeyCount(count(ini, S(section), S("ItemCount"))));
    // These sections size their grids from column and row counts through ShapeKeyCount rather than
    // SizeKeyCount.
    for (const char* section : {"Zone600601", "Zone602", "Zone603", "Zone607", "Zone608"}) {
        gridSize(ShapeKeyCount(count(ini, S(section), S("ItemColCount"))));
        gridSize(ShapeKeyCount(count(ini, S(section), S("ItemRowCount"))));
    }
}

// Every key's value outside one section, by section and key name.
QHash<QString, QString> valuesOutside(const IniFile& ini, const QString& section) {
    QHash<QString, QString> values;
    for (const QString& s : ini.sections()) {
        // The skipped section is matched without regard to case, in keeping with the lowered names
        // stored below.
        if (s.compare(section, Qt::CaseInsensitive) == 0) continue;
        for (const QString& key : ini.keys(s))
            values.insert(s.toLower() + QLatin1Char('|') + key.toLower(), ini.readString(s, key, QString()));
    }
    return values;
}

// The login's write of the hashed password: only that key changes.
void writeBack(const QString& path) {
    // A file that does not read as Ok is left alone; only such files go through the write test.
    IniFile ini(path);
    if (ini.state() != IniFile::State::Ok) return;
    const QString section = S("LoginParam");
    const QHash<QString, QString> before = valuesOutside(ini, section);
    const QString value = S("pbkdf2-sha256$1$c2FsdA==$a2V5");
    ini.writeString(section, S("PWD"), value);
    if (!ini.save()) FuzzFault("the file could not be written");
    // Read afresh from disk, so the check sees what save wrote, not what the first object holds.
    const IniFile again(path);
    if (again.readString(section, S("PWD"), QString()) != value)
        FuzzFault("the written value does not read back");
    // Because names are lowered, a change of case alone passes, but any changed, lost or new value
    // outside LoginParam fails.
    if (valuesOutside(again, section) != before) FuzzFault("a write changed a key of another section");
}

}  // namespace

void FuzzIniFile(const uint8_t* data, size_t size) {
    // One folder serves the whole run; each input replaces its StartUp.ini.
    static const TestProgramFolder folder(false);
    const QString path = folder.write(QStringLiteral("Init/StartUp.ini"),
                                      QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    {
        // The reader lives only in this block, so it is gone before the file is loaded again and
        // rewritten below.
        const IniFile ini(path);
        // A state of Ok must come with an empty problem, and any other state with a problem text.
        if ((ini.state() == IniFile::State::Ok) != ini.problem().isEmpty())
            FuzzFault("a problem without a state");
        startUpReads(ini);
        (void)LanguageFileProblem(ini);
        mainFormReads(ini);
    }
    // The same text is also loaded as the message table, with the result ignored.
    TextTable table;
    (void)LoadMessageStrings(table, path);
    writeBack(path);
}

QList<QByteArray> IniSeeds() {
    // Only the .ini files of the shipped Init folder, followed by the saved corpus.
    QList<QByteArray> seeds =
        FilesOf(QStringLiteral(PABX_RUNTIME_SOURCE_DIR "/Init"), {QStringLiteral(".ini")});
    seeds += FilesOf(QStringLiteral(PABX_FUZZ_CORPUS_DIR "/ini"));
    return seeds;
}

}  // namespace pabx::test
