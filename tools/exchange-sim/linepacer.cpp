#include "linepacer.h"

#include <algorithm>
#include <cmath>

namespace pabx::sim {

LinePacer::LinePacer(int baud, std::function<void(const QByteArray&)> out, QObject* parent)
    : QObject(parent), m_out(std::move(out)), m_byteUs(baud > 0 ? 10.0e6 / baud : 0.0) {
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LinePacer::pump);
}

void LinePacer::push(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    if (m_byteUs <= 0) {
        m_out(bytes);
        return;
    }
    if (m_pending.isEmpty()) {
        // The line is free from the moment the last byte arrived, or now if it has been idle since.
        const double now = double(m_clock.nsecsElapsed()) / 1000.0;
        m_headDoneUs = std::max(now, m_lastDoneUs) + m_byteUs;
    }
    m_pending.append(bytes);
    pump();
}

void LinePacer::pump() {
    if (m_pending.isEmpty()) return;
    const double now = double(m_clock.nsecsElapsed()) / 1000.0;
    if (now >= m_headDoneUs) {
        const auto due = qsizetype(std::floor((now - m_headDoneUs) / m_byteUs)) + 1;
        const qsizetype n = std::min(due, m_pending.size());
        const QByteArray out = m_pending.left(n);
        m_pending.remove(0, n);
        m_lastDoneUs = m_headDoneUs + double(n - 1) * m_byteUs;
        m_headDoneUs = m_lastDoneUs + m_byteUs;
        m_out(out);
    }
    if (m_pending.isEmpty()) return;
    // Wake when the next byte is due; the timer's resolution is a millisecond, so bytes come out in
    // small runs at the higher speeds.
    const double waitUs = std::max(0.0, m_headDoneUs - double(m_clock.nsecsElapsed()) / 1000.0);
    m_timer.start(int(std::ceil(waitUs / 1000.0)));
}

}  // namespace pabx::sim
