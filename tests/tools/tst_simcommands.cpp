/*
 * Exercises the simulated exchange's single-frame commands through a SimRig: setting the clock,
 * storing a coded SMDR field and switching into the boot loader. Each slot builds its own rig and
 * can configure the simulator in the START_RIG callback before it runs. It then writes raw frames
 * on the line and checks the bytes that come back and the simulator's state() and memory().
 */
#include <QJsonArray>
#include <QTest>

#include "simrig.h"

using namespace pabx::test;

// The single frames: clock, SMDR code and entering the boot loader.
class TestSimCommands : public QObject {
    Q_OBJECT
private slots:
    void clockRecorded() {
        SimRig rig;
        START_RIG(rig);
        // Before any clock frame the simulator holds no clock, so the values checked below can
        // only come from the frame written next.
        QVERIFY(rig.sim.clock().isEmpty());
        // 14:05:09 on Tuesday, the 28th of June 2011.
        rig.line->write(QByteArray::fromHex("01FE3300CCFF08000905 0E1C060B024B"));
        EXPECT_BYTES(rig, QByteArray::fromHex("02FD00FF00FF0000"));
        const QJsonObject clock = rig.sim.clock();
        QCOMPARE(clock.value(QLatin1String("text")).toString(), QStringLiteral("2011-06-28 14:05:09"));
        QCOMPARE(clock.value(QLatin1String("dayOfWeek")).toInt(), 2);
        QCOMPARE(clock.value(QLatin1String("yearByte")).toInt(), 11);

        // A clock frame with a wrong checksum is refused and the clock stays as it was set.
        rig.line->write(QByteArray::fromHex("01FE3300CCFF080009050E1C060B024C"));
        // This frame differs from the accepted one only in its last byte, 4C instead of 4B, so the
        // refusal comes from the checksum alone.
        EXPECT_BYTES(rig, kNak);
        QCOMPARE(rig.sim.clock().value(QLatin1String("text")).toString(),
                 QStringLiteral("2011-06-28 14:05:09"));
        // Only the accepted frame is counted: the refused one leaves clockSettings at 1.
        QCOMPARE(rig.sim.state().value(QLatin1String("clockSettings")).toInt(), 1);
    }

    void clockAnswerFaults() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            // The stray fault is tied to clock transfers. The test expects it to replace only the
            // answer to the first clock frame, because the identical second frame gets the normal
            // answer.
            sim.addFault({{QLatin1String("kind"), QLatin1String("stray")},
                          {QLatin1String("transfer"), QLatin1String("clock")}});
        });
        rig.line->write(QByteArray::fromHex("01FE3300CCFF080009050E1C060B024B"));
        EXPECT_BYTES(rig, QByteArray::fromHex("01FE0500FAFF0000"));
        rig.line->write(QByteArray::fromHex("01FE3300CCFF080009050E1C060B024B"));
        EXPECT_BYTES(rig, QByteArray::fromHex("02FD00FF00FF0000"));
    }

    void smdrStoredWithoutAnswer_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("stored");
        // The last byte is the low byte of the sum from FA onwards, the same rule the second row
        // computes: FA+03+05+07+09+02+04+06+08+00 = 0x126, sent as 26. In the second row the sum
        // is 0x1BB, sent as BB.
        QTest::newRow("digits") << QByteArray::fromHex("01FE2C00D3FF0B00FA030507090204060800 26")
                                << QByteArray("35792468");
        // "0" travels as 0A; the filler 1E and a blank stay as they are.
        QTest::newRow("zero, filler and blank")
            << QByteArray::fromHex("01FE2C00D3FF0B00FA0A011E1E1E1E1E2000") +
                   char(uint8_t(0xFA + 0x0A + 0x01 + 5 * 0x1E + 0x20))
            << QByteArray("01\x1E\x1E\x1E\x1E\x1E ");
    }
    void smdrStoredWithoutAnswer() {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, stored);
        SimRig rig;
        START_RIG(rig);
        rig.line->write(frame);
        // No bytes may come back within 200 ms, because an SMDR frame is stored without an answer.
        QVERIFY(rig.line->silentFor(200));
        // In the digits row the eight bytes from offset 9 (03 05 07 09 02 04 06 08) land in memory
        // as the text 35792468. The FA at offset 8 counts in the checksum but is not part of the
        // stored field.
        QCOMPARE(rig.sim.memory().mid(rig.model.smdrAddr, 8), stored);
        // smdrCoded keeps the field in hex as it came on the line, so it matches the raw frame
        // bytes rather than the translated memory.
        QCOMPARE(QByteArray::fromHex(rig.sim.state().value(QLatin1String("smdrCoded")).toString().toLatin1()),
                 frame.mid(9, 8));
    }

    void enterLoader_data() {
        QTest::addColumn<QString>("guard");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("accepted");
        const QByteArray right = QByteArray::fromHex("01FE3200CDFF0500A55A123445");
        QTest::newRow("the configured guard") << "A5 5A 12 34" << right << true;
        QTest::newRow("other guard bytes") << "A5 5A 12 35" << right << false;
        // An empty guard is left out of the loader section, so the simulator has nothing to match
        // and refuses even the right frame.
        QTest::newRow("no guard configured") << QString() << right << false;
        QTest::newRow("wrong checksum")
            << "A5 5A 12 34" << QByteArray::fromHex("01FE3200CDFF0500A55A123446") << false;
    }
    void enterLoader() {
        QFETCH(QString, guard);
        QFETCH(QByteArray, frame);
        QFETCH(bool, accepted);
        SimRig rig;
        START_RIG(rig, [&](SimulatedExchange& sim) {
            QJsonObject loader{{QLatin1String("countdownSeconds"), 3}};
            if (!guard.isEmpty()) loader.insert(QLatin1String("guard"), guard);
            sim.setSection(QStringLiteral("loader"), loader);
        });
        rig.line->write(frame);
        if (!accepted) {
            EXPECT_BYTES(rig, kNak);
            // Nothing may follow the refusal, in particular no countdown, before the clock frame
            // shows that the application still answers.
            QVERIFY(rig.line->silentFor(300));
            // Still the application: it answers frames.
            rig.line->write(QByteArray::fromHex("01FE3300CCFF080009050E1C060B024B"));
            EXPECT_BYTES(rig, QByteArray::fromHex("02FD00FF00FF0000"));
            return;
        }
        EXPECT_BYTES(rig, kAck);
        // The countdown, then the application starts again.
        QCOMPARE(rig.line->readUntil("jump F000:0020\r\n"),
                 QByteArray("3 secs, press 'esc' to exit...\r\n2 secs, press 'esc' to exit...\r\n"
                            "1 secs, press 'esc' to exit...\r\njump F000:0020\r\n"));
        rig.line->write(QByteArray::fromHex("01FE3300CCFF080009050E1C060B024B"));
        EXPECT_BYTES(rig, QByteArray::fromHex("02FD00FF00FF0000"));
        // Only the accepted entry is counted.
        QCOMPARE(rig.sim.state().value(QLatin1String("loaderEntries")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSimCommands)
#include "tst_simcommands.moc"
