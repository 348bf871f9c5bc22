/*
 * Copies a language file's numbered keys into the text table's arrays. readKeys maps a run of key
 * numbers onto consecutive entries of one array; LoadMessageStrings calls it once per section.
 */
#include "texttable.h"

#include "core/helpers.h"
#include "core/inifile.h"

namespace pabx {

namespace {

// Key firstKey lands at entry entryOfFirstKey and each later key one entry further; at() throws
// std::out_of_range if a run reaches past its array.
template <size_t N>
void readKeys(const IniFile& ini, const char* section, std::array<QString, N>& entries, int firstKey,
              int lastKey, int entryOfFirstKey) {
    for (int key = firstKey; key <= lastKey; ++key) {
        entries.at(size_t(entryOfFirstKey + key - firstKey)) =
            ini.readString(QString::fromLatin1(section), ThreeDigitText(key), QStringLiteral("Error"));
    }
}

}  // namespace

QString LoadMessageStrings(TextTable& t, const QString& path) {
    const IniFile ini(path);
    // These sections put key k at entry k, leaving entry 0 as it was.
    readKeys(ini, "LoginForm", t.LoginFormText, 1, 8, 1);
    readKeys(ini, "HardWareSettingForm", t.HardWareSettingFormText, 1, 16, 1);
    readKeys(ini, "ProcessForm", t.ProcessFormText, 1, 3, 1);
    readKeys(ini, "UploadForm", t.UploadFormText, 1, 10, 1);
    readKeys(ini, "WizardForm", t.WizardFormText, 1, 25, 1);
    readKeys(ini, "QVRSettingForm", t.ParamsFormText, 1, 20, 1);
    readKeys(ini, "AboutForm", t.AboutFormText, 1, 5, 1);
    readKeys(ini, "SetSPDKeyForm", t.SetSPDKeyFormText, 1, 11, 1);
    readKeys(ini, "MessageString", t.MessageStringText, 1, 60, 1);
    readKeys(ini, "UIString", t.UIStringText, 1, 49, 1);
    // LOADER 001-038 fill entries 0-37, and 500-535 fill entries 44-79, the last of the 80;
    // entries 38-43 are left as they were.
    readKeys(ini, "LOADER", t.LoaderText, 1, 38, 0);
    readKeys(ini, "LOADER", t.LoaderText, 500, 535, 44);
    readKeys(ini, "ADJUSTTIME", t.AdjustTimeText, 1, 15, 0);
    readKeys(ini, "ZONE309EXTNO", t.Zone309ExtNoText, 1, 5, 0);
    // Entry 2 is LoginForm 002, read a few lines above.
    return t.LoginFormText[2];
}

}  // namespace pabx
