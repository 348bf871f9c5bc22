/*
 * Checks two record-navigation helpers. RecordNavigationTarget turns a step (first, last, previous
 * or next) from the current row of a list of count rows into the row to select.
 * ExtensionDigitBoxesVisible tells which of four digit boxes to show for an extension-number
 * length byte.
 */
#include <QTest>

#include "zones/recordnavigation.h"

using namespace pabx;

// Registers RecordStep with the meta-type system so it can be used as a QTest data column.
Q_DECLARE_METATYPE(pabx::RecordStep)

class TestRecordNavigation : public QObject {
    Q_OBJECT

private slots:
    // Rows count from 0 and -1 means nothing is selected. Previous and Next stop at the ends, Next
    // from -1 selects row 0, Previous from -1 stays at -1, and every step on an empty list gives
    // -1.
    void stepsStayInsideTheList_data() {
        QTest::addColumn<RecordStep>("step");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");

        QTest::newRow("first") << RecordStep::First << 5 << 8 << 0;
        QTest::newRow("last") << RecordStep::Last << 2 << 8 << 7;
        QTest::newRow("previous") << RecordStep::Previous << 3 << 8 << 2;
        QTest::newRow("previous on the first keeps it") << RecordStep::Previous << 0 << 8 << 0;
        QTest::newRow("next") << RecordStep::Next << 3 << 8 << 4;
        QTest::newRow("next on the last keeps it") << RecordStep::Next << 7 << 8 << 7;
        QTest::newRow("next with nothing selected") << RecordStep::Next << -1 << 8 << 0;
        QTest::newRow("previous with nothing selected") << RecordStep::Previous << -1 << 8 << -1;
        QTest::newRow("one item, next") << RecordStep::Next << 0 << 1 << 0;
        QTest::newRow("one item, previous") << RecordStep::Previous << 0 << 1 << 0;
        QTest::newRow("empty list, first") << RecordStep::First << -1 << 0 << -1;
        QTest::newRow("empty list, last") << RecordStep::Last << -1 << 0 << -1;
        QTest::newRow("empty list, next") << RecordStep::Next << -1 << 0 << -1;
        QTest::newRow("empty list, previous") << RecordStep::Previous << -1 << 0 << -1;
    }
    void stepsStayInsideTheList() {
        QFETCH(RecordStep, step);
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(int, selected);
        QCOMPARE(RecordNavigationTarget(step, current, count), selected);
    }

    // Only lengths 3 and 4 change the boxes; any other byte, including 0, 5 and 255, shows just
    // the tens and units.
    void digitBoxesFollowTheExtensionLength_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("visible");  // thousands, hundreds, tens, units
        QTest::newRow("4 digits") << 4 << "1111";
        QTest::newRow("3 digits") << 3 << "0111";
        QTest::newRow("2 digits") << 2 << "0011";
        QTest::newRow("no length") << 0 << "0011";
        QTest::newRow("5") << 5 << "0011";
        QTest::newRow("255") << 255 << "0011";
    }
    void digitBoxesFollowTheExtensionLength() {
        QFETCH(int, length);
        QFETCH(QString, visible);
        const auto boxes = ExtensionDigitBoxesVisible(uint8_t(length));
        QString shown;
        // Turns the four flags into a string of "1" and "0", thousands first.
        for (bool b : boxes) shown += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(shown, visible);
    }
};

QTEST_GUILESS_MAIN(TestRecordNavigation)
#include "tst_recordnavigation.moc"
