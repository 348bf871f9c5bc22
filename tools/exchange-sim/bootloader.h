#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "simconfig.h"
#include "simlog.h"

namespace pabx::sim {

// The exchange's boot loader: a countdown that ESC stops, a prompt that takes "upgrade", "erase
// <code>" and "run", and an XMODEM-CRC receiver for the new firmware. Every text it prints goes out
// in one write, ended by CR LF, so that the program finds it whole in one chunk.
class BootLoader final : public QObject {
    Q_OBJECT
public:
    BootLoader(SimConfig& config, SimState& state, LineLog& log, QObject* parent = nullptr);

    // The exchange restarts into the boot loader.
    void start();
    void stop();
    bool active() const { return m_phase != Phase::Off; }
    void fromLine(const QByteArray& bytes);

    const QByteArray& received() const { return m_image; }

signals:
    void toLine(const QByteArray& bytes);
    // The countdown ran out or "run" found an application: the exchange's application starts.
    void runApplication();

private:
    enum class Phase { Off, Countdown, Prompt, Busy, Xmodem };

    void say(const QByteArray& text);
    void countdownTick();
    void execute(const QByteArray& line);
    void upgrade();
    void flashCheck(int left, int generation);
    void startXmodem();
    void xmodemByte(char c);
    void packetComplete();
    void endXmodem(bool complete, const QString& why);
    void prompt();
    // Whether a fault silences the boot loader at this step now (the fault is spent by it).
    bool silentAt(LoaderStep step);
    void updateXmodemState();

    SimConfig& m_config;
    SimState& m_state;
    LineLog& m_log;
    Phase m_phase = Phase::Off;
    int m_generation = 0;
    int m_secondsLeft = 0;
    QTimer m_countdown;
    QByteArray m_line;

    // XMODEM receiver.
    QTimer m_poll;
    QTimer m_packetTimer;
    QByteArray m_packet;
    QByteArray m_image;      // what the last transfer stored (whole after EOT, partial otherwise)
    uint8_t m_expected = 1;  // block number of the next new packet
    int m_packets = 0;
    int m_naks = 0;
    int m_duplicates = 0;
    bool m_started = false;  // the first packet has begun
};

}  // namespace pabx::sim
