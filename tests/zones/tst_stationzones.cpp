/*
 * Checks how the station settings of a port map onto addresses and bit ranges in zones 502 to 509,
 * along with the helpers around them: BCD conversion, extension digit boxes, lookups in an
 * extension directory, name encoding, list texts and copying inherited settings into a document.
 * Each layout case builds a small model with stationModel and turns it into StationZones with
 * StationZonesOf. It then compares each computed place (address, low bit, high bit) or value with
 * one worked out by hand. The zones lie back to back from address 2000, so every expected address
 * is 2000 plus a zone offset plus the port. The directory, text and BCD cases need no model at
 * all.
 */
#include <QTest>

#include "core/datadocument.h"
#include "zonefixture.h"
#include "zones/extensiondirectory.h"
#include "zones/inheritance.h"
#include "zones/stationzones.h"
#include "zones/zonenames.h"

using namespace pabx;
using namespace pabx::test;

namespace {
// Max_ST 8, so every per-port row is S = 9 bytes. Zone502: numbers (18), types (18), call
// restriction (9), DSS masters (9), names (96); Zone507, Zone508 and Zone509 two rows each.
Model stationModel(int zone502Length = 150) {
    // Zone lengths are whole rows of S = 9 bytes: Zone503 and Zone504 (36) hold four rows, Zone505
    // and Zone506 one, and Zone507 to Zone509 two. The zone502Length argument lets a case cut
    // Zone502 short to see which ports lose their places.
    Model m = ZoneFixtureModel({{&Model::Zone502Block, zone502Length},
                                {&Model::Zone503Block, 36},
                                {&Model::Zone504Block, 36},
                                {&Model::Zone505Block, 9},
                                {&Model::Zone506Block, 9},
                                {&Model::Zone507Block, 18},
                                {&Model::Zone508Block, 18},
                                {&Model::Zone509Block, 18}});
    // The expected places below assume this value: it sets both the 9-byte row width and the
    // highest valid port.
    m.Max_ST = 8;
    // The offsets are stored as absolute addresses, so a lookup only adds the port: 2 × port for
    // number words, 12 × (port − 1) for names, and the port itself for one-byte rows.
    const int z502 = FixtureZone(m, &Model::Zone502Block);
    m.Z502STType = z502 + 18;
    m.Z502CallRes = z502 + 36;
    m.Z502DSS = z502 + 45;
    m.Z502STName = z502 + 54;
    // These three point at the second row of their zone, which FacGroup, HotLineKind and
    // Zone509Second use. TimeLimit, HotLineTarget and Zone509First sit in the first row, at the
    // zone address itself.
    m.Z507FACAddr = FixtureZone(m, &Model::Zone507Block) + 9;
    m.Z508Sys = FixtureZone(m, &Model::Zone508Block) + 9;
    m.Z509Block2 = FixtureZone(m, &Model::Zone509Block) + 9;
    return m;
}
}  // namespace

class TestStationZones : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the expected offset for port 3 and the inclusive bit range: 0..7 for a whole
    // byte, 4..7 or 0..3 for a high or low nibble, and a single bit for a flag.
    void placesOfAPort_data() {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");  // from the start of Zone502 (2000)
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        // Port 3 throughout. Zone503 starts at 2150, Zone504 2186, Zone505 2222, Zone506 2231, Zone507
        // 2240, Zone508 2258, Zone509 2276.
        QTest::newRow("type") << int(StationSetting::Type) << 0 << 18 + 3 << 4 << 7;
        // The DSS group shares the type byte and takes its low nibble.
        QTest::newRow("DSS group") << int(StationSetting::DssGroup) << 0 << 18 + 3 << 0 << 3;
        // Ring and SLT type lie in the second type row, one 9-byte row further on: 2000 + 18 + 9 +
        // 3 = 2030.
        QTest::newRow("ring") << int(StationSetting::Ring) << 0 << 18 + 9 + 3 << 4 << 7;
        QTest::newRow("SLT type") << int(StationSetting::SltType) << 0 << 18 + 9 + 3 << 0 << 3;
        QTest::newRow("CID") << int(StationSetting::CidMsg) << 0 << 36 + 3 << 4 << 7;
        QTest::newRow("restriction") << int(StationSetting::CallRes) << 0 << 36 + 3 << 0 << 3;
        // The master is a whole byte in the DSS row at Z502DSS = 2045, and 54 − 9 + 3 = 48 is
        // simply 45 + 3.
        QTest::newRow("master") << int(StationSetting::Master) << 0 << 54 - 9 + 3 << 0 << 7;
        // For Zone503 and Zone504 the index picks a nibble: the row is index / 2, with the high
        // nibble for an even index and the low one for an odd index. Index 5 gives row 2, low
        // nibble, at 2150 + 18 + 3.
        QTest::newRow("503 first") << int(StationSetting::Zone503) << 0 << 150 + 3 << 4 << 7;
        QTest::newRow("503 sixth") << int(StationSetting::Zone503) << 5 << 150 + 2 * 9 + 3 << 0 << 3;
        // Index 7 gives row 3, low nibble: 2186 + 27 + 3 = 2216.
        QTest::newRow("504 eighth") << int(StationSetting::Zone504) << 7 << 186 + 3 * 9 + 3 << 0 << 3;
        // In the flag zones the index is the bit number inside the port's byte, so index 3 is bit
        // 3 at 2225.
        QTest::newRow("505 flag 4") << int(StationSetting::Zone505) << 3 << 222 + 3 << 3 << 3;
        QTest::newRow("506 flag 8") << int(StationSetting::Zone506) << 7 << 231 + 3 << 7 << 7;
        // The time limit and the FAC group are whole bytes, in the first and second Zone507 rows
        // (2243 and 2252).
        QTest::newRow("time limit") << int(StationSetting::TimeLimit) << 0 << 240 + 3 << 0 << 7;
        QTest::newRow("FAC group") << int(StationSetting::FacGroup) << 0 << 249 + 3 << 0 << 7;
        // The hot-line kind is bit 1 of the second Zone508 row (2258 + 9 + 3 = 2270), while the
        // target fills the first-row byte at 2261.
        QTest::newRow("hot-line kind") << int(StationSetting::HotLineKind) << 0 << 267 + 3 << 1 << 1;
        QTest::newRow("hot-line target") << int(StationSetting::HotLineTarget) << 0 << 258 + 3 << 0 << 7;
        // Zone509 takes a whole byte in each of its two rows: 2279 and 2288.
        QTest::newRow("509 first") << int(StationSetting::Zone509First) << 0 << 276 + 3 << 0 << 7;
        QTest::newRow("509 second") << int(StationSetting::Zone509Second) << 0 << 285 + 3 << 0 << 7;
    }
    void placesOfAPort() {
        QFETCH(int, setting);
        QFETCH(int, index);
        QFETCH(int, offset);
        QFETCH(int, lo);
        QFETCH(int, hi);
        const StationZones z = StationZonesOf(stationModel());
        // Both the place and the expected value are wrapped in std::optional, so a missing place
        // would fail the comparison rather than crash.
        QCOMPARE(z.place(StationSetting(setting), 3, index), std::optional(BitPlace{2000 + offset, lo, hi}));
    }

    void numbersAndNames() {
        const StationZones z = StationZonesOf(stationModel());
        // Number words are two bytes each, counted from the start of Zone502, so port p lies at
        // 2000 + 2p: port 1 at 2002 and port 8 at 2016.
        QCOMPARE(z.numberWord(1), std::optional(2002));
        QCOMPARE(z.numberWord(8), std::optional(2016));
        QCOMPARE(z.nameBytes(1), std::optional(2054));  // names have no slot for port 0
        // Each name takes 12 bytes, so port 8 starts at 2054 + 7 × 12 = 2138.
        QCOMPARE(z.nameBytes(8), std::optional(2054 + 84));
    }

    // A port outside 1 .. Max_ST, or a zone too short for the model's rows, has no place: nothing
    // outside the zones is ever read or written for it.
    void portsBeyondTheZonesHaveNoPlace() {
        // Port 0, port 9 (one above Max_ST) and 255 are refused by every kind of lookup: settings,
        // numbers and names alike.
        const StationZones z = StationZonesOf(stationModel());
        for (int port : {0, 9, 255}) {
            QCOMPARE(z.place(StationSetting::Type, port), std::nullopt);
            QCOMPARE(z.numberWord(port), std::nullopt);
            QCOMPARE(z.nameBytes(port), std::nullopt);
            QCOMPARE(z.place(StationSetting::Zone509Second, port), std::nullopt);
        }
        // Zone502 cut short inside the names: the last ports' names (and only they) are gone.
        const StationZones cut = StationZonesOf(stationModel(54 + 12 * 5));
        // A Zone502 of 54 + 60 = 114 bytes ends at 2113. Port 5's name fills 2102..2113, while
        // port 6's would start at 2114. Port 8's DSS byte at 2053 lies before the cut, so it keeps
        // its place.
        QCOMPARE(cut.nameBytes(5), std::optional(2054 + 48));
        QCOMPARE(cut.nameBytes(6), std::nullopt);
        QVERIFY(cut.place(StationSetting::Master, 8).has_value());
    }

    void bcd_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("byte");
        // Each decimal digit fills one nibble, 25 → 0x25, and the test checks the conversion in
        // both directions.
        QTest::newRow("0") << 0 << 0x00;
        QTest::newRow("9") << 9 << 0x09;
        QTest::newRow("12") << 12 << 0x12;
        QTest::newRow("25") << 25 << 0x25;
        QTest::newRow("99") << 99 << 0x99;
    }
    void bcd() {
        QFETCH(int, item);
        QFETCH(int, byte);
        QCOMPARE(int(ItemToBcd(item)), byte);
        QCOMPARE(BcdToItem(uint8_t(byte)), item);
    }

    void digitBoxes_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("number");
        // The boxes a digit count leaves out do not count.
        QTest::newRow("two digits") << 2 << QList<int>{7, 4, 5, 2} << 52;
        // The four items are the thousands, hundreds, tens and units boxes. A count of d reads
        // only the last d boxes, so {7, 4, 5, 2} with three digits gives 452.
        QTest::newRow("three digits") << 3 << QList<int>{7, 4, 5, 2} << 452;
        QTest::newRow("four digits") << 4 << QList<int>{7, 4, 5, 2} << 7452;
        QTest::newRow("zero") << 3 << QList<int>{0, 0, 0, 0} << 0;
    }
    void digitBoxes() {
        QFETCH(int, digits);
        QFETCH(QList<int>, items);
        QFETCH(int, number);
        QCOMPARE(StationNumberFromDigits(digits, {items[0], items[1], items[2], items[3]}),
                 std::optional(number));
    }

    void digitBoxesShown() {
        using V = DigitBoxVisibility;
        // StationDigitItems splits a number into the four box items, thousands first, so 45 leaves
        // zeros in the upper two.
        QCOMPARE(StationDigitItems(45), (std::array{0, 0, 4, 5}));
        QCOMPARE(StationDigitItems(7452), (std::array{7, 4, 5, 2}));
        QCOMPARE(StationDigitItems(12345)[0], -1);  // no thousands item above 9999
        // A digit count of five has no matching boxes, so it yields no number.
        QCOMPARE(StationNumberFromDigits(5, {1, 2, 3, 4}), std::nullopt);
        // Port numbered 1000: all four boxes, in the refresh and on showing a port.
        QCOMPARE(RefreshDigitBoxes(1000), (V{true, true, true, true}));
        // RefreshDigitBoxes depends on the number alone, while ShownDigitBoxes also takes the
        // system's digit count. A four-digit number opens every box either way.
        QCOMPARE(ShownDigitBoxes(1000, 2), (V{true, true, true, true}));
        // Number 45 in a three-digit system: boxes 2 to 4 on showing the port, 3 and 4 in the refresh.
        QCOMPARE(ShownDigitBoxes(45, 3), (V{false, true, true, true}));
        // In the refresh, 45 shows only its tens and units boxes. Showing the port with a
        // three-digit count opens the hundreds box as well.
        QCOMPARE(RefreshDigitBoxes(45), (V{false, false, true, true}));
        // With a four-digit count every box shows, even for 45.
        QCOMPARE(ShownDigitBoxes(45, 4), (V{true, true, true, true}));
        // Two digits below 100: boxes 1 and 2 keep their state.
        QCOMPARE(ShownDigitBoxes(45, 2), (V{std::nullopt, std::nullopt, true, true}));
        // 450 needs the hundreds box, so even a two-digit count shows it instead of leaving it as
        // it was.
        QCOMPARE(ShownDigitBoxes(450, 2), (V{false, true, true, true}));
    }

    void duplicateNumbers() {
        // StationNumberTaken takes the directory, the asking port, the number and whether the port
        // is a DSS console. Only ports reached through list positions 0 to StationCount − 1 are
        // compared, and the asking port itself is skipped.
        ExtensionDirectory d;
        d.StationCount = 3;
        d.PortOfListPos[0] = 2;
        d.PortOfListPos[1] = 5;
        d.PortOfListPos[2] = 7;  // the last row counts too
        d.ExtNo[2] = 101;
        d.ExtNo[5] = 102;
        d.ExtNo[7] = 103;
        d.ExtNo[8] = 104;  // not listed
        QVERIFY(StationNumberTaken(d, 2, 103, false));
        QVERIFY(StationNumberTaken(d, 2, 102, false));
        QVERIFY(!StationNumberTaken(d, 2, 101, false));  // its own number
        // Number 0 is never reported as taken.
        QVERIFY(!StationNumberTaken(d, 2, 0, false));
        QVERIFY(!StationNumberTaken(d, 2, 104, false));  // only listed ports count
        QVERIFY(!StationNumberTaken(d, 2, 103, true));   // a DSS console is never checked
    }

    // DssPortOfItem and DssItemOfPort map in opposite directions, with items counted from 1.
    // DssMasterItem returns the item a port serves, or 0 when it serves none.
    void dssMasters() {
        ExtensionDirectory d;
        d.DssItemCount = 2;
        d.DssPortOfItem[1] = 4;
        d.DssPortOfItem[2] = 6;
        d.DssItemOfPort[4] = 1;
        d.DssItemOfPort[6] = 2;
        QCOMPARE(DssMasterItem(d, 6), 2);
        QCOMPARE(DssMasterItem(d, 0), 0);  // a console without a master
        QCOMPARE(DssMasterItem(d, 5), 0);  // a port that serves no console
        // A port as large as 300 also yields 0.
        QCOMPARE(DssMasterItem(d, 300), 0);
    }

    void zone509Bounds() {
        Model m = stationModel();
        // The byte at Zone225Addr (100) picks the table entry, and the byte at Zone227Addr (101)
        // picks the table: 0 selects Disable[3] = {4, 5} and 1 selects Enable[3] = {6, 7}.
        m.Zone225Addr = 100;
        m.Zone227Addr = 101;
        m.SPDBlockTable227Disable[3] = {4, 5};
        m.SPDBlockTable227Enable[3] = {6, 7};
        DataImage image;
        image.setByte(100, 3);
        QCOMPARE(Zone509Bounds(m, image), std::optional(std::pair{4, 5}));
        image.setByte(101, 1);
        QCOMPARE(Zone509Bounds(m, image), std::optional(std::pair{6, 7}));
        image.setByte(100, 10);  // chooses no table
        QCOMPARE(Zone509Bounds(m, image), std::nullopt);
    }

    void names() {
        // NameText stops at the first NUL byte but keeps trailing blanks, so a padded name reads
        // back with its padding.
        QCOMPARE(NameText(QByteArray("AB\0CD       ", 12)), QStringLiteral("AB"));
        QCOMPARE(NameText("Reception   "), QStringLiteral("Reception   "));
        // NameBytes always returns exactly 12 Latin-1 bytes. Shorter text is padded with blanks
        // and longer text is cut, so the 14-letter name "Café Bar Grill" loses its final "ll".
        QCOMPARE(NameBytes(QStringLiteral("AB")), std::optional(QByteArray("AB          ")));
        QCOMPARE(NameBytes(QString()), std::optional(QByteArray(12, ' ')));
        QCOMPARE(NameBytes(QStringLiteral("Caf\u00e9 Bar Grill")),
                 std::optional(QByteArray("Caf\xe9 Bar Gri")));
        QCOMPARE(NameBytes(QStringLiteral("Caf\u20ac")), std::nullopt);  // no Latin-1 code: refused
    }

    void listItems() {
        // FacGroupItems puts the given text first and then the numbered FAC entries; 250 groups
        // still give a list of only 100 entries.
        QCOMPARE(FacGroupItems(QStringLiteral("Any"), 3), (QStringList{"Any", "FAC. 1", "FAC. 2", "FAC. 3"}));
        QCOMPARE(FacGroupItems(QStringLiteral("Any"), 250).size(), 100);
        const QStringList spd = SpeedDialHotLineItems(QStringLiteral("None"));
        // The speed-dial list has 256 entries, and entry i from 1 upward reads SPD: 99 + i, so
        // entry 255 is SPD: 354.
        QCOMPARE(spd.size(), 256);
        QCOMPARE(spd[1], QStringLiteral("SPD: 100"));
        QCOMPARE(spd.last(), QStringLiteral("SPD: 354"));
        // Zone509Items counts from 0 up to and including the given number, whereas DssGroupItems
        // starts at 1 after its none text.
        QCOMPARE(Zone509Items(QStringLiteral("Block "), 2), (QStringList{"Block 0", "Block 1", "Block 2"}));
        QCOMPARE(DssGroupItems(QStringLiteral("None"), QStringLiteral("Group "), 2),
                 (QStringList{"None", "Group 1", "Group 2"}));
    }

    // Inheritance writes exactly the twelve bytes of each port, BCD for Zone507.
    void inheritedSettings() {
        const StationZones z = StationZonesOf(stationModel());
        DataDocument document;
        // Every byte starts at 0xA0 + k % 7, so any write the test does not expect shows up as a
        // difference from the expected image.
        for (int k = 0; k < 400; ++k) document.setByte(2000 + k, uint8_t(0xA0 + k % 7));
        const DataImage before = document.image();
        InheritedSettings s;
        // The eight Zone503 and Zone504 values are packed two per byte, high nibble first, into
        // the port's byte in four rows per zone.
        s.zone503 = {1, 2, 3, 4, 5, 6, 7, 8};
        s.zone504 = {9, 8, 7, 6, 5, 4, 3, 2};
        s.zone505 = {true, false, true, false, false, false, false, true};
        s.zone506 = {false, true, false, false, false, false, false, false};
        s.timeLimit = 12;
        s.facGroup = 5;
        ApplyInheritedSettings(document, z, s, 4);

        DataImage expected = before;
        for (int k = 0; k < 4; ++k) {
            expected.setByte(2150 + k * 9 + 4, uint8_t(s.zone503[2 * k] << 4 | s.zone503[2 * k + 1]));
            expected.setByte(2186 + k * 9 + 4, uint8_t(s.zone504[2 * k] << 4 | s.zone504[2 * k + 1]));
        }
        // Zone505 flags 0, 2 and 7 give 0x85, and Zone506 flag 1 gives 0x02.
        expected.setByte(2222 + 4, 0x85);
        expected.setByte(2231 + 4, 0x02);
        // The time limit 12 is written in BCD as 0x12 in the first Zone507 row, and the FAC group
        // 5 as 0x05 in the second. Together with the eight nibble bytes and two flag bytes, that
        // makes twelve bytes.
        expected.setByte(2240 + 4, 0x12);
        expected.setByte(2249 + 4, 0x05);
        QVERIFY(document.image() == expected);

        // A box showing nothing keeps the receiving station's nibble; a port beyond Max_ST gets nothing.
        s.zone503[0] = -1;
        // The high nibble is read before applying a box holding −1 and compared afterwards.
        const uint8_t high = document.image().bitField(2150 + 4, 4, 7);
        ApplyInheritedSettings(document, z, s, 4);
        QCOMPARE(document.image().bitField(2150 + 4, 4, 7), high);
        const DataImage kept = document.image();
        ApplyInheritedSettings(document, z, s, 9);
        QVERIFY(document.image() == kept);
    }

    void inheritanceListTexts() {
        // The width of the text depends on both the number and the system's digit count, as the
        // cases below show.
        QCOMPARE(InheritNumberText(5, 4), QStringLiteral("005"));
        QCOMPARE(InheritNumberText(250, 4), QStringLiteral("0250"));
        QCOMPARE(InheritNumberText(1001, 4), QStringLiteral("1001"));
        QCOMPARE(InheritNumberText(45, 3), QStringLiteral("045"));
        QCOMPARE(InheritNumberText(5, 3), QStringLiteral("05"));
        QCOMPARE(InheritNumberText(301, 3), QStringLiteral("301"));
        QCOMPARE(InheritNumberText(25, 2), QStringLiteral("25"));
        QCOMPARE(InheritNumberText(0, 3), QStringLiteral("000"));
        // A digit count of 5 yields an empty text.
        QCOMPARE(InheritNumberText(7, 5), QString());
        // Port, number and name are joined with " - ", and the name keeps its trailing blanks.
        QCOMPARE(InheritListItem(QStringLiteral("Port: 01"), QStringLiteral("101"),
                                 QStringLiteral("Reception   ")),
                 QStringLiteral("Port: 01 - 101 - Reception   "));
    }
};

QTEST_GUILESS_MAIN(TestStationZones)
#include "tst_stationzones.moc"
