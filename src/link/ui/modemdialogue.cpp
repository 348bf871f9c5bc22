/*
 * Runs the modem's dial sequence as a coroutine and keeps the status box that stands over the main
 * window while the call is set up. dial reopens the port, sets up the modem and asks the user; on
 * Yes it builds the box and sends the dial command. The box's Disconnect and time-out each start a
 * coroutine, and the receive handler's result removes the box. m_box is shared by all these paths,
 * and each checks it again after an await because another path may have removed the box in the
 * meantime.
 */
#include "modemdialogue.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/mainstate.h"
#include "frmmodemstatus.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/modemcommands.h"
#include "link/receivehandler.h"
#include "portopening.h"
#include "uitext/texttable.h"
#include "widgets/dialogservice.h"

namespace pabx {

ModemDialogue::ModemDialogue(Link& link, MainState& state, const TextTable& texts, ReceiveHandler& handler,
                             QString startUpFile, QWidget* window)
    : QObject(window),
      m_link(link),
      m_state(state),
      m_texts(texts),
      m_startUpFile(std::move(startUpFile)),
      m_window(window) {
    // Direct: the box is gone before the handler goes on to tell the user.
    connect(&handler, &ReceiveHandler::modemResult, this, &ModemDialogue::modemResult, Qt::DirectConnection);
}

ModemDialogue::~ModemDialogue() {
    delete m_box;
}

QCoro::Task<bool> ModemDialogue::dial(QString number, int dialType, QWidget* over) {
    const QString problem = DialNumberProblem(number, m_texts);
    if (!problem.isEmpty()) {
        co_await DialogService::current().ask(over, Severity::Warning, QString(), problem, Buttons::Ok);
        co_return false;
    }
    // Any pause or question can outlive this object, so `self` is checked after each await before
    // a member is touched.
    const QPointer<ModemDialogue> self(this);
    const LinkTiming& timing = m_link.timing();
    // A new call: a Disconnect of an earlier one does not cut these pauses short.
    m_link.clearAbort();
    // The speed is read before the close so that the reopened port keeps it.
    const int baudRate = m_link.port().baudRate();
    m_link.port().close();
    co_await m_link.pause(timing.dialReopenPauseMs);
    if (!self) co_return false;
    if (!OpenComPort(m_link, m_state, m_startUpFile, m_state.ComPortNumber, baudRate, over,
                     m_texts.messageString(59)))
        co_return false;
    m_link.setModemBusy(false);
    co_await m_link.pause(timing.modemCommandPauseMs);
    if (!self) co_return false;
    m_link.port().send(ModemSetUpCommand());
    co_await m_link.pause(timing.modemCommandPauseMs);
    if (!self) co_return false;

    const bool yes = co_await DialogService::current().askYesNo(over, m_texts.HardWareSettingFormText[8]);
    if (!self) co_return false;
    if (!yes) {
        m_link.SendControlFrame(ControlCode::EndSession);
        m_link.port().send(ModemHangUpCommand(true));
        // On No the hang-up goes out, and a box left from an earlier dial is only hidden.
        if (m_box) m_box->hide();
        co_return true;
    }

    // The earlier box, if any, has its timer stopped before the new one replaces it, so its
    // time-out cannot fall into this dial.
    destroyBox();
    m_box = new TfrmModemStatus(m_texts, timing.modemStatusTimeoutMs, m_window);
    // Each signal starts its coroutine and drops the result; the coroutine itself checks whether
    // the box is still up.
    connect(m_box, &TfrmModemStatus::disconnectRequested, this,
            [this] { QCoro::connect(spbDisconnectClick(), this, [] {}); });
    connect(m_box, &TfrmModemStatus::timedOut, this, [this] { QCoro::connect(Timer1Timer(), this, [] {}); });
    m_box->show();
    m_box->Timer1->start();
    m_link.setModemBusy(true);
    emit mainWindowInput(false);
    m_link.port().send(ModemDialCommand(number, dialType));
    co_await m_link.pause(timing.dialPauseMs);
    // Once the dial has gone out the result is true, even if this object went during the pauses.
    if (!self) co_return true;
    co_await m_link.pause(timing.modemCommandPauseMs);
    if (!self) co_return true;
    // The modem may have answered meanwhile and the box be gone.
    if (m_box) m_box->lblModemStatus->setText(m_texts.HardWareSettingFormText[9]);
    co_return true;
}

// The timer stops first so that no time-out starts on a dying box. deleteLater leaves the deletion
// to the event loop, and clearing m_box at once makes every other path see no box.
void ModemDialogue::destroyBox() {
    if (!m_box) return;
    m_box->Timer1->stop();
    m_box->hide();
    m_box->deleteLater();
    m_box = nullptr;
}

void ModemDialogue::modemResult(ModemResult result) {
    // Any result but NoCarrier removes the box, whether or not it is shown.
    if (result != ModemResult::NoCarrier) {
        destroyBox();
        return;
    }
    // A lost carrier ends the call being set up: the box goes and the port closes. Once the call is up
    // the box is gone already and the port stays as it is.
    if (m_box && m_box->isVisible()) {
        destroyBox();
        m_link.port().close();
    }
}

QCoro::Task<> ModemDialogue::tell(QString text) {
    co_await DialogService::current().ask(m_window, Severity::Warning, QString(), text, Buttons::Ok);
}

QCoro::Task<> ModemDialogue::spbDisconnectClick() {
    // A box that a No only hid does not count. The button stays disabled while the message is up,
    // so a second click cannot start a second hang-up.
    if (!m_box || !m_box->isVisible()) co_return;
    const QPointer<ModemDialogue> self(this);
    m_box->Timer1->stop();
    m_box->spbDisconnect->setEnabled(false);
    co_await tell(m_texts.messageString(12));
    if (!self) co_return;
    m_link.SendControlFrame(ControlCode::EndSession);
    m_link.setModemBusy(false);
    // The abort cuts short any pause dial is still in.
    m_link.abort();
    m_link.port().send(ModemHangUpCommand(true));
    // The call really ends with DTR falling as the port closes.
    m_link.port().close();
    if (m_box) {
        m_box->spbDisconnect->setEnabled(true);
        m_box->hide();
    }
    emit mainWindowInput(true);
}

// The timer stops before the message so that it cannot fire again while the user reads it; the box
// is hidden, not destroyed.
QCoro::Task<> ModemDialogue::Timer1Timer() {
    if (!m_box) co_return;
    const QPointer<ModemDialogue> self(this);
    m_box->Timer1->stop();
    co_await tell(m_texts.HardWareSettingFormText[11]);
    if (!self) co_return;
    m_link.port().close();
    m_link.setModemBusy(false);
    if (m_box) m_box->hide();
    emit mainWindowInput(true);
}

}  // namespace pabx
