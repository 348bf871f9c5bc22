#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <coroutine>
#include <vector>

#include "frameassembler.h"
#include "frames.h"
#include "linktiming.h"
#include "serialport.h"

namespace pabx {

// Where the line stands. WaitingForReply is set by a wait and cleared by every chunk that arrives;
// TimerTicks counts the ticks of the wait begun last; AbortRequested is the user's Disconnect, kept
// until the next transfer clears it; LoaderReplyByte is the first byte of the last chunk (the firmware
// sender's answers). LinkUp is the outcome of the last transfer or dial and ModemBusy whether a modem
// call is being set up; the transfers and the modem dialogue set them.
struct LinkState {
    bool WaitingForReply = false;
    int TimerTicks = 0;
    bool AbortRequested = false;
    uint8_t LoaderReplyByte = 0;
    bool LinkUp = false;
    bool ModemBusy = false;
};

// The line to the exchange as the program's logic uses it: the port, the frame being sent, the last
// chunk received, and the waits. Received bytes are cut into frames by their length byte and handed on
// the moment a frame is whole; anything else is handed on when the line has been quiet for the read
// interval. Waits and pauses are coroutines: the caller is suspended and the window's own event loop
// runs on, never a nested one. A wait resumes with the first chunk, after its ticks, or at once when
// the user aborts.
class Link final : public QObject {
    Q_OBJECT
public:
    explicit Link(SerialPort& port, const LinkTiming& timing = {}, QObject* parent = nullptr);
    ~Link() override;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    SerialPort& port() { return m_port; }
    const LinkTiming& timing() const { return m_timing; }
    void setTiming(const LinkTiming& timing) { m_timing = timing; }
    const LinkState& state() const { return m_state; }
    void setLinkUp(bool up) { m_state.LinkUp = up; }
    void setModemBusy(bool busy) { m_state.ModemBusy = busy; }

    // Opens the port; the settings' read interval is the quiet time that ends a chunk of text.
    bool open(const PortSettings& settings);
    void setReadInterval(int ms) { m_readIntervalMs = ms; }
    int readInterval() const { return m_readIntervalMs; }

    // Writes the frame into TxFrame and hands it to the port. Nothing is sent on a closed port, nor
    // an empty frame (one its builder could not make); the result says whether the port took it.
    bool SendFrame(const QByteArray& frame);
    // The same for a control frame.
    bool SendControlFrame(uint8_t code);
    bool SendControlFrame(ControlCode code) { return SendControlFrame(static_cast<uint8_t>(code)); }
    // Asks for one block; whether the port took the request is also kept in GoOn.
    bool SendBlockRequest(uint8_t block);
    // The class of the last received chunk.
    ReplyClass ClassifyReply() const { return pabx::ClassifyReply(ReceiveBuffer); }

    // Resumes as soon as a chunk arrives (true), after maxTicks ticks without one, or at once when
    // the user has aborted (false). A chunk that came before the wait began does not count.
    QCoro::Task<bool> waitForReply(int maxTicks);
    // Resumes after ms, or at once when the user has aborted. A chunk that arrives while a pause runs
    // and nothing waits for an answer is held until the pause is over and handed on after the
    // coroutine has gone on to its next step: a pause on the line stands for the time the program
    // does not listen, and the exchange's answer to a frame sent before it belongs to the wait after
    // it.
    QCoro::Task<> pause(int ms);

    // The user's Disconnect: every running wait and pause resumes at once, and every later one
    // returns at once until clearAbort().
    void abort();
    // A new exchange with the exchange begins: waits wait again.
    void clearAbort() { m_state.AbortRequested = false; }
    // True while a wait or pause is suspended.
    bool waiting() const { return !m_waits.empty(); }

    QByteArray ReceiveBuffer;  // the last received chunk
    QByteArray TxFrame;        // the frame being sent
    uint8_t GoOn = 1;

signals:
    // A chunk was received and handled: the receive lamp, and later the modem and loader reactions.
    void chunkHandled(const QByteArray& chunk);

private:
    // One suspended wait or pause, kept in the coroutine's frame while it is suspended.
    struct Wait {
        bool reply = true;  // a wait for an answer; else a pause
        int maxTicks = 0;
        int ticks = 0;
        bool answered = false;
        QTimer* pauseTimer = nullptr;
        std::coroutine_handle<> handle;
    };
    struct Suspend;

    void onBytes(const QByteArray& bytes);
    void onQuiet();
    void Comm1ReceiveData(const QByteArray& chunk);
    void Timer1Timer();
    void wakeAborted();
    // Takes the waits off the list and resumes them, in order. A copy: the list may be m_waits.
    void resume(std::vector<Wait*> waits);
    bool replyWaitRunning() const;
    bool pauseRunning() const;
    void handOnHeld();
    // Hands a chunk to the receive handler, or holds it while a pause runs.
    void deliver(const QByteArray& chunk);

    SerialPort& m_port;
    LinkTiming m_timing;
    LinkState m_state;
    FrameAssembler m_assembler;
    QTimer m_quiet;
    int m_readIntervalMs = 100;
    QTimer m_timer1;
    std::vector<Wait*> m_waits;
    QList<QByteArray> m_held;  // chunks that came during a pause
};

}  // namespace pabx
