// The firmware loader's dialogue with the exchange's boot loader: choosing the image, entering the
// boot loader, stopping its countdown, the transfer with its erase and its XMODEM phase, and Exit.
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "frmloader.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/loaderwait.h"
#include "link/xmodempacket.h"
#include "link/xmodemsender.h"
#include "session/session.h"
#include "widgets/dialogservice.h"

namespace pabx {

namespace {
constexpr const char* kPrompt = ">";
constexpr const char* kStartXmodem = "Start XModem Upgrade...";
constexpr const char* kFlashNotEmpty = "Flash Not Empty at";
const QByteArray kUpgradeCommand = QByteArrayLiteral("upgrade\r");
const QByteArray kRunCommand = QByteArrayLiteral("run\r");

// The firmware dialog's filter, "Firmware images (*.bin)|*.bin|All files (*.*)|*.*" in the language
// file, in the file dialog's form: "Firmware images (*.bin);;All files (*.*)".
QString FileDialogFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
    return filters.isEmpty() ? pairs : filters.join(QStringLiteral(";;"));
}
}  // namespace

QString TfrmLoader::imageProblemText(const FirmwareImage& image) const {
    const int reason = image.problem == FirmwareProblem::NothingToSend ? 534 : 511;
    return loaderText(510) + QLatin1Char(' ') + image.path + QLatin1Char(' ') + loaderText(reason);
}

QCoro::Task<> TfrmLoader::type(QByteArray command, int pauseMs) {
    for (const char c : command) {
        co_await m_link.pause(pauseMs);
        m_link.port().send(QByteArray(1, c));
    }
}

QCoro::Task<bool> TfrmLoader::waitForText(const char* text, int limit) {
    return WaitForLoader(
        m_link, [this, text] { return LoaderTextIn(LoaderBuffer, text); }, limit);
}

void TfrmLoader::btnOpenFirmClick() {
    auto& loader = m_session.loader();
    const QString path = DialogService::current().getOpenFileName(
        this, loaderText(500), m_session.programFolder().path(QStringLiteral("Bin")),
        FileDialogFilter(loaderText(501)));
    // An image with nothing above the boot loader's own area is refused as it is chosen, and the one
    // chosen before stays.
    const FirmwareImage image = path.isEmpty() ? FirmwareImage{} : ReadFirmwareImage(path);
    if (image.problem == FirmwareProblem::NothingToSend) {
        tellLater(imageProblemText(image));
    } else if (!path.isEmpty()) {
        loader.FirmwarePath = path;
        const QFileInfo info(path);
        setStatus(1, info.fileName());
        // Only its length and time are taken here; entering the boot loader and the transfer read the
        // image again, and refuse it when it cannot be read or holds nothing to send.
        if (info.isFile()) loader.FirmwareSize = info.size();
        want(Tool::Transfer, true);
        edFileName->setText(info.fileName());
        edFileSize->setText(info.isFile() ? QString::number(loader.FirmwareSize) + QStringLiteral("  Bytes")
                                          : QString());
        edFileDate->setText(info.exists() ? info.lastModified().toString(kTimeFormat) : QString());
        lblTransByte->setText(QStringLiteral("  0 Byte"));
    }
    setStatus(0, loaderText(500));
}

QCoro::Task<> TfrmLoader::btnLoaderClick() {
    // An image chosen that the transfer would refuse is refused before the exchange is sent into its
    // boot loader, where it would wait for an image that never comes.
    const QString path = m_session.loader().FirmwarePath;
    if (!path.isEmpty()) {
        const FirmwareImage image = ReadFirmwareImage(path);
        if (!image.usable()) {
            co_await tell(imageProblemText(image));
            co_return;
        }
    }
    want(Tool::Loader, false);
    want(Tool::OpenFirm, false);
    want(Tool::Exit, false);
    const bool entered = co_await EnterBootLoader();
    if (!entered) {
        co_await tell(loaderText(530));
        co_return;
    }
    // The tools stay off while the exchange restarts into its boot loader and counts down; Exit comes
    // back so that a boot loader that never speaks cannot hold the window open.
    want(Tool::Exit, true);
}

QCoro::Task<bool> TfrmLoader::EnterBootLoader() {
    bool answered = false;
    if (m_link.port().send(BuildEnterLoaderFrame(m_secrets.guard)))
        answered = co_await m_link.waitForReply(m_timing.enterWaitTicks);
    if (!answered || m_link.ClassifyReply() == ReplyClass::ReplyNak) {
        toolsOn();
        co_return false;
    }
    co_return true;
}

QCoro::Task<> TfrmLoader::btnEnterClick() {
    // Two escapes, each answered by a prompt: the first within the countdown's limit, the second
    // after a pause within the usual one. The buffer is kept: a prompt already there answers at once.
    const int limits[] = {m_timing.countdownPromptLimit, m_timing.promptLimit};
    for (int escape = 0; escape < 2; ++escape) {
        if (escape > 0) co_await m_link.pause(m_timing.secondEscapePauseMs);
        btnEscClick();
        const bool prompt = co_await waitForText(kPrompt, limits[escape]);
        if (!prompt) {
            co_await tell(loaderText(518));
            LoaderState = 0;
            toolsOn();
            co_return;
        }
        LoaderState = 0;
    }
    setStatus(0, loaderText(525));
    want(Tool::Exit, true);
    want(Tool::Enter, false);
    BootSessionActive = true;
}

QCoro::Task<> TfrmLoader::btnTransferClick() {
    const QString path = m_session.loader().FirmwarePath;
    if (path.isEmpty()) {
        co_await tell(loaderText(515));
        co_return;
    }
    // The image is read whole before anything goes to the exchange, and refused there when it cannot
    // be read or holds nothing above the boot loader's own area.
    FirmwareImage image = ReadFirmwareImage(path);
    if (!image.usable()) {
        co_await tell(imageProblemText(image));
        co_return;
    }
    m_session.loader().FirmwareSize = image.size;

    want(Tool::Transfer, false);
    want(Tool::Cancel, false);
    want(Tool::Loader, false);
    want(Tool::OpenFirm, false);
    want(Tool::Exit, false);
    BootSessionActive = true;
    CancelRequested = false;
    edSTime->setText(QDateTime::currentDateTime().toString(kTimeFormat));

    // To the prompt.
    btnEscClick();
    co_await m_link.pause(m_timing.transferEscapePauseMs);
    LoaderBuffer.clear();
    const bool prompt = co_await waitForText(kPrompt, m_timing.promptLimit);
    if (!prompt) {
        co_await tell(loaderText(518));
        want(Tool::Transfer, true);
        BootSessionActive = false;
        toolsOn();
        co_return;
    }

    // The first upgrade: the boot loader checks its flash and is ready, or asks for an erase.
    LoaderBuffer.clear();
    co_await type(kUpgradeCommand, m_timing.typePauseMs);
    setStatus(0, loaderText(525));
    bool readyForImage = false;
    bool flashNotEmpty = false;
    const bool answered = co_await WaitForLoader(
        m_link,
        [this, &readyForImage, &flashNotEmpty] {
            if (LoaderState == 4 || LoaderTextIn(LoaderBuffer, kStartXmodem)) readyForImage = true;
            if (LoaderTextIn(LoaderBuffer, kFlashNotEmpty)) flashNotEmpty = true;
            return readyForImage || flashNotEmpty;
        },
        m_timing.upgradeLimit,
        [this] {
            // Each flash check gives the boot loader another full wait.
            if (LoaderState != 5) return false;
            LoaderState = 0;
            return true;
        });
    if (LoaderState == 4) LoaderState = 0;
    if (!answered) {
        if (LoaderState != 6) {
            co_await tell(loaderText(518));
            LoaderState = 0;
        }
        ready();
        toolsOn();
        co_return;
    }

    if (!readyForImage) {
        const bool erase = co_await DialogService::current().askYesNo(this, loaderText(516));
        if (!erase) {
            LoaderState = 0;
            co_await type(kRunCommand, m_timing.typePauseMs);
            ready();
            BootSessionActive = false;
            toolsOn();
            co_return;
        }
        // The erase, and the upgrade again.
        setStatus(0, loaderText(526));
        LoaderBuffer.clear();
        co_await type(QByteArrayLiteral("erase ") + m_secrets.eraseCode.toLatin1() + '\r',
                      m_timing.typePauseMs);
        const bool erased = co_await waitForText(kPrompt, m_timing.eraseLimit);
        if (!erased) {
            if (LoaderState != 6) co_await tell(loaderText(518));
            ready();
            LoaderState = 0;
            toolsOn();
            co_return;
        }
        LoaderState = 0;
        LoaderBuffer.clear();
        btnEscClick();
        const bool promptAfterErase = co_await waitForText(kPrompt, m_timing.promptLimit);
        if (!promptAfterErase) {
            co_await tell(loaderText(518));
            want(Tool::Transfer, true);
            LoaderState = 0;
            toolsOn();
            co_return;
        }
        LoaderState = 0;
        setStatus(0, loaderText(525));
        LoaderBuffer.clear();
        co_await type(kUpgradeCommand, m_timing.slowTypePauseMs);
        // After an erase only the text counts, not a lone "C".
        const bool readyAfterErase = co_await waitForText(kStartXmodem, m_timing.upgradeAfterEraseLimit);
        if (!readyAfterErase) {
            if (LoaderState != 6) co_await tell(loaderText(518));
            ready();
            LoaderState = 0;
            toolsOn();
            co_return;
        }
        LoaderState = 0;
    }

    co_await sendImage(std::move(image));
}

QCoro::Task<> TfrmLoader::sendImage(FirmwareImage image) {
    co_await m_link.pause(m_timing.xmodemStartPauseMs);
    want(Tool::Cancel, true);
    edPassTime->setText(ElapsedText(0));
    edFTime->clear();
    edTTime->clear();
    edTotalError->setText(QStringLiteral("0"));
    setStatus(0, loaderText(527));
    SavedTitle = windowTitle();
    want(Tool::Loader, false);
    want(Tool::OpenFirm, false);
    want(Tool::Exit, false);
    emit pictureChanged(LinkPicture::Uploading);

    const XmodemOutcome outcome = co_await m_sender->XmodemSend(image.bytes, packetPauseMs());
    if (outcome == XmodemOutcome::Complete || outcome == XmodemOutcome::NoAnswer) tmrPass->stop();
    if (outcome == XmodemOutcome::NotConfirmed) co_await tell(loaderText(518));

    if (outcome != XmodemOutcome::Complete) {
        setStatus(0, loaderText(509));
        toolsOn();
        emit pictureChanged(LinkPicture::Connected);
        ready();
        setWindowTitle(SavedTitle);
        co_await tell(loaderText(CancelRequested ? 523 : 509));
        co_return;
    }

    // The image is in: back to the prompt, twice, and the program started.
    setStatus(0, loaderText(507));
    tmrPass->stop();
    for (int escape = 0; escape < 2; ++escape) {
        LoaderBuffer.clear();
        btnEscClick();
        const bool prompt = co_await waitForText(kPrompt, m_timing.promptLimit);
        if (!prompt) {
            co_await tell(loaderText(518));
            ready();
            LoaderState = 0;
            toolsOn();
            setWindowTitle(SavedTitle);
            co_return;
        }
        LoaderState = 0;
    }
    setWindowTitle(SavedTitle);
    LoaderBuffer.clear();
    m_codeNotExistSeen = false;
    co_await type(kRunCommand, m_timing.typePauseMs);
    const bool missing = co_await WaitForLoader(
        m_link, [this] { return m_codeNotExistSeen; }, m_timing.runWatchLimit);
    if (missing) {
        BootSessionActive = false;
        ready();
        setStatus(0, loaderText(530));
        toolsOn();
        co_return;
    }
    toolsOn();
    BootSessionActive = false;
    edFTime->setText(QDateTime::currentDateTime().toString(kTimeFormat));
    edTTime->setText(edPassTime->text());
    setStatus(0, loaderText(529));
    ready();
    emit pictureChanged(LinkPicture::Connected);
}

void TfrmLoader::btnCancelClick() {
    if (!m_sender->running()) return;
    CancelRequested = true;
    want(Tool::Cancel, false);
    m_link.port().send(QByteArray(1, xmodem::kCan));
    m_sender->cancel();
}

QCoro::Task<> TfrmLoader::btnExitClick() {
    if (!ExchangeRunning) {
        const QString question = loaderText(36) + QStringLiteral("\n\n") + loaderText(37) +
                                 QStringLiteral("\n\n") + loaderText(38);
        const bool runFirst = co_await DialogService::current().askYesNo(this, question);
        if (runFirst) {
            LoaderState = 0;
            co_await type(kRunCommand, m_timing.typePauseMs);
        }
    }
    CloseAllowed = true;
    // Queued: the step ends first, then the window closes.
    QTimer::singleShot(0, this, [this] { close(); });
}

}  // namespace pabx
