#pragma once

#include <QSerialPort>
#include <QTimer>

#include "serialport.h"

namespace pabx {

// The real serial port. Bytes are collected as they arrive and handed on as one chunk when the line
// has been quiet for the read-interval time; the chunk is delivered through a queued call, so a
// handler that pumps messages (a wait, a message box) keeps receiving.
class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject* parent = nullptr);
    ~QtSerialPort() override;

    bool open(const PortSettings& settings) override;
    void close() override;
    bool isOpen() const override;
    bool send(const QByteArray& bytes) override;
    bool setBaudRate(int baudRate) override;
    int baudRate() const override;
    QString errorString() const override { return m_error; }
    PortOpenFailure openFailure() const override { return m_failure; }

private:
    void onReadyRead();
    void onQuiet();

    QSerialPort m_port;
    QTimer m_quiet;
    QByteArray m_pending;
    QString m_error;
    PortOpenFailure m_failure = PortOpenFailure::None;
    int m_baudRate = 2400;
};

}  // namespace pabx
