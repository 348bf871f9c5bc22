#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>

namespace pabx::sim {

// The exchange's end of a pseudo-terminal pair. The program opens the other end, the device path,
// as its serial port. The exchange keeps no descriptor of that end itself, so it sees when the
// program closes its port (the modem hangs up) and when it opens it again.
class PtyLine final : public QObject {
    Q_OBJECT
public:
    explicit PtyLine(QObject* parent = nullptr);
    ~PtyLine() override;

    // False with the reason when no pseudo-terminal could be had.
    bool open(QString* error);
    QString devicePath() const { return m_path; }
    bool peerOpen() const { return m_peerOpen; }
    void write(const QByteArray& bytes);
    // The exchange's end goes away for good, as when the cable is pulled: the program's end of the
    // line then reads nothing but an error, and nothing more is written or read here.
    void hangUp();

signals:
    void received(const QByteArray& bytes);
    void peerOpened();
    void peerClosed();

private:
    void readable();
    void checkPeer();
    void setPeerOpen(bool open);

    int m_master = -1;
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_peerPoll;
    bool m_peerOpen = false;
};

}  // namespace pabx::sim
