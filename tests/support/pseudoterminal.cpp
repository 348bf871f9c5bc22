/*
 * Opens a pseudo-terminal pair in raw mode and gives the test byte-level access to the master end,
 * while the device path names the slave end for the program under test. Both descriptors stay open
 * for the object's life. write() keeps going until every byte is taken, and read() gathers chunks
 * until enough bytes arrive or the time runs out.
 */
#include "pseudoterminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QElapsedTimer>

namespace pabx::test {

PseudoTerminal::PseudoTerminal() {
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        // On failure both descriptors stay -1, so isValid() is false and the device path stays
        // empty.
        m_master = m_slave = -1;
        return;
    }
    termios raw{};
    tcgetattr(m_slave, &raw);
    // Raw mode on both ends turns off echo and character translation, so frame bytes pass through
    // unchanged.
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    tcgetattr(m_master, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_master, TCSANOW, &raw);
    // With a non-blocking master, read() and write() return at once instead of waiting.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_device = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() {
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
}

void PseudoTerminal::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else
            usleep(1000);
    }
}

QByteArray PseudoTerminal::read(int minBytes, int timeoutMs) {
    QByteArray result;
    QElapsedTimer clock;
    clock.start();
    while (result.size() < minBytes && clock.elapsed() < timeoutMs) {
        pollfd p{m_master, POLLIN, 0};
        // A poll time-out or interruption just goes round again, and the loop condition ends it
        // once timeoutMs has passed.
        if (poll(&p, 1, int(timeoutMs - clock.elapsed())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) result.append(buffer, n);
    }
    return result;
}

}  // namespace pabx::test
