// The tool bar's data-file commands and the status bar's file name: the questions, dialogs and page
// refresh around the session's data-file commands.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "core/datafile.h"
#include "core/filepassword.h"
#include "frmmain.h"
#include "scopeguards.h"
#include "session/datafilecommands.h"
#include "session/ui/frmcode.h"
#include "widgets/dialogservice.h"
#include "zones/ui/stationpage.h"

namespace pabx {

namespace {
// Both dialogs name the same files; the names are matched without regard to case.
const QString kOpenFilter = QStringLiteral("Quorvex files (*.qvr *.QVR *.Qvr)");
const QString kSaveFilter = QStringLiteral("Quorvex files (*.qvr)");
}  // namespace

void TfrmMain::showUnreadableDataFile(const QString& path, const DataFileRead& read) {
    DialogService::current().error(this, UnreadableDataFileMessage(m_session, path, read));
}

void TfrmMain::showDataFileStatus() {
    if (!m_followingDataFile) return;
    const QString& path = m_session.dataFilePath();
    setStatus(2, m_session.document().isModified() ? QLatin1Char('*') + path : path);
}

void TfrmMain::followDataFile() {
    m_followingDataFile = true;
    showDataFileStatus();
}

void TfrmMain::spbNewClick() {
    QCoro::connect(newFile(), this, [] {});
}

QCoro::Task<> TfrmMain::newFile() {
    setStatus(0, m_texts.uiString(4));
    setStatus(1, spbNew->toolTip());
    setStatus(2, m_texts.uiString(35));
    spbNew->setEnabled(false);
    if (!m_state.ProgPwdConfirmed) co_await ConfirmProgrammingPassword();
    if (m_terminated || m_closeConfirmed) co_return;
    m_state.WizardActive = true;
    co_await runNewFileWizard();
    m_state.WizardActive = false;
    spbNew->setEnabled(true);
}

void TfrmMain::spbOpenClick() {
    DialogService& dialogs = DialogService::current();
    if (m_session.document().isModified() && dialogs.confirm(this, m_texts.messageString(49))) return;
    setStatus(0, m_texts.uiString(6));
    setStatus(1, spbOpen->toolTip());

    const QString dataFolder = m_session.programFolder().path(QStringLiteral("dbf"));
    const QString path = dialogs.getOpenFileName(this, m_texts.uiString(5), dataFolder, kOpenFilter);
    if (path.isEmpty()) return;
    // The file is read whole before anything changes; the image is replaced only by a valid file
    // whose password, if it has one, was given.
    const DataFileRead read = ReadDataFile(path);
    if (!read.ok()) {
        showUnreadableDataFile(path, read);
        return;
    }
    const PasswordRecord record = read.passwordRecord();
    if (IsFilePasswordProtected(record) &&
        !CheckFilePassword(this, m_texts, m_state.FilePasswordText, record, m_texts.messageString(38)))
        return;

    // A file of a model that is not listed, or whose definition cannot be used, is refused here,
    // before anything of the data in force has changed.
    DataImage image;
    image.assign(read.bytes);
    std::optional<Identification> identification = identifyImage(image);
    if (!identification) return;

    AcceptDataFile(m_session, read);
    {
        // OpenInProgress is cleared however the page rebuild ends.
        const ScopedFlag inProgress(m_state.OpenInProgress);
        m_session.setDataFilePath(path);
        // The pages are first rebuilt with the model in force, then with the model of the new data.
        ShowSpeedDialTable();
        RefreshAllZoneViews();
        applyIdentification(std::move(*identification));
        RefreshAllZoneViews();
        ShowSpeedDialTable();
        for (QComboBox* list : {stationPage->CB_Port, stationPage->CB_STNo})
            if (list && list->count() > 0) list->setCurrentIndex(0);
        setStatus(2, path);
        m_state.ProgPwdConfirmed = false;
    }
    // The page refresh writes what its check boxes show: the data are still those of the file.
    m_session.document().setModified(false);
    followDataFile();
}

void TfrmMain::spbSaveClick() {
    DialogService& dialogs = DialogService::current();
    setStatus(0, m_texts.uiString(8));
    setStatus(1, spbSave->toolTip());

    PasswordRecord& record = m_state.FilePasswordRecord;
    const FilePasswordTag outcome =
        AskNewFilePassword(this, m_texts, m_state.FilePasswordText, m_texts.messageString(39));
    if (outcome == FilePasswordTag::NewPasswordSet) {
        ScrambleFilePassword(record, 0, FilePasswordBytes(m_state.FilePasswordText),
                             uint8_t(m_state.FilePasswordText.size()));
    } else if (outcome == FilePasswordTag::Cancelled) {
        ScrambleFilePassword(record, 1, {}, 0);
    }

    const QString dataFolder = m_session.programFolder().path(QStringLiteral("dbf"));
    QString path = dialogs.getSaveFileName(this, m_texts.uiString(7), dataFolder, kSaveFilter);
    if (path.isEmpty()) return;
    // A name that is there in another case is that file: the question below asks to replace it.
    path = ExistingFileWithoutCase(DataFileSaveName(path), m_session.programFolder().root());

    if (QFileInfo::exists(path)) {
        if (!dialogs.confirm(this, m_texts.messageString(8) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                       m_texts.messageString(9)))
            return;
        const DataFileRead existing = ReadDataFile(path);
        if (existing.status == DataFileRead::Status::CannotOpen) {
            showUnreadableDataFile(path, existing);
            return;
        }
        // Only a whole data file carries a record; whatever else stands there has no password.
        const PasswordRecord existingRecord = existing.passwordRecord();
        if (IsFilePasswordProtected(existingRecord) &&
            !CheckFilePassword(this, m_texts, m_state.FilePasswordText, existingRecord,
                               m_texts.messageString(39)))
            return;
        // The record to be written gets fresh multipliers.
        const PasswordCharacters characters = FilePasswordCharacters(record);
        if (record[0] == 0)
            ScrambleFilePassword(record, 1, {}, 0);
        else
            ScrambleFilePassword(record, 0, characters, FilePasswordLength(record));
    }

    QString why;
    if (!SaveDataFile(m_session, path, record, &why)) {
        // The old file and the clean flag stay as they were.
        dialogs.error(this, m_texts.messageString(10) + QStringLiteral("\n\n") +
                                QDir::toNativeSeparators(path) + QStringLiteral(" (") + why +
                                QLatin1Char(')'));
        return;
    }
    followDataFile();
}

}  // namespace pabx
