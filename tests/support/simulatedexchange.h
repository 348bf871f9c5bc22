#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pabx::test {

// A simulated exchange (the exchange-sim program) for one test: started with a configuration,
// reached through the device path it announces, and read back afterwards: its memory, the log of
// the frames it received, the clock it was set to and the firmware it took.
//
//   SimulatedExchange sim;
//   sim.setModel(model.definitionPath, model.dataPath);
//   sim.useQuickTiming();
//   sim.addFault({{"kind", "nak"}, {"transfer", "downloadAll"}, {"at", 3}});
//   QVERIFY2(sim.start(), qPrintable(sim.errorString()));
//   QVERIFY(sim.mapToComPort(1));   // Init/StartUp.ini [ComPort] COM1 of the test's program folder
//   ... run the program's transfer ...
//   QCOMPARE(sim.memory(), expected);
class SimulatedExchange final {
public:
    SimulatedExchange();
    ~SimulatedExchange();
    SimulatedExchange(const SimulatedExchange&) = delete;
    SimulatedExchange& operator=(const SimulatedExchange&) = delete;

    // The configuration handed to the simulator (its JSON keys); the outputs are the helper's own.
    QJsonObject& config() { return m_config; }
    void setModel(const QString& definition, const QString& dataFile);
    // Timings short enough for tests: answers at once, a short idle time-out, a quick boot loader.
    void useQuickTiming();
    void setSection(const QString& section, const QJsonObject& values);
    void addFault(const QJsonObject& fault);

    // Starts the simulator and waits for its device path. False (with errorString) when it did not
    // come up, for instance because the configuration was refused.
    bool start(int timeoutMs = 5000);
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QString devicePath() const { return m_device; }
    QString errorString() const { return m_error; }

    // Maps COM<number> to the device in Init/StartUp.ini of the current program folder (or of the
    // given file), keeping every other section and key.
    bool mapToComPort(int number = 1) const;
    bool mapToComPort(const QString& startUpIni, int number) const;

    // Sends one control line and returns the simulator's one-line answer (empty on failure).
    QByteArray command(const QByteArray& line, int timeoutMs = 3000);
    bool setFaults(const QJsonArray& faults);

    // Read back (each asks the simulator to write its outputs first).
    QByteArray memory();           // 72,000 bytes, empty when the dump failed
    QJsonObject state();           // the state record: "clock", "smdrCoded", "modemCommands", ...
    QJsonObject clock();           // the clock it was last set to, empty if never
    QByteArray firmware();         // what its boot loader received
    QStringList logLines() const;  // the line log as it stands
    // The sound frames the exchange received, in order.
    QList<QByteArray> receivedFrames() const;

    // Ends the simulator, letting it write its outputs; true when it ended cleanly.
    bool stop();
    QString standardError() const;

private:
    QByteArray readLine(int timeoutMs);
    QString out(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
    QProcess m_process;
    QJsonObject m_config;
    QString m_device;
    QString m_error;
    QByteArray m_stdout;
    mutable QByteArray m_stderr;
};

}  // namespace pabx::test
