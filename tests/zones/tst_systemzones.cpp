/*
 * Checks the row layouts and cell texts of system zones 100 and 200, together with helpers for
 * speed dial, hours and changing the digit count of extension numbers. Layout cases load a model
 * either from a shipped definition file or from a DefinitionFixture written into a fresh
 * TestProgramFolder, which init creates and cleanup drops. They then ask Zone100Layout and
 * Zone200Layout for each row's place and cell text. The Zone200 pair row is not a byte row: it
 * holds two words placed after the Zone225 byte and is reached through pairPlace. The remaining
 * cases fill a DataImage with chosen bytes and compare the helpers' results with values worked out
 * by hand.
 */
#include <QTest>

#include "core/datafile.h"
#include "core/dataimage.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "core/modelloader.h"
#include "support/modelfixture.h"
#include "support/testprogramfolder.h"
#include "zones/extensiondirectory.h"
#include "zones/speeddial.h"
#include "zones/systemzones.h"
#include "zones/zone300layout.h"
#include "zones/zonespan.h"

using namespace pabx;
using test::DefinitionFixture;

namespace {
Model loadModel(const QString& fileName, int code) {
    // A failed load aborts the whole run with the loader's error, since no case can go on without
    // a model.
    ModelLoad load = LoadModel(fileName, uint8_t(code), 'S');
    if (!load) qFatal("%s", qPrintable(load.error));
    return std::move(*load.model);
}

// The fixture's Zone100 is block 0 (1250, 200 bytes), Zone200 block 1 (1450, 200 bytes).
constexpr int kZone100 = DefinitionFixture::FirstBlockAddress;
// Zone200 follows Zone100 directly: 1250 + 200 = 1450.
constexpr int kZone200 = kZone100 + DefinitionFixture::BlockLength;

// Zone100 gets 100 byte rows, and Zone200 gets 30 byte rows in the Level domain, which is a plain
// range from 0 to 15, plus the word halves Item226A and Item226B. Zone225 is placed at 1475, so
// the pair words lie at 1476 and 1478.
DefinitionFixture systemFixture() {
    DefinitionFixture fixture;
    for (int i = 0; i < 100; ++i)
        fixture.set("Zone100", QStringLiteral("Item1%1").arg(i, 2, 10, QChar('0')), "db,1");
    fixture.set("Zone200", "ItemCount", 30);
    for (int i = 0; i < 30; ++i)
        fixture.set("Zone200", QStringLiteral("Item2%1").arg(i, 2, 10, QChar('0')), "db,1,Level");
    fixture.set("Zone200", "Item226A", "dw,1").set("Zone200", "Item226B", "dw,1");
    fixture.set("FunctionLevel", "ItemType", 0).set("FunctionLevel", "MaxValue", 15);
    fixture.set("ZoneAddress", "Zone225", kZone200 + 25);
    return fixture;
}
}  // namespace

class TestSystemZones : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private slots:
    // Each case writes its fixture files into a folder of its own.
    void init() { m_folder = std::make_unique<test::TestProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    // Every shipped model lays its rows where the editors' fixed offsets are: Zone100 row r at
    // address + 8 + r, Zone200 rows before the pair at address + r - 1, the pair after the Zone225
    // byte, later rows at address + r + 2, and the special rows at their own addresses.
    void shippedModelsPutEveryRowAtItsFixedByte_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        QTest::newRow("qx816f") << "qx816f.ini" << 3;
        QTest::newRow("qx824") << "qx824.ini" << 2;
        QTest::newRow("qx1228") << "qx1228.ini" << 4;
        QTest::newRow("qx1648f") << "qx1648f.ini" << 17;
        QTest::newRow("qx2496") << "qx2496.ini" << 5;
    }
    // Each shipped definition is loaded with its own model code, and every row offset is checked
    // against the fixed formulas in the comment above.
    void shippedModelsPutEveryRowAtItsFixedByte() {
        QFETCH(QString, file);
        QFETCH(int, code);
        const Model model = loadModel(file, code);
        const Zone100Layout zone100(model);
        const int a = model.zoneAddress(model.Zone100Block);
        // Zone100 offers exactly as many rows as the definition's max100.
        QCOMPARE(zone100.rows(), model.definition().max100());
        for (int r = 1; r <= zone100.rows(); ++r) {
            QVERIFY2(zone100.place(r), qPrintable(QString::number(r)));
            QCOMPARE(zone100.place(r)->offset, a + 8 + r);
        }
        const Zone200Layout zone200(model);
        const int b = model.zoneAddress(model.Zone200Block);
        // Every shipped model has rows beyond the speed-dial names row, so all three special rows
        // below exist.
        QVERIFY(zone200.rows() > Zone200Layout::SpdNamesRow);
        for (int r = 1; r <= zone200.rows(); ++r) {
            // The pair row has no single byte; its two words are checked through pairPlace further
            // down.
            if (r == Zone200Layout::PairRow) continue;
            QVERIFY2(zone200.place(r), qPrintable(QString::number(r)));
            // Rows after the pair sit three bytes further on than rows before it: b + r + 2
            // instead of b + r − 1.
            QCOMPARE(zone200.place(r)->offset, r < Zone200Layout::PairRow ? b + r - 1 : b + r + 2);
        }
        QCOMPARE(zone200.place(Zone200Layout::ExtDigitsRow)->offset, model.Zone205Addr);
        QCOMPARE(zone200.place(Zone200Layout::SpdSizeRow)->offset, model.Zone225Addr);
        QCOMPARE(zone200.place(Zone200Layout::SpdNamesRow)->offset, model.Zone227Addr);
        // The pair halves follow the size byte: the first at Zone225Addr + 1, the second at + 3,
        // and the second is a word.
        QCOMPARE(zone200.pairPlace(false)->offset, model.Zone225Addr + 1);
        QCOMPARE(zone200.pairPlace(true)->offset, model.Zone225Addr + 3);
        QVERIFY(zone200.pairPlace(true)->word);
    }

    void rowsBeyondTheZoneHaveNoPlace() {
        DefinitionFixture fixture = systemFixture();
        // A max_100 of 255 and 250 Zone200 rows ask for more rows than the two 200-byte blocks
        // hold, so the highest rows must find no place.
        fixture.set("System", "max_100", 255).set("Zone200", "ItemCount", 250);
        for (int i = 30; i < 100; ++i) fixture.set("Zone200", QStringLiteral("Item2%1").arg(i), "db,1,Level");
        fixture.writeTo(*m_folder, "big.ini");
        const Model model = loadModel("big.ini", 2);
        const Zone100Layout zone100(model);
        QCOMPARE(zone100.rows(), 255);
        // Row r lies at 1250 + 8 + r; the zone ends before 1450.
        QVERIFY(zone100.place(191));
        QVERIFY(!zone100.place(192));
        QVERIFY(!zone100.place(255));
        DataImage image;
        // A row without a place reads as no value at all, never as a byte from outside the zone.
        QCOMPARE(zone100.value(image, 255), std::nullopt);
        const Zone200Layout zone200(model);
        QCOMPARE(zone200.rows(), 250);
        QVERIFY(zone200.place(197));  // 1450 + 197 + 2 = 1649, the zone's last byte
        QVERIFY(!zone200.place(198));
        // A row without a place shows an empty cell.
        QCOMPARE(zone200.cellText(image, 198), QString());
    }

    void aRowWithoutTypeShowsNothing() {
        DefinitionFixture fixture = systemFixture();
        // Giving Item101 the type dx and removing Item102 leaves rows 2 and 3 with no place.
        fixture.set("Zone100", "Item101", "dx,1").remove("Zone100", "Item102");
        fixture.writeTo(*m_folder, "types.ini");
        const Model model = loadModel("types.ini", 2);
        const Zone100Layout zone100(model);
        // Row 1 sits at 1250 + 8 + 1 = 1259. Because rows 2 and 3 take no step, row 4 gets the
        // next byte, 1260, instead of 1262.
        QVERIFY(zone100.place(1));
        QVERIFY(!zone100.place(2));
        QVERIFY(!zone100.place(3));
        // Rows without a type take no step.
        QCOMPARE(zone100.place(4)->offset, kZone100 + 10);
    }

    void typedZone100Text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("store");  // -1: nothing stored
        QTest::addColumn<QString>("cell");
        QTest::newRow("number") << "42" << 42 << "42";
        // Any number above a byte is stored as 255 and shown as 255, however many digits it has.
        QTest::newRow("above a byte") << "300" << 255 << "255";
        QTest::newRow("four digits") << "1000" << 255 << "255";
        // Leading zeros are accepted: 7 is stored, but the cell keeps the typed 0007.
        QTest::newRow("leading zeros") << "0007" << 7 << "0007";
        QTest::newRow("many digits") << "99999999999" << 255 << "255";
        // Text other than plain ASCII digits stores nothing, and the cell shows 17, the second
        // argument of Zone100TypedText.
        QTest::newRow("letter") << "1a" << -1 << "17";
        QTest::newRow("sign") << "-1" << -1 << "17";
        QTest::newRow("blank") << " 5" << -1 << "17";
        QTest::newRow("long text") << "abcd" << -1 << "17";
        QTest::newRow("other script's digit") << QString(QChar(0x0663)) << -1 << "17";
        // Empty text stores 0 and leaves the cell empty.
        QTest::newRow("empty") << "" << 0 << "";
    }
    void typedZone100Text() {
        QFETCH(QString, text);
        QFETCH(int, store);
        QFETCH(QString, cell);
        const Zone100Entry entry = Zone100TypedText(text, 17);
        QCOMPARE(entry.store.value_or(-1), store);
        QCOMPARE(entry.cellText, cell);
    }

    void domainTexts() {
        // A maximum with two digits pads every choice to two digits, so 7 becomes 07. A value
        // above the maximum is shown as the plain number.
        Zone200Domain fifteen;
        fifteen.maxValue = 15;
        QCOMPARE(fifteen.choices().first(), QString("00"));
        QCOMPARE(fifteen.choices().size(), 16);
        QCOMPARE(fifteen.choices().last(), QString("15"));
        QCOMPARE(fifteen.text(7), QString("07"));
        QCOMPARE(fifteen.text(16), QString("16"));  // above the range: the plain number
        // With a one-digit maximum the choices carry no padding.
        Zone200Domain nine;
        nine.maxValue = 9;
        QCOMPARE(nine.choices(), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        Zone200Domain digits;
        digits.minValue = 2;
        digits.maxValue = 4;
        QCOMPARE(digits.choices(), QStringList({"2", "3", "4"}));
        // choiceOf gives the index within the choices: 3 is the second of 2, 3, 4, and a value
        // outside the range gives −1.
        QCOMPARE(digits.choiceOf(3), 1);
        QCOMPARE(digits.choiceOf(5), -1);
        Zone200Domain huge;
        huge.maxValue = 100000;
        QCOMPARE(huge.choices().size(), 256);  // never more choices than a byte holds
    }

    void listDomainShowsOneItemMoreThanItOffers() {
        DefinitionFixture fixture = systemFixture();
        // Row 2 uses the Mode domain, a list (ItemType 1) with an ItemCount of 3, although the
        // definition also defines Item03.
        fixture.set("Zone200", "Item201", "db,1,Mode").set("FunctionMode", "ItemType", 1);
        fixture.set("FunctionMode", "ItemCount", 3).set("FunctionMode", "Item00", "A");
        fixture.set("FunctionMode", "Item01", "B")
            .set("FunctionMode", "Item02", "C")
            .set("FunctionMode", "Item03", "D");
        fixture.writeTo(*m_folder, "list.ini");
        const Model model = loadModel("list.ini", 2);
        const Zone200Layout zone200(model);
        // Only ItemCount entries are offered, yet a stored 3 still shows the extra Item03 text D.
        // A 4 has no text and is shown as the number.
        QCOMPARE(zone200.domain(2).choices(), QStringList({"A", "B", "C"}));
        DataImage image;
        image.setByte(kZone200 + 1, 3);
        QCOMPARE(zone200.cellText(image, 2), QString("D"));
        image.setByte(kZone200 + 1, 4);
        QCOMPARE(zone200.cellText(image, 2), QString("4"));
        // The extra item is never offered, so 3 maps to no choice index.
        QCOMPARE(zone200.domain(2).choiceOf(3), -1);
        // Row 1's range shows two digits below ten.
        QCOMPARE(zone200.cellText(image, 1), QString("00"));
    }

    void pairTexts() {
        systemFixture().writeTo(*m_folder, "pair.ini");
        const Model model = loadModel("pair.ini", 2);
        const Zone200Layout zone200(model);
        DataImage image;
        // An all-zero image shows both halves padded to three digits.
        QCOMPARE(zone200.cellText(image, Zone200Layout::PairRow), QString("000:000"));
        // The halves lie at 1475 + 1 = 1476 and 1478, that is, kZone200 + 26 and + 28.
        image.setWord(kZone200 + 26, 105);
        image.setWord(kZone200 + 28, 0);
        QCOMPARE(zone200.cellText(image, Zone200Layout::PairRow), QString("105:000"));
        // Zone226Text on its own does not pad: 0 and 0 give 0:0.
        QCOMPARE(Zone226Text(0, 0), QString("0:0"));
        // Zone226Choices(n) lists 000 and then n numbers starting from 100.
        QCOMPARE(Zone226Choices(3), QStringList({"000", "100", "101", "102"}));
        QCOMPARE(Zone226Choices(0), QStringList{"000"});
    }

    void hourTexts_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("text");
        // Hours 0 to 12 read AM, and 13 to 23 read PM with 12 taken off; 24 gets no text.
        QTest::newRow("midnight") << 0 << "AM 0H";
        QTest::newRow("noon") << 12 << "AM 12H";
        QTest::newRow("one pm") << 13 << "PM 1H";
        QTest::newRow("last") << 23 << "PM 11H";
        QTest::newRow("no hour") << 24 << "";
    }
    void hourTexts() {
        QFETCH(int, hour);
        QFETCH(QString, text);
        QCOMPARE(HourText(uint8_t(hour)), text);
    }

    // The size row picks an entry of the names-on or names-off table; a size above 9 has none.
    void speedDialCodeCounts() {
        // The expected counts come from the qx2496 definition's own tables rather than from fixed
        // numbers.
        const Model model = loadModel("qx2496.ini", 5);
        DataImage image;
        image.setByte(model.Zone225Addr, 3);
        image.setByte(model.Zone227Addr, 0);
        // Size 3 with the names byte at 0 picks entry 3 of the names-off table, and a 1 switches
        // to the names-on table.
        QCOMPARE(SpeedDialCount(model, image), model.SPDTable227Disable[3].A);
        image.setByte(model.Zone227Addr, 1);
        QCOMPARE(SpeedDialCount(model, image), model.SPDTable227Enable[3].A);
        // Ensures the two sides are not both zero, which would make the comparison pass without
        // proving anything.
        QVERIFY(SpeedDialCount(model, image) > 0);
        image.setByte(model.Zone225Addr, 10);
        QCOMPARE(SpeedDialCount(model, image), 0);
    }

    void extensionNumbersFollowTheDigitCount_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        // Going from 3 to 4 digits adds 1000 (101 → 1101, 0 → 1000), and going from 4 to 3 takes
        // it off again. Port 2 appears twice in the order list but is converted once: 205 → 1205,
        // not 2205.
        QTest::newRow("3 to 4") << 3 << 4 << QList<int>{101, 205, 0} << QList<int>{1101, 1205, 1000};
        // Going down to 2 digits turns 1101 into 1 and 1205 into 5, from both 4 and 3 digits.
        QTest::newRow("4 to 2") << 4 << 2 << QList<int>{1101, 1205, 1000} << QList<int>{1, 5, 0};
        QTest::newRow("4 to 3") << 4 << 3 << QList<int>{1101, 1205, 1000} << QList<int>{101, 205, 0};
        // From 2 digits, 100 is added when going to 3 and 1000 when going to 4.
        QTest::newRow("2 to 3") << 2 << 3 << QList<int>{11, 25, 0} << QList<int>{111, 125, 100};
        QTest::newRow("2 to 4") << 2 << 4 << QList<int>{11, 25, 0} << QList<int>{1011, 1025, 1000};
        QTest::newRow("3 to 2") << 3 << 2 << QList<int>{101, 205, 0} << QList<int>{1, 5, 0};
        QTest::newRow("unchanged") << 3 << 3 << QList<int>{101, 205, 0} << QList<int>{101, 205, 0};
        // A stored count of 7 is not one the conversion handles, so no number changes.
        QTest::newRow("count in force unknown")
            << 7 << 4 << QList<int>{101, 205, 0} << QList<int>{101, 205, 0};
    }
    void extensionNumbersFollowTheDigitCount() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        // StationLayout holds addresses: the highest-port byte at 10, the digit-count byte at 11,
        // the station-order list at 20, and Zone502 at 3000 with port p's number word at 3000 +
        // 2p.
        StationLayout stations;
        stations.zone502 = 3000;
        stations.highestPort = 10;
        stations.digitCount = 11;
        stations.stationOrder = 20;
        DataImage image;
        image.setByte(stations.highestPort, 5);  // four list rows; the last one repeats port 2
        image.setByte(stations.digitCount, uint8_t(from));
        const uint8_t order[] = {2, 1, 3, 2};
        for (int l = 0; l < 4; ++l) image.setByte(stations.stationOrder + l, order[l]);
        for (int p = 1; p <= 3; ++p) image.setWord(stations.zone502 + 2 * p, uint16_t(before[p - 1]));
        // The zone spans 3000..3199, so all three number words at 3002..3006 lie inside it.
        const ZoneSpan zone{3000, 200};
        // ExtensionDigitWrites only computes the word writes; the test applies them itself, so the
        // image changes only through the returned list.
        for (const WordWrite& w : ExtensionDigitWrites(image, stations, zone, to))
            image.setWord(w.offset, w.value);
        for (int p = 1; p <= 3; ++p) QCOMPARE(int(image.word(stations.zone502 + 2 * p)), after[p - 1]);
    }

    void extensionNumbersOutsideTheZoneStay() {
        StationLayout stations;
        stations.zone502 = 3000;
        stations.highestPort = 10;
        stations.digitCount = 11;
        stations.stationOrder = 20;
        DataImage image;
        // A highest port of 3 gives two list rows, here ports 1 and 200.
        image.setByte(stations.highestPort, 3);
        image.setByte(stations.digitCount, 3);
        image.setByte(stations.stationOrder, 1);
        image.setByte(stations.stationOrder + 1, 200);  // its number would lie at 3400
        image.setWord(3002, 101);
        image.setWord(3400, 101);
        // With the zone at 3000..3255, port 200's word at 3400 lies outside and gets no write,
        // while port 1's 101 becomes 1101.
        const QList<WordWrite> writes = ExtensionDigitWrites(image, stations, ZoneSpan{3000, 256}, 4);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().offset, 3002);
        QCOMPARE(int(writes.first().value), 1101);
    }
};

QTEST_GUILESS_MAIN(TestSystemZones)
#include "tst_systemzones.moc"
