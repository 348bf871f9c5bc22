/*
 * Tests the simulated exchange as a whole: the SimRig helper that starts it and maps it into a
 * program folder, the program's own QtSerialPort and Link reaching it, faults swapped while it
 * runs, line-speed delays, configurations refused at start, and the standalone executable driven
 * by command-line options and POSIX signals. Most tests go through SimRig and START_RIG.
 * refusedConfigurations builds a SimulatedExchange by hand on a SmallModel written to a temporary
 * folder. The last two start the PABX_EXCHANGE_SIM program with QProcess. Each test makes its own
 * simulator, so the tests share no state.
 */
#include <sys/stat.h>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "core/inifile.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "simrig.h"
#include "support/testprogramfolder.h"

using namespace pabx;
using namespace pabx::test;

// The simulator as a program and the helper that starts it for a test.
class TestSimulatedExchange : public QObject {
    Q_OBJECT
private slots:
    void startsMapsAndReadsBack() {
        TestProgramFolder folder(false);
        // COM2, a login and a model entry are written before the rig starts, so the checks below
        // can show that mapping changes only COM1.
        folder.write(QStringLiteral("Init/StartUp.ini"),
                     "[Login]\r\nUID=installer\r\n[ComPort]\r\nCOM2=/dev/"
                     "ttyUSB7\r\n[PABXVersion]\r\n5=small.ini,Small,small.bmp\r\n");
        SimRig rig;
        START_RIG(rig);
        struct stat st {};
        // The device path must exist and be a character device, as a serial port is.
        QVERIFY(::stat(rig.sim.devicePath().toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode));

        // mapToComPort(1) writes the device path as COM1 in the folder's StartUp.ini; every other
        // key must be read back unchanged.
        QVERIFY(rig.sim.mapToComPort(1));
        const IniFile ini(folder.path(QStringLiteral("Init\\StartUp.ini")));
        QCOMPARE(ini.readString(QStringLiteral("ComPort"), QStringLiteral("COM1"), QString()),
                 rig.sim.devicePath());
        QCOMPARE(ini.readString(QStringLiteral("ComPort"), QStringLiteral("COM2"), QString()),
                 QStringLiteral("/dev/ttyUSB7"));
        QCOMPARE(ini.readString(QStringLiteral("Login"), QStringLiteral("UID"), QString()),
                 QStringLiteral("installer"));
        QCOMPARE(ini.readString(QStringLiteral("PABXVersion"), QStringLiteral("5"), QString()),
                 QStringLiteral("small.ini,Small,small.bmp"));

        // Before any traffic the memory equals the rig's image and no frame has been recorded.
        QCOMPARE(rig.sim.memory(), rig.image());
        QVERIFY(rig.sim.receivedFrames().isEmpty());
        QVERIFY(rig.sim.stop());
        QCOMPARE(rig.sim.memory(), rig.image());  // the outputs stay readable after the end
    }

    // The program's own serial port reaches the simulator: its chunks arrive whole, and closing the
    // port ends a modem call.
    void programsPortReachesIt() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.setSection(QStringLiteral("modem"), {{QLatin1String("enabled"), true}});
        });
        // Releases the rig's own line before the program's port opens the same device.
        rig.line.reset();
        QtSerialPort port;
        Link link(port);
        PortSettings settings;
        settings.device = rig.sim.devicePath();
        // Each answer is expected as exactly one chunkHandled signal carrying all its bytes, with
        // reads grouped at a 100 ms interval.
        settings.readIntervalMs = 100;
        QVERIFY2(link.open(settings), qPrintable(port.errorString()));
        QSignalSpy chunks(&link, &Link::chunkHandled);
        QVERIFY(port.send("ATQ0D,,1234,\r"));
        QTRY_COMPARE(chunks.size(), 1);
        QCOMPARE(chunks.takeFirst().first().toByteArray(), QByteArray("\r\nCONNECT 9600\r\n"));
        QVERIFY(port.send(QByteArray::fromHex("01FE0400FBFF0000")));
        QTRY_COMPARE(chunks.size(), 1);
        QCOMPARE(chunks.takeFirst().first().toByteArray().left(9), QByteArray::fromHex("02FD00FF00FF0C0005"));
        // Closing the program's port, not the rig's line, must be counted as the hang-up.
        port.close();
        QTRY_COMPARE(rig.sim.state().value(QLatin1String("hangUps")).toInt(), 1);
    }

    // Faults can be replaced while the simulator runs, so one exchange serves several steps.
    void faultsReplacedWhileRunning() {
        SimRig rig;
        START_RIG(rig);
        // The block number 4 appears twice at the end of the request, and the answer is data block
        // 4.
        const QByteArray request = QByteArray::fromHex("01FE2100DEFF010404");
        rig.line->write(request);
        EXPECT_BYTES(rig, dataBlock(4, rig.block(4)));
        // setFaults replaces the fault list and reports whether it was taken; the nak fault at
        // block 4 turns the same request's answer into kNak.
        QVERIFY(rig.sim.setFaults(QJsonArray{
            QJsonObject{{QLatin1String("kind"), QLatin1String("nak")}, {QLatin1String("at"), 4}}}));
        rig.line->write(request);
        EXPECT_BYTES(rig, kNak);
        QVERIFY(
            !rig.sim.setFaults(QJsonArray{QJsonObject{{QLatin1String("kind"), QLatin1String("gremlin")}}}));
        // Both requests are recorded in the order received, the refused one included.
        QCOMPARE(rig.sim.receivedFrames(), (QList<QByteArray>{request, request}));
    }

    // At a line speed the bytes take their time both ways: at 1200 baud a byte is 8.3 ms, so the
    // answer to an 8-byte frame cannot begin before the frame and its own first byte have crossed the
    // line, nor be whole before both frames have. Only lower bounds are checked: a busy machine makes
    // the reads later, never earlier (the time between the first byte's read and the last one's is no
    // measure, since a late first read finds the rest already there).
    void lineSpeed() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            QJsonObject timing = sim.config().value(QLatin1String("timing")).toObject();
            timing.insert(QLatin1String("lineBaud"), 1200);
            sim.config().insert(QLatin1String("timing"), timing);
        });
        // Ten bit times per byte at 1200 baud: 10 × 1000 / 1200 ≈ 8.33 ms.
        const double byteMs = 10.0 * 1000.0 / 1200.0;
        QElapsedTimer clock;
        clock.start();
        rig.line->write(QByteArray::fromHex("01FE0500FAFF0000"));
        // The answer starts with 01 and matches kAck from its second byte on, so the two reads
        // together make up the 8-byte answer.
        QCOMPARE(rig.line->read(1).toHex(), QByteArray("01"));
        const qint64 firstByte = clock.elapsed();
        QCOMPARE(rig.line->read(7).toHex(' '), kAck.mid(1).toHex(' '));
        const qint64 whole = clock.elapsed();
        // Nine byte times, for the 8 request bytes plus the answer's first, make 75 ms; sixteen
        // byte times, for both whole frames, make 133 ms after truncation.
        QVERIFY2(firstByte >= qint64(9 * byteMs), qPrintable(QString::number(firstByte)));
        QVERIFY2(whole >= qint64(16 * byteMs), qPrintable(QString::number(whole)));
    }

    // Whatever the simulator cannot work from is refused with the file and the key at fault.
    void refusedConfigurations_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("message");
        // 71999 bytes is one short of the 72000 a data file holds, and the message names the size
        // found.
        QTest::newRow("data file too short")
            << "dbf/small.qvr" << QByteArray(71999, '\0') << QJsonObject() << "71999 bytes";
        QTest::newRow("block too long for a frame")
            << "define/small.ini"
            << QByteArray("[System]\nTotalBlock=1\n[ZoneCMDMapping]\nItem000=300,1250\n") << QJsonObject()
            << "[ZoneCMDMapping] Item000";
        // 128 bytes at address 71900 would end at 72028, past the 72000-byte memory.
        QTest::newRow("block leaving the memory")
            << "define/small.ini"
            << QByteArray("[System]\nTotalBlock=1\n[ZoneCMDMapping]\nItem000=128,71900\n") << QJsonObject()
            << "leaves the memory";
        // TotalBlock=2 needs Item000 and Item001; the missing Item001 reads as the text Error,
        // which fails the integer check named in the message.
        QTest::newRow("block map entry missing")
            << "define/small.ini"
            << QByteArray("[System]\nTotalBlock=2\n[ZoneCMDMapping]\nItem000=128,1250\n") << QJsonObject()
            << "Item001: 'Error' is not a valid integer value";
        QTest::newRow("unknown fault")
            << QString() << QByteArray()
            << QJsonObject{{QLatin1String("faults"),
                            QJsonArray{QJsonObject{{QLatin1String("kind"), QLatin1String("gremlin")}}}}}
            << "unknown kind \"gremlin\"";
        // A5 gives a single byte where the guard needs four.
        QTest::newRow("guard not four bytes")
            << QString() << QByteArray()
            << QJsonObject{{QLatin1String("loader"),
                            QJsonObject{{QLatin1String("guard"), QLatin1String("A5")}}}}
            << "loader.guard";
        // 12ab is four characters where eight digits are needed.
        QTest::newRow("erase code not eight digits")
            << QString() << QByteArray()
            << QJsonObject{{QLatin1String("loader"),
                            QJsonObject{{QLatin1String("eraseCode"), QLatin1String("12ab")}}}}
            << "loader.eraseCode";
        QTest::newRow("negative line speed")
            << QString() << QByteArray()
            << QJsonObject{{QLatin1String("timing"), QJsonObject{{QLatin1String("lineBaud"), -1}}}}
            << "lineBaud";
    }
    void refusedConfigurations() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, message);
        QTemporaryDir dir;
        SmallModel model;
        QVERIFY(model.write(dir.path()));
        // Rows with a file name overwrite that file of the freshly written small model; the others
        // change only the configuration through extra.
        if (!fileName.isEmpty()) {
            QFile f(dir.filePath(fileName));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        SimulatedExchange sim;
        sim.setModel(model.definitionPath, model.dataPath);
        // Each top-level key of extra replaces the configuration's key of the same name as a
        // whole.
        for (auto it = extra.begin(); it != extra.end(); ++it) sim.config().insert(it.key(), it.value());
        QVERIFY(!sim.start());
        // start() must fail, and errorString must contain the row's text naming the file and key
        // at fault.
        QVERIFY2(sim.errorString().contains(message), qPrintable(sim.errorString()));
    }

    // Run by hand: options on the command line, the device path in a file, outputs on a signal.
    void commandLineAndSignals() {
        QTemporaryDir dir;
        SmallModel model;
        QVERIFY(model.write(dir.path()));
        QProcess sim;
        const QString deviceFile = dir.filePath(QStringLiteral("device.txt"));
        const QString memory = dir.filePath(QStringLiteral("memory.bin"));
        const QString log = dir.filePath(QStringLiteral("line.log"));
        // The fault is passed as JSON text on the command line: a nak at the start of an
        // uploadSpeedDial transfer.
        sim.start(QStringLiteral(PABX_EXCHANGE_SIM),
                  {QStringLiteral("--model"), model.definitionPath, QStringLiteral("--data"), model.dataPath,
                   QStringLiteral("--device-file"), deviceFile, QStringLiteral("--memory-out"), memory,
                   QStringLiteral("--log"), log, QStringLiteral("--fault"),
                   QStringLiteral("{\"kind\":\"nak\",\"transfer\":\"uploadSpeedDial\",\"at\":\"start\"}")});
        // The program prints the device path as its first line on standard output and writes it to
        // the device file; both must agree.
        QVERIFY(sim.waitForReadyRead(5000));
        const QString device = QString::fromLocal8Bit(sim.readLine().trimmed());
        QFile f(deviceFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(f.readAll().trimmed()), device);

        DeviceLine line(device);
        QVERIFY(line.isOpen());
        line.write(QByteArray::fromHex("01FE0900F6FF0000"));
        // The speed-dial upload's start frame meets the nak fault given on the command line.
        QCOMPARE(line.read(8, 3000), kNak);

        ::kill(pid_t(sim.processId()), SIGUSR1);
        // SIGUSR1 makes the running program write its memory to --memory-out; the file is then
        // removed, so the size seen after SIGTERM comes from the exit.
        QTRY_COMPARE(QFileInfo(memory).size(), qint64(72000));
        QFile::remove(memory);
        ::kill(pid_t(sim.processId()), SIGTERM);
        // SIGTERM ends the program with exit code 0 and writes the memory file again.
        QVERIFY(sim.waitForFinished(3000));
        QCOMPARE(sim.exitCode(), 0);
        QCOMPARE(QFileInfo(memory).size(), qint64(72000));
        QFile l(log);
        QVERIFY(l.open(QIODevice::ReadOnly));
        // The log records each received frame as rx followed by its bytes in spaced upper-case
        // hex.
        QVERIFY(l.readAll().contains(" rx 01 FE 09 00 F6 FF 00 00\n"));
    }

    void missingModelOnTheCommandLine() {
        QProcess sim;
        sim.start(QStringLiteral(PABX_EXCHANGE_SIM),
                  {QStringLiteral("--data"), QStringLiteral("/nonexistent.qvr")});
        QVERIFY(sim.waitForFinished(5000));
        // Without --model the program stops with exit code 2 and says why on standard error.
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardError().contains("a model definition is needed"));
    }
};

QTEST_GUILESS_MAIN(TestSimulatedExchange)
#include "tst_simulatedexchange.moc"
