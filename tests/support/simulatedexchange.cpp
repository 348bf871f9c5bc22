/*
 * Runs the exchange-sim process for a test. The configuration built in m_config is written as JSON
 * into a temporary folder, along with paths for its outputs, and the process is started with it.
 * The first line it prints is taken as the device path. After that, each control line sent on
 * standard input is answered by one line read back through readLine. The read-back methods ask for
 * a dump before reading the output files, and both stop and the destructor send quit, then kill
 * the process if it does not end in time.
 */
#include "simulatedexchange.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include "core/inifile.h"
#include "core/programfolder.h"
#include "filebytes.h"

namespace pabx::test {

SimulatedExchange::SimulatedExchange() {
    m_config.insert(QLatin1String("exitOnStdinEof"), true);
}

SimulatedExchange::~SimulatedExchange() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.write("quit\n");
    // A quit line is tried first, with a kill after one second if the process has not ended.
    if (!m_process.waitForFinished(1000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

void SimulatedExchange::setModel(const QString& definition, const QString& dataFile) {
    m_config.insert(QLatin1String("modelDefinition"), definition);
    m_config.insert(QLatin1String("dataFile"), dataFile);
}

void SimulatedExchange::setSection(const QString& section, const QJsonObject& values) {
    // Merges key by key into any section already set. For example, useQuickTiming() followed by
    // setSection("timing", {{"replyDelayMs", 20}}) changes only replyDelayMs and keeps the other
    // timing keys.
    QJsonObject s = m_config.value(section).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) s.insert(it.key(), it.value());
    m_config.insert(section, s);
}

void SimulatedExchange::useQuickTiming() {
    setSection(QStringLiteral("timing"), {{QLatin1String("replyDelayMs"), 0},
                                          {QLatin1String("replyGapMs"), 0},
                                          {QLatin1String("splitGapMs"), 150},
                                          {QLatin1String("frameTimeoutMs"), 150},
                                          {QLatin1String("idleTimeoutMs"), 1500},
                                          {QLatin1String("nakFollowUpMs"), 100},
                                          {QLatin1String("lateBlockDelayMs"), 100}});
    setSection(QStringLiteral("modem"), {{QLatin1String("dialDelayMs"), 50}});
    setSection(QStringLiteral("loader"), {{QLatin1String("restartDelayMs"), 50},
                                          {QLatin1String("countdownTickMs"), 60},
                                          {QLatin1String("flashCheckIntervalMs"), 50},
                                          {QLatin1String("eraseMs"), 50},
                                          {QLatin1String("pollIntervalMs"), 0},
                                          {QLatin1String("packetTimeoutMs"), 300}});
}

void SimulatedExchange::addFault(const QJsonObject& fault) {
    // Faults accumulate in call order in the "faults" array.
    QJsonArray faults = m_config.value(QLatin1String("faults")).toArray();
    faults.append(fault);
    m_config.insert(QLatin1String("faults"), faults);
}

bool SimulatedExchange::start(int timeoutMs) {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // The outputs go into a copy, so m_config keeps only what the test set, and any "outputs" key
    // it holds is replaced.
    QJsonObject c = m_config;
    c.insert(QLatin1String("outputs"), QJsonObject{{QLatin1String("memory"), out("memory.bin")},
                                                   {QLatin1String("log"), out("line.log")},
                                                   {QLatin1String("state"), out("state.json")},
                                                   {QLatin1String("xmodem"), out("firmware.bin")}});
    QFile file(out("config.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(c).toJson()) < 0) {
        m_error = QStringLiteral("the configuration cannot be written");
        return false;
    }
    file.close();
    m_process.start(QStringLiteral(PABX_EXCHANGE_SIM), {QStringLiteral("--config"), file.fileName()});
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("exchange-sim did not start: %1").arg(m_process.errorString());
        return false;
    }
    const QByteArray line = readLine(timeoutMs);
    // The announced device must be an absolute path. Anything else, or no line before the
    // time-out, counts as a failed start, and the process gets up to a second to end so its
    // standard error can go into the message.
    if (line.isEmpty() || !line.startsWith('/')) {
        m_process.waitForFinished(1000);
        m_error = QStringLiteral("exchange-sim gave no device: %1").arg(standardError().trimmed());
        return false;
    }
    m_device = QString::fromLocal8Bit(line);
    return true;
}

QByteArray SimulatedExchange::readLine(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Lines already buffered are returned first, and m_stdout keeps any partial line for the
        // next call.
        const qsizetype end = m_stdout.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = m_stdout.left(end).trimmed();
            m_stdout.remove(0, end + 1);
            return line;
        }
        const qint64 left = timeoutMs - clock.elapsed();
        // Once time is up or the process has ended, unread output is collected one last time. If
        // it completes a line, the loop returns that line; otherwise the result is empty.
        if (left <= 0 || m_process.state() != QProcess::Running) {
            m_stdout.append(m_process.readAllStandardOutput());
            if (m_stdout.contains('\n')) continue;
            return {};
        }
        // waitForReadyRead returns early when data arrives, so the loop checks for a newline after
        // each chunk.
        m_process.waitForReadyRead(int(left));
        m_stdout.append(m_process.readAllStandardOutput());
    }
}

bool SimulatedExchange::mapToComPort(int number) const {
    return mapToComPort(ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini")), number);
}

bool SimulatedExchange::mapToComPort(const QString& startUpIni, int number) const {
    if (m_device.isEmpty()) return false;
    IniFile ini(startUpIni);
    // Number 2, for example, writes key COM2 in section [ComPort] with the announced device path
    // as its value.
    ini.writeString(QStringLiteral("ComPort"), QStringLiteral("COM%1").arg(number), m_device);
    return ini.save();
}

QByteArray SimulatedExchange::command(const QByteArray& line, int timeoutMs) {
    // No line is sent when the process is not running, so a failed start or a stopped simulator
    // gives an empty answer.
    if (m_process.state() != QProcess::Running) return {};
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(timeoutMs);
    return readLine(timeoutMs);
}

bool SimulatedExchange::setFaults(const QJsonArray& faults) {
    // Compact JSON keeps the whole array on the single command line, and only the exact answer
    // "ok" counts as success.
    return command("faults " + QJsonDocument(faults).toJson(QJsonDocument::Compact)) == "ok";
}

QByteArray SimulatedExchange::memory() {
    // Once the simulator has stopped, the files it last wrote are read as they are. While it runs,
    // any dump answer other than "dumped" gives an empty result.
    if (isRunning() && command("dump") != "dumped") return {};
    return ReadFile(out("memory.bin"));
}

QJsonObject SimulatedExchange::state() {
    if (isRunning() && command("dump") != "dumped") return {};
    QFile f(out("state.json"));
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

QJsonObject SimulatedExchange::clock() {
    return state().value(QLatin1String("clock")).toObject();
}

QByteArray SimulatedExchange::firmware() {
    if (isRunning() && command("dump") != "dumped") return {};
    return ReadFile(out("firmware.bin"));
}

QStringList SimulatedExchange::logLines() const {
    QFile f(out("line.log"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    // SkipEmptyParts drops the empty piece after the final newline and any blank lines.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QList<QByteArray> SimulatedExchange::receivedFrames() const {
    QList<QByteArray> frames;
    for (const QString& line : logLines()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        // Only lines whose second field is "rx" count. Their hex may be split over several fields,
        // which are joined before decoding: "x rx 02 41 03" gives the three bytes 0x02 0x41 0x03.
        if (parts.size() < 3 || parts[1] != QLatin1String("rx")) continue;
        frames.append(QByteArray::fromHex(parts.mid(2).join(QString()).toLatin1()));
    }
    return frames;
}

bool SimulatedExchange::stop() {
    // When the process has already ended, success depends only on its exit code.
    if (m_process.state() == QProcess::NotRunning) return m_process.exitCode() == 0;
    m_process.write("quit\n");
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
        // A simulator that had to be killed counts as a failure.
        return false;
    }
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString SimulatedExchange::standardError() const {
    // Reading drains QProcess's buffer, so the text is kept in m_stderr and later calls still
    // return everything seen so far.
    m_stderr.append(const_cast<QProcess&>(m_process).readAllStandardError());
    return QString::fromLocal8Bit(m_stderr);
}

}  // namespace pabx::test
