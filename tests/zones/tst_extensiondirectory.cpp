/*
 * Checks ExtensionDirectory, which reads a station list out of a DataImage at the byte addresses
 * of a StationLayout. build reads the list order, extension numbers and station types and fills
 * lookup arrays between ports, list rows and combo-box items. buildPortLabels makes a label for
 * each port, and rebuild renews the listed stations after an edit. The Stations fixture writes six
 * ports at test-chosen addresses; each test calls build first and then compares item lists, lookup
 * arrays and FindPortByExtension against that setup.
 */
#include <QTest>

#include "core/dataimage.h"
#include "zones/extensiondirectory.h"

using namespace pabx;

namespace {
// A layout of the test's own, far from the image's ends.
StationLayout testLayout() {
    // The areas are spread apart so they never overlap. zone502 holds one two-byte number per
    // port, stationType and the order list hold one byte per entry, and one master byte per port
    // lies just below stationName.
    StationLayout layout;
    layout.zone502 = 2000;
    layout.stationType = 3000;
    layout.stationName = 3500;
    layout.maxSt = 20;
    layout.stationOrder = 100;
    layout.stationTotal = 90;
    layout.highestPort = 91;
    layout.digitCount = 92;
    layout.portPosition = 400;
    layout.portSlot = 600;
    return layout;
}

// Six ports, five listed in the order 3, 1, 2, 5, 4: port 3 has no number, port 4 is a DSS console
// (with a number stored all the same) assigned to port 2, port 6 is not listed.
struct Stations {
    StationLayout layout = testLayout();
    DataImage image;

    Stations() {
        // A highest port of 6 makes the fixed list count 5 rows, and a digit count of 3 makes a
        // missing number show as "000".
        image.setByte(layout.highestPort, 6);
        image.setByte(layout.digitCount, 3);
        const uint8_t order[] = {3, 1, 2, 5, 4};
        // Byte n of the order area is the port shown in list row n.
        for (int n = 0; n < 5; ++n) image.setByte(layout.stationOrder + n, order[n]);
        // Entry 0 is unused. Port 3 has 0, and port 4 still stores 104 although it is a DSS
        // console.
        const int numbers[] = {0, 101, 102, 0, 104, 205, 106};
        for (int p = 1; p <= 6; ++p) image.setWord(layout.zone502 + 2 * p, uint16_t(numbers[p]));
        image.setByte(layout.stationType + 4, 0x52);  // type 5 in the high nibble
        image.setByte(layout.stationType + 5, 0x4F);  // low nibble is no type
        // Port 4's master byte: the console is assigned to port 2.
        image.setByte(masterOf(4), 2);
    }
    // One master byte per port within the maxSt + 1 bytes just below stationName; port 4 gives
    // 3500 - 20 - 1 + 4 = 3483.
    int masterOf(int port) const { return layout.stationName - layout.maxSt - 1 + port; }
};
}  // namespace

class TestExtensionDirectory : public QObject {
    Q_OBJECT

private slots:
    // The full build lists the ports in the order 3, 1, 2, 5, 4 after the "none" item. Port 3 and
    // the console show 000, and port 6 still has its number read although it is not listed.
    void fullBuildListsEveryRowInStationOrder() {
        Stations s;
        ExtensionDirectory d;
        d.build(s.image, s.layout);
        QCOMPARE(d.StationCount, 5);
        QCOMPARE(d.ExtNo[4], 0);  // a DSS console has no number of its own
        QCOMPARE(d.ExtNo[6], 106);
        QCOMPARE(d.zoneListItems("none", StationListForm::FullBuild),
                 QStringList({"none", "ST.000", "ST.101", "ST.102", "ST.205", "ST.000"}));
        QCOMPARE(d.templateItems("none"), QStringList({"none", "000", "101", "102", "205", "000"}));
        QCOMPARE(d.stationNumberItems(StationListForm::FullBuild),
                 QStringList({"ST: 000", "ST: 101", "ST: 102", "ST: 205", "ST: 000"}));
        // Neither the port without a number nor the DSS console is offered as a DSS master.
        QCOMPARE(d.dssItems("none"), QStringList({"none", "ST: 101", "ST: 102", "ST: 205"}));
        // Item 0 of the DSS list is "none", so it maps to port 0. Port 5 is DSS item 3 because
        // ports 3 and 4 are skipped. PortOfListPos and STPosOfPort count rows from 0, while
        // itemOfPort adds 1 for the "none" item. An item past the list, such as 6, gives port 0.
        QCOMPARE(d.DssPortOfItem[0], 0);
        QCOMPARE(d.DssPortOfItem[2], 2);
        QCOMPARE(d.DssItemOfPort[5], 3);
        QCOMPARE(d.PortOfListPos[3], 5);
        QCOMPARE(d.STPosOfPort[5], 3);
        QCOMPARE(d.itemOfPort(5), 4);
        QCOMPARE(d.itemOfPort(0), 0);
        QCOMPARE(d.portOfItem(4), 5);
        QCOMPARE(d.portOfItem(0), 0);
        QCOMPARE(d.portOfItem(6), 0);
        // Ports with no number, including port 0, show zeros padded to the three-digit count.
        QCOMPARE(d.stationText(0), QString("000"));
        QCOMPARE(d.stationText(3), QString("000"));
        QCOMPARE(d.stationText(1), QString("101"));
    }

    // Port 0 means not found. A search for 0 does not match port 3, a number on an unlisted port
    // is not found, and a number stored on a DSS console is not found.
    void findsOnlyListedStationsWithTheirNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("port");
        QTest::newRow("listed") << 205 << 5;
        QTest::newRow("zero, though ports have none") << 0 << 0;
        QTest::newRow("unlisted port") << 106 << 0;
        QTest::newRow("number stored on a DSS console") << 104 << 0;
        QTest::newRow("nobody's") << 999 << 0;
    }
    void findsOnlyListedStationsWithTheirNumber() {
        QFETCH(int, number);
        QFETCH(int, port);
        Stations s;
        ExtensionDirectory d;
        d.build(s.image, s.layout);
        QCOMPARE(int(d.FindPortByExtension(number)), port);
    }

    void aNumberHeldTwiceFindsTheFirstInListOrder() {
        Stations s;
        // Port 1 sits in row 1 and port 5 in row 3, so a search in list order returns port 1 for
        // the shared number.
        s.image.setWord(s.layout.zone502 + 2 * 5, 101);  // port 5 (row 3) takes port 1's (row 1) number
        ExtensionDirectory d;
        d.build(s.image, s.layout);
        QCOMPARE(int(d.FindPortByExtension(101)), 1);
    }

    void rebuildShowsTheMasterForADssConsoleAndKeepsWhatItDoesNotRenew() {
        Stations s;
        ExtensionDirectory d;
        d.build(s.image, s.layout);
        d.buildPortLabels(s.image, s.layout);
        // A station edit gives port 3 a number and moves the DSS console to port 1.
        s.image.setWord(s.layout.zone502 + 6, 7);
        s.image.setByte(s.masterOf(4), 1);
        d.rebuild(s.image, s.layout);
        // The Rebuild form uses "ST " and no zero padding, so port 3 shows "7". The number list
        // shows the console with its master's number, and port 3 now enters the DSS list because
        // it has a number.
        QCOMPARE(d.zoneListItems("none", StationListForm::Rebuild),
                 QStringList({"none", "ST 7", "ST 101", "ST 102", "ST 205", "ST 000"}));
        QCOMPARE(d.stationNumberItems(StationListForm::Rebuild),
                 QStringList({"ST: 7", "ST: 101", "ST: 102", "ST: 205", "ST: 101"}));
        QCOMPARE(d.dssItems("none"), QStringList({"none", "ST: 7", "ST: 101", "ST: 102", "ST: 205"}));
        QCOMPARE(d.FindPortByExtension(7), uint8_t(3));
        QCOMPARE(d.StationCount, 5);
        QCOMPARE(d.ExtNo[6], 106);  // not listed: not renewed
        // Without a master the console shows zeros.
        s.image.setByte(s.masterOf(4), 0);
        d.rebuild(s.image, s.layout);
        QCOMPARE(d.stationNumberItems(StationListForm::Rebuild).last(), QString("ST: 000"));
    }

    // A fixed list counts the highest port minus one rows, so 6 gives 5 rows. A dynamic list
    // counts the total byte.
    void noStationsLeaveOnlyTheNoneItem_data() {
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<int>("countByte");
        QTest::newRow("fixed list, highest port 1") << false << 1;
        // A highest-port byte of 0 would count -1 rows.
        QTest::newRow("fixed list, highest port 0") << false << 0;
        QTest::newRow("dynamic list, total 0") << true << 0;
    }
    void noStationsLeaveOnlyTheNoneItem() {
        QFETCH(bool, dynamic);
        QFETCH(int, countByte);
        Stations s;
        s.layout.dynamic = dynamic;
        // A dynamic layout reads the total byte instead of the highest-port byte, so the test
        // writes the byte that layout uses.
        s.image.setByte(dynamic ? s.layout.stationTotal : s.layout.highestPort, uint8_t(countByte));
        ExtensionDirectory d;
        d.build(s.image, s.layout);
        d.buildPortLabels(s.image, s.layout);
        QCOMPARE(d.StationCount, 0);
        QCOMPARE(d.zoneListItems("none", StationListForm::FullBuild), QStringList{"none"});
        QCOMPARE(d.dssItems("none"), QStringList{"none"});
        QVERIFY(d.portItems().isEmpty());
        QVERIFY(d.stationNumberItems(StationListForm::FullBuild).isEmpty());
        // An empty directory returns port 0 for every number, including 0.
        for (int number : {0, 101, 205}) QCOMPARE(d.FindPortByExtension(number), uint8_t(0));
    }

    // A total of 2 lists the first two rows of the order, ports 3 and 1.
    void dynamicCountComesFromTheTotal() {
        Stations s;
        s.layout.dynamic = true;
        s.image.setByte(s.layout.stationTotal, 2);
        ExtensionDirectory d;
        d.build(s.image, s.layout);
        QCOMPARE(d.StationCount, 2);
        QCOMPARE(d.templateItems("none"), QStringList({"none", "000", "101"}));
    }

    // Each row gives the model, port, position byte and slot byte that portLabel turns into the
    // expected label. For a model not listed, the slot is shown as two hexadecimal digits.
    void portLabelsByModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("label");
        QTest::newRow("model 3, first shelf") << 3 << 1 << 5 << 0x0A << "10A";
        QTest::newRow("model 3, second shelf") << 3 << 9 << 64 << 0x1B << "21B";
        QTest::newRow("model 17, last position") << 17 << 200 << 255 << 0xFF << "4FF";
        QTest::newRow("model 19, port 66") << 19 << 66 << 200 << 0x3 << "103";
        QTest::newRow("model 19, port 67") << 19 << 67 << 0 << 0xC4 << "2C4";
        QTest::newRow("other model: the slot") << 2 << 5 << 200 << 0x7 << "07";
    }
    void portLabelsByModel() {
        QFETCH(int, model);
        QFETCH(int, port);
        QFETCH(int, position);
        QFETCH(int, slot);
        QFETCH(QString, label);
        QCOMPARE(ExtensionDirectory::portLabel(model, port, uint8_t(position), uint8_t(slot)), label);
        // The same through the image.
        Stations s;
        s.layout.modelCode = model;
        // The highest port is raised to at least the tested port so that port gets a label, while
        // keeping the fixture's six ports.
        s.image.setByte(s.layout.highestPort, uint8_t(std::max(port, 6)));
        s.image.setByte(s.layout.portPosition + port, uint8_t(position));
        s.image.setByte(s.layout.portSlot + port, uint8_t(slot));
        ExtensionDirectory d;
        d.buildPortLabels(s.image, s.layout);
        // PortLabel is indexed by port number.
        QCOMPARE(d.PortLabel[size_t(port)], label);
    }
};

QTEST_GUILESS_MAIN(TestExtensionDirectory)
#include "tst_extensiondirectory.moc"
