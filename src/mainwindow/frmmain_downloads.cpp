// The main window's side of the downloads and of the line's indicators: the system download with its
// model question over the window, the send and receive lamps, and the link-state pictures.
#include <QLabel>
#include <QPixmap>

#include "frmmain.h"
#include "link/linkpictures.h"
#include "link/systemdownload.h"
#include "widgets/dialogservice.h"
#include "zones/ui/systempage.h"

namespace pabx {

namespace {
// A message that lets the transfer go on while it is up.
QCoro::Task<> tellUser(QWidget* window, QString text) {
    co_await DialogService::current().ask(window, Severity::Warning, QString(), std::move(text), Buttons::Ok);
}
}  // namespace

QCoro::Task<std::optional<TransferOutcome>> TfrmMain::runSystemDownload() {
    const SystemDownloadHooks hooks{[this](QString question) -> QCoro::Task<bool> {
        co_return co_await DialogService::current().askYesNo(this, std::move(question));
    }};
    co_return co_await runTransfer(
        [hooks](TransferContext c, TransferEvents& e) { return DownloadSystemParameters(c, e, hooks); });
}

void TfrmMain::followLinkIndicators() {
    connect(&m_link, &Link::chunkHandled, this, [this] {
        shpRec->show();
        shpSend->hide();
    });
    connect(&m_transferEvents, &TransferEvents::pictureChanged, this, &TfrmMain::ShowLinkPicture);
}

void TfrmMain::ShowLinkPicture(LinkPicture picture) {
    const QString name = LinkPictureFile(picture, m_state.LinkMode);
    const QPixmap icon(m_session.programFolder().path(QStringLiteral("icons\\") + name));
    if (icon.isNull()) {
        QCoro::connect(tellUser(this, name + QLatin1Char(' ') + m_texts.messageString(21)), this, [] {});
        return;
    }
    if (systemPage && systemPage->imgStatus) systemPage->imgStatus->setPixmap(icon);
    imgConnStatus->setPixmap(icon);
}

}  // namespace pabx
