// The firmware loader's window: its widgets and texts, the buttons, the timers and the receive
// handler's reactions to the boot loader. The dialogue's steps are in frmloader_dialogue.cpp.
#include "frmloader.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/inifile.h"
#include "core/startupfile.h"
#include "link/comportmap.h"
#include "link/link.h"
#include "link/receivehandler.h"
#include "link/xmodemsender.h"
#include "session/session.h"
#include "widgets/dialogservice.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
// Read-only: the window only shows values in these fields, it never takes input through them.
QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

// Created without text; FormShow fills captions by object name, so the names given here must match
// its table.
QLabel* label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The icon comes from the parent's style, so it follows the platform's look.
QToolButton* toolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return b;
}

QPushButton* pushButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    // Keeps these buttons from becoming the dialog's default button when focused, so the Enter key
    // does not press them.
    b->setAutoDefault(false);
    return b;
}

// The single byte btnEscClick sends to the boot loader after a flash write error or a missing-code
// report.
constexpr char kEscape = 0x1B;
}  // namespace

// Hours, minutes and seconds, each of at least two digits.
QString ElapsedText(int seconds) {
    // Hours do not wrap at 24: 90061 seconds gives 25:01:01.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<TfrmLoader> TfrmLoader::create(Session& session, QWidget* parent,
                                               const FirmwareTiming& timing) {
    // Returns nullptr after a warning when the start-up file has no loader secrets, so a caller
    // must check before showing the window.
    const IniFile startUp(StartUpFilePath());
    const std::optional<LoaderSecrets> secrets = ReadLoaderSecrets(startUp);
    if (!secrets) {
        // Without them the exchange would refuse the enter order and the boot loader every erase:
        // nothing is sent.
        DialogService::current().warn(parent, session.texts().loaderText(535));
        return nullptr;
    }
    return std::make_unique<TfrmLoader>(session, *secrets, timing, parent);
}

TfrmLoader::TfrmLoader(Session& session, LoaderSecrets secrets, const FirmwareTiming& timing, QWidget* parent)
    : QDialog(parent),
      m_session(session),
      m_link(session.link()),
      m_secrets(std::move(secrets)),
      m_timing(timing),
      m_sender(std::make_unique<XmodemSender>(m_link, timing)) {
    setObjectName(QStringLiteral("frmLoader"));
    buildWidgets();
    ShowTextsPlain(*this);

    connect(btnOpenFirm, &QToolButton::clicked, this, &TfrmLoader::btnOpenFirmClick);
    // The dialogue's steps go through runStep, which refuses a second step while one runs; opening
    // a file and Cancel run directly.
    connect(btnLoader, &QToolButton::clicked, this, [this] { runStep(&TfrmLoader::btnLoaderClick); });
    connect(btnEnter, &QPushButton::clicked, this, [this] { runStep(&TfrmLoader::btnEnterClick); });
    connect(btnTransfer, &QPushButton::clicked, this, [this] { runStep(&TfrmLoader::btnTransferClick); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmLoader::btnCancelClick);
    connect(btnExit, &QToolButton::clicked, this, [this] { runStep(&TfrmLoader::btnExitClick); });
    connect(cboSpeed, &QComboBox::activated, this, &TfrmLoader::cboSpeedClick);
    connect(tmrDateTime, &QTimer::timeout, this, &TfrmLoader::tmrDateTimeTimer);
    connect(tmrPass, &QTimer::timeout, this, &TfrmLoader::tmrPassTimer);

    // Resets the gauge and the pass timer for a new image; totals count 128 bytes per packet, so
    // 10 packets show 1280 Bytes.
    connect(m_sender.get(), &XmodemSender::started, this, [this](int packets) {
        m_packets = packets;
        lblTotalBytes->setText(QString::number(qint64(packets) * 128) + QStringLiteral("  Bytes"));
        cgProgress->setRange(0, packets);
        cgProgress->setValue(0);
        edPackNum->setText(QStringLiteral("0 / ") + QString::number(packets));
        PassSeconds = 0;
        tmrPass->start();
    });
    connect(m_sender.get(), &XmodemSender::packetStarted, this, [this](int k, int packets) {
        cgProgress->setValue(k);
        // The percentage is computed in 64 bits so large packet numbers cannot overflow: packet 5
        // of 20 shows 25%.
        setTitleProgress(lblTransFile->text() + QString::number(qint64(k) * 100 / packets) +
                         QLatin1Char('%'));
    });
    connect(m_sender.get(), &XmodemSender::packetAccepted, this, [this](int sent, int packets) {
        lblTransByte->setText(QStringLiteral("  ") + QString::number(qint64(sent) * 128) +
                              QStringLiteral(" Byte"));
        edPackNum->setText(QString::number(sent) + QStringLiteral(" / ") + QString::number(packets));
        setStatus(0, loaderText(527));
    });
    connect(m_sender.get(), &XmodemSender::resending, this, [this](int attempt, int errors) {
        setStatus(0, loaderText(531) + QLatin1Char(' ') + QString::number(attempt));
        edTotalError->setText(QString::number(errors));
    });
    connect(m_sender.get(), &XmodemSender::endOfImageSent, this,
            [this] { cgProgress->setValue(cgProgress->maximum()); });

    // While the window exists, each received chunk goes through react; the destructor clears this
    // so no chunk reaches a destroyed window.
    m_session.receiveHandler().setLoaderReactions([this](const QByteArray& chunk) { return react(chunk); });
    showButtons();
    tmrDateTime->start();
}

TfrmLoader::~TfrmLoader() {
    m_session.receiveHandler().setLoaderReactions({});
}

// Every widget is parented to the window, so Qt deletes them with it; texts come later, from
// FormShow.
void TfrmLoader::buildWidgets() {
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar1"));
    btnExit = toolButton(tools, "btnExit", QStyle::SP_DialogCloseButton);
    btnOpenFirm = toolButton(tools, "btnOpenFirm", QStyle::SP_DialogOpenButton);
    btnLoader = toolButton(tools, "btnLoader", QStyle::SP_BrowserReload);
    tools->addWidget(btnExit);
    tools->addWidget(btnOpenFirm);
    tools->addWidget(btnLoader);
    auto* speed = new QWidget(tools);
    auto* speedLayout = new QHBoxLayout(speed);
    lblSpeed = label(speed, "lblSpeed");
    cboSpeed = new QComboBox(speed);
    cboSpeed->setObjectName(QStringLiteral("cboSpeed"));
    speedLayout->addWidget(lblSpeed);
    speedLayout->addWidget(cboSpeed);
    tools->addSeparator();
    tools->addWidget(speed);

    gbFileInfo = new QGroupBox(this);
    gbFileInfo->setObjectName(QStringLiteral("gbFileInfo"));
    auto* fileLayout = new QFormLayout(gbFileInfo);
    edFileName = field(gbFileInfo, "edFileName");
    edFileSize = field(gbFileInfo, "edFileSize");
    edFileDate = field(gbFileInfo, "edFileDate");
    fileLayout->addRow(label(gbFileInfo, "lblFileName"), edFileName);
    fileLayout->addRow(label(gbFileInfo, "lblFileSize"), edFileSize);
    fileLayout->addRow(label(gbFileInfo, "lblFileDateTime"), edFileDate);

    gbHWStatus = new QGroupBox(this);
    gbHWStatus->setObjectName(QStringLiteral("gbHWStatus"));
    auto* hwLayout = new QFormLayout(gbHWStatus);
    edConnectTime = field(gbHWStatus, "edConnectTime");
    edTotalTime = field(gbHWStatus, "edTotalTime");
    edConnectStatus = field(gbHWStatus, "edConnectStatus");
    edComPort = field(gbHWStatus, "edComPort");
    hwLayout->addRow(label(gbHWStatus, "lblConnectSTime"), edConnectTime);
    hwLayout->addRow(label(gbHWStatus, "lblConnectTime"), edTotalTime);
    hwLayout->addRow(label(gbHWStatus, "lblStatus"), edConnectStatus);
    hwLayout->addRow(label(gbHWStatus, "lblPort"), edComPort);

    gbTransStatus = new QGroupBox(this);
    gbTransStatus->setObjectName(QStringLiteral("gbTransStatus"));
    auto* transLayout = new QGridLayout(gbTransStatus);
    lblTransFile = label(gbTransStatus, "lblTransFile");
    cgProgress = new QProgressBar(gbTransStatus);
    cgProgress->setObjectName(QStringLiteral("cgProgress"));
    // A placeholder range of 0 to 1 until the sender's started signal sets the packet count.
    cgProgress->setRange(0, 1);
    cgProgress->setValue(0);
    lblTransByte = label(gbTransStatus, "lblTransByte");
    lblTotalBytes = label(gbTransStatus, "lblTotalBytes");
    auto* slash = label(gbTransStatus, "lblSlash");
    slash->setText(QStringLiteral("/"));
    auto* bytes = new QHBoxLayout;
    bytes->addWidget(lblTransByte);
    bytes->addWidget(slash);
    bytes->addWidget(lblTotalBytes);
    bytes->addStretch();
    edPackNum = field(gbTransStatus, "edPackNum");
    edTotalError = field(gbTransStatus, "edTotalError");
    transLayout->addWidget(lblTransFile, 0, 0);
    transLayout->addWidget(cgProgress, 0, 1);
    transLayout->addWidget(label(gbTransStatus, "lblTransByteStatus"), 1, 0);
    transLayout->addLayout(bytes, 1, 1);
    transLayout->addWidget(label(gbTransStatus, "lblTransPackages"), 2, 0);
    transLayout->addWidget(edPackNum, 2, 1);
    transLayout->addWidget(label(gbTransStatus, "lblTotalError"), 3, 0);
    transLayout->addWidget(edTotalError, 3, 1);

    gbTransTime = new QGroupBox(this);
    gbTransTime->setObjectName(QStringLiteral("gbTransTime"));
    auto* timeLayout = new QFormLayout(gbTransTime);
    edSTime = field(gbTransTime, "edSTime");
    edPassTime = field(gbTransTime, "edPassTime");
    edFTime = field(gbTransTime, "edFTime");
    edTTime = field(gbTransTime, "edTTime");
    timeLayout->addRow(label(gbTransTime, "lblStartTime"), edSTime);
    timeLayout->addRow(label(gbTransTime, "lblPassTime"), edPassTime);
    timeLayout->addRow(label(gbTransTime, "lblFinishTime"), edFTime);
    timeLayout->addRow(label(gbTransTime, "lblTotalTransTime"), edTTime);

    btnTransfer = pushButton(this, "btnTransfer");
    btnCancel = pushButton(this, "btnCancel");
    btnEnter = pushButton(this, "btnEnter");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEnter);
    buttons->addWidget(btnTransfer);
    buttons->addWidget(btnCancel);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Panel 0 stretches and carries the step messages; panel 2 shows the clock written by
    // tmrDateTimeTimer.
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(StatusBar1);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setContentsMargins(4, 0, 8, 0);
        StatusBar1->addWidget(m_panels[i], i == 0 ? 1 : 0);
    }

    auto* groups = new QGridLayout;
    groups->addWidget(gbFileInfo, 0, 0);
    groups->addWidget(gbHWStatus, 0, 1);
    groups->addWidget(gbTransStatus, 1, 0);
    groups->addWidget(gbTransTime, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(9, 0, 9, 0);
    body->addLayout(groups);
    body->addLayout(buttons);
    layout->addLayout(body);
    layout->addWidget(StatusBar1);

    // Both timers tick once a second: tmrDateTime drives the clock and the connection time,
    // tmrPass the image's transfer time, which the sender's started signal starts.
    tmrDateTime = new QTimer(this);
    tmrDateTime->setObjectName(QStringLiteral("tmrDateTime"));
    tmrDateTime->setInterval(1000);
    tmrPass = new QTimer(this);
    tmrPass->setObjectName(QStringLiteral("tmrPass"));
    tmrPass->setInterval(1000);
}

QString TfrmLoader::loaderText(int key) const {
    return m_session.texts().loaderText(key);
}

QString TfrmLoader::statusPanel(int panel) const {
    // A panel outside 0 to 2 reads as empty text, and setStatus ignores it.
    return (panel >= 0 && panel < 3) ? m_panels[panel]->text() : QString();
}

void TfrmLoader::setStatus(int panel, const QString& text) {
    if (panel >= 0 && panel < 3) m_panels[panel]->setText(text);
}

void TfrmLoader::showEvent(QShowEvent* event) {
    // Runs on every showing, before the base class, so each showing restarts the connection
    // counter and reloads every text.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmLoader::FormShow() {
    ConnectSeconds = 0;
    edConnectTime->setText(QDateTime::currentDateTime().toString(kTimeFormat));
    edTotalTime->setText(ElapsedText(0));
    setWindowTitle(loaderText(1));
    btnOpenFirm->setToolTip(loaderText(2));
    btnLoader->setToolTip(loaderText(3));
    btnExit->setToolTip(loaderText(4));
    btnOpenFirm->setText(loaderText(2));
    btnLoader->setText(loaderText(3));
    btnExit->setText(loaderText(4));
    gbFileInfo->setTitle(loaderText(5));
    // Captions are found by object name; a name with no matching label is skipped.
    const std::pair<const char*, int> captions[] = {
        {"lblFileName", 6},       {"lblFileSize", 7},        {"lblFileDateTime", 8},
        {"lblConnectSTime", 10},  {"lblConnectTime", 11},    {"lblStatus", 12},
        {"lblPort", 13},          {"lblTransFile", 17},      {"lblTransByteStatus", 18},
        {"lblTransPackages", 19}, {"lblStartTime", 21},      {"lblPassTime", 22},
        {"lblFinishTime", 23},    {"lblTotalTransTime", 24}, {"lblTotalError", 30},
        {"lblSpeed", 31},
    };
    for (const auto& [name, key] : captions) {
        if (auto* l = findChild<QLabel*>(QLatin1String(name))) l->setText(loaderText(key));
    }
    gbHWStatus->setTitle(loaderText(9));
    edConnectStatus->setText(loaderText(14));
    edComPort->setText(ComPortName(m_session.state().ComPortNumber));
    gbTransStatus->setTitle(loaderText(16));
    gbTransTime->setTitle(loaderText(20));
    btnCancel->setText(loaderText(25));
    btnTransfer->setText(loaderText(26));
    btnEnter->setText(loaderText(29));
    cboSpeed->clear();
    cboSpeed->addItems({loaderText(32), loaderText(33), loaderText(34)});
    // LoaderSpeedIndex is stored counting from 1; the combo index is clamped to 0..2, so a stored
    // 0 shows the first speed and a stored 5 the third.
    cboSpeed->setCurrentIndex(std::clamp(m_session.loader().LoaderSpeedIndex - 1, 0, 2));
    // The speed choice is shown only for a non-zero LinkMode, the same test packetPauseMs uses.
    const bool modem = m_session.state().LinkMode != 0;
    lblSpeed->setVisible(modem);
    cboSpeed->setVisible(modem);
    // Fills the clock at once instead of waiting a second for the first tick; the connection time
    // then reads 00:00:01.
    tmrDateTimeTimer();
}

void TfrmLoader::cboSpeedClick(int index) {
    // Stored counting from 1, the inverse of the clamp in FormShow.
    m_session.loader().LoaderSpeedIndex = index + 1;
}

void TfrmLoader::tmrDateTimeTimer() {
    setStatus(2, QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss")));
    // Increments before showing, so the first tick after FormShow shows 00:00:02.
    edTotalTime->setText(ElapsedText(++ConnectSeconds));
}

void TfrmLoader::tmrPassTimer() {
    edPassTime->setText(ElapsedText(++PassSeconds));
}

void TfrmLoader::setTitleProgress(const QString& text) {
    setWindowTitle(text);
}

int TfrmLoader::packetPauseMs() const {
    // The pause between packets is chosen by the firmware timing from the link mode and the stored
    // speed, both read anew on each call.
    return m_timing.packetPauseMs(m_session.state().LinkMode != 0, m_session.loader().LoaderSpeedIndex);
}

// Buttons.

void TfrmLoader::want(Tool tool, bool enabled) {
    // m_wanted holds what the steps ask for; showButtons combines it with the running lock, so a
    // wish made during a step takes effect when the step ends.
    m_wanted[int(tool)] = enabled;
    showButtons();
}

void TfrmLoader::toolsOn() {
    want(Tool::Loader, true);
    want(Tool::OpenFirm, true);
    want(Tool::Exit, true);
}

// Transfer enabled with Cancel disabled: the state after an image has stopped or failed.
void TfrmLoader::ready() {
    want(Tool::Transfer, true);
    want(Tool::Cancel, false);
}

void TfrmLoader::showButtons() {
    const std::pair<QAbstractButton*, Tool> buttons[] = {
        {btnExit, Tool::Exit},         {btnOpenFirm, Tool::OpenFirm}, {btnLoader, Tool::Loader},
        {btnTransfer, Tool::Transfer}, {btnCancel, Tool::Cancel},     {btnEnter, Tool::Enter},
    };
    for (const auto& [button, tool] : buttons) {
        // Cancel is the one control meant for the middle of a step: it stops the image's transfer.
        const bool locked = m_stepRunning && tool != Tool::Cancel;
        // A button is enabled only when it is wanted and no step other than Cancel's locks it.
        button->setEnabled(m_wanted[int(tool)] && !locked);
    }
}

void TfrmLoader::runStep(QCoro::Task<> (TfrmLoader::*step)()) {
    // Buttons are already disabled while a step runs; this also drops a click that was queued
    // before they were.
    if (m_stepRunning) return;
    m_stepRunning = true;
    // Every step is a dialogue of its own with the exchange: a Disconnect of an earlier one (the
    // progress box, the link settings, the modem status box) is over, or the step's waits and pauses
    // would end at once while the exchange goes on answering.
    m_link.clearAbort();
    showButtons();
    emit stepStarted();
    // Runs on by itself; the window cannot go before the step ends (closing waits for Exit, which is
    // a step itself).
    [[maybe_unused]] QCoro::Task<> running = stepThenUnlock(step);
}

QCoro::Task<> TfrmLoader::stepThenUnlock(QCoro::Task<> (TfrmLoader::*step)()) {
    // The lock is lifted only when the step's own coroutine completes, including its awaited
    // message boxes.
    co_await (this->*step)();
    m_stepRunning = false;
    showButtons();
    emit stepEnded();
}

// Leaving.

void TfrmLoader::closeEvent(QCloseEvent* event) {
    // Only Exit closes the window; the close box does nothing until then.
    if (!CloseAllowed) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmLoader::reject() {
    // The Escape key reaches reject, so it too is ignored until Exit allows closing.
    if (CloseAllowed) QDialog::reject();
}

// The receive handler's reactions.

void TfrmLoader::btnEscClick() {
    // Writes the byte straight to the port rather than as a control frame.
    m_link.port().send(QByteArray(1, kEscape));
}

void TfrmLoader::clearBoth() {
    // fill without a size zeroes the contents but keeps each buffer's length.
    LoaderBuffer.fill('\0');
    m_link.ReceiveBuffer.fill('\0');
}

bool TfrmLoader::react(const QByteArray& chunk) {
    // Only the first 8000 bytes of a chunk are kept.
    LoaderBuffer = chunk.left(8000);
    const LoaderReaction reaction = LoaderReactionOf(chunk);
    switch (reaction) {
        case LoaderReaction::None:
            break;
        case LoaderReaction::ReceiverReady:
            LoaderState = 4;
            break;
        case LoaderReaction::FlashCheck:
            LoaderState = 5;
            break;
        case LoaderReaction::ApplicationStarted:
            // The widgets change only while the window is visible; the buffers are cleared and the
            // message shown either way.
            if (isVisible()) {
                setStatus(0, loaderText(520));
                want(Tool::Enter, false);
                BootSessionActive = false;
                ExchangeRunning = true;
                toolsOn();
            }
            clearBoth();
            tellLater(loaderText(520));
            break;
        case LoaderReaction::Countdown:
            if (isVisible()) {
                // Enter is offered only while no boot session is active.
                want(Tool::Enter, !BootSessionActive);
                ExchangeRunning = false;
                setStatus(0, loaderText(521));
                m_link.ReceiveBuffer.fill('\0');
            }
            break;
        case LoaderReaction::FlashWriteError:
            // The order matters: Escape first, then clearing the buffers, before Transfer and the
            // tools come back and the write error is reported.
            btnEscClick();
            clearBoth();
            ready();
            toolsOn();
            tellLater(loaderText(533));
            break;
        case LoaderReaction::CodeNotExist:
            btnEscClick();
            clearBoth();
            m_codeNotExistSeen = true;
            tellLater(loaderText(519));
            break;
        case LoaderReaction::NoFlashId:
        case LoaderReaction::FlashUnknown:
        case LoaderReaction::FlashCannotUpgrade: {
            // NoFlashId shows text 532, while both flash-type errors share 524; each ends like a
            // write error but sends no Escape.
            const int key = reaction == LoaderReaction::NoFlashId ? 532 : 524;
            LoaderState = 6;
            clearBoth();
            setStatus(0, loaderText(key));
            tellLater(loaderText(key));
            ready();
            toolsOn();
            break;
        }
    }
    // The return value, derived from the reaction alone, says whether the modem's reactions also
    // handle this chunk.
    return ModemReactionsFollow(reaction);
}

// Messages.

QCoro::Task<> TfrmLoader::tell(QString text) {
    // An OK-only information box, titled with the current window title, which may carry the
    // transfer percentage set by setTitleProgress.
    co_await DialogService::current().ask(this, Severity::Information, windowTitle(), std::move(text),
                                          Buttons::Ok);
}

void TfrmLoader::tellLater(const QString& text) {
    // The chunk's handling goes on at once; the box stays until the user closes it.
    [[maybe_unused]] QCoro::Task<> shown = tell(text);
}

}  // namespace pabx
