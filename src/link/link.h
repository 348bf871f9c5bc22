#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "frames.h"
#include "linktiming.h"
#include "serialport.h"

namespace pabx {

struct MainState;

// The line to the exchange as the program's logic uses it: the port, the frame being sent, the last
// chunk received, and the waits. A wait serves window messages until the receive handler has seen an
// answer or the tick limit has passed; a pause serves only painting, never user input, so nothing a
// user clicks can run in the middle of the line's timing.
class Link final : public QObject {
    Q_OBJECT
public:
    Link(MainState& state, SerialPort& port, QObject* parent = nullptr);

    SerialPort& port() { return m_port; }
    LinkTiming& timing() { return LinkTiming::current(); }

    // Writes the control frame into TxFrame and hands it to the port. Nothing is sent on a closed
    // port; the result says whether the port took the frame.
    bool SendControlFrame(uint8_t code);
    bool SendControlFrame(ControlCode code) { return SendControlFrame(static_cast<uint8_t>(code)); }
    // Asks for one block; whether the port took the request is also kept in GoOn.
    bool SendBlockRequest(uint8_t block);
    // The class of the last received chunk.
    ReplyClass ClassifyReply() const { return pabx::ClassifyReply(ReceiveBuffer); }

    // Serves window messages until an answer arrives or maxTicks ticks of Timer1 have passed.
    // True when an answer arrived.
    bool waitForReply(int maxTicks);
    void pause(int ms);

    // Depth of waits and pauses now running: a close that finds one running must let it unwind.
    int busyDepth() const { return m_busyDepth; }

    int TimerTicks = 0;
    QByteArray ReceiveBuffer;  // the last received chunk
    QByteArray TxFrame;        // the frame being sent
    uint8_t GoOn = 1;

signals:
    // Emitted when the last running wait or pause has returned.
    void unwound();
    void chunkHandled(const QByteArray& chunk);

private:
    void Comm1ReceiveData(const QByteArray& chunk);
    void Timer1Timer();

    MainState& m_state;
    SerialPort& m_port;
    QTimer m_timer1;
    int m_busyDepth = 0;
};

}  // namespace pabx
