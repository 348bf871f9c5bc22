/*
 * Simulates a Hayes-style modem between the line and the exchange. Offline, it echoes characters,
 * gathers them into command lines ended by CR and answers OK, dials after a delay, or hangs up.
 * Online, bytes pass straight between the line and the exchange, except that an ATH0 can end the
 * call when hangUpOnAth is set. Dial outcomes come from the configured answers in order, with the
 * last one repeating. hangUp ends every call, counting it and emitting hungUp.
 */
#include "hayesmodem.h"

#include "linebytes.h"

namespace pabx::sim {

HayesModem::HayesModem(const ModemConfig& config, SimState& state, LineLog& log, QObject* parent)
    : QObject(parent), m_config(config), m_state(state), m_log(log) {
    m_dialTimer.setSingleShot(true);
    connect(&m_dialTimer, &QTimer::timeout, this, &HayesModem::dialResult);
}

void HayesModem::result(const char* text) {
    emit toLine(QByteArrayLiteral("\r\n") + QByteArray(text) + QByteArrayLiteral("\r\n"));
}

void HayesModem::fromLine(const QByteArray& bytes) {
    if (m_online) {
        // ATH0 is recognised only when it arrives whole within one chunk; the same bytes split
        // across two chunks pass on to the exchange.
        if (m_config.hangUpOnAth && bytes.contains("ATH0\r")) {
            m_log.rx(QStringLiteral("rx-modem"), bytes);
            hangUp(QStringLiteral("ATH0 while connected"));
            result("OK");
            return;
        }
        emit toExchange(bytes);
        return;
    }
    m_log.rx(QStringLiteral("rx-modem"), bytes);
    // Bytes that arrive while dialling are logged but neither echoed nor kept.
    if (m_dialling) return;  // the call is being set up: everything else waits for its result
    for (char c : bytes) {
        // NUL and LF are ignored; CR is echoed and ends the line.
        if (c == '\0' || c == '\n') continue;
        if (m_config.echo) emit toLine(QByteArray(1, c));
        if (c == '\r') {
            const QByteArray line = m_line.trimmed();
            m_line.clear();
            if (!line.isEmpty()) command(line);
            continue;
        }
        m_line.append(c);
    }
}

void HayesModem::command(const QByteArray& line) {
    // A command begins at "AT"; whatever came before it on the line (frames sent while no call is
    // up, line noise) is not part of it.
    const qsizetype at = line.toUpper().indexOf("AT");
    if (at < 0) {
        m_log.note(QStringLiteral("modem: not a command: %1").arg(hexText(line)));
        return;
    }
    const QByteArray command = line.mid(at);
    m_state.modemCommands.append(QString::fromLatin1(command));
    const QByteArray body = command.toUpper().mid(2);
    // Any D after "AT" counts as a dial, and the number is everything after that D, modifiers
    // included: "ATDT555" records "T555".
    const qsizetype dial = body.indexOf('D');
    if (dial >= 0) {
        const QString number = QString::fromLatin1(command.mid(2 + dial + 1));
        m_state.dialled.append(number);
        m_log.note(QStringLiteral("modem: dialling %1").arg(number));
        m_dialling = true;
        m_dialTimer.start(m_config.dialDelayMs);
        return;
    }
    // Any other command, recognised or not, is simply answered OK.
    if (body.startsWith('H') || body.contains("H0")) {
        hangUp(QStringLiteral("hang-up command"));
        result("OK");
        return;
    }
    result("OK");
}

void HayesModem::dialResult() {
    m_dialling = false;
    // The index is clamped to the last answer: with answers busy then connect, the first dial is
    // busy and every later dial connects. An unrecognised answer, or an empty list (which yields
    // an empty string), sends nothing back.
    const QString answer = m_config.answers.value(std::min<qsizetype>(m_dials, m_config.answers.size() - 1));
    ++m_dials;
    m_log.note(QStringLiteral("modem: dial outcome %1").arg(answer));
    if (answer == QLatin1String("connect")) {
        emit toLine(QByteArrayLiteral("\r\nCONNECT ") + QByteArray::number(m_config.connectRate) +
                    QByteArrayLiteral("\r\n"));
        m_online = true;
    } else if (answer == QLatin1String("busy")) {
        result("BUSY");
    } else if (answer == QLatin1String("noAnswer")) {
        result("NO ANSWER");
    } else if (answer == QLatin1String("noDialtone")) {
        result("NO DIALTONE");
    } else if (answer == QLatin1String("noCarrier")) {
        result("NO CARRIER");
    }
}

void HayesModem::fromExchange(const QByteArray& bytes) {
    if (m_online)
        emit toLine(bytes);
    else
        m_log.note(QStringLiteral("modem: no call, %1 bytes of the exchange dropped").arg(bytes.size()));
}

// Dial and line state are cleared even with no call up; only a live call is counted and signalled.
void HayesModem::hangUp(const QString& why) {
    m_dialTimer.stop();
    m_dialling = false;
    m_line.clear();
    if (!m_online) return;
    m_online = false;
    ++m_state.hangUps;
    m_log.note(QStringLiteral("modem: call ended (%1)").arg(why));
    emit hungUp();
}

void HayesModem::portClosed() {
    hangUp(QStringLiteral("port closed"));
}

void HayesModem::dropCarrier() {
    if (!m_online) return;
    hangUp(QStringLiteral("carrier lost"));
    // result writes to the line directly rather than through fromExchange, so NO CARRIER still
    // goes out after m_online has been cleared.
    result("NO CARRIER");
}

}  // namespace pabx::sim
