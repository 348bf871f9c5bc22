/*
 * Simulates the exchange's boot loader on the serial line: bytes come in through fromLine, three
 * timers drive it, and every output leaves through the toLine signal. start moves it from Off into
 * a Countdown, which either runs the application or falls to the Prompt. At the prompt, commands
 * can erase the flash or, through a chain of delayed flash checks, open an XMODEM-CRC receive that
 * collects 133-byte packets into m_image. It both reads and changes the config's loader section
 * (flashEmpty, applicationPresent), and it mirrors its progress into SimState. A generation
 * counter, bumped by start and stop, makes delayed callbacks from an earlier run do nothing.
 */
#include "bootloader.h"

#include <QJsonObject>

#include "linebytes.h"

namespace pabx::sim {

namespace {
// Control bytes of the XMODEM and prompt protocol: SOH opens a packet, EOT ends the transfer, CAN
// cancels it, ACK and NAK answer packets. ESC stops the countdown, clears the prompt line or
// aborts a transfer.
constexpr char kSoh = 0x01, kEot = 0x04, kAckByte = 0x06, kNakByte = 0x15, kCan = 0x18, kEsc = 0x1B;
// One XMODEM-CRC packet as packetComplete reads it: SOH, block number, its complement, 128 data
// bytes and a two-byte CRC, high byte first.
constexpr int kPacketSize = 133;
}  // namespace

BootLoader::BootLoader(SimConfig& config, SimState& state, LineLog& log, QObject* parent)
    : QObject(parent), m_config(config), m_state(state), m_log(log) {
    // The countdown timer repeats at countdownTickMs; countdownTick ignores any tick that arrives
    // once the phase is no longer Countdown.
    connect(&m_countdown, &QTimer::timeout, this, &BootLoader::countdownTick);
    // While the loader waits for the first packet, each poll tick sends a C to ask the sender for
    // CRC mode; once a packet has begun it sends no more.
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_phase == Phase::Xmodem && !m_started && m_packet.isEmpty()) say(QByteArrayLiteral("C"));
    });
    // Started when SOH arrives; if the rest of the 133 bytes do not come within packetTimeoutMs,
    // the partial packet is thrown away and answered with a NAK so the sender repeats it.
    m_packetTimer.setSingleShot(true);
    connect(&m_packetTimer, &QTimer::timeout, this, [this] {
        if (m_phase != Phase::Xmodem || m_packet.isEmpty()) return;
        m_log.note(QStringLiteral("xmodem: packet incomplete after %1 bytes, refused").arg(m_packet.size()));
        m_packet.clear();
        ++m_naks;
        say(QByteArray(1, kNakByte));
        updateXmodemState();
    });
}

void BootLoader::say(const QByteArray& text) {
    emit toLine(text);
}

// Only the first unspent Loader fault whose step matches is fired, so two faults at the same step
// silence two separate occasions.
bool BootLoader::silentAt(LoaderStep step) {
    for (Fault& f : m_config.faults) {
        if (f.spent() || f.transfer != Transfer::Loader || f.at != int(step)) continue;
        ++f.fired;
        m_log.note(QStringLiteral("fault silence at the boot loader's %1").arg(loaderStepName(step)));
        return true;
    }
    return false;
}

void BootLoader::prompt() {
    if (!silentAt(LoaderStep::Prompt)) say(QByteArrayLiteral("\r\n>"));
}

// Bumping the generation first makes a pending erase or flash-check callback from an earlier run
// return without effect.
void BootLoader::start() {
    ++m_generation;
    ++m_state.loaderEntries;
    m_state.mode = QStringLiteral("loader");
    m_log.note(QStringLiteral("boot loader starts"));
    m_line.clear();
    m_packet.clear();
    m_poll.stop();
    m_secondsLeft = m_config.loader.countdownSeconds;
    m_phase = Phase::Countdown;
    // The first tick runs at once, so the first count line appears without waiting a whole
    // interval. With countdownSeconds 3 the line reads 3 now, then 2 and 1 on the next two ticks,
    // and the tick after that ends the countdown.
    countdownTick();
    m_countdown.start(m_config.loader.countdownTickMs);
}

void BootLoader::stop() {
    ++m_generation;
    m_phase = Phase::Off;
    m_countdown.stop();
    m_poll.stop();
    m_packetTimer.stop();
}

void BootLoader::countdownTick() {
    if (m_phase != Phase::Countdown) return;
    if (m_secondsLeft > 0) {
        if (!silentAt(LoaderStep::Countdown))
            say(QByteArray::number(m_secondsLeft) + QByteArrayLiteral(" secs, press 'esc' to exit...\r\n"));
        --m_secondsLeft;
        return;
    }
    // Count over: with an application present the loader hands over and goes Off; otherwise it
    // stays at the prompt, and the complaint already ends in the prompt sign.
    m_countdown.stop();
    if (m_config.loader.applicationPresent) {
        say(QByteArrayLiteral("jump F000:0020\r\n"));
        stop();
        emit runApplication();
    } else {
        say(QByteArrayLiteral("Code not Exist\r\n>"));
        m_phase = Phase::Prompt;
    }
}

void BootLoader::fromLine(const QByteArray& bytes) {
    // During a transfer, bytes go one by one to the packet parser and are logged per packet, not
    // per chunk. The loop stops as soon as EOT, CAN or ESC leaves the Xmodem phase, so the rest of
    // that chunk is dropped rather than read as prompt input.
    if (m_phase == Phase::Xmodem) {
        for (char c : bytes) {
            if (m_phase != Phase::Xmodem) break;
            xmodemByte(c);
        }
        return;
    }
    m_log.rx(QStringLiteral("rx-loader"), bytes);
    for (char c : bytes) {
        switch (m_phase) {
            case Phase::Countdown:
                if (c == kEsc) {
                    m_countdown.stop();
                    m_phase = Phase::Prompt;
                    m_log.note(QStringLiteral("boot loader: countdown stopped"));
                    prompt();
                }
                break;
            case Phase::Prompt:
                if (c == kEsc) {
                    m_line.clear();
                    prompt();
                } else if (c == '\r') {
                    const QByteArray line = m_line.trimmed();
                    m_line.clear();
                    if (m_config.loader.echo) say(QByteArrayLiteral("\r\n"));
                    execute(line);
                } else if (c != '\n' && c != '\0') {
                    m_line.append(c);
                    if (m_config.loader.echo) say(QByteArray(1, c));
                }
                break;
            default:
                break;  // busy erasing or checking: typing is lost
        }
    }
}

void BootLoader::execute(const QByteArray& line) {
    // An empty line only repeats the prompt and is not recorded; every other line goes into
    // loaderCommands before it is parsed, even one that turns out to be a bad command.
    if (line.isEmpty()) {
        prompt();
        return;
    }
    m_state.loaderCommands.append(QString::fromLatin1(line));
    m_log.note(QStringLiteral("boot loader command: %1").arg(QString::fromLatin1(line)));
    if (line == "upgrade") {
        // A silence fault at this step swallows the command: no flash checks and no transfer
        // follow.
        if (silentAt(LoaderStep::Upgrade)) return;
        upgrade();
    } else if (line.startsWith("erase ")) {
        const QByteArray code = line.mid(6).trimmed();
        // With no erase code configured, no code can match, so erase is always refused.
        if (m_config.loader.eraseCode.isEmpty() || code != m_config.loader.eraseCode.toLatin1()) {
            say(QByteArrayLiteral("Wrong erase code\r\n>"));
            return;
        }
        // Busy drops anything typed until the erase timer fires; the captured generation keeps a
        // restart or stop during the wait from marking the flash empty.
        m_phase = Phase::Busy;
        const int generation = m_generation;
        QTimer::singleShot(m_config.loader.eraseMs, this, [this, generation] {
            if (generation != m_generation) return;
            m_config.loader.flashEmpty = true;
            m_config.loader.applicationPresent = false;
            ++m_state.erased;
            m_phase = Phase::Prompt;
            if (!silentAt(LoaderStep::Erase)) say(QByteArrayLiteral("Erase done\r\n>"));
        });
    } else if (line == "run") {
        // The fault is spent whether or not an application is present; it only hides the text, and
        // the jump to the application still happens.
        const bool silent = silentAt(LoaderStep::Run);
        if (m_config.loader.applicationPresent) {
            if (!silent) say(QByteArrayLiteral("jump F000:0020\r\n"));
            stop();
            emit runApplication();
        } else if (!silent) {
            say(QByteArrayLiteral("Code not Exist\r\n>"));
        }
    } else {
        say(QByteArrayLiteral("Bad command\r\n>"));
    }
}

void BootLoader::upgrade() {
    // Configured flash errors are checked in this order and each ends the command with its own
    // text; only an empty flash, as left by erase, goes on to the checks.
    const QString& error = m_config.loader.flashError;
    if (error == QLatin1String("noFlashId")) return say(QByteArrayLiteral("Flash ID: 0000\r\n>"));
    if (error == QLatin1String("deviceUnknown"))
        return say(QByteArrayLiteral("Flash Device or Sector Size Unknown\r\n>"));
    if (error == QLatin1String("cannotUpgrade"))
        return say(QByteArrayLiteral("Flash Device Can't Be Upgraded\r\n>"));
    if (!m_config.loader.flashEmpty) return say(QByteArrayLiteral("Flash Not Empty at 0x00010000\r\n>"));
    m_phase = Phase::Busy;
    flashCheck(m_config.loader.flashChecks, m_generation);
}

// Counts down the configured number of checks, one line each flashCheckIntervalMs apart. With
// flashChecks 3 the lines name 0x00030000, 0x00020000 and 0x00010000, and then the transfer opens.
// The generation check drops a chain whose loader was stopped or restarted meanwhile.
void BootLoader::flashCheck(int left, int generation) {
    if (generation != m_generation) return;
    if (left > 0) {
        say(QByteArrayLiteral("Check Flash Empty at 0x000") + QByteArray::number(left) +
            QByteArrayLiteral("0000\r\n"));
        QTimer::singleShot(m_config.loader.flashCheckIntervalMs, this,
                           [this, left, generation] { flashCheck(left - 1, generation); });
        return;
    }
    // Depending on upgradeAnswersC, the loader opens with a bare C or with a text line.
    say(m_config.loader.upgradeAnswersC ? QByteArrayLiteral("C")
                                        : QByteArrayLiteral("Start XModem Upgrade...\r\n"));
    startXmodem();
}

void BootLoader::startXmodem() {
    m_phase = Phase::Xmodem;
    m_image.clear();
    m_packet.clear();
    m_expected = 1;
    m_packets = m_naks = m_duplicates = 0;
    m_started = false;
    // With a poll interval of zero or less, no further C is sent.
    if (m_config.loader.pollIntervalMs > 0) m_poll.start(m_config.loader.pollIntervalMs);
    updateXmodemState();
}

void BootLoader::xmodemByte(char c) {
    if (m_packet.isEmpty()) {
        if (c == kSoh) {
            m_started = true;
            m_poll.stop();
            m_packet.append(c);
            m_packetTimer.start(m_config.loader.packetTimeoutMs);
        } else if (c == kEot) {
            m_log.rx(QStringLiteral("rx-loader"), QByteArray(1, c));
            if (silentAt(LoaderStep::Complete))
                say(QByteArray(1, kAckByte));
            else
                say(QByteArray(1, kAckByte) + QByteArrayLiteral("\r\nComplete\r\n"));
            endXmodem(true, QStringLiteral("end of transfer"));
        } else if (c == kCan) {
            m_log.rx(QStringLiteral("rx-loader"), QByteArray(1, c));
            endXmodem(false, QStringLiteral("cancelled"));
        } else if (c == kEsc) {
            m_log.rx(QStringLiteral("rx-loader"), QByteArray(1, c));
            endXmodem(false, QStringLiteral("escape"));
            prompt();
        }
        return;  // anything else between packets is line noise
    }
    m_packet.append(c);
    if (m_packet.size() == kPacketSize) packetComplete();
}

// Checks run in a fixed order: complement, CRC, duplicate, then order, and the first failure
// answers NAK without storing. A packet numbered one below the expected one, once a packet has
// been stored, is acknowledged again but not stored. m_expected is 8-bit, so after block 255 it
// wraps to 0, and a repeated 255 still counts as a duplicate.
void BootLoader::packetComplete() {
    m_packetTimer.stop();
    const QByteArray p = m_packet;
    m_packet.clear();
    m_log.rx(QStringLiteral("rx-loader"), p);
    const uint8_t number = uint8_t(p[1]);
    const QByteArray data = p.mid(3, 128);
    const uint16_t crc = uint16_t((uint8_t(p[131]) << 8) | uint8_t(p[132]));
    QString fault;
    if (uint8_t(p[2]) != uint8_t(255 - number))
        fault = QStringLiteral("block number complement wrong");
    else if (crc != crc16Xmodem(data))
        fault = QStringLiteral("CRC wrong");
    else if (number == uint8_t(m_expected - 1) && m_packets > 0) {
        ++m_duplicates;
        m_log.note(QStringLiteral("xmodem: packet %1 again, dropped").arg(number));
        say(QByteArray(1, kAckByte));
        updateXmodemState();
        return;
    } else if (number != m_expected)
        fault = QStringLiteral("block %1 out of order, %2 expected").arg(number).arg(m_expected);
    if (!fault.isEmpty()) {
        ++m_naks;
        m_log.note(QStringLiteral("xmodem: %1").arg(fault));
        say(QByteArray(1, kNakByte));
        updateXmodemState();
        return;
    }
    // A writeError config ends the transfer on the good packet whose index equals writeErrorAt,
    // before it is stored; with writeErrorAt 0 the very first packet fails.
    if (!m_config.loader.flashError.isEmpty() && m_config.loader.flashError == QLatin1String("writeError") &&
        m_packets == m_config.loader.writeErrorAt) {
        say(QByteArrayLiteral("Flash Written Error\r\n"));
        endXmodem(false, QStringLiteral("flash write error"));
        return;
    }
    // An Xmodem fault at the current packet index either NAKs the packet or, for Silence, answers
    // nothing. In both cases the packet is not stored and the counters stay, so the sender's
    // repeat is taken as new.
    for (Fault& f : m_config.faults) {
        if (f.spent() || f.at != m_packets) continue;
        if (f.transfer != Transfer::Xmodem) continue;
        if (f.kind != FaultKind::Nak && f.kind != FaultKind::Silence) continue;
        ++f.fired;
        m_log.note(QStringLiteral("fault %1 at xmodem %2").arg(faultKindName(f.kind)).arg(m_packets));
        if (f.kind == FaultKind::Nak) {
            ++m_naks;
            say(QByteArray(1, kNakByte));
        }
        updateXmodemState();
        return;
    }
    // Only here is a packet stored and are the packet count and the expected block number
    // advanced.
    m_image.append(data);
    ++m_packets;
    ++m_expected;
    say(QByteArray(1, kAckByte));
    updateXmodemState();
}

// Every end of a transfer returns to the Prompt phase. Only a complete end marks the flash as
// written. The application counts as present only if at least one packet arrived and the config's
// imageRuns is set.
void BootLoader::endXmodem(bool complete, const QString& why) {
    m_poll.stop();
    m_packetTimer.stop();
    m_packet.clear();
    m_phase = Phase::Prompt;
    m_log.note(QStringLiteral("xmodem: %1 after %2 packets").arg(why).arg(m_packets));
    if (complete) {
        m_config.loader.flashEmpty = false;
        m_config.loader.applicationPresent = m_packets > 0 && m_config.loader.imageRuns;
    }
    // updateXmodemState rebuilds the object with both flags false, so the end flags and the reason
    // are written over it afterwards.
    updateXmodemState();
    QJsonObject x = m_state.xmodem;
    x.insert(QLatin1String("complete"), complete);
    x.insert(QLatin1String("cancelled"), !complete);
    x.insert(QLatin1String("end"), why);
    m_state.xmodem = x;
}

// Replaces SimState's xmodem object with the current counts; complete and cancelled are always
// false here, and only endXmodem sets them.
void BootLoader::updateXmodemState() {
    QJsonObject x;
    x.insert(QLatin1String("packets"), m_packets);
    x.insert(QLatin1String("bytes"), int(m_image.size()));
    x.insert(QLatin1String("naks"), m_naks);
    x.insert(QLatin1String("duplicates"), m_duplicates);
    x.insert(QLatin1String("complete"), false);
    x.insert(QLatin1String("cancelled"), false);
    m_state.xmodem = x;
}

}  // namespace pabx::sim
