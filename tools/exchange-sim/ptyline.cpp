#include "ptyline.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace pabx::sim {

PtyLine::PtyLine(QObject* parent) : QObject(parent) {
    m_peerPoll.setInterval(5);
    connect(&m_peerPoll, &QTimer::timeout, this, &PtyLine::checkPeer);
}

PtyLine::~PtyLine() {
    m_notifier.reset();
    if (m_master >= 0) ::close(m_master);
}

bool PtyLine::open(QString* error) {
    int slave = -1;
    char name[256] = {};
    if (openpty(&m_master, &slave, name, nullptr, nullptr) != 0) {
        if (error)
            *error =
                QStringLiteral("no pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Raw both ways, so that every byte passes as it is; the settings stay with the device when the
    // program opens it.
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    ::close(slave);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    m_path = QString::fromLocal8Bit(name);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &PtyLine::readable);
    m_notifier->setEnabled(false);
    m_peerPoll.start();
    return true;
}

void PtyLine::checkPeer() {
    if (m_master < 0) return;
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0) return;
    if (!(p.revents & POLLHUP)) {
        m_peerPoll.stop();
        setPeerOpen(true);
        m_notifier->setEnabled(true);
    }
}

void PtyLine::setPeerOpen(bool open) {
    if (m_peerOpen == open) return;
    m_peerOpen = open;
    if (open)
        emit peerOpened();
    else
        emit peerClosed();
}

void PtyLine::readable() {
    QByteArray got;
    char buffer[4096];
    bool closed = false;
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            got.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        closed = true;  // EIO: no one holds the other end any more
        break;
    }
    if (!got.isEmpty()) emit received(got);
    if (closed && m_master >= 0) {
        m_notifier->setEnabled(false);
        setPeerOpen(false);
        m_peerPoll.start();
    }
}

void PtyLine::hangUp() {
    if (m_master < 0) return;
    m_peerPoll.stop();
    // This may run inside the notifier's own signal: it goes when the event loop next runs.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    ::close(m_master);
    m_master = -1;
}

void PtyLine::write(const QByteArray& bytes) {
    if (m_master < 0) return;
    qsizetype done = 0;
    int stalls = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN && ++stalls < 200) {
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 10);
            continue;
        }
        return;  // nobody reads the line: the rest is lost, as on a real line
    }
}

}  // namespace pabx::sim
