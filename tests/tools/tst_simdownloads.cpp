#include <QJsonArray>
#include <QTest>

#include "simrig.h"

using namespace pabx::test;

namespace {

// The identification record of the small model as the line carries it: model 5, identification
// byte 1, family "Na", "12", 11 records, 24 stations, 8 CO lines, 25 and 8 at most.
const QByteArray kIdentification = QByteArray::fromHex("02FD00FF00FF0C0005014E6131320B1808190864");

// Where the program puts system records 1 to 10 of a model 5 exchange, offsets and lengths
// of the small model: the exchange must send these bytes of its memory in them.
struct RecordPlace {
    int type, offset, length;
};
const QList<RecordPlace> kModel5Records{{1, 17, 128},  {2, 273, 128},  {3, 0, 0},     {4, 528, 128},
                                        {5, 145, 127}, {6, 401, 127},  {7, 656, 128}, {8, 784, 128},
                                        {9, 913, 128}, {10, 1041, 127}};

QByteArray blockFrame(const QByteArray& image, int number, const SmallModel::Range& r) {
    return dataBlock(uint8_t(number), image.mid(r.address, r.length));
}

}  // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class TestSimDownloads : public QObject {
    Q_OBJECT
private slots:
    void systemRecordsThenIdle() {
        SimRig rig;
        START_RIG(rig);
        rig.line->write(QByteArray::fromHex("01FE0400FBFF0000"));
        EXPECT_BYTES(rig, kIdentification);
        const QByteArray image = rig.image();
        for (const RecordPlace& p : kModel5Records) {
            rig.line->write(kAck);
            EXPECT_BYTES(rig, dataBlock(uint8_t(p.type), image.mid(p.offset, p.length)));
        }
        rig.line->write(kAck);  // after the last record too; then nothing more
        QVERIFY(rig.line->silentFor(250));
        QCOMPARE(rig.sim.receivedFrames().size(), 12);
        QCOMPARE(rig.sim.receivedFrames().first(), QByteArray::fromHex("01FE0400FBFF0000"));
    }

    // The password read: identification, then a block request on top of the unanswered records.
    void passwordRead() {
        SimRig rig;
        START_RIG(rig);
        rig.line->write(QByteArray::fromHex("01FE0400FBFF0000"));
        EXPECT_BYTES(rig, kIdentification);
        rig.line->write(QByteArray::fromHex("01FE2100DEFF010202"));
        const QByteArray reply = rig.line->read(8 + 64);
        QCOMPARE(reply, blockFrame(rig.image(), 2, rig.model.blocks[2]));
        QCOMPARE(reply.mid(7, 8), QByteArray::fromHex("010203045F5F5F5F"));
        QVERIFY(rig.line->silentFor(200));
    }

    void blockDownloads_data() {
        QTest::addColumn<bool>("fac");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("table");
        // All data: every block of the map but the last, which the program never takes.
        QTest::newRow("all data") << false << QByteArray::fromHex("01FE0600F9FF0000") << "blocks";
        QTest::newRow("speed dial") << false << QByteArray::fromHex("01FE0A00F5FF0000") << "speedDial";
        QTest::newRow("force account codes") << true << QByteArray::fromHex("01FE0D00F2FF0000") << "fac";
    }
    void blockDownloads() {
        QFETCH(bool, fac);
        QFETCH(QByteArray, start);
        QFETCH(QString, table);
        SimRig rig;
        rig.model.fac = fac;
        START_RIG(rig);
        QList<SmallModel::Range> ranges = table == QLatin1String("blocks")      ? rig.model.blocks.mid(0, 11)
                                          : table == QLatin1String("speedDial") ? rig.model.speedDialBlocks
                                                                                : rig.model.facBlocks;
        QVERIFY(!ranges.isEmpty());
        const QByteArray image = rig.image();
        rig.line->write(start);
        for (int k = 0; k < ranges.size(); ++k) {
            if (k > 0) rig.line->write(kAck);
            EXPECT_BYTES(rig, blockFrame(image, k, ranges[k]));
        }
        rig.line->write(kAck);
        QVERIFY(rig.line->silentFor(250));
    }

    // An exchange without a force-account-code table refuses their download.
    void facDownloadRefusedWithoutTable() {
        SimRig rig;
        START_RIG(rig);
        rig.line->write(QByteArray::fromHex("01FE0D00F2FF0000"));
        EXPECT_BYTES(rig, kNak);
    }

    void blockRequests() {
        SimRig rig;
        START_RIG(rig);
        const QByteArray image = rig.image();
        for (int b : {5, 3, 11, 0}) {
            rig.line->write(QByteArray::fromHex("01FE2100DEFF01") + QByteArray(2, char(b)));
            EXPECT_BYTES(rig, blockFrame(image, b, rig.model.blocks[b]));
        }
        // A block the map does not have, and a request whose checksum is wrong.
        rig.line->write(QByteArray::fromHex("01FE2100DEFF010C0C"));
        EXPECT_BYTES(rig, kNak);
        rig.line->write(QByteArray::fromHex("01FE2100DEFF010507"));
        EXPECT_BYTES(rig, kNak);
    }

    // A new start frame ends whatever ran; the end-of-session frame and a quiet line make it idle.
    void restartEndAndIdle() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.setSection(QStringLiteral("timing"), {{QLatin1String("idleTimeoutMs"), 300}});
        });
        const QByteArray image = rig.image();
        rig.line->write(QByteArray::fromHex("01FE0600F9FF0000"));
        EXPECT_BYTES(rig, blockFrame(image, 0, rig.model.blocks[0]));
        rig.line->write(QByteArray::fromHex("01FE0400FBFF0000"));
        EXPECT_BYTES(rig, kIdentification);
        rig.line->write(QByteArray::fromHex("01FE0600F9FF0000"));
        EXPECT_BYTES(rig, blockFrame(image, 0, rig.model.blocks[0]));

        // Text on the line (a modem hang-up) and the end of the session, back to back in one write.
        rig.line->write(QByteArray("ATH0\r") + kEnd);
        QVERIFY(rig.line->silentFor(100));
        rig.line->write(kAck);
        QVERIFY(rig.line->silentFor(200));

        rig.line->write(QByteArray::fromHex("01FE0A00F5FF0000"));
        EXPECT_BYTES(rig, blockFrame(image, 0, rig.model.speedDialBlocks[0]));
        QTest::qWait(500);  // longer than the idle time-out
        rig.line->write(kAck);
        QVERIFY(rig.line->silentFor(200));
        QVERIFY(rig.sim.logLines().join(QLatin1Char('\n')).contains(QLatin1String("idle: idle time-out")));
    }

    // Faults struck in a transfer: the exchange's answers after the start frame, an acknowledgement
    // after each (empty: nothing may come).
    void faults_data() {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QList<QByteArray>>("answers");
        QTemporaryDir dir;
        SmallModel m;
        m.write(dir.path());
        const QByteArray image = m.dataImage();
        auto b = [&](int k) { return blockFrame(image, k, m.blocks[k]); };
        const QByteArray all = QByteArray::fromHex("01FE0600F9FF0000");
        auto fault = [](const char* kind, int at, int times = 1) {
            return QJsonObject{{QLatin1String("kind"), QLatin1String(kind)},
                               {QLatin1String("transfer"), QLatin1String("downloadAll")},
                               {QLatin1String("at"), at},
                               {QLatin1String("times"), times}};
        };
        QByteArray badSum = b(1);
        badSum[badSum.size() - 1] = char(uint8_t(badSum.back()) + 1);
        QByteArray wrong = b(1);
        wrong[2] = 2;
        wrong[3] = char(0xFD);

        QTest::newRow("silence at block 2")
            << fault("silence", 2) << all << QList<QByteArray>{b(0), b(1), {}};
        QTest::newRow("negative answer twice at block 2")
            << fault("nak", 2, 2) << all << QList<QByteArray>{b(0), b(1), kNak, kNak, b(2), b(3)};
        QTest::newRow("stray frame at block 1")
            << fault("stray", 1) << all << QList<QByteArray>{b(0), QByteArray::fromHex("01FE0500FAFF0000")};
        QTest::newRow("bad checksum at block 1")
            << fault("badChecksum", 1) << all << QList<QByteArray>{b(0), badSum};
        QTest::newRow("wrong block number at block 1")
            << fault("wrongBlock", 1) << all << QList<QByteArray>{b(0), wrong};
        QTest::newRow("short frame at block 1")
            << fault("short", 1) << all << QList<QByteArray>{b(0), b(1).left(b(1).size() / 2)};
        QTest::newRow("two frames in one chunk at block 1")
            << fault("joined", 1) << all << QList<QByteArray>{b(0), b(1) + b(2), b(3)};
        QTest::newRow("negative answer at the first record")
            << QJsonObject{{QLatin1String("kind"), QLatin1String("nak")},
                           {QLatin1String("transfer"), QLatin1String("system")}}
            << QByteArray::fromHex("01FE0400FBFF0000") << QList<QByteArray>{kNak, kIdentification};
        QTest::newRow("a fault of another transfer does not strike")
            << QJsonObject{{QLatin1String("kind"), QLatin1String("silence")},
                           {QLatin1String("transfer"), QLatin1String("downloadSpeedDial")}}
            << all << QList<QByteArray>{b(0), b(1)};
    }
    void faults() {
        QFETCH(QJsonObject, fault);
        QFETCH(QByteArray, start);
        QFETCH(QList<QByteArray>, answers);
        SimRig rig;
        START_RIG(rig, [&](SimulatedExchange& sim) { sim.addFault(fault); });
        rig.line->write(start);
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (i > 0) rig.line->write(kAck);
            if (answers[i].isEmpty())
                QVERIFY(rig.line->silentFor(300));
            else
                EXPECT_BYTES(rig, answers[i]);
        }
        QVERIFY(rig.line->silentFor(150));
    }

    void identityFaults() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("model")}, {QLatin1String("value"), 9}});
            sim.addFault({{QLatin1String("kind"), QLatin1String("family")},
                          {QLatin1String("value"), QLatin1String("Nf")}});
        });
        for (int round = 0; round < 2; ++round) {  // they hold for every identification
            rig.line->write(QByteArray::fromHex("01FE0400FBFF0000"));
            const QByteArray record = rig.line->read(20);
            QCOMPARE(record.size(), 20);
            QCOMPARE(uint8_t(record[8]), uint8_t(9));
            QCOMPARE(record.mid(10, 2), QByteArray("Nf"));
            QCOMPARE(uint8_t(record[19]), sum8(record.mid(7, 12)));
        }
    }

    // A split frame comes in two pieces with a gap; joined frames in one piece.
    void chunking() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("split")}, {QLatin1String("at"), 1}});
            sim.setSection(QStringLiteral("timing"), {{QLatin1String("splitGapMs"), 400}});
        });
        const QByteArray image = rig.image();
        rig.line->write(QByteArray::fromHex("01FE0A00F5FF0000"));
        EXPECT_BYTES(rig, blockFrame(image, 0, rig.model.speedDialBlocks[0]));
        rig.line->write(kAck);
        const QList<DeviceLine::Chunk> chunks = rig.line->readChunks(150, 800);
        QCOMPARE(chunks.size(), 2);
        QCOMPARE(chunks[0].bytes + chunks[1].bytes, blockFrame(image, 1, rig.model.speedDialBlocks[1]));
        QVERIFY(chunks[1].atMs - chunks[0].atMs >= 150);
    }

    void lateBlockAfterTheEnd() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("lateBlock")},
                          {QLatin1String("transfer"), QLatin1String("downloadAll")}});
        });
        const QByteArray image = rig.image();
        rig.line->write(QByteArray::fromHex("01FE0600F9FF0000"));
        for (int k = 0; k < 11; ++k) {
            if (k > 0) rig.line->write(kAck);
            EXPECT_BYTES(rig, blockFrame(image, k, rig.model.blocks[k]));
        }
        rig.line->write(kAck);
        // The map's last block, which the program does not take, arrives after the end.
        EXPECT_BYTES(rig, blockFrame(image, 11, rig.model.blocks[11]));
    }

    // The exchange's end of the line goes away instead of answering, as a pulled cable: the program's
    // end finds the line hung up and nothing more arrives on it.
    void lineGoesAway() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("lineGone")},
                          {QLatin1String("transfer"), QLatin1String("downloadAll")},
                          {QLatin1String("at"), 1}});
        });
        rig.line->write(QByteArray::fromHex("01FE0600F9FF0000"));
        EXPECT_BYTES(rig, blockFrame(rig.image(), 0, rig.model.blocks[0]));
        QVERIFY(!rig.line->goneWithin(100));
        rig.line->write(kAck);
        QVERIFY(rig.line->goneWithin(2000));
        QVERIFY(rig.sim.isRunning());
        QVERIFY(rig.sim.logLines().join(QLatin1Char('\n')).contains(QLatin1String("the line goes away")));
    }

    void zoneRequestNakFollowedByTheBlock() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("nak")},
                          {QLatin1String("transfer"), QLatin1String("downloadZones")},
                          {QLatin1String("at"), 5},
                          {QLatin1String("times"), 2}});
        });
        rig.line->write(QByteArray::fromHex("01FE2100DEFF010505"));
        // Without another request: two negative answers, then the block by itself.
        EXPECT_BYTES(rig, kNak + kNak + blockFrame(rig.image(), 5, rig.model.blocks[5]));
    }
};

QTEST_GUILESS_MAIN(TestSimDownloads)
#include "tst_simdownloads.moc"
