/*
 * Names every section a language file must carry and checks a loaded file against that list. The
 * list is built once, on the first call, from a fixed array of ASCII names, and the same
 * QStringList is handed back by reference on every later call. LanguageFileProblem passes that
 * list, with the opened file, to IniFileProblem, whose text is the result. The first thirteen
 * names are the sections the text table reads; the rest are the main window's title, speed-dial
 * and zone sections, including the item sections that feed its lists.
 */
#include "languagesections.h"

#include "core/inifile.h"
#include "core/startupfile.h"

namespace pabx {

// The list is a function-local static, so it is built on the first call only, and C++ makes that
// first initialisation thread-safe. Callers may keep the returned reference for the program's
// life, because the list is never rebuilt or changed.
const QStringList& LanguageFileSections() {
    static const QStringList sections = [] {
        // The order here is the order of the returned list. LoginForm through ZONE309EXTNO are the
        // sections LoadMessageStrings reads; from Title on come the sections the main window's
        // loader reads, each item section next to its zone. A section the program starts to read
        // belongs here as well, since this is the list LanguageFileProblem checks a file against.
        const char* const names[] = {"LoginForm",
                                     "HardWareSettingForm",
                                     "ProcessForm",
                                     "UploadForm",
                                     "WizardForm",
                                     "QVRSettingForm",
                                     "AboutForm",
                                     "SetSPDKeyForm",
                                     "MessageString",
                                     "UIString",
                                     "LOADER",
                                     "ADJUSTTIME",
                                     "ZONE309EXTNO",
                                     "Title",
                                     "SPD",
                                     "Zone100",
                                     "Zone200",
                                     "Zone301",
                                     "Zone301_SelectItem",
                                     "Zone302",
                                     "Zone302_RelayItem",
                                     "Zone302_SelectItem",
                                     "Zone303",
                                     "Zone303_SelectItem",
                                     "Zone303_SensorItem",
                                     "Zone305",
                                     "Zone305_AlarmItem",
                                     "Zone306",
                                     "Zone306_DayItem",
                                     "Zone307",
                                     "Zone307_7Item",
                                     "Zone307_8Item",
                                     "Zone307_8_1Item",
                                     "Zone308",
                                     "Zone308_RestItem",
                                     "Zone310",
                                     "Zone400",
                                     "Zone401",
                                     "Zone402",
                                     "Zone402Item",
                                     "Zone403",
                                     "Zone405",
                                     "Zone405Item",
                                     "Zone406411",
                                     "Zone500501",
                                     "Zone500501Item",
                                     "Zone502",
                                     "Zone502_CallRes",
                                     "Zone502_CidMsg",
                                     "Zone502_STType",
                                     "Zone503",
                                     "Zone504",
                                     "Zone505",
                                     "Zone506",
                                     "Zone507",
                                     "Zone508",
                                     "Zone509",
                                     "Zone600601",
                                     "Zone602",
                                     "Zone603",
                                     "Zone604",
                                     "Zone604Item1",
                                     "Zone604Item2",
                                     "Zone604Item3",
                                     "Zone604Item4",
                                     "Zone604Item5",
                                     "Zone604Item6",
                                     "Zone604Item7",
                                     "Zone604Item8",
                                     "Zone605",
                                     "Zone605Item",
                                     "Zone606",
                                     "Zone606Item",
                                     "Zone607",
                                     "Zone608",
                                     "Zone609",
                                     "Zone609Item",
                                     "Zone610614",
                                     "Zone612Item",
                                     "Zone613Item",
                                     "Zone614",
                                     "Zone615",
                                     "Zone616"};
        // Every name is plain ASCII, so reading it as Latin-1 gives the same text; the lambda runs
        // once and its list becomes the static value.
        QStringList list;
        for (const char* name : names) list << QLatin1String(name);
        return list;
    }();
    return sections;
}

// The report comes entirely from IniFileProblem, given this file and the full section list;
// nothing is added or dropped here.
QString LanguageFileProblem(const IniFile& ini) {
    return IniFileProblem(ini, LanguageFileSections());
}

}  // namespace pabx
