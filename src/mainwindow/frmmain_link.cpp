// The link's own dialogs as the tool bar opens them: the link settings, wired to what the main window
// shows of the line (the port and mode labels and the firmware loader's button) and to the modem's
// dial, and the clock. The modem's results reach the user here: the receive handler says what they
// mean, and the window takes no input while a call is being set up.
#include <QLabel>

#include "frmmain.h"
#include "link/ui/frmsetting.h"
#include "link/ui/frmtmrsync.h"
#include "link/ui/modemdialogue.h"
#include "widgets/dialogservice.h"
#include "zones/ui/systempage.h"

namespace pabx {

namespace {
QCoro::Task<> tellUser(QWidget* window, QString text) {
    co_await DialogService::current().ask(window, Severity::Information, QString(), text, Buttons::Ok);
}
}  // namespace

void TfrmMain::setCallPending(bool pending) {
    if (pending == m_callPending) return;
    m_callPending = pending;
    if (pending)
        enterLine();
    else
        leaveLine();
}

void TfrmMain::registerLinkDialogs() {
    ReceiveHandler& handler = m_session.receiveHandler();
    handler.setLinkMode(m_state.LinkMode);
    modemDialogue =
        new ModemDialogue(m_link, m_state, m_texts, handler,
                          m_session.programFolder().path(QStringLiteral("Init\\StartUp.ini")), this);
    connect(modemDialogue, &ModemDialogue::mainWindowInput, this,
            [this](bool enabled) { setCallPending(!enabled); });
    connect(&handler, &ReceiveHandler::mainWindowEnabled, this, [this] { setCallPending(false); });
    connect(&handler, &ReceiveHandler::pictureChanged, this, &TfrmMain::ShowLinkPicture);
    connect(&handler, &ReceiveHandler::message, this,
            [this](const QString& text) { QCoro::connect(tellUser(this, text), this, [] {}); });

    dialogFactories.linkSettings = [this](Session& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto dialog = std::make_unique<TfrmSetting>(
            session.link(), session.state(), session.texts(),
            session.programFolder().path(QStringLiteral("Init\\StartUp.ini")), parent);
        connect(dialog.get(), &TfrmSetting::portCaptionChanged, this, [this](const QString& caption) {
            if (systemPage && systemPage->lblPort) systemPage->lblPort->setText(caption);
        });
        connect(dialog.get(), &TfrmSetting::modeCaptionChanged, this, [this](const QString& caption) {
            if (systemPage && systemPage->lblMode) systemPage->lblMode->setText(caption);
        });
        connect(dialog.get(), &TfrmSetting::loaderAllowed, this, [this](bool allowed) {
            if (spbLoader) spbLoader->setEnabled(allowed);
        });
        connect(dialog.get(), &TfrmSetting::linkPictureChanged, this, &TfrmMain::ShowLinkPicture);
        connect(dialog.get(), &TfrmSetting::linkModeChanged, this,
                [this](int mode) { m_session.receiveHandler().setLinkMode(mode); });
        QDialog* over = dialog.get();
        dialog->setDialer([this, over](QString number, int dialType) {
            return modemDialogue->dial(std::move(number), dialType, over);
        });
        return dialog;
    };
    dialogFactories.transfer = [](TfrmMain& main) { QCoro::connect(main.transferEntry(), &main, [] {}); };
    dialogFactories.clock = [](Session& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<TfrmTmrSync>(session.link(), session.texts(), parent);
    };
}

}  // namespace pabx
