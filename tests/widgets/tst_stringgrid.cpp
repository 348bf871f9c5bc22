#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "widgets/stringgrid.h"

using namespace pabx;

namespace {
// What the grid shows at (col, row): the corner, a title in a header, or a body cell.
QString shown(StringGrid& g, int col, int row) {
    const int hr = g.effectiveFixedRows() > 0 ? 1 : 0;
    const int hc = g.effectiveFixedCols() > 0 ? 1 : 0;
    QAbstractItemModel* m = g.model();
    if (row >= g.RowCount() || col >= g.ColCount()) return QStringLiteral("<outside>");
    if (row < hr && col < hc) return QStringLiteral("<corner>");
    if (row < hr) return m->headerData(col - hc, Qt::Horizontal).toString();
    if (col < hc) return m->headerData(row - hr, Qt::Vertical).toString();
    return m->index(row - hr, col - hc).data().toString();
}
}  // namespace

class TestStringGrid : public QObject {
    Q_OBJECT

private slots:
    // Titles and values written beyond the present shape are kept and show once the grid grows.
    void cellsPastTheShapeReappearWhenItGrows() {
        StringGrid g;
        QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.setColCount(2);
        g.setRowCount(3);
        g.setCells(0, 5, QStringLiteral("row 5 title"));
        g.setCells(4, 0, QStringLiteral("column 4 title"));
        g.setCells(3, 6, QStringLiteral("value"));
        QCOMPARE(shown(g, 0, 5), QStringLiteral("<outside>"));
        QCOMPARE(g.model()->rowCount(), 2);
        QCOMPARE(g.Cells(0, 5), QStringLiteral("row 5 title"));

        g.setRowCount(8);
        g.setColCount(5);
        QCOMPARE(shown(g, 0, 5), QStringLiteral("row 5 title"));
        QCOMPARE(shown(g, 4, 0), QStringLiteral("column 4 title"));
        QCOMPARE(shown(g, 3, 6), QStringLiteral("value"));

        // Shrinking hides but never forgets.
        g.setRowCount(2);
        g.setColCount(2);
        g.setRowCount(8);
        g.setColCount(5);
        QCOMPARE(shown(g, 3, 6), QStringLiteral("value"));
        QCOMPARE(g.Cells(7, 7), QString());
        g.setCells(-1, 2, QStringLiteral("ignored"));
        QCOMPARE(g.Cells(-1, 2), QString());
    }

    // A grid keeps one row and one column at least; with one row it has no title row, and the
    // title row comes back when it grows.
    void leastShapeAndFixedRows() {
        StringGrid g;
        QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.setColCount(3);
        g.setRowCount(4);
        g.setCells(1, 0, QStringLiteral("heading"));
        QCOMPARE(g.effectiveFixedRows(), 1);
        QVERIFY(!g.horizontalHeader()->isHidden());

        g.setRowCount(0);
        QCOMPARE(g.RowCount(), 1);
        g.setRowCount(-7);
        QCOMPARE(g.RowCount(), 1);
        QCOMPARE(g.effectiveFixedRows(), 0);
        QVERIFY(g.horizontalHeader()->isHidden());
        QCOMPARE(g.model()->rowCount(), 1);
        QCOMPARE(shown(g, 1, 0), QStringLiteral("heading"));  // the heading is now an ordinary cell

        g.setColCount(0);
        QCOMPARE(g.ColCount(), 1);
        QCOMPARE(g.effectiveFixedCols(), 0);
        QCOMPARE(g.model()->columnCount(), 1);

        g.setRowCount(3);
        g.setColCount(3);
        QCOMPARE(g.effectiveFixedRows(), 1);
        QCOMPARE(g.effectiveFixedCols(), 1);
        QCOMPARE(shown(g, 1, 0), QStringLiteral("heading"));

        // A grid without a title column counts its cells from column 0.
        StringGrid plain;
        plain.setFixedCols(0);
        plain.setColCount(2);
        plain.setRowCount(2);
        plain.setCells(0, 1, QStringLiteral("first value"));
        QVERIFY(plain.verticalHeader()->isHidden());
        QCOMPARE(shown(plain, 0, 1), QStringLiteral("first value"));
        plain.setCurrentCell(0, 1);
        QCOMPARE(plain.Col(), 0);
        QCOMPARE(plain.Row(), 1);
    }

    // Typing stores every change at once and reports it; text the program writes into the cell
    // being edited shows in the editor.
    void typingStoresEachChange() {
        StringGrid g;
        g.setColCount(3);
        g.setRowCount(3);
        g.setCellsEditable(true);
        g.show();
        QSignalSpy selected(&g, &StringGrid::cellSelected);
        QSignalSpy edited(&g, &StringGrid::editTextChanged);
        connect(&g, &StringGrid::editTextChanged, &g, [&g](int col, int row, const QString& text) {
            if (text.size() > 3) g.setCells(col, row, text.left(3));  // a handler cutting the text
        });
        g.setCurrentCell(2, 1);
        QCOMPARE(selected.last(), QList<QVariant>({2, 1}));
        QCOMPARE(g.Col(), 2);
        QCOMPARE(g.Row(), 1);
        g.edit(g.currentIndex());
        auto* editor = g.findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("1234"));
        QCOMPARE(edited.size(), 4);
        QCOMPARE(edited.at(1), QList<QVariant>({2, 1, QStringLiteral("12")}));
        QCOMPARE(g.Cells(2, 1), QStringLiteral("123"));
        QCOMPARE(editor->text(), QStringLiteral("123"));

        g.setCellsEditable(false);
        QVERIFY(!(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable));
    }

    void fontSizeAndWidths() {
        StringGrid g;
        g.setColCount(3);
        g.setColWidth(0, 120);
        g.setColWidth(1, 40);
        QCOMPARE(g.verticalHeader()->width(), 120);
        QCOMPARE(g.columnWidth(0), 40);
        g.setFontSize(10);
        QCOMPARE(g.font().pointSize(), 10);
        g.setFontSize(0);
        QCOMPARE(g.fontSize(), 0);
        QCOMPARE(g.font().pointSize(), QApplication::font(&g).pointSize());
    }
};

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
