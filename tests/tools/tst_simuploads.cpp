#include <QJsonArray>
#include <QTest>

#include "simrig.h"

using namespace pabx::test;

namespace {

// New contents for a block: the stored bytes turned over, so that every stored byte changes.
QByteArray changed(const QByteArray& bytes) {
    QByteArray out = bytes;
    for (char& c : out) c = char(~uint8_t(c));
    return out;
}

QList<SmallModel::Range> tableOf(const SmallModel& m, const QString& table) {
    if (table == QLatin1String("speedDial")) return m.speedDialBlocks;
    if (table == QLatin1String("fac")) return m.facBlocks;
    return m.blocks;
}

}  // namespace

class TestSimUploads : public QObject {
    Q_OBJECT
private slots:
    // Each upload: start frame, acknowledgement, then every block acknowledged and stored where the
    // table puts it; the memory outside the blocks stays as it was.
    void uploads_data() {
        QTest::addColumn<bool>("fac");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("all data") << false << QByteArray::fromHex("01FE0500FAFF0000") << "blocks"
                                  << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("speed dial") << false << QByteArray::fromHex("01FE0900F6FF0000") << "speedDial"
                                    << QList<int>{0, 1, 2};
        QTest::newRow("force account codes")
            << true << QByteArray::fromHex("01FE0C00F3FF0000") << "fac" << QList<int>{0, 1};
        QTest::newRow("selected zones")
            << false << QByteArray::fromHex("01FE2200DDFF0000") << "blocks" << QList<int>{11, 3, 7};
    }
    void uploads() {
        QFETCH(bool, fac);
        QFETCH(QByteArray, start);
        QFETCH(QString, table);
        QFETCH(QList<int>, order);
        SimRig rig;
        rig.model.fac = fac;
        START_RIG(rig);
        QByteArray expected = rig.image();
        const QList<SmallModel::Range> ranges = tableOf(rig.model, table);
        rig.line->write(start);
        EXPECT_BYTES(rig, kAck);
        for (int k : order) {
            const QByteArray data = changed(expected.mid(ranges[k].address, ranges[k].length));
            expected.replace(ranges[k].address, data.size(), data);
            rig.line->write(dataBlock(uint8_t(k), data));
            EXPECT_BYTES(rig, kAck);  // the last block is answered too
        }
        QCOMPARE(rig.sim.memory(), expected);
        QCOMPARE(rig.sim.state().value(QLatin1String("uploadBlocks")).toInt(), order.size());
    }

    // Every block is checked; a bad one gets the negative answer and is not stored, and the same
    // block sent again soundly is taken.
    void verification_data() {
        QTest::addColumn<QByteArray>("frame");
        QTemporaryDir dir;
        SmallModel m;
        m.write(dir.path());
        const QByteArray data = changed(m.dataImage().mid(m.blocks[0].address, m.blocks[0].length));
        const QByteArray good = dataBlock(0, data);
        QByteArray f = good;
        f[3] = 0x00;
        QTest::newRow("block number complement") << f;
        f = good;
        f[4] = 0x01;
        QTest::newRow("byte 4 not zero") << f;
        f = good;
        f[f.size() - 1] = char(uint8_t(f.back()) ^ 0x01);
        QTest::newRow("checksum") << f;
        QTest::newRow("length other than the table's") << dataBlock(0, data.left(100));
        QTest::newRow("block number beyond the map") << dataBlock(12, QByteArray(32, 'x'));
        QTest::newRow("out of order") << dataBlock(2, QByteArray(64, 'x'));
    }
    void verification() {
        QFETCH(QByteArray, frame);
        SimRig rig;
        START_RIG(rig);
        rig.line->write(QByteArray::fromHex("01FE0500FAFF0000"));
        EXPECT_BYTES(rig, kAck);
        rig.line->write(frame);
        EXPECT_BYTES(rig, kNak);
        QCOMPARE(rig.sim.memory(), rig.image());

        const QByteArray data = changed(rig.block(0));
        rig.line->write(dataBlock(0, data));
        EXPECT_BYTES(rig, kAck);
        QCOMPARE(rig.sim.memory().mid(rig.model.blocks[0].address, data.size()), data);
    }

    // A block cut short: when the line stays quiet the exchange refuses what it has.
    void incompleteBlockRefused() {
        SimRig rig;
        START_RIG(rig);
        rig.line->write(QByteArray::fromHex("01FE0500FAFF0000"));
        EXPECT_BYTES(rig, kAck);
        rig.line->write(dataBlock(0, changed(rig.block(0))).left(60));
        EXPECT_BYTES(rig, kNak);
        QCOMPARE(rig.sim.memory(), rig.image());
    }

    // The program's retries against the faults: a refused start, a block refused twice and a block
    // not answered once; each taken in the end, and stored once.
    void retriesAgainstFaults() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("nak")},
                          {QLatin1String("transfer"), QLatin1String("uploadAll")},
                          {QLatin1String("at"), QLatin1String("start")}});
            sim.addFault({{QLatin1String("kind"), QLatin1String("nak")},
                          {QLatin1String("transfer"), QLatin1String("uploadAll")},
                          {QLatin1String("at"), 1},
                          {QLatin1String("times"), 2}});
            sim.addFault({{QLatin1String("kind"), QLatin1String("silence")},
                          {QLatin1String("transfer"), QLatin1String("uploadAll")},
                          {QLatin1String("at"), 2}});
        });
        rig.line->write(QByteArray::fromHex("01FE0500FAFF0000"));
        EXPECT_BYTES(rig, kNak);
        rig.line->write(QByteArray::fromHex("01FE0500FAFF0000"));  // the start again
        EXPECT_BYTES(rig, kAck);
        QByteArray expected = rig.image();
        for (int k = 0; k < 3; ++k) {
            const QByteArray data = changed(rig.block(k));
            expected.replace(rig.model.blocks[k].address, data.size(), data);
            rig.line->write(dataBlock(uint8_t(k), data));
            if (k == 1) {
                EXPECT_BYTES(rig, kNak);
                rig.line->write(dataBlock(uint8_t(k), data));
                EXPECT_BYTES(rig, kNak);
                rig.line->write(dataBlock(uint8_t(k), data));
            }
            if (k == 2) {
                QVERIFY(rig.line->silentFor(200));
                rig.line->write(dataBlock(uint8_t(k), data));
            }
            EXPECT_BYTES(rig, kAck);
        }
        // The answer to a block may be lost: the same block again is answered and stored again.
        rig.line->write(dataBlock(2, changed(rig.block(2))));
        EXPECT_BYTES(rig, kAck);
        QCOMPARE(rig.sim.memory(), expected);
        QCOMPARE(rig.sim.state().value(QLatin1String("uploadBlocks")).toInt(), 4);
    }

    // Data frames belong to uploads only; after the end of the session they are not taken.
    void dataOutsideAnUploadIgnored() {
        SimRig rig;
        START_RIG(rig);
        rig.line->write(dataBlock(0, changed(rig.block(0))));
        QVERIFY(rig.line->silentFor(200));
        rig.line->write(QByteArray::fromHex("01FE0500FAFF0000"));
        EXPECT_BYTES(rig, kAck);
        rig.line->write(kEnd);
        rig.line->write(dataBlock(0, changed(rig.block(0))));
        QVERIFY(rig.line->silentFor(200));
        QCOMPARE(rig.sim.memory(), rig.image());
    }
};

QTEST_GUILESS_MAIN(TestSimUploads)
#include "tst_simuploads.moc"
