/*
 * Keeps a queue of pieces stamped with their due time on one monotonic clock; a single-shot timer
 * wakes pump for the head of the queue, and m_lastDue carries the last due time between sends so
 * the gap holds across answers.
 */
#include "replyscheduler.h"

#include <algorithm>

namespace pabx::sim {

ReplyScheduler::ReplyScheduler(std::function<void(const QByteArray&)> write, QObject* parent)
    : QObject(parent), m_write(std::move(write)) {
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReplyScheduler::pump);
}

void ReplyScheduler::setTiming(int replyDelayMs, int replyGapMs) {
    m_replyDelayMs = std::max(0, replyDelayMs);
    m_replyGapMs = std::max(0, replyGapMs);
}

void ReplyScheduler::send(const QList<Piece>& pieces, int extraDelayMs) {
    if (pieces.isEmpty()) return;
    const qint64 now = m_clock.elapsed();
    // Start at the reply delay or one gap after the last due piece, whichever is later: delay 20,
    // gap 150, last due 1000, a send at 1100 gives 1150.
    qint64 at = std::max(now + m_replyDelayMs + extraDelayMs, m_lastDue + m_replyGapMs);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) at += pieces[i].gapBeforeMs;
        m_queue.append(Due{at, pieces[i].bytes});
    }
    m_lastDue = at;
    pump();
}

void ReplyScheduler::cancel() {
    m_queue.clear();
    m_timer.stop();
    m_lastDue = m_lastWrite;
}

void ReplyScheduler::pump() {
    while (!m_queue.isEmpty()) {
        const qint64 now = m_clock.elapsed();
        if (m_queue.first().at > now) {
            m_timer.start(int(m_queue.first().at - now));
            return;
        }
        const Due d = m_queue.takeFirst();
        m_lastWrite = now;
        m_lastDue = std::max(m_lastDue, now);
        m_write(d.bytes);
    }
}

}  // namespace pabx::sim
