#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pabx {

// The flags and texts the program's commands share: the file, link and dialog flags, the transfer
// list and the texts taken from the start-up file and the language file. Plain data, so that every
// piece of logic can be tested without a window. The session holds it beside the data (DataDocument),
// the model tables (Model), the language texts (TextTable) and the login (LoginState).
struct MainState {
    std::array<uint8_t, 256> TransferList{};
    std::array<QString, 256> TransferListText{};
    QString ComPortCaption;
    QString ModeCaption;
    uint8_t TransferListCount = 0;

    bool ProgPwdConfirmed = false;  // the programming password was confirmed for this data
    uint8_t ModelCode = 7;
    uint8_t NavMode = 0;  // record navigation: 0 stations, 1 CO lines

    int SavedBaudRate = 0;

    QString FilePasswordText;  // never shown or logged

    QString LanguageFile;
    QString ModelFileName;
    QString ManualFile;
    QString DataFilePath;
    QString ProductPicture;
    QString KeyGroupCaption;

    uint8_t LinkMode = 0;  // 0 RS232, 1 modem
    uint8_t ComPortNumber = 1;
    QString MailAddress;
    QString URLAddress;

    bool OpenInProgress = false;
    bool ScreenLocked = false;
    bool WizardActive = false;
    // The extension-digit count was changed on the System page; the transfer dialog reads and clears it.
    bool ExtDigitsChanged = false;

    std::array<uint8_t, 26> FilePasswordRecord{};
    QString VersionText;
    QString Zone509MainCaption, SpdRowCaption, Zone403RowCaption, CBZero;
    // The View menu's caption flash.
    int FlashZone = 0;
    int FlashCount = 0;
    int FlashColor = 0;
    // Whether the start-up opened the report database: only then is the marker row written at the end.
    bool ReportDatabaseOpened = false;
    // The start-up and language files (and start-up file entries) whose problem the user has been
    // told: each is told once, however often the file is read.
    QStringList FileProblemsTold;
};

}  // namespace pabx
