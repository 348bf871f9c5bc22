#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pabx {

// The flags and texts the program's commands share: the file, link and dialog flags, the transfer
// list, the extension directory and the texts taken from the start-up file. Plain data, so that every
// piece of logic can be tested without a window. The session holds it beside the data (DataDocument),
// the model tables (Model) and the language texts (TextTable).
struct MainState {
    // Speed-dial grid cell being edited.
    int SpdEditCol = 0;
    int SpdEditRow = 0;

    std::array<uint8_t, 256> TransferList{};
    std::array<QString, 256> TransferListText{};
    QString ComPortCaption;
    QString ModeCaption;
    uint8_t TransferListCount = 0;

    // Extension directory, built by the zone pages from the data image.
    std::array<int, 256> ExtNo{};
    std::array<QString, 256> PortLabel{};
    std::array<int, 256> DisplayExtNo{};
    std::array<uint8_t, 257> PortOfListPos{};
    std::array<uint8_t, 257> STPosOfPort{};

    uint8_t ProgPwdConfirmed = 0;
    uint8_t ModelCode = 7;
    uint8_t NavMode = 0;  // record navigation: 0 stations, 1 CO lines
    uint8_t KeyView = 0;  // key pad: 1 DSS consoles, 0 key telephones

    int SavedBaudRate = 0;

    QString UID;
    QString PWD;
    QString LoginFailText;
    QString FilePasswordText;  // never shown or logged

    // Offsets the page refresh sets.
    int Zone310Addr = 0, Zone309ExtNoAddr = 0, Z610DID1 = 0, Zone612Addr = 0, Zone613Addr = 0,
        Zone615Addr = 0, CONameAddr = 0;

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

    uint8_t OpenInProgress = 0;
    uint8_t LoginCancelled = 0;
    uint8_t ScreenLocked = 0;
    uint8_t ModelAccepted = 0;
    uint8_t UnlockLogin = 0;
    uint8_t ParamsLogin = 0;
    uint8_t ModelRejected = 0;
    uint8_t WizardActive = 0;
    uint8_t InheritApplied = 0;
    uint8_t ExtDigitsChanged = 0;

    // Firmware-loader link state.
    int LoaderState = 0;
    int LoaderSpeedIndex = 2;
    uint8_t LoaderMode = 0;

    int SPDCount = 0;

    // Kept beside the main form in the original; one instance each for the program's life.
    std::array<uint8_t, 26> FilePasswordRecord{};
    QString VersionText;
    QString Zone509MainCaption, SpdRowCaption, Zone403RowCaption, CBZero;
    int StationCount = 0;
    int EditCol = 0;
    int EditRow = 0;
    int SpdLastEditCol = 0;
    uint8_t PageFilling = 0;
    std::array<uint8_t, 256> DssPortOfItem{};
    std::array<uint8_t, 256> DssItemOfPort{};
    int FlashZone = 0;
    int FlashCount = 0;
    int FlashColor = 0;
    int ReportRow = 0;
    uint8_t AllDataReport = 0;
    // Whether the start-up opened the report database: only then is the marker row written at the end.
    bool ReportDatabaseOpened = false;
    // The start-up and language files (and start-up file entries) whose problem the user has been
    // told: each is told once, however often the file is read.
    QStringList FileProblemsTold;
};

}  // namespace pabx
