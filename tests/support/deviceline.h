#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pabx::test {

// The program's end of a serial line, opened by device path as the program opens its port, raw, for
// tests that speak to a peer with hand-built bytes.
class DeviceLine final {
public:
    explicit DeviceLine(const QString& device);
    ~DeviceLine();
    DeviceLine(const DeviceLine&) = delete;
    DeviceLine& operator=(const DeviceLine&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }
    bool open();
    void close();

    void write(const QByteArray& bytes);
    // One byte per write with a pause before each, as typed to a boot loader.
    void type(const QByteArray& text, int pauseMs = 0);

    // n bytes, or what arrived before timeoutMs ran out.
    QByteArray read(int n, int timeoutMs = 2000);
    // Everything until the line has been quiet for quietMs, or timeoutMs has passed.
    QByteArray readUntilQuiet(int quietMs, int timeoutMs = 2000);
    // Everything until text has arrived, or timeoutMs has passed.
    QByteArray readUntil(const QByteArray& text, int timeoutMs = 2000);
    // True when nothing arrives for ms; what did arrive is kept for the next read.
    bool silentFor(int ms);
    // True when the other end of the line has gone away (the device reports a hang-up or an error)
    // within timeoutMs; bytes that arrive meanwhile are kept for the next read.
    bool goneWithin(int timeoutMs);

    // The received bytes cut where the line was quiet for quietMs, with the time each piece began,
    // until totalMs have passed or the line stayed quiet for idleEndMs.
    struct Chunk {
        QByteArray bytes;
        qint64 atMs = 0;
    };
    QList<Chunk> readChunks(int quietMs, int idleEndMs, int totalMs = 5000);

private:
    QByteArray take(int n);
    bool fill(int timeoutMs);

    QString m_device;
    int m_fd = -1;
    QString m_error;
    QByteArray m_pending;
};

}  // namespace pabx::test
