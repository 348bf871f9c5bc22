/*
 * Drives the simulated exchange's boot loader over its line. It covers entering it with the
 * guarded frame, the countdown, ESC to the '>' prompt, the prompt commands, and an XMODEM-CRC
 * receiver fed with hand-built packets and, once, by lrzsz's sx. The helpers build 133-byte
 * packets from deterministic 128-byte blocks, so each test can rebuild the expected firmware() and
 * compare it. loaderSettings must run in the START_RIG callback, before the simulator starts.
 * toPrompt then brings a fresh rig from the application to the prompt, and each test continues
 * from there.
 */
#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "simrig.h"

using namespace pabx::test;

namespace {

// The four bytes before the checksum are the guard that loaderSettings configures as "A55A1234".
const QByteArray kEnter = QByteArray::fromHex("01FE3200CDFF0500A55A123445");  // guard A5 5A 12 34
const char kEsc = 0x1B;
// Single control bytes of the XMODEM dialogue, which are compared one byte at a time, unlike the
// framed kAck and kNak used outside the loader.
const char kAckByte = 0x06, kNakByte = 0x15, kEot = 0x04, kCan = 0x18;

// CRC-16/XMODEM, written here for the test's own packets.
uint16_t crc16(const QByteArray& data) {
    // Starts at 0, shifts MSB first with polynomial 0x1021 and applies no final XOR. These are the
    // parameters that give 0x31C3 for "123456789", checked in crcVectorsOfTheTestsOwnPackets.
    uint16_t crc = 0;
    for (char c : data) {
        // Each byte enters the high half of the register before its eight shift steps.
        crc ^= uint16_t(uint8_t(c) << 8);
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

// SOH n ~n data(128) crc-high crc-low
QByteArray packet(uint8_t number, const QByteArray& data) {
    QByteArray p;
    // Three header bytes: SOH, the packet number and its complement. For number 2 the complement
    // is 253, and the receiver refuses a packet whose third byte breaks this.
    p.append(char(0x01)).append(char(number)).append(char(uint8_t(255 - number))).append(data);
    const uint16_t crc = crc16(data);
    // The CRC covers only the data and is sent high byte first. With a 128-byte block it sits at
    // indexes 131 and 132 of the 133-byte packet.
    p.append(char(crc >> 8)).append(char(crc & 0xFF));
    return p;
}

QByteArray firmwareBlock(int k) {
    QByteArray b(128, '\0');
    // Byte i of block k is (k*131 + i*7) mod 256, so every block differs and can be rebuilt for
    // comparison. For example, block 1 starts with 0x83 and block 0 with 0x00, 0x07.
    for (int i = 0; i < 128; ++i) b[i] = char((k * 131 + i * 7) & 0xFF);
    return b;
}

void loaderSettings(SimulatedExchange& sim, const QJsonObject& more = {}) {
    // The 30-second countdown leaves time to press ESC before it runs out. The erase code is the
    // one promptCommands types.
    QJsonObject loader{{QLatin1String("guard"), QLatin1String("A55A1234")},
                       {QLatin1String("eraseCode"), QLatin1String("20110628")},
                       {QLatin1String("countdownSeconds"), 30}};
    // QJsonObject::insert replaces an existing key, so a test's values win over these. For
    // example, countdownSeconds 2 replaces 30.
    for (auto it = more.begin(); it != more.end(); ++it) loader.insert(it.key(), it.value());
    sim.setSection(QStringLiteral("loader"), loader);
}

// Enter-loader frame, its acknowledgement, the first countdown text, ESC, the prompt.
bool toPrompt(SimRig& rig) {
    // Returns bool rather than using QVERIFY, whose early return only fits functions returning
    // void. Callers wrap it in QVERIFY.
    rig.line->write(kEnter);
    if (rig.line->read(8) != kAck) return false;
    // Waits only for the first countdown line. The endsWith test makes the helper fail if
    // readUntil comes back without the marker.
    if (!rig.line->readUntil("secs, press 'esc' to exit...\r\n").endsWith("exit...\r\n")) return false;
    rig.line->write(QByteArray(1, kEsc));
    // The ESC must arrive while the countdown runs. The prompt '>' is what the helper reaches.
    return rig.line->readUntil(">").endsWith('>');
}

}  // namespace

class TestSimLoader : public QObject {
    Q_OBJECT
private slots:
    void crcVectorsOfTheTestsOwnPackets() {
        // 0x31C3 is the well-known check value of CRC-16/XMODEM. The two full blocks pin the CRC
        // of all-0x1A and all-0xFF data.
        QCOMPARE(crc16("123456789"), uint16_t(0x31C3));
        QCOMPARE(crc16(QByteArray(128, '\x1A')), uint16_t(0xF8B0));
        QCOMPARE(crc16(QByteArray(128, '\xFF')), uint16_t(0xEDA9));
    }

    void countdownEndsWithoutApplication() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            loaderSettings(
                sim, {{QLatin1String("countdownSeconds"), 2}, {QLatin1String("applicationPresent"), false}});
        });
        rig.line->write(kEnter);
        EXPECT_BYTES(rig, kAck);
        QCOMPARE(rig.line->readUntil(">"),
                 QByteArray("2 secs, press 'esc' to exit...\r\n1 secs, press 'esc' to exit...\r\n"
                            "Code not Exist\r\n>"));
        // Still in the boot loader: frames are not answered.
        rig.line->write(QByteArray::fromHex("01FE0400FBFF0000"));
        // In the boot loader the identification frame gets no answer at all, not even a negative
        // one.
        QVERIFY(rig.line->silentFor(150));
    }

    void promptCommands() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) { loaderSettings(sim); });
        QVERIFY(toPrompt(rig));
        rig.line->write(QByteArray(1, kEsc));
        // ESC at the prompt only prints the prompt again.
        QCOMPARE(rig.line->readUntil(">"), QByteArray("\r\n>"));
        rig.line->type("bogus\r");
        QCOMPARE(rig.line->readUntil(">"), QByteArray("Bad command\r\n>"));
        rig.line->type("upgrade\r");
        // flashEmpty is not set here, so the upgrade refuses before any XMODEM starts.
        QCOMPARE(rig.line->readUntil(">"), QByteArray("Flash Not Empty at 0x00010000\r\n>"));
        rig.line->type("erase 12345678\r");
        QCOMPARE(rig.line->readUntil(">"), QByteArray("Wrong erase code\r\n>"));
        rig.line->type("erase 20110628\r", 5);
        // The erase code matches loaderSettings' eraseCode, so this erase succeeds where the one
        // before failed.
        QCOMPARE(rig.line->readUntil(">"), QByteArray("Erase done\r\n>"));
        rig.line->type("run\r");
        // After the erase, run finds no program.
        QCOMPARE(rig.line->readUntil(">"), QByteArray("Code not Exist\r\n>"));
        const QJsonObject state = rig.sim.state();
        QCOMPARE(state.value(QLatin1String("erased")).toInt(), 1);
        QCOMPARE(state.value(QLatin1String("loaderCommands")).toArray().last().toString(),
                 QStringLiteral("run"));
    }

    // The whole firmware dialogue with hand-built packets: refused packets, a repeat, the end.
    void xmodemReceiver() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            // flashChecks 2 gives the two "Check Flash Empty" lines expected below, at 0x00020000
            // and then 0x00010000.
            loaderSettings(sim, {{QLatin1String("flashEmpty"), true}, {QLatin1String("flashChecks"), 2}});
        });
        QVERIFY(toPrompt(rig));
        rig.line->type("upgrade\r");
        QCOMPARE(rig.line->readUntil("Start XModem Upgrade...\r\n"),
                 QByteArray("Check Flash Empty at 0x00020000\r\nCheck Flash Empty at 0x00010000\r\n"
                            "Start XModem Upgrade...\r\n"));

        struct Step {
            QByteArray send;
            char answer;
        };
        QByteArray badCrc = packet(2, firmwareBlock(1));
        // Flips the lowest bit of the CRC's high byte, so only the CRC check can refuse this
        // packet.
        badCrc[131] = char(badCrc[131] ^ 0x01);
        QByteArray badComplement = packet(2, firmwareBlock(1));
        // 0 is not 255 - 2, so the header check refuses this packet while its data and CRC stay
        // right.
        badComplement[2] = 0x00;
        const QList<Step> steps{
            {packet(1, firmwareBlock(0)), kAckByte},
            {badCrc, kNakByte},
            {badComplement, kNakByte},
            {packet(3, firmwareBlock(2)), kNakByte},  // out of order
            {packet(2, firmwareBlock(1)), kAckByte},
            {packet(2, firmwareBlock(1)), kAckByte},  // a repeat is answered and dropped
            {packet(3, firmwareBlock(2)), kAckByte},
        };
        for (const Step& s : steps) {
            rig.line->write(s.send);
            // Compared as hex, so a failure shows the byte values rather than control characters.
            QCOMPARE(rig.line->read(1).toHex(), QByteArray(1, s.answer).toHex());
        }
        rig.line->write(QByteArray(1, kEot));
        // The EOT is acknowledged and then followed by the completion text. readUntilQuiet
        // collects both until the line has been quiet for 60 ms.
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray(1, kAckByte) + "\r\nComplete\r\n");
        rig.line->write(QByteArray(1, kEsc));
        QCOMPARE(rig.line->readUntil(">"), QByteArray("\r\n>"));
        rig.line->type("run\r");
        // With a complete image the application now exists, so run jumps instead of printing "Code
        // not Exist".
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("jump F000:0020\r\n"));

        // The repeated packet 2 is stored once, so the image is exactly three blocks.
        QCOMPARE(rig.sim.firmware(), firmwareBlock(0) + firmwareBlock(1) + firmwareBlock(2));
        const QJsonObject x = rig.sim.state().value(QLatin1String("xmodem")).toObject();
        QCOMPARE(x.value(QLatin1String("packets")).toInt(), 3);
        // The three refused packets: the bad CRC, the bad complement and the out-of-order packet
        // 3.
        QCOMPARE(x.value(QLatin1String("naks")).toInt(), 3);
        QCOMPARE(x.value(QLatin1String("duplicates")).toInt(), 1);
        QVERIFY(x.value(QLatin1String("complete")).toBool());
    }

    void xmodemCancelAndIncompletePacket() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            loaderSettings(sim,
                           {{QLatin1String("flashEmpty"), true}, {QLatin1String("upgradeAnswersC"), true}});
        });
        QVERIFY(toPrompt(rig));
        rig.line->type("upgrade\r");
        // With upgradeAnswersC the loader sends only the 'C' that asks an XMODEM-CRC sender to
        // start, without the "Start XModem Upgrade" text.
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("C"));  // a lone "C" instead of the text
        rig.line->write(packet(1, firmwareBlock(0)).left(70));
        // Only the first 70 of 133 bytes are sent. The loader answers NAK on its own once the rest
        // fails to come, within the longer 1000 ms read.
        QCOMPARE(rig.line->read(1, 1000), QByteArray(1, kNakByte));  // the rest never came
        rig.line->write(packet(1, firmwareBlock(0)));
        QCOMPARE(rig.line->read(1), QByteArray(1, kAckByte));
        rig.line->write(QByteArray(1, kCan));
        // CAN ends the transfer without any answer.
        QVERIFY(rig.line->silentFor(150));
        rig.line->write(QByteArray(1, kEsc));
        QCOMPARE(rig.line->readUntil(">"), QByteArray("\r\n>"));
        const QJsonObject x = rig.sim.state().value(QLatin1String("xmodem")).toObject();
        QVERIFY(x.value(QLatin1String("cancelled")).toBool());
        // The accepted first packet stays stored after the cancel.
        QCOMPARE(rig.sim.firmware(), firmwareBlock(0));
    }

    void xmodemFaults() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            loaderSettings(sim, {{QLatin1String("flashEmpty"), true}});
            sim.addFault({{QLatin1String("kind"), QLatin1String("nak")},
                          {QLatin1String("transfer"), QLatin1String("xmodem")},
                          {QLatin1String("at"), 1},
                          {QLatin1String("times"), 2}});
            sim.addFault({{QLatin1String("kind"), QLatin1String("silence")},
                          {QLatin1String("transfer"), QLatin1String("xmodem")},
                          {QLatin1String("at"), 2}});
        });
        QVERIFY(toPrompt(rig));
        rig.line->type("upgrade\r");
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Start XModem Upgrade...\r\n"));
        // "at" counts packets from zero: the nak fault at 1 refuses packet 2 twice, and the
        // silence at 2 leaves packet 3 unanswered once. Sending packet 3 again is then
        // acknowledged.
        const QList<QPair<int, QByteArray>> script{{1, "\x06"}, {2, "\x15"}, {2, "\x15"},
                                                   {2, "\x06"}, {3, ""},     {3, "\x06"}};
        for (const auto& [n, answer] : script) {
            rig.line->write(packet(uint8_t(n), firmwareBlock(n - 1)));
            if (answer.isEmpty())
                QVERIFY(rig.line->silentFor(150));
            else
                QCOMPARE(rig.line->read(1).toHex(), answer.toHex());
        }
        // The refused and unanswered tries are not stored, so the image is still three blocks.
        QCOMPARE(rig.sim.firmware(), firmwareBlock(0) + firmwareBlock(1) + firmwareBlock(2));
    }

    void flashErrors_data() {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("text");
        // Each row names the flashError value that upgrade reports and the text it prints before
        // the prompt.
        QTest::newRow("no flash identification") << "noFlashId" << QByteArray("Flash ID: 0000\r\n>");
        QTest::newRow("unknown device")
            << "deviceUnknown" << QByteArray("Flash Device or Sector Size Unknown\r\n>");
        QTest::newRow("cannot be upgraded")
            << "cannotUpgrade" << QByteArray("Flash Device Can't Be Upgraded\r\n>");
    }
    void flashErrors() {
        QFETCH(QString, error);
        QFETCH(QByteArray, text);
        SimRig rig;
        START_RIG(rig, [&](SimulatedExchange& sim) {
            loaderSettings(sim, {{QLatin1String("flashError"), error}});
        });
        QVERIFY(toPrompt(rig));
        rig.line->type("upgrade\r");
        QCOMPARE(rig.line->readUntil(">"), text);
    }

    void flashWriteError() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            loaderSettings(sim, {{QLatin1String("flashEmpty"), true},
                                 {QLatin1String("flashError"), QLatin1String("writeError")},
                                 {QLatin1String("writeErrorAt"), 1}});
        });
        QVERIFY(toPrompt(rig));
        rig.line->type("upgrade\r");
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Start XModem Upgrade...\r\n"));
        rig.line->write(packet(1, firmwareBlock(0)));
        QCOMPARE(rig.line->read(1), QByteArray(1, kAckByte));
        rig.line->write(packet(2, firmwareBlock(1)));
        // The write error ends the transfer with this text in place of an acknowledgement.
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Flash Written Error\r\n"));
        rig.line->write(QByteArray(1, kEsc));
        QCOMPARE(rig.line->readUntil(">"), QByteArray("\r\n>"));
    }

    // A fault silences the boot loader at one step, once: the same step answers the next time.
    void silenceAtAStep_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("prompt") << "prompt";
        QTest::newRow("upgrade") << "upgrade";
        QTest::newRow("erase") << "erase";
        QTest::newRow("complete") << "complete";
        QTest::newRow("run") << "run";
    }
    void silenceAtAStep() {
        QFETCH(QString, step);
        SimRig rig;
        START_RIG(rig, [&](SimulatedExchange& sim) {
            // Only the erase row starts with flash that is not empty. Its later upgrade then shows
            // that the silenced erase still took effect. applicationPresent false makes run answer
            // "Code not Exist".
            loaderSettings(sim, {{QLatin1String("flashEmpty"), step != QLatin1String("erase")},
                                 {QLatin1String("applicationPresent"), false}});
            sim.addFault({{QLatin1String("kind"), QLatin1String("silence")},
                          {QLatin1String("transfer"), QLatin1String("loader")},
                          {QLatin1String("at"), step}});
        });
        rig.line->write(kEnter);
        EXPECT_BYTES(rig, kAck);
        QVERIFY(rig.line->readUntil("exit...\r\n").endsWith("exit...\r\n"));
        rig.line->write(QByteArray(1, kEsc));
        if (step == QLatin1String("prompt")) {
            // The ESC still stops the countdown even though its prompt is silenced. The second ESC
            // then gets the prompt, which shows that the fault strikes once.
            QVERIFY(rig.line->silentFor(200));  // the countdown has stopped, but no prompt came
            rig.line->write(QByteArray(1, kEsc));
            QCOMPARE(rig.line->readUntil(">"), QByteArray("\r\n>"));
            return;
        }
        QVERIFY(rig.line->readUntil(">").endsWith('>'));
        if (step == QLatin1String("upgrade")) {
            rig.line->type("upgrade\r");
            QVERIFY(rig.line->silentFor(300));
            rig.line->type("upgrade\r");
            QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Start XModem Upgrade...\r\n"));
        } else if (step == QLatin1String("erase")) {
            rig.line->type("erase 20110628\r");
            QVERIFY(rig.line->silentFor(300));
            // The erase was done although nothing was printed.
            QCOMPARE(rig.sim.state().value(QLatin1String("erased")).toInt(), 1);
            rig.line->type("upgrade\r");
            QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Start XModem Upgrade...\r\n"));
        } else if (step == QLatin1String("complete")) {
            rig.line->type("upgrade\r");
            QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Start XModem Upgrade...\r\n"));
            rig.line->write(packet(1, firmwareBlock(0)));
            QCOMPARE(rig.line->read(1), QByteArray(1, kAckByte));
            rig.line->write(QByteArray(1, kEot));
            // The EOT is still acknowledged, and only the completion text is silenced. The state
            // shows the transfer as complete.
            QCOMPARE(rig.line->readUntilQuiet(100), QByteArray(1, kAckByte));  // and no "Complete"
            QVERIFY(rig.sim.state()
                        .value(QLatin1String("xmodem"))
                        .toObject()
                        .value(QLatin1String("complete"))
                        .toBool());
        } else if (step == QLatin1String("run")) {
            rig.line->type("run\r");
            QVERIFY(rig.line->silentFor(200));
            rig.line->type("run\r");
            QCOMPARE(rig.line->readUntil(">"), QByteArray("Code not Exist\r\n>"));
        }
    }

    // An image that holds no program: after a complete upgrade "run" still finds none.
    void anImageWithoutAProgramDoesNotRun() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            // imageRuns false keeps a complete upgrade from counting as a program.
            loaderSettings(sim, {{QLatin1String("flashEmpty"), true}, {QLatin1String("imageRuns"), false}});
        });
        QVERIFY(toPrompt(rig));
        rig.line->type("upgrade\r");
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Start XModem Upgrade...\r\n"));
        rig.line->write(packet(1, firmwareBlock(0)));
        QCOMPARE(rig.line->read(1), QByteArray(1, kAckByte));
        rig.line->write(QByteArray(1, kEot));
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray(1, kAckByte) + "\r\nComplete\r\n");
        rig.line->type("run\r");
        QCOMPARE(rig.line->readUntil(">"), QByteArray("Code not Exist\r\n>"));
    }

    // A boot loader's fault names one of its steps, and only silence.
    void loaderFaultsAreChecked() {
        SimRig rig;
        // The rig is set up by hand rather than through START_RIG, because this test needs start()
        // to fail.
        QVERIFY(rig.model.write(rig.dir.path()));
        rig.sim.setModel(rig.model.definitionPath, rig.model.dataPath);
        rig.sim.addFault({{QLatin1String("kind"), QLatin1String("silence")},
                          {QLatin1String("transfer"), QLatin1String("loader")},
                          {QLatin1String("at"), QLatin1String("somewhere")}});
        // "somewhere" is not a boot loader step, so start() refuses the fault, and errorString
        // says why.
        QVERIFY(!rig.sim.start());
        QVERIFY2(rig.sim.errorString().contains(QLatin1String("boot loader's step")),
                 qPrintable(rig.sim.errorString()));
    }

    // A real XMODEM sender, lrzsz's sx, against the receiver.
    void lrzszSender() {
        const QString sx = QStandardPaths::findExecutable(QStringLiteral("sx"));
        // The test fails, rather than being skipped, when sx is not found.
        QVERIFY2(!sx.isEmpty(), "lrzsz's sx is not installed (scripts/install-deps.sh installs it)");
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            loaderSettings(sim,
                           {{QLatin1String("flashEmpty"), true}, {QLatin1String("pollIntervalMs"), 200}});
        });
        QByteArray image;
        for (int k = 0; k < 40; ++k) image += firmwareBlock(k);
        // 40 blocks minus 50 bytes is 5070 bytes, so the last block is not full.
        image.chop(50);  // the sender fills the last block
        const QString path = rig.dir.filePath(QStringLiteral("firmware.bin"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(image);
        }
        QVERIFY(toPrompt(rig));
        rig.line->type("upgrade\r");
        QCOMPARE(rig.line->readUntilQuiet(60), QByteArray("Start XModem Upgrade...\r\n"));
        // The test's own end of the line is closed before sx is given the device, so the loader's
        // answers are read by sx and not by the test.
        rig.line->close();

        // O_NOCTTY keeps the device from becoming a controlling terminal. O_CLOEXEC closes this
        // descriptor at exec, while its dup2 copies stay open in sx.
        const int fd = ::open(rig.sim.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QProcess sender;
        // The modifier runs in the child between fork and exec and makes the device sx's stdin and
        // stdout, which is where sx sends and receives.
        sender.setChildProcessModifier([fd] {
            ::dup2(fd, STDIN_FILENO);
            ::dup2(fd, STDOUT_FILENO);
        });
        // -vv makes sx report on stderr. That output is read below and shown if the run fails.
        sender.start(sx, {QStringLiteral("-vv"), path});
        const bool finished = sender.waitForFinished(30000);
        ::close(fd);
        const QString log = QString::fromLocal8Bit(sender.readAllStandardError());
        // A sender still running after 30 s fails the test, with sx's own log as the message.
        QVERIFY2(finished, qPrintable(log));
        QVERIFY2(sender.exitStatus() == QProcess::NormalExit && sender.exitCode() == 0, qPrintable(log));

        QByteArray expected = image;
        // sx pads the last block with 0x1A. 5070 % 128 = 78, so 50 padding bytes bring the image
        // to 5120 bytes, which is 40 blocks.
        expected.append(QByteArray(128 - image.size() % 128, '\x1A'));
        QCOMPARE(rig.sim.firmware(), expected);
        const QJsonObject x = rig.sim.state().value(QLatin1String("xmodem")).toObject();
        QVERIFY(x.value(QLatin1String("complete")).toBool());
        // All 40 packets, the padded last one included.
        QCOMPARE(x.value(QLatin1String("packets")).toInt(), 40);
    }
};

QTEST_GUILESS_MAIN(TestSimLoader)
#include "tst_simloader.moc"
