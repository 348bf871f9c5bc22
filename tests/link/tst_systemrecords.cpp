/*
 * Checks how StoreIdentificationCounts and StoreSystemRecord write received system records into a
 * DataImage at addresses taken from a Model. offsets() gives a model with small, widely spaced
 * addresses. record() builds a data block frame carrying the record type in its number byte and
 * the part in byte 4. For each model and type, the cases compare the whole image with the expected
 * one: the offset the data land at, whether the station order 1, 2, 3 ... is written at StNdxAddr,
 * and that nothing is written at or beyond SystemAreaEnd.
 */
#include <QTest>

#include "core/dataimage.h"
#include "core/model.h"
#include "link/frames.h"
#include "link/systemrecords.h"

using namespace pabx;

namespace {

// The offsets of a model small enough to read the cases by: the station tables lie in the system
// area with room around them.
Model offsets() {
    Model m;
    m.MpuVerAddr = 0;
    m.SysTrfMaxAddr = 6;
    m.StTotalAddr = 7;
    m.TkTotalAddr = 8;
    m.MaxStAddr = 9;
    m.MaxTkAddr = 10;
    m.StTypeAddr = 16;
    m.StSlotAddr = 300;
    m.StNdxAddr = 600;
    m.IpuCardInsAddr = 900;
    m.StPosAddr = 1000;
    return m;
}

QByteArray record(int type, const QByteArray& data, int part = 0) {
    QByteArray frame = BuildDataBlockFrame(uint8_t(type), data);
    // Byte 4 is overwritten with the part number after the frame has been built.
    frame[4] = char(part);
    return frame;
}

// The identification record: model number, then the counts from frame byte 14.
QByteArray identification(uint8_t model, uint8_t records, uint8_t maxSt) {
    QByteArray data(12, '\0');
    data[1] = char(model);
    data[7] = char(records);
    // Bytes 8, 9 and 11 (24, 8, 12) and byte 7 (the records count) are expected at StTotalAddr,
    // TkTotalAddr, MaxTkAddr and SysTrfMaxAddr; byte 10 is the station maximum.
    data[8] = 24;
    data[9] = 8;
    data[10] = char(maxSt);
    data[11] = 12;
    return record(0, data);
}

// The bytes rise by one from the start value: seq(1, 3) gives 01 02 03, and seq(0x80, 30) gives
// 0x80 to 0x9D.
QByteArray seq(int from, int count) {
    QByteArray b;
    for (int j = 0; j < count; ++j) b.append(char(from + j));
    return b;
}

}  // namespace

class TestSystemRecords : public QObject {
    Q_OBJECT
private slots:
    void identificationCounts_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("maxSt");
        QTest::addColumn<int>("storedMaxSt");
        QTest::addColumn<int>("orderFilled");  // bytes of the station order written 1, 2, 3 ...
        QTest::newRow("model 5 keeps its maximum, no order") << 5 << 25 << 25 << 0;
        // Model 10 stores 29 whatever maximum the record carries; model 2 also writes the station
        // order.
        QTest::newRow("model 10 always has 29") << 10 << 16 << 29 << 0;
        QTest::newRow("model 2 numbers its stations") << 2 << 25 << 25 << 25;
        // 0x80 is stored as 0xFF, and 255 order entries would run past SystemAreaEnd from 1100, so
        // the order is cut there.
        QTest::newRow("0x80 means 0xFF, filled up to the system area's end") << 2 << 0x80 << 0xFF << 0xFF;
    }
    void identificationCounts() {
        QFETCH(int, model);
        QFETCH(int, maxSt);
        QFETCH(int, storedMaxSt);
        QFETCH(int, orderFilled);
        DataImage image;
        Model m = offsets();
        m.StNdxAddr = 1100;  // 255 entries from here would reach past the system area
        image.setByte(m.MpuVerAddr, uint8_t(model));
        StoreIdentificationCounts(image, m, uint8_t(model),
                                  identification(uint8_t(model), 11, uint8_t(maxSt)));
        QCOMPARE(image.byte(m.SysTrfMaxAddr), uint8_t(11));
        QCOMPARE(image.byte(m.StTotalAddr), uint8_t(24));
        QCOMPARE(image.byte(m.TkTotalAddr), uint8_t(8));
        QCOMPARE(int(image.byte(m.MaxStAddr)), storedMaxSt);
        QCOMPARE(image.byte(m.MaxTkAddr), uint8_t(12));
        // Row "model 2" expects 25 order bytes; the 0xFF row expects only the room left between
        // StNdxAddr and SystemAreaEnd.
        const int written = std::min(orderFilled, SystemAreaEnd - m.StNdxAddr);
        QCOMPARE(image.bytes(m.StNdxAddr, written), seq(1, written));
        // A zero right after the order shows it is no longer than expected; when it was cut, this
        // byte is SystemAreaEnd itself.
        QCOMPARE(image.byte(m.StNdxAddr + written), uint8_t(0));
        QCOMPARE(image.bytes(SystemAreaEnd, 200), QByteArray(200, '\0'));
    }

    // Where each record lands, model by model: the offset its data start at, or -1 when it stores
    // nothing; fill says the station order is written after it.
    void records_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("fill");
        const Model m = offsets();
        // On model 5, part 0 of type 1 lands at StTypeAddr + 1 and part 1 at StTypeAddr; on model
        // 20, part 1 still lands at + 1.
        QTest::newRow("1 on model 5") << 5 << 1 << 0 << m.StTypeAddr + 1 << false;
        QTest::newRow("1, second part") << 5 << 1 << 1 << m.StTypeAddr << false;
        QTest::newRow("1 on model 20") << 20 << 1 << 1 << m.StTypeAddr + 1 << false;
        QTest::newRow("2 on model 3, then the order") << 3 << 2 << 0 << m.StSlotAddr + 1 << true;
        // Part 1 lands 25 further on, 25 being the MaxSt seeded at 443.
        QTest::newRow("2, second part, after MaxSt") << 3 << 2 << 1 << m.StSlotAddr + 25 << true;
        QTest::newRow("2 on model 21") << 21 << 2 << 0 << m.StTypeAddr + 97 << false;
        QTest::newRow("3 on model 5 stores nothing") << 5 << 3 << 0 << -1 << false;
        QTest::newRow("3 on model 20") << 20 << 3 << 0 << m.StSlotAddr + 1 << false;
        QTest::newRow("4 on model 11 stores nothing") << 11 << 4 << 0 << -1 << false;
        QTest::newRow("4 on model 12") << 12 << 4 << 0 << m.StNdxAddr << false;
        QTest::newRow("4, second part, on model 11") << 11 << 4 << 1 << m.StNdxAddr + 25 << false;
        QTest::newRow("5 on model 13, MaxSt bytes") << 13 << 5 << 0 << m.StNdxAddr << false;
        QTest::newRow("5 on model 16 fills the order only") << 16 << 5 << 0 << -1 << true;
        QTest::newRow("5 on model 5") << 5 << 5 << 0 << m.StTypeAddr + 129 << false;
        QTest::newRow("6 on model 19") << 19 << 6 << 0 << m.StTypeAddr + 67 << false;
        QTest::newRow("6 on model 20 stores nothing") << 20 << 6 << 0 << -1 << false;
        QTest::newRow("7 on model 5") << 5 << 7 << 0 << m.StNdxAddr + 128 << false;
        QTest::newRow("8 on model 5") << 5 << 8 << 0 << m.IpuCardInsAddr << false;
        QTest::newRow("8 on model 21") << 21 << 8 << 0 << m.StNdxAddr << false;
        QTest::newRow("9 on model 19") << 19 << 9 << 0 << m.StNdxAddr + 25 << false;
        QTest::newRow("9 on model 5") << 5 << 9 << 0 << m.StPosAddr + 1 << false;
        QTest::newRow("10 on model 5") << 5 << 10 << 0 << m.StPosAddr + 129 << false;
        QTest::newRow("11 stores nothing") << 5 << 11 << 0 << -1 << false;
    }
    void records() {
        QFETCH(int, model);
        QFETCH(int, type);
        QFETCH(int, part);
        QFETCH(int, at);
        QFETCH(bool, fill);
        const Model m = offsets();
        DataImage image;
        // MaxSt is seeded before expected is copied, so the seed is part of the expectation and
        // the stores can size themselves from it.
        image.setByte(m.MaxStAddr, 25);
        DataImage expected = image;
        // Model 13's table is MaxSt bytes long, whatever the record holds.
        const QByteArray data = seq(0x80, 30);
        if (at >= 0) expected.setBytes(at, model == 13 ? data.left(25) : data);
        if (fill) expected.setBytes(m.StNdxAddr, seq(1, 25));
        StoreSystemRecord(image, m, uint8_t(model), record(type, data, part));
        // The whole image is compared, so a write anywhere else fails the row.
        QVERIFY(image == expected);
    }

    void model19NumbersItsLastStations() {
        const Model m = offsets();
        DataImage image;
        StoreSystemRecord(image, m, 19, record(10, QByteArray::fromHex("AABBCC")));
        // Three entries, one per data byte, rising from 0x43 with a zero on each side; the
        // record's own bytes do not appear there.
        QCOMPARE(image.bytes(m.StNdxAddr + 65, 5), QByteArray::fromHex("0043444500"));
    }

    // A record is kept inside the system area whatever its offset and length.
    void storesStayInTheSystemArea() {
        Model m = offsets();
        // Type 9 on model 5 lands at StPosAddr + 1 = SystemAreaEnd - 9, so only 9 of the 200 bytes
        // fit.
        m.StPosAddr = SystemAreaEnd - 10;
        DataImage image;
        StoreSystemRecord(image, m, 5, record(9, QByteArray(200, '\x77')));
        QCOMPARE(image.bytes(SystemAreaEnd - 9, 9), QByteArray(9, '\x77'));
        QCOMPARE(image.bytes(SystemAreaEnd, 250), QByteArray(250, '\0'));
    }
};

QTEST_GUILESS_MAIN(TestSystemRecords)
#include "tst_systemrecords.moc"
