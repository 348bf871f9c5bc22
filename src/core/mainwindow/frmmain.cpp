/*
 * Builds the main window in code (an exit button, nine tabs with fixed captions and the status
 * panels) and runs the start-up once the window is first shown: the report database first, then
 * the serial port at the design speed. A close goes through closeEvent, which asks FormCloseQuery.
 * When a link transfer is running, closeEvent sets an abort request and waits for Link's unwound
 * signal before finishClose ends the session. endSession sends the end-session frame, pauses and
 * closes the port, and it sets m_closing so that the last close() is accepted.
 */
#include "frmmain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStyle>
#include <QComboBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/helpers.h"
#include "core/inifile.h"
#include "core/programfolder.h"
#include "core/ui/dialogservice.h"
#include "link/comportmap.h"
#include "link/qtserialport.h"

namespace pabx {

namespace {
// The page tabs carry fixed captions.
const char* const kPageCaptions[9] = {"System",   "Zone300",   "Zone400-1", "Zone400-2", "KeyPad",
                                      "Zone500",  "Zone600-1", "Zone600-2", "SPD"};

// The port's speed as the program starts; the link settings change it later.
constexpr int kDesignBaudRate = 2400;

// A null port means the real Qt serial port; any other port is used as given, so m_link always
// gets a port to refer to.
std::unique_ptr<SerialPort> orRealPort(std::unique_ptr<SerialPort> port) {
    return port ? std::move(port) : std::make_unique<QtSerialPort>();
}
}  // namespace

TfrmMain::TfrmMain(std::unique_ptr<SerialPort> port, QWidget* parent)
    : QMainWindow(parent), m_port(orRealPort(std::move(port))), m_link(m_state, *m_port) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("QVR"));
    resize(796, 575);

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    spbExit = new QToolButton(ToolBar1);
    spbExit->setObjectName(QStringLiteral("spbExit"));
    spbExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    spbExit->setText(QStringLiteral("Exit"));
    ToolBar1->addWidget(spbExit);
    connect(spbExit, &QToolButton::clicked, this, &TfrmMain::spbExitClick);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int i = 0; i < 9; ++i) {
        auto* page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        TabSheets[size_t(i)] = page;
        PageControl1->addTab(page, QString::fromLatin1(kPageCaptions[i]));
    }
    setCentralWidget(PageControl1);

    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(this);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        // Only the third panel stretches, so it takes the spare width of the status bar.
        statusBar()->addWidget(StatusPanels[i], i == 2 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    // A close that was put off because the link was busy resumes here. The zero-delay timer runs
    // finishClose after the signal's handlers have returned, not inside them.
    connect(&m_link, &Link::unwound, this, [this] {
        if (m_closePending) QTimer::singleShot(0, this, &TfrmMain::finishClose);
    });

    // Constructor defaults that differ from zero.
    m_state.ModelCode = 7;
    m_state.ComPortNumber = 1;
    m_state.LoaderSpeedIndex = 2;
    m_state.ProgPwdConfirmed = 0;
    m_state.CleanFlag = 1;
    bindKeyPad();
    m_state.VersionText = GetFileVersionText(QCoreApplication::applicationFilePath());

    FormCreate();
}

TfrmMain::~TfrmMain() {
    FormDestroy();
}

void TfrmMain::bindKeyPad() {
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const QString digits = QStringLiteral("%1%2").arg(r + 1).arg(c + 1);
            // Rows and columns count from 1: row 3, column 5 looks up "img35" and "cb35". A name
            // that is not found leaves the entry null.
            KeyImg[size_t(r)][size_t(c)] = findChild<QLabel*>(QStringLiteral("img") + digits);
            KeyCb[size_t(r)][size_t(c)] = findChild<QComboBox*>(QStringLiteral("cb") + digits);
        }
    }
}

void TfrmMain::FormCreate() {
    PageControl1->setCurrentWidget(TabSheets[0]);
    m_state.LoaderState = 0;
}

void TfrmMain::FormDestroy() {
    // The marker row is written again at the end only when the start-up opened the database and
    // the login was not cancelled.
    if (m_state.LoginCancelled != 1 && m_state.ReportDatabaseOpened) m_reports.appendMarkerRow();
    m_reports.close();
}

void TfrmMain::setStatus(int panel, const QString& text) {
    // A panel number out of range is ignored.
    if (panel >= 0 && panel < int(StatusPanels.size())) StatusPanels[size_t(panel)]->setText(text);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // showEvent comes each time the window is shown again; only the first one runs the start-up.
    if (!m_shown) {
        m_shown = true;
        // The start-up runs once the window is up, inside the event loop, so that a failure in it is
        // reported like any other handler's.
        QMetaObject::invokeMethod(this, &TfrmMain::FormShow, Qt::QueuedConnection);
    }
}

void TfrmMain::FormShow() {
    m_model.Max_CO = 12;
    m_state.ModelCode = 2;
    m_port->close();

    // Login, texts, the start-up data file and the model come here as they are built.

    openReportDatabase();
    // Without the database the start-up stops after the error dialog, and the port is not opened.
    if (!m_state.ReportDatabaseOpened) return;
    m_state.SavedBaudRate = kDesignBaudRate;
    openPort(kDesignBaudRate);
}

void TfrmMain::openReportDatabase() {
    const QString path = ProgramFolder::current().path(QStringLiteral("QVR.db"));
    // The steps run in order and stop at the first failure; the error text is read before close().
    if (!m_reports.open(path) || !m_reports.clear() || !m_reports.appendMarkerRow()) {
        const QString why = m_reports.errorString();
        m_reports.close();
        DialogService::current().error(
            this, QStringLiteral("The report database %1 cannot be used: %2").arg(path, why));
        return;
    }
    m_state.ReportDatabaseOpened = true;
}

bool TfrmMain::openPort(int baudRate) {
    // The device is looked up again from the start-up file for ComPortNumber on every open.
    const IniFile startUp(ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini")));
    PortSettings settings;
    settings.device = ComPortDevice(startUp, m_state.ComPortNumber);
    settings.baudRate = baudRate;
    // The read interval follows the link mode: the modem value for 1, the RS232 value otherwise.
    settings.readIntervalMs =
        m_state.LinkMode == 1 ? m_link.timing().readIntervalModemMs : m_link.timing().readIntervalRs232Ms;
    if (!m_port->open(settings)) {
        DialogService::current().error(this, m_port->errorString());
        return false;
    }
    return true;
}

void TfrmMain::RefreshAllZoneViews() {}

bool TfrmMain::FormCloseQuery() {
    // A locked screen refuses every close without asking.
    if (m_state.ScreenLocked != 0) return false;
    DialogService& dialogs = DialogService::current();
    // With CleanFlag 0, a yes to message 49 keeps the window open. Otherwise a no to message 5
    // keeps it, and on a modem link the program first waits closeWaitTicks for a reply.
    if (m_state.CleanFlag == 0) {
        if (dialogs.confirm(this, m_texts.messageString(49))) return false;
    } else if (!dialogs.confirm(this, m_texts.messageString(5))) {
        if (m_state.LinkMode == 1) m_link.waitForReply(m_link.timing().closeWaitTicks);
        return false;
    }
    return true;
}

void TfrmMain::endSession() {
    m_closePending = false;
    // m_closing is set first, so every later close event is accepted and finishClose cannot end
    // the session twice.
    m_closing = true;
    m_link.SendControlFrame(ControlCode::EndSession);
    m_link.pause(m_link.timing().endSessionPauseMs);
    m_port->close();
}

void TfrmMain::finishClose() {
    // The close waits while a transfer is still unwinding, and it does not run again once closing
    // has begun.
    if (m_closing || m_link.busyDepth() > 0) return;  // the unwound signal brings us back
    endSession();
    close();
    QCoreApplication::quit();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    // The event stays ignored unless the session is ended here.
    event->ignore();
    // A close that arrives while FormCloseQuery is still asking, or after a close has been put
    // off, is dropped.
    if (m_inCloseQuery || m_closePending) return;
    m_inCloseQuery = true;
    // Busy is taken both before and after the query, so a transfer running at either moment puts
    // off the close.
    const bool busy = m_link.busyDepth() > 0;
    const bool canClose = FormCloseQuery();
    m_inCloseQuery = false;
    if (!canClose) return;
    if (busy || m_link.busyDepth() > 0) {
        // A transfer is waiting for the exchange: stop it as Disconnect does and close once it has
        // unwound, so nothing it still holds is freed under it.
        m_state.AbortRequested = 1;
        m_closePending = true;
        return;
    }
    endSession();
    event->accept();
    QCoreApplication::quit();
}

void TfrmMain::spbExitClick() {
    close();
    // When the close was refused or put off, the status bar shows uiString(2) and the exit
    // button's tooltip.
    if (!m_closing) {
        setStatus(0, m_texts.uiString(2));
        setStatus(1, spbExit->toolTip());
    }
}

}  // namespace pabx
