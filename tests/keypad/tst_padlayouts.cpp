/*
 * Checks the pad layout tables. KeyTelephonePosition puts each of the 25 keys of a telephone
 * layout on a position of the 8 × 8 grid, or leaves it off. The layout's arrangement says which
 * positions are shown and where each picture stands, and KeyPosIndex maps a position back to its
 * key. The DSS console and full-grid arrangements are checked as well. The tests keep the tables
 * consistent: no two keys share a position, every shown position carries a key, no two shown
 * pictures share a place, and uncarried positions index key 0.
 */
#include <QTest>
#include <set>

#include "keypad/keyposindex.h"
#include "keypad/padlayouts.h"

using namespace pabx;

namespace {

// A position written as its controls are named: 41 is img41 / cb41, row 4, column 1.
int at(int rowColumnDigits) {
    // Both digits count from 1 while PadPosition takes row and column from 0, so 41 becomes row 3,
    // column 0; rows count upward from the bottom, as the full-grid check shows.
    return PadPosition(rowColumnDigits / 10 - 1, rowColumnDigits % 10 - 1);
}

}  // namespace

class TestPadLayouts final : public QObject {
    Q_OBJECT
private slots:
    // Where the key-telephone layouts put a key: on which position's controls, whether that
    // position is shown, and where its picture stands. -1: the layout does not carry the key.
    void keyTelephoneLayouts_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QPoint>("image");
        // A default QPoint marks a key the layout does not carry; it is never compared, since such
        // rows return before the picture check.
        const QPoint none;
        QTest::newRow("0: key 0 bottom left") << 0 << 0 << 41 << true << QPoint(12, 264);
        QTest::newRow("0: key 24 top right") << 0 << 24 << 85 << true << QPoint(364, 72);
        QTest::newRow("1: key 14 shown") << 1 << 14 << 65 << true << QPoint(364, 168);
        // Layout 1 still maps keys 15 .. 24 to positions but does not show them, so hidden keys
        // keep a place.
        QTest::newRow("1: key 15 carried, hidden") << 1 << 15 << 71 << false << QPoint(12, 120);
        QTest::newRow("1: key 24 carried, hidden") << 1 << 24 << 85 << false << QPoint(364, 72);
        QTest::newRow("2: key 0 top of column 1") << 2 << 0 << 71 << true << QPoint(12, 120);
        QTest::newRow("2: key 4 bottom of column 1") << 2 << 4 << 31 << true << QPoint(12, 312);
        // Layout 2 leaves the full grid's spacing: key 5 pictures at (140, 140).
        QTest::newRow("2: key 5 closes up") << 2 << 5 << 72 << true << QPoint(140, 140);
        QTest::newRow("2: key 9") << 2 << 9 << 32 << true << QPoint(140, 332);
        QTest::newRow("2: key 10 column 4") << 2 << 10 << 74 << true << QPoint(236, 140);
        QTest::newRow("2: key 19 column 5") << 2 << 19 << 35 << true << QPoint(364, 312);
        QTest::newRow("2: key 20 top row") << 2 << 20 << 81 << true << QPoint(22, 72);
        QTest::newRow("2: key 22 keeps its place") << 2 << 22 << 83 << true << QPoint(188, 72);
        QTest::newRow("2: key 24") << 2 << 24 << 85 << true << QPoint(354, 72);
        QTest::newRow("3: key 19 shown") << 3 << 19 << 75 << true << QPoint(364, 120);
        QTest::newRow("3: key 20 below the block") << 3 << 20 << 81 << true << QPoint(12, 312);
        QTest::newRow("3: key 21 below the block") << 3 << 21 << 82 << true << QPoint(100, 312);
        QTest::newRow("3: key 22 carried, hidden") << 3 << 22 << 83 << false << QPoint(188, 72);
        QTest::newRow("5: key 0 top left") << 5 << 0 << 81 << true << QPoint(12, 72);
        QTest::newRow("5: key 14") << 5 << 14 << 43 << true << QPoint(188, 264);
        QTest::newRow("5: key 15 not carried") << 5 << 15 << -1 << false << none;
        QTest::newRow("6: key 0") << 6 << 0 << 81 << true << QPoint(12, 72);
        QTest::newRow("6: key 4") << 6 << 4 << 83 << true << QPoint(188, 72);
        QTest::newRow("6: key 13 below row 4") << 6 << 13 << 33 << true << QPoint(188, 312);
        QTest::newRow("6: key 14") << 6 << 14 << 41 << true << QPoint(12, 264);
        QTest::newRow("6: key 15 not carried") << 6 << 15 << -1 << false << none;
        QTest::newRow("7: key 0 bottom of the column") << 7 << 0 << 41 << true << QPoint(364, 408);
        QTest::newRow("7: key 4") << 7 << 4 << 45 << true << QPoint(364, 216);
        QTest::newRow("7: key 7 top of the column") << 7 << 7 << 53 << true << QPoint(364, 72);
        QTest::newRow("7: key 8 not carried") << 7 << 8 << -1 << false << none;
        QTest::newRow("7: key 19 not carried") << 7 << 19 << -1 << false << none;
        QTest::newRow("7: key 20 top left") << 7 << 20 << 81 << true << QPoint(12, 72);
        QTest::newRow("7: key 21 not carried") << 7 << 21 << -1 << false << none;
        QTest::newRow("8: nothing") << 8 << 0 << -1 << false << none;
        QTest::newRow("9: nothing") << 9 << 20 << -1 << false << none;
        // A negative layout code, or a key past 24, gives no position at all.
        QTest::newRow("negative code: nothing") << -1 << 0 << -1 << false << none;
        QTest::newRow("key past the group") << 0 << 25 << -1 << false << none;
    }
    void keyTelephoneLayouts() {
        QFETCH(int, layout);
        QFETCH(int, key);
        QFETCH(int, position);
        QFETCH(bool, shown);
        QFETCH(QPoint, image);
        const std::optional<int> p = KeyTelephonePosition(layout, key);
        // A key the layout does not carry has no position, so there is no arrangement entry to
        // check.
        if (position < 0) {
            QVERIFY(!p);
            return;
        }
        QCOMPARE(p, std::optional<int>(at(position)));
        const PadArrangement pad = KeyTelephoneArrangement(layout);
        // The arrangement is indexed by position, not by key.
        QCOMPARE(pad.shown[size_t(*p)], shown);
        QCOMPARE(pad.image[size_t(*p)], image);
        // The editor finds the key from the position's controls alone.
        QCOMPARE(int(KeyPosIndex()[size_t(layout)][size_t(*p)]), key);
    }

    void layoutsShowTheirPositionsAndNoOthers_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("shownCount");
        QTest::newRow("0") << 0 << 25;
        QTest::newRow("1") << 1 << 15;
        QTest::newRow("2") << 2 << 25;
        QTest::newRow("3") << 3 << 22;
        QTest::newRow("4") << 4 << 25;
        QTest::newRow("5") << 5 << 15;
        QTest::newRow("6") << 6 << 15;
        QTest::newRow("7") << 7 << 9;
        QTest::newRow("8") << 8 << 0;
        QTest::newRow("9") << 9 << 0;
        // Code 200 names no layout, and nothing is shown.
        QTest::newRow("200") << 200 << 0;
    }
    void layoutsShowTheirPositionsAndNoOthers() {
        QFETCH(int, layout);
        QFETCH(int, shownCount);
        const PadArrangement pad = KeyTelephoneArrangement(layout);
        std::set<int> carried;
        // Inserting into a set fails for a repeated position, so two keys on one position fail the
        // test.
        for (int key = 0; key < 25; ++key)
            if (const std::optional<int> p = KeyTelephonePosition(layout, key))
                QVERIFY(carried.insert(*p).second);
        std::set<std::pair<int, int>> places;
        int shown = 0;
        for (int p = 0; p < PadPositions; ++p) {
            if (!pad.shown[size_t(p)]) continue;
            ++shown;
            // A shown position carries a key, and no two shown pictures share a place.
            QVERIFY2(carried.count(p), qPrintable(QStringLiteral("position %1").arg(p)));
            QVERIFY(places.insert({pad.image[size_t(p)].x(), pad.image[size_t(p)].y()}).second);
        }
        QCOMPARE(shown, shownCount);
    }

    void dssConsoles_data() {
        QTest::addColumn<int>("console");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QPoint>("image");
        QTest::newRow("64: key 0") << 0 << 0 << true << QPoint(12, 408);
        // Console 0 puts eight keys to a line, working upward: key 7 is at x 12 + 7 × 88 = 628,
        // and key 8 starts the next line, 48 higher.
        QTest::newRow("64: key 7 is img18") << 0 << 7 << true << QPoint(628, 408);
        QTest::newRow("64: key 8 is img21") << 0 << 8 << true << QPoint(12, 360);
        QTest::newRow("64: key 63") << 0 << 63 << true << QPoint(628, 72);
        QTest::newRow("60: key 0 bottom line") << 1 << 0 << true << QPoint(12, 440);
        QTest::newRow("60: key 4") << 1 << 4 << true << QPoint(364, 440);
        QTest::newRow("60: key 5 next line") << 1 << 5 << true << QPoint(12, 405);
        QTest::newRow("60: key 8") << 1 << 8 << true << QPoint(276, 405);
        QTest::newRow("60: key 55 top line") << 1 << 55 << true << QPoint(12, 55);
        QTest::newRow("60: key 59") << 1 << 59 << true << QPoint(364, 55);
        // Keys 60 .. 63 of that console stay hidden but keep their full-grid places.
        QTest::newRow("60: key 60 hidden on the grid") << 1 << 60 << false << QPoint(364, 72);
        QTest::newRow("60: key 63 hidden") << 1 << 63 << false << QPoint(628, 72);
        // Codes 2 and 255 give grid places: key 59 is column 3, row 7, so it sits at (12 + 3 × 88,
        // 408 − 7 × 48) = (276, 72).
        QTest::newRow("other: key 59 on the grid") << 2 << 59 << true << QPoint(276, 72);
        QTest::newRow("other: key 60 hidden") << 255 << 60 << false << QPoint(364, 72);
    }
    void dssConsoles() {
        QFETCH(int, console);
        QFETCH(int, key);
        QFETCH(bool, shown);
        QFETCH(QPoint, image);
        const PadArrangement pad = DssConsoleArrangement(console);
        QCOMPARE(pad.shown[size_t(key)], shown);
        QCOMPARE(pad.image[size_t(key)], image);
    }

    void theFullGridShowsEveryPositionInPlace() {
        const PadArrangement pad = FullGridArrangement();
        for (int p = 0; p < PadPositions; ++p) {
            QVERIFY(pad.shown[size_t(p)]);
            // Position p stands in column p % 8 and row p / 8, with rows counted upward from y
            // 408.
            QCOMPARE(pad.image[size_t(p)], QPoint(12 + 88 * (p % 8), 408 - 48 * (p / 8)));
        }
        // A position's list stands 25 across and 4 down from its picture: (12, 408) gives (37,
        // 412).
        QCOMPARE(ListPlaceFor(pad.image[0]), QPoint(37, 412));
    }

    void positionsNoLayoutCarriesHoldKeyZero() {
        // Layouts 0 .. 9 include 8 and 9, which carry no key, so their whole KeyPosIndex row must
        // be 0.
        for (int layout = 0; layout < 10; ++layout) {
            std::set<int> carried;
            for (int key = 0; key < 25; ++key)
                if (const std::optional<int> p = KeyTelephonePosition(layout, key)) carried.insert(*p);
            // Zero is also the index of key 0, so the index alone does not tell an uncarried
            // position from key 0; KeyTelephonePosition and the shown flags do.
            for (int p = 0; p < PadPositions; ++p)
                if (!carried.count(p)) QCOMPARE(int(KeyPosIndex()[size_t(layout)][size_t(p)]), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestPadLayouts)
#include "tst_padlayouts.moc"
