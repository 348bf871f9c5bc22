/*
 * Checks the functions that turn a key's kind and value byte into combo-box items and back. They
 * cover the item lists for stations, CO lines, function codes and speed dial, and the mapping
 * between a stored value and a list item. They also cover hint texts, how many kinds a key may
 * take, and how a stepped kind tag wraps. ItemForValue and ValueForItem work against these lists,
 * where item 0 is the none text in all but the function list.
 */
#include <QTest>

#include "keypad/keypresentation.h"

using namespace pabx;

namespace {

// Four listed stations: rows 0 .. 3 hold the ports 5, 9, 2 and 30.
KeyStationList fourStations() {
    // Numbers and ports are given as two lists side by side; row r is item r + 1, after the none
    // item.
    return KeyStationList({"201", "202", "203", "000"}, {5, 9, 2, 30});
}

}  // namespace

class TestKeyPresentation final : public QObject {
    Q_OBJECT
private slots:
    void listsOfTheKinds() {
        QCOMPARE(StationItems("None", fourStations()), QStringList({"None", "201", "202", "203", "000"}));
        QCOMPARE(StationItems("None", KeyStationList()), QStringList{"None"});
        QCOMPARE(CoLineItems("None", 0), QStringList{"None"});
        // CO line items after the none item are the line numbers in two digits, so item 9 reads
        // 09.
        QCOMPARE(CoLineItems("None", 12).mid(9), QStringList({"09", "10", "11", "12"}));
        QCOMPARE(SpeedDialItems("None", 0), QStringList{"None"});
        QCOMPARE(SpeedDialItems("None", 3), QStringList({"None", "100", "101", "102"}));
        // A value byte names at most entry 255 (code 354).
        const QStringList longest = SpeedDialItems("None", 400);
        // Items run 100, 101, ... so entry k is code 99 + k; the list stops at 256 items, which
        // makes entry 255 code 354.
        QCOMPARE(longest.size(), 256);
        QCOMPARE(longest.last(), QStringLiteral("354"));
    }

    void functionCodesWidenPastAHundred() {
        const QStringList hundred = FunctionItems(100);
        QCOMPARE(hundred.size(), 100);
        QCOMPARE(hundred.first(), QStringLiteral("00"));
        QCOMPARE(hundred.last(), QStringLiteral("99"));
        // With 101 codes the last one, 100, needs three digits, so every code is padded to three.
        const QStringList more = FunctionItems(101);
        QCOMPARE(more.first(), QStringLiteral("000"));
        QCOMPARE(more[42], QStringLiteral("042"));
        QCOMPARE(more.last(), QStringLiteral("100"));
        QVERIFY(FunctionItems(0).isEmpty());
    }

    void itemSelectedForAValue_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<int>("item");
        QTest::newRow("ST none") << 0 << 0 << 5 << 0;
        QTest::newRow("ST port of row 0") << 0 << 5 << 5 << 1;
        QTest::newRow("ST port of row 3") << 0 << 30 << 5 << 4;
        // Port 7 is on no row, so no item matches and -1 is returned.
        QTest::newRow("ST port no row lists") << 0 << 7 << 5 << -1;
        QTest::newRow("CO none") << 1 << 0 << 9 << 0;
        QTest::newRow("CO last line") << 1 << 8 << 9 << 8;
        // For CO the value is the item; value 9 with nine items is one past the last item.
        QTest::newRow("CO past the lines") << 1 << 9 << 9 << -1;
        QTest::newRow("FN code 0") << 2 << 0 << 100 << 0;
        // The function list has no none item, so even code 0 needs at least one item.
        QTest::newRow("FN with no codes") << 2 << 0 << 0 << -1;
        QTest::newRow("SPD entry 1") << 3 << 1 << 11 << 1;
        // The same value finds an item once the list holds all 256 items, as the next row shows.
        QTest::newRow("SPD past the table") << 3 << 255 << 11 << -1;
        QTest::newRow("SPD 255 in the full list") << 3 << 255 << 256 << 255;
    }
    void itemSelectedForAValue() {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, itemCount);
        QFETCH(int, item);
        QCOMPARE(ItemForValue(KeyKind(kind), uint8_t(value), fourStations(), itemCount), item);
    }

    void valueStoredForAChoice_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("value");
        QTest::newRow("ST none") << 0 << 0 << 0;
        QTest::newRow("ST item 4 is the port of row 3") << 0 << 4 << 30;
        QTest::newRow("ST item 1") << 0 << 1 << 5;
        // Item 255 would be row 254, which four stations do not have, so the none value 0 is
        // stored.
        QTest::newRow("ST no such row") << 0 << 255 << 0;
        QTest::newRow("CO item") << 1 << 3 << 3;
        QTest::newRow("FN item") << 2 << 12 << 12;
        QTest::newRow("SPD code 100") << 3 << 1 << 1;
        // Speed dial stores the item as it is, even one that no list holds.
        QTest::newRow("SPD no selection") << 3 << 255 << 255;
    }
    void valueStoredForAChoice() {
        QFETCH(int, kind);
        QFETCH(int, item);
        QFETCH(int, value);
        QCOMPARE(int(ValueForItem(KeyKind(kind), uint8_t(item), fourStations())), value);
    }

    void hints() {
        QCOMPARE(KeyHint(KeyKind::ST, "201", "Hold"), QStringLiteral("ST 201"));
        QCOMPARE(KeyHint(KeyKind::CO, "None", "Hold"), QStringLiteral("CO None"));
        QCOMPARE(KeyHint(KeyKind::SPD, "", "Hold"), QStringLiteral("SPD "));
        // A function key is named by its function, not by its code.
        QCOMPARE(KeyHint(KeyKind::FN, "01", "01 Hold"), QStringLiteral("01 Hold"));
        // An empty function name gives an empty hint, with no code in it.
        QCOMPARE(KeyHint(KeyKind::FN, "02", ""), QString());
    }

    void kindsAKeyMayTake_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("kinds");
        // The telephone rows fix which model codes allow three kinds and which allow four; every
        // console code tried gives four.
        for (int model : {0, 2, 4, 6, 8, 9}) QTest::addRow("telephone, model %d", model) << 0 << model << 3;
        for (int model : {1, 3, 5, 7, 10, 17, 255})
            QTest::addRow("telephone, model %d", model) << 0 << model << 4;
        for (int model : {0, 2, 7}) QTest::addRow("console, model %d", model) << 1 << model << 4;
    }
    void kindsAKeyMayTake() {
        QFETCH(int, zone);
        QFETCH(int, model);
        QFETCH(int, kinds);
        QCOMPARE(KindCount(KeyZone(zone), uint8_t(model)), kinds);
    }

    void steppedTagsWrapToStation() {
        QCOMPARE(KindInRange(1, 3), KeyKind::CO);
        QCOMPARE(KindInRange(2, 3), KeyKind::FN);
        QCOMPARE(KindInRange(3, 3), KeyKind::ST);
        QCOMPARE(KindInRange(3, 4), KeyKind::SPD);
        // A tag equal to or past the count wraps to ST, however far past it lies, as 4 and 26
        // show.
        QCOMPARE(KindInRange(4, 4), KeyKind::ST);
        QCOMPARE(KindInRange(26, 4), KeyKind::ST);  // an unpainted key's first tag
    }
};

QTEST_GUILESS_MAIN(TestKeyPresentation)
#include "tst_keypresentation.moc"
