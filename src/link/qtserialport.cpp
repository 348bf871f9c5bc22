#include "qtserialport.h"

#include <unistd.h>
#include <QFile>

namespace pabx {

namespace {
// The serial port reports a device held by another program (its lock file, or its exclusive mode)
// and a device we may not use alike, as a permission error: a device we may read and write is in
// use.
PortOpenFailure failureOf(QSerialPort::SerialPortError error, const QString& device) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return PortOpenFailure::NotFound;
        case QSerialPort::OpenError:
            return PortOpenFailure::InUse;
        case QSerialPort::PermissionError:
            return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0
                       ? PortOpenFailure::InUse
                       : PortOpenFailure::NoAccess;
        default:
            return PortOpenFailure::Other;
    }
}
}  // namespace

QtSerialPort::QtSerialPort(QObject* parent) : SerialPort(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialPort::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A pulled cable or a vanished device: the port is of no further use.
        if (error == QSerialPort::ResourceError && m_port.isOpen()) {
            m_error = m_port.errorString();
            close();
        }
    });
}

QtSerialPort::~QtSerialPort() {
    close();
}

bool QtSerialPort::open(const PortSettings& settings) {
    close();
    m_port.setPortName(settings.device);
    m_port.setBaudRate(settings.baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_baudRate = settings.baudRate;
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_failure = failureOf(m_port.error(), settings.device);
        m_error = settings.device + QStringLiteral(": ") + m_port.errorString();
        return false;
    }
    m_failure = PortOpenFailure::None;
    m_error.clear();
    return true;
}

void QtSerialPort::close() {
    if (!m_port.isOpen() || m_closing) return;
    m_closing = true;
    // A modem takes DTR falling as the end of the call; say so plainly rather than trust the
    // terminal's hang-up-on-close setting. A line without modem lines (a pseudo-terminal) refuses
    // the request, which changes nothing.
    m_port.setDataTerminalReady(false);
    m_port.close();
    m_closing = false;
}

bool QtSerialPort::isOpen() const {
    return m_port.isOpen();
}

bool QtSerialPort::send(const QByteArray& bytes) {
    if (!m_port.isOpen()) return false;
    if (m_port.write(bytes) != bytes.size()) return false;
    return m_port.flush() || m_port.bytesToWrite() == 0;
}

bool QtSerialPort::setBaudRate(int baudRate) {
    m_baudRate = baudRate;
    return !m_port.isOpen() || m_port.setBaudRate(baudRate);
}

int QtSerialPort::baudRate() const {
    return m_baudRate;
}

void QtSerialPort::onReadyRead() {
    const QByteArray bytes = m_port.readAll();
    if (!bytes.isEmpty()) emit bytesReceived(bytes);
}

}  // namespace pabx
