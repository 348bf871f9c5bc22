#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "simconfig.h"
#include "simlog.h"

namespace pabx::sim {

// A Hayes modem in front of the exchange. In command mode it takes "AT" lines ending in CR and
// answers with verbose result texts; a dial command is answered, after a while, with one of the
// configured outcomes. Once connected it passes bytes both ways untouched until the line drops: the
// port is closed, a fault drops the carrier, or (when so configured) "ATH0" arrives.
class HayesModem final : public QObject {
    Q_OBJECT
public:
    HayesModem(const ModemConfig& config, SimState& state, LineLog& log, QObject* parent = nullptr);

    bool online() const { return m_online; }

    void fromLine(const QByteArray& bytes);
    void fromExchange(const QByteArray& bytes);
    // The program closed its port: the call ends.
    void portClosed();
    // The carrier is lost while connected: "NO CARRIER" and back to command mode.
    void dropCarrier();

signals:
    void toLine(const QByteArray& bytes);
    void toExchange(const QByteArray& bytes);
    void hungUp();

private:
    void command(const QByteArray& line);
    void dialResult();
    void hangUp(const QString& why);
    void result(const char* text);

    const ModemConfig& m_config;
    SimState& m_state;
    LineLog& m_log;
    QByteArray m_line;
    bool m_online = false;
    bool m_dialling = false;
    int m_dials = 0;
    QTimer m_dialTimer;
};

}  // namespace pabx::sim
