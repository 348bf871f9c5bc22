/*
 * Tests the address arithmetic and typed-input rules of the Zone400 pages. ZoneFixtureModel lays
 * the listed zones end to end from address 2000, in the order given. Each expected address is
 * therefore that start, plus the lengths before it, plus an offset. The definitions are ini text
 * handed to FixtureDefinition with a temporary directory. The typed-cell cases need no model: they
 * check what a typed text stores and what the cell and its list are set back to.
 */
#include <QTest>

#include "core/dataimage.h"
#include "zonefixture.h"
#include "zones/codetables.h"
#include "zones/extensiondirectory.h"
#include "zones/matrixcells.h"
#include "zones/zone400matrices.h"

using namespace pabx;
using namespace pabx::test;

// Registered so that QTest data columns and QFETCH can carry optional values; an empty optional
// means no change or nothing stored.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// List row i holds port portNumbers[i].first with extension number .second. STPosOfPort is filled
// as the inverse, so each port finds its row. Two rows may share a number.
ExtensionDirectory directoryOf(const QList<QPair<int, int>>& portNumbers) {
    ExtensionDirectory d;
    d.StationCount = int(portNumbers.size());
    for (int row = 0; row < portNumbers.size(); ++row) {
        const auto [port, number] = portNumbers[row];
        d.PortOfListPos[size_t(row)] = uint8_t(port);
        d.STPosOfPort[size_t(port)] = uint8_t(row);
        d.ExtNo[size_t(port)] = number;
    }
    return d;
}
}  // namespace

class TestZone400Codes : public QObject {
    Q_OBJECT

private slots:
    void matrices() {
        QTemporaryDir dir;
        const Model m = ZoneFixtureModel({{&Model::Zone400Block, 32},
                                          {&Model::Zone401Block, 32},
                                          {&Model::Zone402Block, 16},
                                          {&Model::Zone405Block, 32}});
        const Zone400Matrices z = Zone400MatricesOf(
            m, FixtureDefinition(dir,
                                 "[Zone400]\nItemRowCount=4\nItemColCount=8\n[Zone401]\nItemRowCount=4\n"
                                 "ItemColCount=8\n[Zone402]\nItemRowCount=8\nItemColCount=2\n"
                                 "[Zone405]\nItemRowCount=4\nItemColCount=8\n"));
        // Cells are 1-based: an address is base + (row-1)*columns + (col-1). For Zone401 at 2032,
        // cell (4, 8) is 2032 + 3*8 + 7.
        QCOMPARE(z.z400.cell(1, 1), std::optional(2000));
        QCOMPARE(z.z401.cell(4, 8), std::optional(2032 + 31));
        QCOMPARE(z.z402.cell(3, 2), std::optional(2064 + 5));
        QCOMPARE(z.z405.cell(2, 1), std::optional(2080 + 8));
        QCOMPARE(z.z400.cell(0, 1), std::nullopt);
        QCOMPARE(z.z400.cell(5, 1), std::nullopt);
        QCOMPARE(z.z402.cell(1, 3), std::nullopt);
    }

    // Zone405 steps by its own column count: with Curr_CO 12 beside 8 columns, the last cell of a
    // 4 x 8 matrix is the zone's last byte instead of 11 bytes past it.
    void zone405StridesByItsColumns() {
        QTemporaryDir dir;
        Model m = ZoneFixtureModel({{&Model::Zone405Block, 32}, {&Model::Zone406Block, 16}});
        m.Curr_CO = 12;
        const Zone400Matrices z =
            Zone400MatricesOf(m, FixtureDefinition(dir, "[Zone405]\nItemRowCount=4\nItemColCount=8\n"));
        QCOMPARE(z.z405.stride, 8);
        // Zone405 is the first zone here, so it starts at 2000: 2000 + 3*8 + 7 = 2031.
        QCOMPARE(z.z405.cell(4, 8), std::optional(2031));
    }

    // A grid larger than its zone shows and writes only the cells inside it.
    void matrixLargerThanItsZone() {
        QTemporaryDir dir;
        const Model m = ZoneFixtureModel({{&Model::Zone400Block, 20}, {&Model::Zone401Block, 32}});
        const Zone400Matrices z =
            Zone400MatricesOf(m, FixtureDefinition(dir, "[Zone400]\nItemRowCount=4\nItemColCount=8\n"));
        // With 8 columns in 20 bytes, (3, 4) is 2000 + 16 + 3 = 2019, the last byte. (3, 5) would
        // be 2020 and row 4 starts at 2024, both past the zone.
        QCOMPARE(z.z400.cell(3, 4), std::optional(2019));
        QCOMPARE(z.z400.cell(3, 5), std::nullopt);
        QCOMPARE(z.z400.cell(4, 1), std::nullopt);
    }

    // Columns are the typed text, a digit count, the text the cell is set back to (empty means
    // left as typed), the port stored and the list item chosen.
    void typedStationCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::addColumn<std::optional<QString>>("cell");
        QTest::addColumn<std::optional<int>>("store");
        QTest::addColumn<std::optional<int>>("item");
        const std::optional<QString> same;
        const std::optional<int> none;
        QTest::newRow("short") << "10" << 3 << same << none << none;
        // 101 is the number of port 7, listed in row 2. So port 7 is stored and item 3, one more
        // than the row, is chosen.
        QTest::newRow("found") << "101" << 3 << same << std::optional(7) << std::optional(3);
        // 1015 matches no number, so the cell is cleared to three zeros and 0 is stored for both
        // port and item.
        QTest::newRow("not found") << "1015" << 3 << std::optional<QString>("000") << std::optional(0)
                                   << std::optional(0);
        QTest::newRow("five digits") << "10155" << 2 << same << none << none;
        QTest::newRow("letter") << "1x" << 2 << std::optional<QString>("00") << none << none;
        QTest::newRow("one digit") << "1" << 0 << same << none << none;
        QTest::newRow("two digits") << "12" << 2 << same << std::optional(3) << std::optional(2);
        // The number of two listed ports: the first in station order.
        QTest::newRow("twice") << "55" << 2 << same << std::optional(9) << std::optional(4);
    }
    void typedStationCells() {
        QFETCH(QString, text);
        QFETCH(int, digits);
        QFETCH(std::optional<QString>, cell);
        QFETCH(std::optional<int>, store);
        QFETCH(std::optional<int>, item);
        // Rows 0 to 4 list ports 5, 3, 7, 9 and 4; ports 9 and 4 share number 55.
        const ExtensionDirectory d = directoryOf({{5, 100}, {3, 12}, {7, 101}, {9, 55}, {4, 55}});
        const TypedCell t = TypedStationCell(text, digits, d);
        QCOMPARE(t.cellText, cell);
        QCOMPARE(t.store, store);
        QCOMPARE(t.comboItem, item);
    }

    void typedValueCells() {
        // Zone402 with digit count 3 and ten items: "5" waits, "005" stores 5, 300 stores 0.
        QCOMPARE(TypedValueCell("5", 3, 4, 10).store, std::nullopt);
        QCOMPARE(TypedValueCell("005", 3, 4, 10).store, std::optional(5));
        const TypedCell past = TypedValueCell("300", 3, 4, 10);
        // 300 is past the ten items and past a byte: 0 is stored, the cell shows "0" and the list
        // gets -1, no item.
        QCOMPARE(past.store, std::optional(0));
        QCOMPARE(past.cellText, std::optional<QString>("0"));
        QCOMPARE(past.comboItem, std::optional(-1));
        // Zone405: one or two digits.
        QCOMPARE(TypedValueCell("5", 1, 2, 10).store, std::optional(5));
        QCOMPARE(TypedValueCell("05", 1, 2, 10).comboItem, std::optional(5));
        // Three digits exceed the two-digit limit passed, so nothing is stored; an empty text
        // likewise stores nothing.
        QCOMPARE(TypedValueCell("055", 1, 2, 10).store, std::nullopt);
        QCOMPARE(TypedValueCell("", 1, 2, 10).store, std::nullopt);
        const TypedCell letter = TypedValueCell("5a", 1, 2, 10);
        QCOMPARE(letter.cellText, std::optional<QString>("0"));
        QCOMPARE(letter.store, std::nullopt);
        // A value past a byte is never stored cut down, whatever the list.
        QCOMPARE(TypedValueCell("300", 1, 4, 400).store, std::optional(0));
    }

    void typedCoCells() {
        QCOMPARE(TypedCoCell("7", 12).store, std::optional(7));
        QCOMPARE(TypedCoCell("7", 12).cellText, std::nullopt);  // stays "7" until the next redraw
        // 13 lies beyond the 12 CO lines: 0 is stored and the cell is reset to "00".
        QCOMPARE(TypedCoCell("13", 12).store, std::optional(0));
        QCOMPARE(TypedCoCell("13", 12).cellText, std::optional<QString>("00"));
        QCOMPARE(TypedCoCell("0", 12).store, std::optional(0));
        QCOMPARE(TypedCoCell("1a", 12).store, std::nullopt);
        QCOMPARE(TypedCoCell("1a", 12).cellText, std::optional<QString>("00"));
        // Unlike 13, the three-character 123 stores nothing at all, rather than 0.
        QCOMPARE(TypedCoCell("123", 12).store, std::nullopt);
        QCOMPARE(FindCoByNumber(0, 12), 0);
        QCOMPARE(FindCoByNumber(12, 12), 12);
        QCOMPARE(FindCoByNumber(1, 0), 0);  // no CO lines at all
    }

    void facCodes() {
        QTemporaryDir dir;
        Model m = ZoneFixtureModel({{&Model::Zone403Block, 400}, {&Model::Zone405Block, 8}});
        m.Zone403NFAddr = 10000;
        m.FacBlockCount = 2;
        m.FacBlockTable[1] = {1, 10000, 128};
        // The two FAC blocks are contiguous, 10000 to 10199: 200 bytes for the table of its own.
        m.FacBlockTable[2] = {2, 10128, 72};
        const ModelDefinition def =
            FixtureDefinition(dir, "[Zone403]\nItemCount=50\n[Zone403NF]\nItemCount=30\n");
        DataImage image;
        image.setByte(2, 'S');
        const FacCodes zone = FacCodesOf(m, def, image, 5);
        QCOMPARE(zone.table.base, 2000);
        QCOMPARE(zone.rows, 50);
        // 400 bytes hold all 50 codes of eight bytes, so the count is not cut.
        QCOMPARE(zone.table.entries, 50);
        // Family letter F, whatever the model: the table of its own, 25 codes of 30 fit its 200 bytes.
        image.setByte(2, 'F');
        const FacCodes own = FacCodesOf(m, def, image, 2);
        QCOMPARE(own.table.base, 10000);
        QCOMPARE(own.rows, 30);
        QCOMPARE(own.table.entries, 25);
        image.setByte(2, 'N');
        // Letter N with model 17 also takes the table at 10000.
        QCOMPARE(FacCodesOf(m, def, image, 17).table.base, 10000);
    }

    // Each password zone has its own width; a PWDLength larger than its zone shows and writes no entry,
    // and a count beyond the zone stops at the last whole entry.
    void passwordTables() {
        QTemporaryDir dir;
        const Model m = ZoneFixtureModel({{&Model::Zone406Block, 44},
                                          {&Model::Zone407Block, 44},
                                          {&Model::Zone408Block, 12},
                                          {&Model::Zone409Block, 12},
                                          {&Model::Zone410Block, 12},
                                          {&Model::Zone411Block, 8}});
        const ModelDefinition def = FixtureDefinition(
            dir,
            "[Zone406]\nItemRowCount=4\nPWDLength=11\n[Zone407]\nItemRowCount=4\nPWDLength=50\n"
            "[Zone408]\nItemRowCount=4\nPWDLength=3\n[Zone409]\nItemRowCount=4\nPWDLength=4\n"
            "[Zone410]\nItemRowCount=4\n[Zone411]\nItemRowCount=4\nPWDLength=3\n");
        // The six zones lie at 2000, 2044, 2088, 2100, 2112 and 2124. Entries are the rows that
        // fit whole: 44/11 = 4 for Zone406, 12/4 = 3 for Zone409 and 8/3 = 2 for Zone411.
        const QList<DigitTable> t = PasswordTablesOf(m, def);
        QCOMPARE(t.size(), 6);
        QCOMPARE(PasswordRows(def), 4);
        QCOMPARE(t[0].base, 2000);
        QCOMPARE(t[0].width, 11);
        QCOMPARE(t[0].entries, 4);
        QCOMPARE(t[1].entries, 0);  // 50 digits do not fit 44 bytes
        QCOMPARE(t[2].base, 2088);
        QCOMPARE(t[2].entries, 4);
        QCOMPARE(t[3].width, 4);
        QCOMPARE(t[3].entries, 3);
        QCOMPARE(t[4].entries, 0);  // no PWDLength
        QCOMPARE(t[5].entries, 2);
    }

    // Rows are 1-based and the match is sought in the other rows: row 5's code is found at row 2,
    // and row 2's at row 5.
    void duplicateCodes() {
        const QStringList shown{"11111111", "35792468", "dddddddd", "dddddddd", "35792468"};
        QCOMPARE(DuplicateFacRow(shown, 5, "35792468"), std::optional(2));
        QCOMPARE(DuplicateFacRow(shown, 2, "35792468"), std::optional(5));
        // dddddddd gets no match although row 3 shows the same text; the other three codes have no
        // equal in the list.
        QCOMPARE(DuplicateFacRow(shown, 4, "dddddddd"), std::nullopt);
        QCOMPARE(DuplicateFacRow(shown, 4, "________"), std::nullopt);
        QCOMPARE(DuplicateFacRow(shown, 4, "_ddddddd"), std::nullopt);
        QCOMPARE(DuplicateFacRow(shown, 4, "3579246"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestZone400Codes)
#include "tst_zone400codes.moc"
