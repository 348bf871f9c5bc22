#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

#include "bootloader.h"
#include "exchange.h"
#include "exchangememory.h"
#include "hayesmodem.h"
#include "linepacer.h"
#include "ptyline.h"
#include "simconfig.h"
#include "simlog.h"

namespace pabx::sim {

// The simulated exchange as a whole: the line, the modem in front when there is one, the exchange's
// application or its boot loader behind it, and what it hands back to its caller. Controlled through
// its standard input ("dump", "quit", "faults [...]", "status") and by signals (USR1 writes the
// outputs; TERM, INT and HUP write them and end it).
class Simulator final : public QObject {
    Q_OBJECT
public:
    explicit Simulator(SimConfig config, bool verbose = false, QObject* parent = nullptr);
    ~Simulator() override;

    // Loads the memory, opens the pseudo-terminal and announces its device path on the standard
    // output (and in the device file when one is asked for).
    bool start(QString* error);
    // Memory dump, state record and received firmware, each where the configuration asks for it.
    bool writeOutputs(QString* error);

private:
    void fromLine(const QByteArray& bytes);
    void toApplication(const QByteArray& bytes);
    void fromExchange(const QByteArray& bytes);
    void lineWrite(const QByteArray& bytes);
    void controlReadable();
    void control(const QByteArray& line);
    void signalReadable();
    void reply(const QByteArray& text);
    void quit();

    SimConfig m_config;
    LineLog m_log;
    SimState m_state;
    ExchangeMemory m_memory;
    PtyLine m_line;
    // The line at its speed, both ways (pass at once when no speed is set).
    LinePacer m_toLine;
    LinePacer m_fromLine;
    std::unique_ptr<HayesModem> m_modem;
    std::unique_ptr<Exchange> m_exchange;
    std::unique_ptr<BootLoader> m_loader;
    std::unique_ptr<QSocketNotifier> m_stdin;
    std::unique_ptr<QSocketNotifier> m_signals;
    QByteArray m_controlLine;
};

}  // namespace pabx::sim
