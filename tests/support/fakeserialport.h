#pragma once

#include <QByteArray>
#include <QList>

#include "link/serialport.h"

namespace pabx::test {

// An in-process port: it records what is sent and delivers the bytes the test hands it as one read,
// queued as the real port delivers them.
class FakeSerialPort final : public SerialPort {
    Q_OBJECT
public:
    using SerialPort::SerialPort;

    bool open(const PortSettings& settings) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool send(const QByteArray& bytes) override;
    bool setBaudRate(int baudRate) override {
        m_settings.baudRate = baudRate;
        return true;
    }
    int baudRate() const override { return m_settings.baudRate; }
    QString errorString() const override { return m_error; }
    PortOpenFailure openFailure() const override { return m_failure; }

    // The next open fails with this message.
    void failNextOpen(const QString& message, PortOpenFailure why = PortOpenFailure::Other) {
        m_failOpen = message;
        m_failure = why;
    }
    void deliver(const QByteArray& bytes);

    const QList<QByteArray>& sent() const { return m_sent; }
    QByteArray allSent() const;
    const PortSettings& settings() const { return m_settings; }
    int openCount() const { return m_openCount; }

private:
    bool m_open = false;
    int m_openCount = 0;
    PortSettings m_settings;
    QString m_error;
    QString m_failOpen;
    PortOpenFailure m_failure = PortOpenFailure::None;
    QList<QByteArray> m_sent;
};

}  // namespace pabx::test
