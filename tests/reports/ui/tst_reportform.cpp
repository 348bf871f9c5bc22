/*
 * Tests how the report form splits rows into pages, what its written PDF shows, and the column
 * geometry of each print item. The helpers build a fixed heading and numbered rows, and then read
 * the row numbers back out of each page's extracted text. The page tests compare the counts from
 * ReportPageCount and ReportPageRows with the rows that actually appear in the PDF. The
 * hidden-field test checks that a field of width 0 leaves its text out of the page.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "pdftext.h"
#include "reports/ui/reportform.h"

using namespace pabx;

namespace {

// The first and fifth texts come back in each page footer, and the third appears only on the first
// page, so the PDF test searches for them.
ReportHeading heading() {
    return {QStringLiteral("Corvane Quorvex"), QStringLiteral("Type: QX824  Version: QX24  "),
            QStringLiteral("QX824.QVR  Version 1.2.3.0"), QStringLiteral("Corvane Quorvex"),
            QStringLiteral("14/12/2026 15:04")};
}

// Row i gets "row" plus i padded to three digits, so row 7 becomes "row007" with "|  value7", and
// its third and fourth fields stay empty. The padding matches the three-digit pattern in
// rowNumbersOn, so a row number above 999 would not be found.
std::vector<ReportRowTexts> numberedRows(int count) {
    std::vector<ReportRowTexts> rows;
    for (int i = 1; i <= count; ++i) {
        rows.push_back({QStringLiteral("row%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("|  value%1").arg(i), QString(), QString()});
    }
    return rows;
}

// The numbers of the rows a page shows.
QList<int> rowNumbersOn(const QString& page) {
    QList<int> numbers;
    // Word boundaries on both sides keep "row1200" from matching. toInt drops the padding, so
    // "row007" yields 7.
    static const QRegularExpression re(QStringLiteral("\\brow(\\d{3})\\b"));
    for (auto it = re.globalMatch(page); it.hasNext();) numbers.append(it.next().captured(1).toInt());
    return numbers;
}

// Both ends are included, and from > to gives an empty list.
QList<int> range(int from, int to) {
    QList<int> r;
    for (int i = from; i <= to; ++i) r.append(i);
    return r;
}

}  // namespace

class TestReportForm : public QObject {
    Q_OBJECT
private slots:
    // The cases sit on the page edges: 52 rows fill page one and 53 rows spill one row onto page
    // two. 106 = 52 + 54 fills two pages and 107 needs a third. Zero rows still make one page.
    void pageCapacities_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty report") << 0 << 1;
        QTest::newRow("first page full") << 52 << 1;
        QTest::newRow("one more") << 53 << 2;
        QTest::newRow("two pages full") << 106 << 2;
        QTest::newRow("three pages") << 107 << 3;
    }
    void pageCapacities() {
        QFETCH(int, rows);
        QFETCH(int, pages);
        QCOMPARE(ReportPageCount(rows), pages);
        int total = 0;
        // The page counts must add up to the row total, so no row is lost or counted twice across
        // the pages.
        for (int p = 0; p < pages; ++p) total += ReportPageRows(p, rows).count;
        QCOMPARE(total, rows);
    }

    // The rows as the PDF shows them: 52 on the first page under the title, 54 on each later one, the
    // footer with the date and the page number on every page.
    void pdfPagesHoldTheirRows() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // 120 rows give 52 rows, then 54 rows (53 to 106), then the 14 remaining rows (107 to 120)
        // on page three.
        ReportForm form(heading(), ColumnGeometry(PrintItem::Z400), numberedRows(120));
        QCOMPARE(form.pageCount(), 3);
        QString error;
        QVERIFY2(form.writePdf(pdf, &error), qPrintable(error));
        const QStringList pages = test::PdfPages(pdf, &error);
        // The page count is added to the failure message, because PdfPages may leave the error
        // empty.
        QVERIFY2(pages.size() == 3, qPrintable(error + QString::number(pages.size())));
        QCOMPARE(rowNumbersOn(pages[0]), range(1, 52));
        QCOMPARE(rowNumbersOn(pages[1]), range(53, 106));
        QCOMPARE(rowNumbersOn(pages[2]), range(107, 120));
        QVERIFY(pages[0].contains(QLatin1String("Corvane Quorvex")));
        QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("QX824.QVR\\s+Version 1.2.3.0"))));
        QVERIFY(!pages[1].contains(QLatin1String("QX824.QVR")));
        for (int p = 0; p < 3; ++p) {
            // The footer is taken as the last text line of each page, and it must end with the
            // page number, counted from 1.
            const QStringList lines = test::TextLines(pages[p]);
            QVERIFY(!lines.isEmpty());
            const QString footer = lines.last();
            QVERIFY2(footer.contains(QLatin1String("14/12/2026 15:04")), qPrintable(footer));
            QVERIFY2(footer.endsWith(QString::number(p + 1)), qPrintable(footer));
            QVERIFY2(footer.startsWith(QLatin1String("Corvane Quorvex")), qPrintable(footer));
        }
        // Each row on one line: its two fields side by side.
        QVERIFY(pages[2].contains(QRegularExpression(QStringLiteral("row120\\s+\\|\\s+value120"))));
        // Only checks that a PNG path came back for the first page.
        const QString png = test::PdfFirstPagePng(pdf, QStringLiteral("/tmp/tst_reportform_page1"));
        QVERIFY(!png.isEmpty());
    }

    // A field too long for its band stays on one line and is cut at the printable edge; texts keep
    // their quotes, semicolons and letters beyond ASCII.
    void longFieldIsCutAtTheEdge() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QString longText = QStringLiteral("|  ");
        // The text holds forty tokens, "W00 " to "W39 ". Because each token is padded, "W39"
        // appears only at the end, so its absence shows the text was cut.
        for (int i = 0; i < 40; ++i) longText += QStringLiteral("W%1 ").arg(i, 2, 10, QLatin1Char('0'));
        const std::vector<ReportRowTexts> rows{
            {QStringLiteral("Müller's; \"Ünal\""), longText, QString(), QString()},
            {QStringLiteral("next"), QStringLiteral("|  1"), QString(), QString()}};
        ReportForm form(heading(), ColumnGeometry(PrintItem::Z600), rows);
        QString error;
        QVERIFY2(form.writePdf(pdf, &error), qPrintable(error));
        const QStringList pages = test::PdfPages(pdf, &error);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QString::fromUtf8("Müller's; \"Ünal\"")));
        QVERIFY(pages[0].contains(QLatin1String("W00")));
        QVERIFY(!pages[0].contains(QLatin1String("W39")));
        // The cut text does not push the next row down: it follows on the next line.
        const QStringList lines = test::TextLines(pages[0]);
        // Finds the line holding both the first row's name and the start of its long field. The
        // following line must be the next row, which shows the cut text did not wrap.
        const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral("^Müller.*W00.*")));
        QVERIFY(first >= 0);
        QVERIFY(lines.value(first + 1).startsWith(QLatin1String("next")));
    }

    // Fields of width 0 print nothing; the request's lefts place the others.
    void columnGeometryOfTheRequests() {
        // The expected fields are compared as whole ReportField values. The Spd case checks only
        // that its fourth field has width 0.
        const ReportColumns z100 = ColumnGeometry(PrintItem::Z100);
        QCOMPARE(z100[0], (ReportField{2, 610}));
        QCOMPARE(z100[2], (ReportField{570, 40}));
        QCOMPARE(z100[3], (ReportField{610, 50}));
        const ReportColumns z200 = ColumnGeometry(PrintItem::Z200);
        QCOMPARE(z200[2], (ReportField{550, 89}));
        QCOMPARE(z200[3], (ReportField{692, 21}));
        QCOMPARE(ColumnGeometry(PrintItem::Z300)[2], (ReportField{672, 486}));
        QCOMPARE(ColumnGeometry(PrintItem::KeyPad)[1], (ReportField{207, 516}));
        QCOMPARE(ColumnGeometry(PrintItem::Spd)[3].width, 0);
        const ReportColumns all = ColumnGeometry(PrintItem::AllData);
        QCOMPARE(all[1], (ReportField{230, 486}));
        QCOMPARE(all[3], (ReportField{590, 50}));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hidden.pdf"));
        const std::vector<ReportRowTexts> rows{{QStringLiteral("shown"), QStringLiteral("|  two"),
                                                QStringLiteral("HIDDEN3"), QStringLiteral("HIDDEN4")}};
        // The test expects the Fac geometry to give the third and fourth fields width 0. Both are
        // tested at once through their shared "HIDDEN" prefix.
        QVERIFY(ReportForm(heading(), ColumnGeometry(PrintItem::Fac), rows).writePdf(pdf, nullptr));
        // value(0) returns an empty string when there is no page, so the "shown" check fails
        // instead of indexing past the end.
        const QString page = test::PdfPages(pdf).value(0);
        QVERIFY(page.contains(QLatin1String("shown")));
        QVERIFY(!page.contains(QLatin1String("HIDDEN")));
    }
};

QTEST_MAIN(TestReportForm)
#include "tst_reportform.moc"
