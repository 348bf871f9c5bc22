#pragma once

#include <QSerialPort>

#include "serialport.h"

namespace pabx {

// The real serial port: QSerialPort, eight data bits, no parity, one stop bit, no flow control.
// Received bytes are handed on as each read brings them.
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

    QSerialPort m_port;
    QString m_error;
    PortOpenFailure m_failure = PortOpenFailure::None;
    int m_baudRate = 2400;
    bool m_closing = false;  // close() runs: an error it raises does not close again
};

}  // namespace pabx
