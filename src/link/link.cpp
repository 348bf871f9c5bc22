#include "link.h"

#include <algorithm>
#include <utility>

namespace pabx {

// Puts the coroutine on the list of suspended waits; the link resumes it.
struct Link::Suspend {
    Link& link;
    Wait& wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        wait.handle = handle;
        link.m_waits.push_back(&wait);
    }
    void await_resume() const noexcept {}
};

Link::Link(SerialPort& port, const LinkTiming& timing, QObject* parent)
    : QObject(parent), m_port(port), m_timing(timing) {
    m_quiet.setSingleShot(true);
    m_readIntervalMs = m_timing.readIntervalRs232Ms;
    // Queued, so that what a chunk resumes never runs inside the port's own read.
    connect(&m_port, &SerialPort::bytesReceived, this, &Link::onBytes, Qt::QueuedConnection);
    connect(&m_quiet, &QTimer::timeout, this, &Link::onQuiet);
    connect(&m_timer1, &QTimer::timeout, this, &Link::Timer1Timer);
}

// A wait still suspended now is never resumed: whatever awaits it goes with the objects it uses.
Link::~Link() = default;

bool Link::open(const PortSettings& settings) {
    m_quiet.stop();
    m_assembler.clear();
    m_held.clear();
    m_readIntervalMs = settings.readIntervalMs;
    return m_port.open(settings);
}

bool Link::SendFrame(const QByteArray& frame) {
    TxFrame = frame;
    return !TxFrame.isEmpty() && m_port.send(TxFrame);
}

bool Link::SendControlFrame(uint8_t code) {
    return SendFrame(BuildControlFrame(code));
}

bool Link::SendBlockRequest(uint8_t block) {
    GoOn = SendFrame(BuildBlockRequestFrame(block)) ? 1 : 0;
    return GoOn != 0;
}

QCoro::Task<bool> Link::waitForReply(int maxTicks) {
    m_state.WaitingForReply = true;
    m_state.TimerTicks = 0;
    if (m_state.AbortRequested || maxTicks <= 0) co_return false;
    Wait wait;
    wait.maxTicks = maxTicks;
    m_timer1.start(m_timing.tickMs);  // a fresh interval begins
    co_await Suspend{*this, wait};
    co_return wait.answered;
}

QCoro::Task<> Link::pause(int ms) {
    if (m_state.AbortRequested || ms <= 0) co_return;
    Wait wait;
    wait.reply = false;
    wait.pauseTimer = new QTimer(this);
    wait.pauseTimer->setSingleShot(true);
    // A coarse timer may end up to 5 % early: the exchange is owed the whole pause.
    wait.pauseTimer->setTimerType(Qt::PreciseTimer);
    connect(wait.pauseTimer, &QTimer::timeout, this, [this, w = &wait] { resume({w}); });
    wait.pauseTimer->start(ms);
    co_await Suspend{*this, wait};
}

void Link::abort() {
    m_state.AbortRequested = true;
    // Resumed from the event loop, not from inside the caller (a click, the close query).
    QMetaObject::invokeMethod(this, &Link::wakeAborted, Qt::QueuedConnection);
}

void Link::wakeAborted() {
    if (m_state.AbortRequested) resume(m_waits);
}

void Link::resume(std::vector<Wait*> waits) {
    for (Wait* wait : waits) {
        std::erase(m_waits, wait);
        if (wait->pauseTimer) {
            wait->pauseTimer->stop();
            wait->pauseTimer->deleteLater();
            wait->pauseTimer = nullptr;
        }
    }
    if (!replyWaitRunning()) m_timer1.stop();
    // A resumed coroutine may begin new waits; the ones taken here are off the list already.
    for (Wait* wait : waits) wait->handle.resume();
    // Queued: the coroutine a pause let go has begun its next wait by then.
    if (!m_held.isEmpty() && !pauseRunning())
        QMetaObject::invokeMethod(this, &Link::handOnHeld, Qt::QueuedConnection);
}

void Link::handOnHeld() {
    // One at a time: the first may let a coroutine go on into its next pause, which holds the rest.
    while (!m_held.isEmpty() && !pauseRunning()) Comm1ReceiveData(m_held.takeFirst());
}

void Link::deliver(const QByteArray& chunk) {
    // Chunks go on in the order they came: none overtakes one still held.
    if (!m_held.isEmpty() || (pauseRunning() && !replyWaitRunning())) {
        m_held.append(chunk);
        if (!pauseRunning()) QMetaObject::invokeMethod(this, &Link::handOnHeld, Qt::QueuedConnection);
        return;
    }
    Comm1ReceiveData(chunk);
}

bool Link::replyWaitRunning() const {
    return std::any_of(m_waits.begin(), m_waits.end(), [](const Wait* w) { return w->reply; });
}

bool Link::pauseRunning() const {
    return std::any_of(m_waits.begin(), m_waits.end(), [](const Wait* w) { return !w->reply; });
}

void Link::onBytes(const QByteArray& bytes) {
    const QList<QByteArray> frames = m_assembler.feed(bytes);
    if (!m_assembler.hasPending())
        m_quiet.stop();
    else if (m_assembler.holdsPartialFrame())
        // The rest of a frame is awaited longer than a quiet gap in text: a frame paused in the middle
        // stays one frame; one cut short is handed on as it is after a tick of silence.
        m_quiet.start(std::max(m_readIntervalMs, m_timing.tickMs));
    else
        m_quiet.start(m_readIntervalMs);
    for (const QByteArray& frame : frames) deliver(frame);
}

void Link::onQuiet() {
    const QByteArray chunk = m_assembler.flush();
    if (!chunk.isEmpty()) deliver(chunk);
}

void Link::Comm1ReceiveData(const QByteArray& chunk) {
    ReceiveBuffer = chunk.left(8000);
    m_state.WaitingForReply = false;
    m_state.LoaderReplyByte = chunk.isEmpty() ? 0 : uint8_t(chunk[0]);
    emit chunkHandled(chunk);
    std::vector<Wait*> answered;
    for (Wait* wait : m_waits) {
        if (!wait->reply) continue;
        wait->answered = true;
        answered.push_back(wait);
    }
    resume(std::move(answered));
}

void Link::Timer1Timer() {
    ++m_state.TimerTicks;
    std::vector<Wait*> timedOut;
    for (Wait* wait : m_waits) {
        if (wait->reply && ++wait->ticks >= wait->maxTicks) timedOut.push_back(wait);
    }
    resume(std::move(timedOut));
}

}  // namespace pabx
