#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace pabx {

struct PortSettings {
    QString device;  // the device path the port name maps to
    int baudRate = 2400;
    int readIntervalMs = 100;  // quiet time that ends a received chunk that is not a frame (Link)
};

// Why a port could not be opened, as far as the system tells.
enum class PortOpenFailure { None, NotFound, InUse, NoAccess, Other };

// The serial port as the link sees it: open, close, send, and the received bytes handed on as they
// arrive, on the window thread. Cutting them into frames and chunks is the link's business, the same
// for every port. The program uses a real port; tests use an in-process fake or a pseudo-terminal.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // False when the port cannot be opened; errorString() says why.
    virtual bool open(const PortSettings& settings) = 0;
    // Closing a closed port does nothing.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sending on a closed port sends nothing and returns false.
    virtual bool send(const QByteArray& bytes) = 0;
    virtual bool setBaudRate(int baudRate) = 0;
    virtual int baudRate() const = 0;
    virtual QString errorString() const = 0;
    // Why the last open failed.
    virtual PortOpenFailure openFailure() const { return PortOpenFailure::Other; }

signals:
    void bytesReceived(const QByteArray& bytes);
};

}  // namespace pabx
