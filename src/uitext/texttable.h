#pragma once

#include <QString>
#include <array>

namespace pabx {

// The texts of the dialogs, messages and status bar, one array per section of the language file.
// An entry is named by its section and key, as MessageString 021. Entries start empty; a load fills
// them from the chosen language file ("Error" where the file has no such key).
struct TextTable {
    std::array<QString, 61> MessageStringText;
    std::array<QString, 200> Zone100Names;
    std::array<QString, 10> AboutFormText;
    std::array<QString, 12> SetSPDKeyFormText;
    std::array<QString, 20> HardWareSettingFormText;
    std::array<QString, 10> LoginFormText;
    std::array<QString, 10> ProcessFormText;
    std::array<QString, 15> UploadFormText;
    std::array<QString, 30> WizardFormText;
    std::array<QString, 25> ParamsFormText;
    std::array<QString, 50> UIStringText;
    std::array<QString, 80> LoaderText;
    QString FACAnyCaption;
    std::array<QString, 15> AdjustTimeText;
    std::array<QString, 10> Zone309ExtNoText;

    // MessageString k and UIString k are held at entry k.
    const QString& messageString(int key) const { return MessageStringText.at(size_t(key)); }
    const QString& uiString(int key) const { return UIStringText.at(size_t(key)); }
    // LOADER 001-038 are held one entry below their key, LOADER 500-535 from entry 44 on.
    const QString& loaderText(int key) const {
        return key >= 500 ? LoaderText.at(size_t(44 + key - 500)) : LoaderText.at(size_t(key - 1));
    }
};

}  // namespace pabx

namespace pabx {

// Fills all 301 entries of the text table from the language file at path. A missing file, section
// or key reads "Error". Returns the application title, LoginForm 002.
QString LoadMessageStrings(TextTable& table, const QString& path);

}  // namespace pabx
