// The transfer command and New: the programming-password gate, the exchange identified by its system
// parameters, and then the transfer dialog or the new-file wizard, whose transfers run the way every
// transfer runs (runTransfer) and whose downloads the pages follow.
#include <QComboBox>
#include <QFrame>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/model.h"
#include "frmmain.h"
#include "link/blockdownloads.h"
#include "link/blockuploads.h"
#include "scopeguards.h"
#include "session/ui/frmnewfile.h"
#include "session/ui/frmupload.h"
#include "widgets/dialogservice.h"
#include "zones/ui/stationpage.h"
#include "zones/ui/stationview.h"

namespace pabx {

void TfrmMain::showFirstStation() {
    if (!stationPage || !stationView) return;
    // The lists' choice without their handlers.
    for (QComboBox* list : {stationPage->CB_Port, stationPage->CB_STNo}) {
        if (!list || list->count() == 0) continue;
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
    // The type editor shows the first port again. It writes back the type the list shows, which is the
    // stored one; a first port that is a DSS console has its extension number cleared, as choosing
    // that type does.
    stationView->CB_502_STTypeClick();
}

QCoro::Task<> TfrmMain::transferEntry() {
    setStatus(0, m_texts.uiString(12));
    setStatus(1, spbDownload->toolTip());
    spbDownload->setEnabled(false);
    if (!m_state.ProgPwdConfirmed) co_await ConfirmProgrammingPassword();
    if (m_terminated || m_closeConfirmed) co_return;
    m_link.setModemBusy(false);
    // The speed chosen for the line; a modem keeps its own until a speed is chosen in its mode.
    if (m_state.LinkMode == 0 && m_state.SavedBaudRate > 0) m_port->setBaudRate(m_state.SavedBaudRate);
    const bool linkWasUp = m_link.state().LinkUp;
    const std::optional<TransferOutcome> outcome = co_await runSystemDownload();
    spbDownload->setEnabled(true);
    if (outcome != TransferOutcome::Succeeded) {
        if (outcome != TransferOutcome::Declined || !linkWasUp)
            co_await DialogService::current().ask(this, Severity::Warning, windowTitle(),
                                                  m_texts.messageString(24), Buttons::Ok);
        if (pnlStatus) pnlStatus->hide();
        co_return;
    }
    if (!IdentifyModel()) co_return;
    m_session.document().resetStaging();

    TfrmUpload::Hooks hooks;
    hooks.transfer = [this](TfrmUpload::Choice choice, bool upload,
                            TransferList list) -> QCoro::Task<std::optional<TransferOutcome>> {
        using Choice = TfrmUpload::Choice;
        TransferStarter start;
        switch (choice) {
            case Choice::AllData:
                start =
                    upload ? TransferStarter(&UploadAllParameters) : TransferStarter(&DownloadAllParameters);
                break;
            case Choice::SpeedDial:
                start = upload ? TransferStarter(&UploadSpeedDial) : TransferStarter(&DownloadSpeedDial);
                break;
            case Choice::ForceAccountCodes:
                start = upload ? TransferStarter(&UploadFacBlocks) : TransferStarter(&DownloadFacBlocks);
                break;
            case Choice::Zones:
                start = [upload, list = std::move(list)](TransferContext c, TransferEvents& e) {
                    return upload ? UploadSelectedZones(c, e, list) : DownloadSelectedZones(c, e, list);
                };
                break;
        }
        co_return co_await runTransfer(std::move(start));
    };
    hooks.RefreshAllZoneViews = [this] { RefreshAllZoneViews(); };
    hooks.ShowSpeedDialTable = [this] { ShowSpeedDialTable(); };
    hooks.showFirstStation = [this] { showFirstStation(); };
    const std::unique_ptr<TfrmUpload, DeleteLater> dialog(new TfrmUpload(m_session, std::move(hooks), this));
    co_await openLineDialog(*dialog);
}

QCoro::Task<> TfrmMain::runNewFileWizard() {
    TfrmNewFile::Hooks hooks;
    hooks.load = [this](TfrmNewFile::Load load) -> QCoro::Task<std::optional<TransferOutcome>> {
        switch (load) {
            case TfrmNewFile::Load::SystemParameters:
                co_return co_await runSystemDownload();
            case TfrmNewFile::Load::AllParameters:
                co_return co_await runTransfer(&DownloadAllParameters);
            case TfrmNewFile::Load::SpeedDial:
                co_return co_await runTransfer(&DownloadSpeedDial);
        }
        co_return std::nullopt;
    };
    hooks.setUpData = [this] {
        DataDocument& document = m_session.document();
        document.copyFromStaging(0, 1249);
        LoadMainFormLanguage(m_state.LanguageFile);
        IdentifyModel();
        RefreshAllZoneViews();
        ShowSpeedDialTable();
        showFirstStation();
        const auto& t = m_texts.WizardFormText;
        m_session.setDataFilePath(t[25]);
        setStatus(0, t[24]);
        setStatus(1, m_texts.uiString(3));
        setStatus(2, t[25]);
        document.setModified(true);
        // The copy above had already marked the data modified, so the line before changed nothing
        // that the status bar follows: from here it follows the new data, their mark shown at once,
        // as after an open.
        followDataFile();
    };
    // The system load puts the exchange's model in force; until the set-up takes the exchange's system
    // area in, the data in force are still those of the model in force now.
    const Model dataModel = m_model;
    const uint8_t dataModelCode = m_state.ModelCode;
    const QString dataModelFile = m_state.ModelFileName;
    const std::unique_ptr<TfrmNewFile, DeleteLater> wizard(
        new TfrmNewFile(m_session, std::move(hooks), this));
    co_await openLineDialog(*wizard);
    if (wizard->result() != QDialog::Accepted) {
        // Cancelled: the data in force keep their own model, so every edit writes where it did before.
        m_model = dataModel;
        m_state.ModelCode = dataModelCode;
        m_state.ModelFileName = dataModelFile;
        // The status bar names the data file again, with the mark of data modified before.
        showDataFileStatus();
    }
}

}  // namespace pabx
