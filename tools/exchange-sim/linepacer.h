#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace pabx::sim {

// One direction of the serial line at its speed: bytes handed in come out at the pace a real line
// would carry them, ten bits a byte (start bit, eight data bits, stop bit), one after the other.
// A byte comes out when its last bit has arrived. With a speed of 0 bytes pass at once.
class LinePacer final : public QObject {
    Q_OBJECT
public:
    LinePacer(int baud, std::function<void(const QByteArray&)> out, QObject* parent = nullptr);

    void push(const QByteArray& bytes);
    bool busy() const { return !m_pending.isEmpty(); }
    // Microseconds one byte takes on the line.
    double byteMicros() const { return m_byteUs; }

private:
    void pump();

    std::function<void(const QByteArray&)> m_out;
    double m_byteUs = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QByteArray m_pending;
    double m_headDoneUs = 0;  // when the first pending byte has arrived
    double m_lastDoneUs = 0;  // when the last byte handed out had arrived
};

}  // namespace pabx::sim
