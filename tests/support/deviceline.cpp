/*
 * Opens a serial device by path in raw, non-blocking mode and reads it through a pending buffer.
 * fill polls once and appends what one read returns, and take hands out bytes from the front of
 * the buffer. Each public read loops fill against its own clock until its condition holds or its
 * deadline passes. Bytes a reader does not take stay pending for the next call, and open clears
 * them. Writes retry after a 1 ms sleep when the device is not ready.
 */
#include "deviceline.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <cstring>

namespace pabx::test {

DeviceLine::DeviceLine(const QString& device) : m_device(device) {
    open();
}

DeviceLine::~DeviceLine() {
    close();
}

bool DeviceLine::open() {
    // Closing first lets open be called on a line already open without keeping the old descriptor.
    close();
    m_fd = ::open(m_device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    termios raw{};
    tcgetattr(m_fd, &raw);
    // Raw mode turns off echo, line editing and byte translation, so hand-built bytes pass through
    // as they are.
    cfmakeraw(&raw);
    tcsetattr(m_fd, TCSANOW, &raw);
    m_pending.clear();
    return true;
}

void DeviceLine::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void DeviceLine::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (m_fd >= 0 && done < bytes.size()) {
        // A partial write advances done and the loop sends the rest. A result of 0, EAGAIN or
        // EINTR sleeps 1 ms and retries, and any other error ends the call with the rest unsent.
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            QThread::msleep(1);
    }
}

void DeviceLine::type(const QByteArray& text, int pauseMs) {
    for (char c : text) {
        if (pauseMs > 0) QThread::msleep(ulong(pauseMs));
        write(QByteArray(1, c));
    }
}

bool DeviceLine::fill(int timeoutMs) {
    if (m_fd < 0) return false;
    pollfd p{m_fd, POLLIN, 0};
    // A negative timeout becomes 0. The result is false on timeout, poll error, end of file or
    // read error, and the buffer is then unchanged.
    if (::poll(&p, 1, std::max(0, timeoutMs)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    m_pending.append(buffer, n);
    return true;
}

QByteArray DeviceLine::take(int n) {
    const QByteArray out = m_pending.left(n);
    m_pending.remove(0, out.size());
    return out;
}

QByteArray DeviceLine::read(int n, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (m_pending.size() < n && clock.elapsed() < timeoutMs) fill(int(timeoutMs - clock.elapsed()));
    return take(n);
}

QByteArray DeviceLine::readUntilQuiet(int quietMs, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // A fill that waits quietMs with nothing new ends the read only once something is pending.
        // Before the first byte the loop keeps waiting until timeoutMs.
        if (!fill(std::min<int>(quietMs, int(timeoutMs - clock.elapsed())))) {
            if (!m_pending.isEmpty()) break;
        }
    }
    return take(int(m_pending.size()));
}

QByteArray DeviceLine::readUntil(const QByteArray& text, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!m_pending.contains(text) && clock.elapsed() < timeoutMs) fill(int(timeoutMs - clock.elapsed()));
    const qsizetype at = m_pending.indexOf(text);
    // Returns up to the end of the first match and leaves later bytes pending; without a match it
    // returns everything received.
    return take(at < 0 ? int(m_pending.size()) : int(at + text.size()));
}

bool DeviceLine::goneWithin(int timeoutMs) {
    if (m_fd < 0) return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        pollfd p{m_fd, POLLIN, 0};
        // A timeout only rechecks the clock. The wait is at least 1 ms, so poll is never called
        // with a zero wait.
        if (::poll(&p, 1, int(std::max<qint64>(1, timeoutMs - clock.elapsed()))) <= 0) continue;
        if (p.revents & (POLLHUP | POLLERR)) return true;
        char buffer[4096];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        // End of file or EIO also count as the other end gone; any other failed read, EAGAIN
        // included, returns false at once.
        if (n <= 0) return n == 0 || errno == EIO;
        m_pending.append(buffer, n);
    }
    return false;
}

bool DeviceLine::silentFor(int ms) {
    const qsizetype before = m_pending.size();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) fill(int(ms - clock.elapsed()));
    return m_pending.size() == before;
}

QList<DeviceLine::Chunk> DeviceLine::readChunks(int quietMs, int idleEndMs, int totalMs) {
    QList<Chunk> chunks;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    if (!m_pending.isEmpty()) {
        // Bytes left from an earlier read become the first chunk, stamped 0 ms.
        chunks.append({take(int(m_pending.size())), 0});
        last = 0;
    }
    while (clock.elapsed() < totalMs) {
        if (!fill(std::min<int>(idleEndMs, int(totalMs - clock.elapsed())))) {
            // Once a chunk exists, a quiet spell of idleEndMs ends the reading. Before any chunk,
            // it ends only after idleEndMs have passed since the start.
            if (!chunks.isEmpty() || clock.elapsed() >= idleEndMs) break;
            continue;
        }
        const qint64 now = clock.elapsed();
        // A gap longer than quietMs since the last bytes starts a new chunk. With quietMs 50,
        // bytes at 10 and 40 ms share a chunk, and bytes at 120 ms start one stamped 120.
        if (chunks.isEmpty() || now - last > quietMs) chunks.append({QByteArray(), now});
        chunks.last().bytes.append(take(int(m_pending.size())));
        last = now;
    }
    return chunks;
}

}  // namespace pabx::test
