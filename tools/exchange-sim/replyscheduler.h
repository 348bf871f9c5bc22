#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

namespace pabx::sim {

// Sends the exchange's answers with its pacing: each answer a little after the frame it answers, and
// never sooner after the previous answer than the least gap, so that the program's receiver never
// joins two answers into one. An answer may come in pieces with gaps of their own (a split frame).
class ReplyScheduler final : public QObject {
    Q_OBJECT
public:
    struct Piece {
        QByteArray bytes;
        int gapBeforeMs = 0;  // after the previous piece of the same answer
    };

    explicit ReplyScheduler(std::function<void(const QByteArray&)> write, QObject* parent = nullptr);

    void setTiming(int replyDelayMs, int replyGapMs);

    void send(const QByteArray& bytes) { send(QList<Piece>{Piece{bytes, 0}}); }
    void send(const QList<Piece>& pieces, int extraDelayMs = 0);
    // Drops every answer not yet written (a new transfer began).
    void cancel();
    bool busy() const { return !m_queue.isEmpty(); }

private:
    struct Due {
        qint64 at = 0;
        QByteArray bytes;
    };
    void pump();

    std::function<void(const QByteArray&)> m_write;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QList<Due> m_queue;
    qint64 m_lastDue = -1000000;
    qint64 m_lastWrite = -1000000;
    int m_replyDelayMs = 20;
    int m_replyGapMs = 150;
};

}  // namespace pabx::sim
