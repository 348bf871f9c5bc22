/*
 * Wires the simulated exchange together and serves its control paths. Bytes from the
 * pseudo-terminal pass through the inbound pacer to fromLine, then through the modem when one is
 * configured, and reach the boot loader while it is active, otherwise the exchange. Answers from
 * either go back through the modem or straight to lineWrite, which logs them and paces them out.
 * Lines on the standard input and signals, carried through a socket pair into the event loop, ask
 * for dumps, status, new faults or the end. start must succeed first, because it creates the
 * exchange, the loader and the modem.
 */
#include "simulator.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <csignal>
#include <cstdio>

namespace pabx::sim {

namespace {

// The handler writes to end 1 and the notifier reads end 0; both stay -1 when socketpair fails.
int g_signalPipe[2] = {-1, -1};

// Only writes the signal number as one byte, a step that is allowed inside a handler; the real
// work happens in signalReadable.
void onSignal(int number) {
    const char c = char(number);
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// An empty path means the output was not asked for and counts as success. QSaveFile replaces the
// target only on commit, so a failed write leaves any earlier file as it was.
bool saveFile(const QString& path, const QByteArray& bytes, QString* error) {
    if (path.isEmpty()) return true;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

}  // namespace

Simulator::Simulator(SimConfig config, bool verbose, QObject* parent)
    : QObject(parent),
      m_config(std::move(config)),
      m_toLine(m_config.timing.lineBaud, [this](const QByteArray& b) { m_line.write(b); }),
      m_fromLine(m_config.timing.lineBaud, [this](const QByteArray& b) { fromLine(b); }) {
    m_log.setEcho(verbose);
}

Simulator::~Simulator() = default;

bool Simulator::start(QString* error) {
    if (auto e = m_memory.load(m_config.modelFile, m_config.dataFile)) {
        *error = *e;
        return false;
    }
    if (!m_config.outputs.log.isEmpty() && !m_log.open(m_config.outputs.log)) {
        *error = QStringLiteral("%1: the log cannot be written").arg(m_config.outputs.log);
        return false;
    }
    // open fills in error itself.
    if (!m_line.open(error)) return false;

    m_exchange = std::make_unique<Exchange>(m_memory, m_config, m_state, m_log);
    m_loader = std::make_unique<BootLoader>(m_config, m_state, m_log);
    connect(m_exchange.get(), &Exchange::write, this, &Simulator::fromExchange);
    connect(m_loader.get(), &BootLoader::toLine, this, &Simulator::fromExchange);
    // After the reset the loader becomes active, so toApplication sends every later byte to the
    // loader instead of the exchange.
    connect(m_exchange.get(), &Exchange::enterLoader, this, [this] {
        m_exchange->reset(QStringLiteral("restart into the boot loader"));
        m_loader->start();
    });
    connect(m_loader.get(), &BootLoader::runApplication, this, [this] {
        m_state.mode = QStringLiteral("exchange");
        m_exchange->reset(QStringLiteral("the application starts"));
    });
    // The modem's own texts go straight to lineWrite, and the data it passes on goes to
    // toApplication.
    if (m_config.modem.enabled) {
        m_modem = std::make_unique<HayesModem>(m_config.modem, m_state, m_log);
        connect(m_modem.get(), &HayesModem::toLine, this, &Simulator::lineWrite);
        connect(m_modem.get(), &HayesModem::toExchange, this, &Simulator::toApplication);
        connect(m_modem.get(), &HayesModem::hungUp, this,
                [this] { m_exchange->reset(QStringLiteral("call ended")); });
        connect(m_exchange.get(), &Exchange::carrierLost, m_modem.get(), &HayesModem::dropCarrier);
    } else {
        connect(m_exchange.get(), &Exchange::carrierLost, this,
                [this] { m_log.note(QStringLiteral("no modem: a carrier fault does nothing")); });
    }
    connect(m_exchange.get(), &Exchange::lineGone, this, [this] {
        m_log.note(QStringLiteral("the line goes away"));
        m_line.hangUp();
    });
    connect(&m_line, &PtyLine::received, &m_fromLine, &LinePacer::push);
    connect(&m_line, &PtyLine::peerOpened, this, [this] { m_log.note(QStringLiteral("port opened")); });
    connect(&m_line, &PtyLine::peerClosed, this, [this] {
        m_log.note(QStringLiteral("port closed"));
        if (m_modem) m_modem->portClosed();
    });

    // Control: lines on the standard input, and signals through a pipe into the event loop.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        m_signals = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
        connect(m_signals.get(), &QSocketNotifier::activated, this, &Simulator::signalReadable);
        struct sigaction sa {};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART resumes system calls that a signal interrupts.
        sa.sa_flags = SA_RESTART;
        for (int s : {SIGUSR1, SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
    }
    m_stdin = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    connect(m_stdin.get(), &QSocketNotifier::activated, this, &Simulator::controlReadable);

    // The device path, ending in a newline, goes to the device file before it is printed, so a
    // caller that waits for the printed path also finds the file written.
    if (!saveFile(m_config.outputs.deviceFile, m_line.devicePath().toLocal8Bit() + '\n', error)) return false;
    reply(m_line.devicePath().toLocal8Bit());
    m_log.note(
        QStringLiteral(
            "exchange on %1, model %2, %3 blocks, %4 speed-dial blocks, %5 force-account-code blocks%6")
            .arg(m_line.devicePath())
            .arg(m_memory.modelNumber())
            .arg(m_memory.blocks().size())
            .arg(m_memory.speedDialBlocks().size())
            .arg(m_memory.facBlocks().size())
            .arg(m_modem ? QStringLiteral(", behind a modem") : QString()));
    // Starts only after the announcement, so the caller already knows the device when the
    // countdown begins.
    if (m_config.loader.startInLoader) m_loader->start();
    return true;
}

void Simulator::fromLine(const QByteArray& bytes) {
    if (m_modem)
        m_modem->fromLine(bytes);
    else
        toApplication(bytes);
}

// Receives bytes straight from fromLine, or the data the modem passes on.
void Simulator::toApplication(const QByteArray& bytes) {
    if (m_loader->active())
        m_loader->fromLine(bytes);
    else
        m_exchange->receive(bytes);
}

// Carries both the exchange's answers and the boot loader's.
void Simulator::fromExchange(const QByteArray& bytes) {
    if (m_modem)
        m_modem->fromExchange(bytes);
    else
        lineWrite(bytes);
}

void Simulator::lineWrite(const QByteArray& bytes) {
    m_log.tx(bytes);
    m_toLine.push(bytes);
}

// The && chain stops at the first failure, so outputs after it are not written; before start no
// loader exists and the firmware file is written empty.
bool Simulator::writeOutputs(QString* error) {
    const QByteArray state = QJsonDocument(m_state.toJson()).toJson(QJsonDocument::Indented);
    return saveFile(m_config.outputs.memory, m_memory.image().toByteArray(), error) &&
           saveFile(m_config.outputs.state, state, error) &&
           saveFile(m_config.outputs.xmodem, m_loader ? m_loader->received() : QByteArray(), error);
}

// Flushed after each line so a caller reading a pipe sees every answer at once.
void Simulator::reply(const QByteArray& text) {
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Simulator::controlReadable() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // End of input or a read error disables the notifier so it stops firing; the simulator keeps
    // running unless exitOnStdinEof is set.
    if (n <= 0) {
        m_stdin->setEnabled(false);
        if (m_config.exitOnStdinEof) quit();
        return;
    }
    // Partial lines wait in m_controlLine: reading "du" and then "mp\nst" runs "dump" and keeps
    // "st".
    m_controlLine.append(buffer, n);
    qsizetype end;
    while ((end = m_controlLine.indexOf('\n')) >= 0) {
        const QByteArray line = m_controlLine.left(end).trimmed();
        m_controlLine.remove(0, end + 1);
        if (!line.isEmpty()) control(line);
    }
}

// Every command answers with exactly one line on the standard output; quit answers "bye".
void Simulator::control(const QByteArray& line) {
    QString error;
    if (line == "dump") {
        reply(writeOutputs(&error) ? QByteArrayLiteral("dumped") : "error " + error.toUtf8());
    } else if (line == "quit") {
        quit();
    } else if (line == "status") {
        reply(QJsonDocument(m_state.toJson()).toJson(QJsonDocument::Compact));
    } else if (line.startsWith("faults ")) {
        const QJsonDocument doc = QJsonDocument::fromJson(line.mid(7));
        QList<Fault> faults;
        if (!doc.isArray())
            reply(QByteArrayLiteral("error faults: a JSON list is needed"));
        else if (auto e = parseFaults(doc.array(), faults))
            reply("error " + e->toUtf8());
        else {
            // The new list replaces all current faults, counters included; after any parse error
            // the old faults stay in force.
            m_config.faults = faults;
            m_log.note(QStringLiteral("faults replaced: %1").arg(faults.size()));
            reply(QByteArrayLiteral("ok"));
        }
    } else {
        reply("error unknown command: " + line);
    }
}

// Each activation reads one byte: USR1 writes the outputs and carries on, with failures reported
// on the standard error, and every other signal ends the run.
void Simulator::signalReadable() {
    char c = 0;
    if (::read(g_signalPipe[0], &c, 1) != 1) return;
    if (c == SIGUSR1) {
        QString error;
        if (!writeOutputs(&error)) std::fprintf(stderr, "%s\n", qPrintable(error));
        return;
    }
    quit();
}

void Simulator::quit() {
    QString error;
    const bool ok = writeOutputs(&error);
    if (!ok) std::fprintf(stderr, "%s\n", qPrintable(error));
    reply(QByteArrayLiteral("bye"));
    // The exit code is 1 when any output could not be written.
    QCoreApplication::exit(ok ? 0 : 1);
}

}  // namespace pabx::sim
