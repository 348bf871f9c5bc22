#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

#include "link/firmwareimage.h"
#include "link/firmwaretiming.h"
#include "link/loaderreactions.h"
#include "link/loadersettings.h"
#include "link/transfer.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace pabx {

// An elapsed time as hours, minutes and seconds, each of at least two digits: "00:01:05".
QString ElapsedText(int seconds);

class Link;
class Session;
class XmodemSender;
enum class XmodemOutcome;

// The firmware loader: the user chooses an image (from the program folder's Bin by default), makes the
// exchange restart into its boot loader, and starts the transfer. The window then holds the boot
// loader's dialogue over the line: commands typed one character at a time, its prompt and texts
// awaited, the flash erased when it is not empty and the user agrees, the image sent by XMODEM-CRC,
// and the exchange's program started again. Each step runs as a coroutine on the window's event
// loop; while one runs, every button but Cancel stays disabled, whatever the boot loader's texts say
// meanwhile. While the window is open the receive handler hands it every chunk first.
//
// The window closes only through Exit. It is opened only when the start-up file holds the boot
// loader's guard bytes and erase code (create() explains and refuses otherwise).
class TfrmLoader final : public QDialog {
    Q_OBJECT
public:
    // The loader for the session, or nothing (after a message that says why) when the start-up file
    // lacks the boot loader's guard bytes or erase code.
    static std::unique_ptr<TfrmLoader> create(Session& session, QWidget* parent = nullptr,
                                              const FirmwareTiming& timing = {});
    TfrmLoader(Session& session, LoaderSecrets secrets, const FirmwareTiming& timing,
               QWidget* parent = nullptr);
    ~TfrmLoader() override;

    // Tool buttons.
    QToolButton* btnExit = nullptr;
    QToolButton* btnOpenFirm = nullptr;
    QToolButton* btnLoader = nullptr;
    QLabel* lblSpeed = nullptr;
    QComboBox* cboSpeed = nullptr;
    // The chosen image.
    QGroupBox* gbFileInfo = nullptr;
    QLineEdit* edFileName = nullptr;
    QLineEdit* edFileSize = nullptr;
    QLineEdit* edFileDate = nullptr;
    // The connection.
    QGroupBox* gbHWStatus = nullptr;
    QLineEdit* edConnectTime = nullptr;
    QLineEdit* edTotalTime = nullptr;
    QLineEdit* edConnectStatus = nullptr;
    QLineEdit* edComPort = nullptr;
    // The transfer's progress.
    QGroupBox* gbTransStatus = nullptr;
    QProgressBar* cgProgress = nullptr;
    QLabel* lblTransFile = nullptr;
    QLabel* lblTransByte = nullptr;
    QLabel* lblTotalBytes = nullptr;
    QLineEdit* edPackNum = nullptr;
    QLineEdit* edTotalError = nullptr;
    // The transfer's times.
    QGroupBox* gbTransTime = nullptr;
    QLineEdit* edSTime = nullptr;
    QLineEdit* edPassTime = nullptr;
    QLineEdit* edFTime = nullptr;
    QLineEdit* edTTime = nullptr;
    QPushButton* btnTransfer = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnEnter = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* tmrDateTime = nullptr;
    QTimer* tmrPass = nullptr;

    // Panel 0: the dialogue's state; 1: the image's file name; 2: the date and time.
    QString statusPanel(int panel) const;
    // True while a step of the dialogue runs (entering, stopping the countdown, the transfer, Exit).
    bool stepRunning() const { return m_stepRunning; }
    bool bootSessionActive() const { return BootSessionActive; }
    bool exchangeRunning() const { return ExchangeRunning; }

    // The last chunk from the boot loader, as the dialogue's waits read it.
    QByteArray LoaderBuffer;

signals:
    // The link-state pictures of the main window: uploading during the image, connected after.
    void pictureChanged(LinkPicture picture);
    // A step of the dialogue has begun: the line is busy until stepEnded.
    void stepStarted();
    // A step of the dialogue has ended and the buttons are the user's again.
    void stepEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;

private:
    enum class Tool { Exit, OpenFirm, Loader, Transfer, Cancel, Enter };

    void buildWidgets();
    void FormShow();
    void cboSpeedClick(int index);
    void tmrDateTimeTimer();
    void tmrPassTimer();

    // The buttons: what the dialogue wants of each, shown as it is except that during a step only
    // Cancel can be enabled.
    void want(Tool tool, bool enabled);
    void toolsOn();  // btnLoader, btnOpenFirm and btnExit
    void ready();    // btnTransfer enabled, btnCancel disabled
    void showButtons();
    // Runs one step of the dialogue with the buttons locked; a click while one runs does nothing.
    void runStep(QCoro::Task<> (TfrmLoader::*step)());
    QCoro::Task<> stepThenUnlock(QCoro::Task<> (TfrmLoader::*step)());

    void btnOpenFirmClick();
    QCoro::Task<> btnLoaderClick();
    QCoro::Task<bool> EnterBootLoader();
    QCoro::Task<> btnEnterClick();
    QCoro::Task<> btnTransferClick();
    QCoro::Task<> sendImage(FirmwareImage image);
    void btnCancelClick();
    QCoro::Task<> btnExitClick();
    void btnEscClick();

    // The receive handler's reactions while the window is open; true when the modem's reactions
    // follow.
    bool react(const QByteArray& chunk);
    void clearBoth();

    // Typing, waiting and telling.
    QCoro::Task<> type(QByteArray command, int pauseMs);
    QCoro::Task<bool> waitForText(const char* text, int limit);
    QCoro::Task<> tell(QString text);
    void tellLater(const QString& text);
    void setStatus(int panel, const QString& text);
    void setTitleProgress(const QString& text);
    QString loaderText(int key) const;
    QString imageProblemText(const FirmwareImage& image) const;
    int packetPauseMs() const;

    // The times of day the window shows: "2011/06/28 14:05:09".
    static inline const QString kTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

    Session& m_session;
    Link& m_link;
    LoaderSecrets m_secrets;
    FirmwareTiming m_timing;
    std::unique_ptr<XmodemSender> m_sender;
    QLabel* m_panels[3] = {};

    bool CancelRequested = false;
    bool BootSessionActive = false;
    bool ExchangeRunning = true;
    bool CloseAllowed = false;
    // 0 idle; 4 the boot loader sent a lone "C"; 5 it reported a flash check; 6 a flash error has
    // already been reported.
    int LoaderState = 0;
    // "Code not Exist" came since the last run was typed: the watch after run finds it here, since
    // the reaction to it clears the buffers.
    bool m_codeNotExistSeen = false;
    int PassSeconds = 0;
    int ConnectSeconds = 0;
    QString SavedTitle;
    int m_packets = 0;

    bool m_stepRunning = false;
    bool m_wanted[6] = {true, true, true, false, false, false};
};

}  // namespace pabx
