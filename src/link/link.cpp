#include "link.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "core/mainstate.h"

namespace pabx {

Link::Link(MainState& state, SerialPort& port, QObject* parent)
    : QObject(parent), m_state(state), m_port(port) {
    connect(&m_port, &SerialPort::chunkReceived, this, &Link::Comm1ReceiveData);
    connect(&m_timer1, &QTimer::timeout, this, &Link::Timer1Timer);
}

bool Link::SendControlFrame(uint8_t code) {
    TxFrame = BuildControlFrame(code);
    return m_port.send(TxFrame);
}

bool Link::SendBlockRequest(uint8_t block) {
    TxFrame = BuildBlockRequestFrame(block);
    GoOn = m_port.send(TxFrame) ? 1 : 0;
    return GoOn != 0;
}

bool Link::waitForReply(int maxTicks) {
    ++m_busyDepth;
    m_state.WaitingForReply = 1;
    TimerTicks = 0;
    m_timer1.start(timing().tickMs);
    while (m_state.WaitingForReply != 0 && TimerTicks < maxTicks)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_timer1.stop();
    const bool answered = m_state.WaitingForReply == 0;
    if (--m_busyDepth == 0) emit unwound();
    return answered;
}

void Link::pause(int ms) {
    ++m_busyDepth;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (--m_busyDepth == 0) emit unwound();
}

void Link::Comm1ReceiveData(const QByteArray& chunk) {
    ReceiveBuffer = chunk.left(8000);
    m_state.WaitingForReply = 0;
    emit chunkHandled(chunk);
}

void Link::Timer1Timer() {
    ++TimerTicks;
}

}  // namespace pabx
