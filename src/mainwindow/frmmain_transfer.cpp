// The main window around a transfer with the exchange: the progress box, the lamps and the window
// held while the transfer runs.
#include <QFrame>
#include <QToolButton>

#include "frmmain.h"
#include "link/ui/frmprocess.h"
#include "scopeguards.h"
#include "widgets/dialogservice.h"

namespace pabx {

void TfrmMain::createProgressBox() {
    frmProcess = new TfrmProcess(m_texts, this);
    frmProcess->watch(m_transferEvents);
    connect(frmProcess, &TfrmProcess::disconnectRequested, &m_link, &Link::abort);
    connect(&m_transferEvents, &TransferEvents::started, this, [this](int, bool withPanel) {
        if (withPanel) pnlStatus->show();
    });
    connect(&m_transferEvents, &TransferEvents::sending, this, [this] {
        shpSend->show();
        shpRec->hide();
    });
    connect(&m_transferEvents, &TransferEvents::finished, this,
            [this](TransferOutcome, const QString& message) {
                pnlStatus->hide();
                m_transferMessage = message;
            });
}

QCoro::Task<std::optional<TransferOutcome>> TfrmMain::runTransfer(TransferStarter start) {
    // One transfer at a time, none beside the password read, and none once the program is ending.
    if (m_transferRunning || m_gateRunning || m_terminated || m_closeConfirmed) co_return std::nullopt;
    m_transferMessage.clear();
    TransferOutcome outcome = TransferOutcome::Failed;
    {
        const ScopedFlag running(m_transferRunning);
        LineBusy busy(*this);
        spbDownload->setEnabled(false);
        outcome =
            co_await start(TransferContext{m_link, document(), m_model, m_state, m_texts}, m_transferEvents);
        // The transfer button comes back only now that the transfer has returned, whatever became of
        // the progress box meanwhile.
        spbDownload->setEnabled(true);
    }
    // A close confirmed during the transfer aborted it: its message would only hold the close up.
    if (!m_transferMessage.isEmpty() && !m_closeConfirmed) {
        const Severity severity =
            outcome == TransferOutcome::Succeeded ? Severity::Information : Severity::Warning;
        co_await DialogService::current().ask(this, severity, windowTitle(), m_transferMessage, Buttons::Ok);
    }
    co_return outcome;
}

}  // namespace pabx
