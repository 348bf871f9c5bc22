/*
 * Tests how CoLineZonesOf and IsdnEntriesOf place in the image the CO line settings, names and
 * station cells, the Zone602 to Zone608 matrices, and the ISDN digits, stations and call-back
 * stations. The fixture models lay their zones out from offset 2000 in the order and sizes given,
 * and FixtureDefinition writes each definition text into a temporary directory. Expected places
 * are worked out by hand from those sizes, including counts that reach past a zone and must give
 * no place.
 */
#include <QTest>

#include "core/datadocument.h"
#include "zonefixture.h"
#include "zones/bitplace.h"
#include "zones/colinezones.h"
#include "zones/isdnentries.h"

using namespace pabx;
using namespace pabx::test;

namespace {
// Curr_CO 8 and Max_CO 8; eight stations per CO line in Zone600 and Zone601.
Model coModel(int maxCo = 8) {
    // Zone604 holds 36 setting bytes, four per line at a stride of nine, then 96 bytes of names,
    // eight lines of 12; Zone608 leaves room for the 18 bytes model 9 puts before its 32-byte
    // matrix.
    Model m = ZoneFixtureModel({{&Model::Zone600Block, 64},
                                {&Model::Zone601Block, 64},
                                {&Model::Zone602Block, 32},
                                {&Model::Zone603Block, 32},
                                {&Model::Zone604Block, 36 + 96},
                                {&Model::Zone605Block, 9},
                                {&Model::Zone606Block, 9},
                                {&Model::Zone607Block, 16},
                                {&Model::Zone608Block, 18 + 32},
                                {&Model::Zone609Block, 9},
                                {&Model::Zone612Block, 9},
                                {&Model::Zone613Block, 9},
                                {&Model::Zone615Block, 9}});
    m.Curr_CO = 8;
    // Only Max_CO changes between tests; Curr_CO stays 8.
    m.Max_CO = uint8_t(maxCo);
    return m;
}

const QByteArray kCoDefinition =
    "[Zone600]\nItemColCount=8\n[Zone602]\nItemRowCount=4\nItemColCount=8\n[Zone603]\nItemRowCount=4\n"
    "[Zone607]\nItemRowCount=2\nItemColCount=8\n[Zone608]\nItemRowCount=4\n"
    "[UIAddress]\nZone612=2417\nZone613=2426\nZone615=2435\n";
// Zones: 600 at 2000, 601 2064, 602 2128, 603 2160, 604 2192, 605 2324, 606 2333, 607 2342, 608 2358,
// 609 2408, 612 2417, 613 2426, 615 2435.
constexpr int Z604 = 2192;
}  // namespace

class TestCoLineZones : public QObject {
    Q_OBJECT

private slots:
    // CO line 3 with Curr_CO 8: its Zone604 bytes are 3, 12, 21 and 30, its name 60 to 71 of Zone604.
    void zone604AndNames() {
        QTemporaryDir dir;
        const CoLineZones z = CoLineZonesOf(coModel(), FixtureDefinition(dir, kCoDefinition), 5);
        QCOMPARE(z.coNameAddr(), Z604 + 36);
        QCOMPARE(z.place(CoSetting::Zone604, 2, 0), std::optional(BitPlace::high(Z604 + 3)));
        QCOMPARE(z.place(CoSetting::Zone604, 2, 3), std::optional(BitPlace::low(Z604 + 12)));
        QCOMPARE(z.place(CoSetting::Zone604, 2, 4), std::optional(BitPlace::high(Z604 + 21)));
        QCOMPARE(z.place(CoSetting::Zone604, 2, 7), std::optional(BitPlace::low(Z604 + 30)));
        QCOMPARE(z.nameBytes(2), std::optional(Z604 + 60));
        QCOMPARE(z.place(CoSetting::Zone605, 2), std::optional(BitPlace::high(2324 + 3)));
        QCOMPARE(z.place(CoSetting::Zone609, 2), std::optional(BitPlace::low(2408 + 3)));
        // Zone614 is placed at the Zone612 address 2417 from [UIAddress], in its low nibble.
        QCOMPARE(z.place(CoSetting::Zone614, 0), std::optional(BitPlace::low(2417 + 1)));
        QCOMPARE(z.place(CoSetting::Zone613, 0), std::optional(BitPlace::high(2426 + 1)));
        QCOMPARE(z.place(CoSetting::Zone616, 7), std::optional(BitPlace::low(2435 + 8)));
        // After choosing CO line 2 with eight stations, cell (3, 1) is byte 10 of Zone600, (3, 2) of Zone601.
        QCOMPARE(z.stationByte(1, 1, 3), std::optional(2000 + 10));
        QCOMPARE(z.stationByte(2, 1, 3), std::optional(2064 + 10));
    }

    // Writing a nibble keeps the other one: 0xA3 with item 5 low is 0xA5, with item 5 high 0x53.
    void nibbleWrites() {
        QTemporaryDir dir;
        const CoLineZones z = CoLineZonesOf(coModel(), FixtureDefinition(dir, kCoDefinition), 5);
        DataDocument document;
        document.setByte(Z604 + 1, 0xA3);
        WritePlace(document, z.place(CoSetting::Zone604, 0, 1), 5);
        QCOMPARE(document.byte(Z604 + 1), uint8_t(0xA5));
        document.setByte(Z604 + 1, 0xA3);
        WritePlace(document, z.place(CoSetting::Zone604, 0, 0), 5);
        QCOMPARE(document.byte(Z604 + 1), uint8_t(0x53));
    }

    // Max_CO 0 addresses nothing; a Max_CO above Curr_CO addresses only the lines inside the rows.
    void coCountsBeyondTheZones() {
        QTemporaryDir dir;
        const ModelDefinition def = FixtureDefinition(dir, kCoDefinition);
        const CoLineZones none = CoLineZonesOf(coModel(0), def, 5);
        QCOMPARE(none.place(CoSetting::Zone604, 0), std::nullopt);
        QCOMPARE(none.nameBytes(0), std::nullopt);
        QCOMPARE(none.stationByte(1, 0, 1), std::nullopt);
        const CoLineZones many = CoLineZonesOf(coModel(12), def, 5);
        QVERIFY(many.place(CoSetting::Zone605, 7).has_value());
        QCOMPARE(many.place(CoSetting::Zone605, 8), std::nullopt);
        QCOMPARE(many.place(CoSetting::Zone604, 8, 7), std::nullopt);
        QCOMPARE(many.nameBytes(7), std::optional(Z604 + 36 + 84));
        QCOMPARE(many.nameBytes(8), std::nullopt);  // past the end of Zone604
        QCOMPARE(many.stationByte(1, 8, 1), std::nullopt);
    }

    void coMatrices() {
        QTemporaryDir dir;
        const ModelDefinition def = FixtureDefinition(dir, kCoDefinition);
        const CoLineZones z = CoLineZonesOf(coModel(), def, 5);
        // Zone602 has 8 columns: cell (2, 3) is (2 - 1) * 8 + (3 - 1) = 10.
        QCOMPARE(z.z602.cell(2, 3), std::optional(2128 + 8 + 2));
        QCOMPARE(z.z603.cell(4, 8), std::optional(2160 + 31));
        // Zone607 has only two rows, so row 3 has no place.
        QCOMPARE(z.z607.cell(3, 1), std::nullopt);
        QCOMPARE(z.z608.cell(1, 1), std::optional(2358));
        // Model 9 with Curr_CO 8: cell (2, 3) of Zone608 is byte 18 + 2 * 8 + 1 = 35.
        const CoLineZones nine = CoLineZonesOf(coModel(), def, 9);
        // Row 3, column 2 here: 18 + (3 - 1) * 8 + (2 - 1) = 35.
        QCOMPARE(nine.z608.cell(3, 2), std::optional(2358 + 35));
        QCOMPARE(nine.z608.cell(1, 1), std::optional(2358 + 18));
        // Cell (4, 8) is byte 49, the last byte of the 50-byte Zone608.
        QCOMPARE(nine.z608.cell(4, 8), std::optional(2358 + 18 + 31));
    }

    void isdnDigitOrder_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("extraLo");  // -1: no extra digit
        // extraLo is the lowest bit of the 4-bit field holding the extra digit, as used in the
        // expected BitPlace below.
        QTest::newRow("model 3") << 3 << QList<int>{1, 2, 0} << 4;
        QTest::newRow("model 10") << 10 << QList<int>{0, 1, 2} << 0;
        QTest::newRow("model 19") << 19 << QList<int>{0, 1, 2} << 0;
        QTest::newRow("model 12") << 12 << QList<int>{1, 2} << -1;
    }
    void isdnDigitOrder() {
        QFETCH(int, model);
        QFETCH(QList<int>, order);
        QFETCH(int, extraLo);
        QTemporaryDir dir;
        Model m = ZoneFixtureModel({{&Model::Zone610Block, 62}, {&Model::Zone611Block, 62}});
        m.Zone618Offset = 31;
        const IsdnEntries e = IsdnEntriesOf(
            m, FixtureDefinition(dir, "[Zone610]\nItemCount=30\n[UIAddress]\nZ610DID1=2031\n"), model);
        QCOMPARE(e.digitOrder(), order);
        // Entry 5 (k = 4): Zone610 byte 5 holds two digits, the Z610DID1 byte 5 the extra one.
        QCOMPARE(e.highDigit(4), std::optional(BitPlace::high(2005)));
        QCOMPARE(e.lowDigit(4), std::optional(BitPlace::low(2005)));
        if (extraLo < 0)
            QCOMPARE(e.extraDigit(4), std::nullopt);
        else
            QCOMPARE(e.extraDigit(4), std::optional(BitPlace{2031 + 5, extraLo, extraLo + 3}));
        // Zone611 starts right after the 62-byte Zone610, at 2062, and entry k uses its byte k +
        // 1.
        QCOMPARE(e.stationByte(4), std::optional(2062 + 5));
        // Call-back stations start Zone618Offset, 31 bytes, into Zone611; entry 29 lands on 2123,
        // its last byte.
        QCOMPARE(e.callBackByte(0), std::optional(2062 + 31 + 1));
        QCOMPARE(e.callBackByte(29), std::optional(2062 + 31 + 30));
        // ItemCount 30 gives entries 0 to 29 only.
        QCOMPARE(e.stationByte(30), std::nullopt);
    }

    void isdnCounts() {
        QTemporaryDir dir;
        Model m = ZoneFixtureModel({{&Model::Zone610Block, 242}, {&Model::Zone611Block, 242}});
        m.Zone618Offset = 121;
        const ModelDefinition def = FixtureDefinition(dir, "[Zone610]\nItemCount=120\n");
        const IsdnEntries nineteen = IsdnEntriesOf(m, def, 19);
        QCOMPARE(nineteen.entryCount, 120);
        // Model 19 has 98 call-back stations, against 120 for model 10 with the same zones.
        QCOMPARE(nineteen.callBackCount, 98);
        QVERIFY(nineteen.callBackByte(97).has_value());
        QCOMPARE(nineteen.callBackByte(98), std::nullopt);
        QCOMPARE(IsdnEntriesOf(m, def, 10).callBackCount, 120);
        // No call-back offset: the call-back stations would be the Zone611 stations themselves.
        m.Zone618Offset = 0;
        QCOMPARE(IsdnEntriesOf(m, def, 10).callBackByte(0), std::nullopt);
        // A count beyond the zone: entries past it have no bytes.
        Model small = ZoneFixtureModel({{&Model::Zone610Block, 10}, {&Model::Zone611Block, 10}});
        const IsdnEntries cut = IsdnEntriesOf(small, def, 10);
        // In 10-byte zones entry 8 uses byte 9, the last; entry 9 would use byte 10, past the end.
        QVERIFY(cut.highDigit(8).has_value());
        QCOMPARE(cut.highDigit(9), std::nullopt);
        QCOMPARE(cut.stationByte(9), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestCoLineZones)
#include "tst_colinezones.moc"
