/*
 * Records what is sent while open and counts successful opens; deliver emits bytesReceived from
 * the event loop.
 */
#include "fakeserialport.h"

#include <QMetaObject>

namespace pabx::test {

bool FakeSerialPort::open(const PortSettings& settings) {
    m_settings = settings;
    if (!m_failOpen.isEmpty()) {
        // The message fails one open only and becomes errorString.
        m_error = std::exchange(m_failOpen, QString());
        m_open = false;
        return false;
    }
    m_open = true;
    ++m_openCount;
    return true;
}

bool FakeSerialPort::send(const QByteArray& bytes) {
    if (!m_open) return false;
    m_sent.append(bytes);
    return true;
}

void FakeSerialPort::deliver(const QByteArray& bytes) {
    // Queued: the signal fires once the event loop runs, never inside deliver.
    QMetaObject::invokeMethod(
        this, [this, bytes] { emit bytesReceived(bytes); }, Qt::QueuedConnection);
}

QByteArray FakeSerialPort::allSent() const {
    QByteArray all;
    for (const QByteArray& b : m_sent) all += b;
    return all;
}

}  // namespace pabx::test
