/*
 * Checks the report builders against shipped data files by reading back the rows each request
 * writes. A ReportFixture opens a data file as the login does, and build() runs one builder and
 * returns its rows before the request ends. pinnedRows compares single rows by index, keeping one
 * fixture per file and one row list per file and menu item. The other slots compare row counts
 * with the window's grid sizes, follow a station label from the station page into the Zone 500
 * report, and check the key-pad sections and the page padding of ALL Data. The last slot tables
 * KeyReportText's formats.
 */
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>

#include "core/modeldefinition.h"
#include "reportfixture.h"
#include "reports/keypadreport.h"
#include "reports/reportrows.h"
#include "reports/ui/windowpagetexts.h"
#include "zones/extensiondirectory.h"
#include "zones/stationzones.h"
#include "zones/ui/stationpage.h"

using namespace pabx;
using Row = ReportDatabase::Row;

namespace {

// Fills the columns not given with null strings, so a short expectation still compares equal to a
// full four-column row.
Row row(const QString& a, const QString& b = QString(), const QString& c = QString(),
        const QString& d = QString()) {
    return {a, b, c, d};
}

// A default row; padding and separator rows are expected to equal it.
const Row kBlank{};

// Chooses an item of a list with one key, as a user does: the item beside it is made current first
// (which runs nothing), then an arrow key moves to the item and runs the list's choice.
void choose(QComboBox* list, int item) {
    // Item 0 has no item above it, so the list starts on item 1 and Up is pressed; any other item
    // starts one above and Down is pressed.
    const bool down = item > 0;
    list->setCurrentIndex(down ? item - 1 : item + 1);
    list->setFocus();
    QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
    // Checks that the key press moved the list to the item.
    QCOMPARE(list->currentIndex(), item);
}

}  // namespace

// The rows of each report for shipped data files, read back from the report table.
class TestReportBuilders : public QObject {
    Q_OBJECT
private slots:
    // Rows that pin each report's formats: separators, column marks, blanks, two-digit numbers,
    // bracketed English names, masked passwords, key texts and ranges, speed-dial parts.
    void pinnedRows() {
        // name labels a failing row in the message, item is the menu action name, and index is the
        // row's position in that report.
        struct Case {
            const char* name;
            QString file;
            const char* item;
            int index;
            Row expected;
        };
        QList<Case> cases;
        const QString qx824 = QStringLiteral("QX824.QVR");
        auto add = [&](const char* name, const QString& file, const char* item, int index,
                       const Row& expected) {
            // Cases are only collected here; all reports are built later, so one request per file
            // and item serves every case that reads it.
            cases.append({name, file, item, index, expected});
        };
        add("Z100 heading", qx824, "Z1002", 0, row(QStringLiteral("Zone 100: System timers")));
        add("Z100 caption cut, English end", qx824, "Z1002", 1,
            row(QStringLiteral("Hook-flash time, longest "), QString(), QStringLiteral("|   80"),
                QStringLiteral(" (x10 ms)")));
        add("Z100 one digit", qx824, "Z1002", 4,
            row(QStringLiteral("Inter-digit time-out "), QString(), QStringLiteral("|   5"),
                QStringLiteral(" (s)")));
        add("Z200 heading", qx824, "Z2002", 0, row(QStringLiteral("Zone 200: System features")));
        add("Z200 list value", qx824, "Z2002", 1,
            row(QStringLiteral("System mode at start-up"), QString(),
                QStringLiteral("|    Automatic by time table")));
        add("Z200 Zone226 pair", qx824, "Z2002", 27,
            row(QStringLiteral("Speed-dial codes free of toll check"), QString(),
                QStringLiteral("|    100:109")));
        add("Z300 title", qx824, "Z3002", 0, row(QStringLiteral("Zone 300 settings")));
        add("Z300 Zone301 heading", qx824, "Z3002", 1,
            row(QStringLiteral("Zone 301: Programming passwords"), QStringLiteral("|  Values")));
        add("Z300 masked password", qx824, "Z3002", 2,
            row(QStringLiteral("System programming"), QStringLiteral("|  ********")));
        add("Z300 blank after passwords", qx824, "Z3002", 4, kBlank);
        add("Z300 sensors, high/low", qx824, "Z3002", 8, row(QString(), QStringLiteral("|  00   01   ")));
        add("Z300 alarm item", qx824, "Z3002", 11,
            row(QStringLiteral("Alarm 1"), QStringLiteral("|  07  :  00  ;  10")));
        add("Z300 day item", qx824, "Z3002", 22,
            row(QStringLiteral("Friday"), QStringLiteral("|  09 : 00   to   12 :  30")));
        add("Z300 Zone307 list", qx824, "Z3002", 27,
            row(QStringLiteral("Shortest call to record:"), QStringLiteral("|  2")));
        add("Z300 Zone307 unchecked", qx824, "Z3002", 30,
            row(QStringLiteral("Record unanswered CO calls"), QStringLiteral("|  0")));
        add("Z300 Zone307 eighth index", qx824, "Z3002", 34,
            row(QStringLiteral("RS232 port used for:"), QStringLiteral("|  1")));
        add("Z300 two blanks, first", qx824, "Z3002", 35, kBlank);
        add("Z300 Zone308 heading marked", qx824, "Z3002", 37,
            row(QStringLiteral("|  Zone 308: Lunch-break service times"), QStringLiteral("|  Values")));
        add("Z300 Zone310 text", qx824, "Z3002", 43,
            row(QStringLiteral("Zone 310: Call record title"),
                QStringLiteral("|  QX-824  Main office  Technical support 0800 555 0100") +
                    QString(28, QLatin1Char(' '))));
        add("SPD heading", qx824, "SPD1", 0,
            row(QStringLiteral("System speed dial"), QStringLiteral("|  Values")));
        add("SPD entry", qx824, "SPD1", 1,
            row(QString::fromUtf8("SPD\u00a0100"),
                QStringLiteral("|  01  0215550100dddddddddddddddddddd  ")));
        add("SPD no CO line", qx824, "SPD1", 4,
            row(QString::fromUtf8("SPD\u00a0103"),
                QStringLiteral("|  00  0215550121dddddddddddddddddddd  ")));
        const QString g1 = QString::fromUtf8("Group\u00a01");
        add("Z400 title", qx824, "Z4003", 0, row(QStringLiteral("Zone 400 settings")));
        add("Z400 stations, pair-spaced", qx824, "Z4003", 2,
            row(g1, QStringLiteral("|  10  11  12  13  14  15  16  17")));
        add("Z400 blank between grids", qx824, "Z4003", 6, kBlank);
        // The second column must match exactly, including the leading blanks before the two-digit
        // values.
        add("Z402 two digits led by blanks", qx824, "Z4003", 14, row(g1, QStringLiteral("|   01 00 00 00")));
        add("Z405 plain values, comma after the fifth", qx824, "Z4003", 20,
            row(g1, QStringLiteral("|  1 1 1 1 1, 1 0 0")));
        add("Z406-411 column title", qx824, "Z4003", 25,
            row(QStringLiteral("Zone 406-411: Toll restriction"),
                QStringLiteral("|        406                           407                    408        409 "
                               "       410        411")));
        add("Z406-411 eight blanks between", qx824, "Z4003", 26,
            row(QString::fromUtf8("Entry\u00a01"),
                QStringLiteral(
                    "|  08005550100        08005550100        408        409        410        411")));
        add("FAC heading", qx824, "FAC1", 0,
            row(QStringLiteral("Zone 403: Forced account codes"), QStringLiteral("|  Values")));
        add("FAC full row", qx824, "FAC1", 1,
            row(QStringLiteral("001~006"),
                QStringLiteral("|  100001__   100002__   100003__   100004__   100005__   100006__  ")));
        add("FAC closing row", qx824, "FAC1", 9,
            row(QStringLiteral("049 ~ 050"), QStringLiteral("|  ________   ________   ")));
        add("Z500 title", qx824, "Z5002", 0, row(QStringLiteral("Zone 500 station settings")));
        add("Z502 heading", qx824, "Z5002", 1,
            row(QStringLiteral("Zone 502: Station"),
                QStringLiteral("| DSS Key Group | ST type | CID/MSG | InComing called res | Ext. Name")));
        add("Z502 station", qx824, "Z5002", 2,
            row(QStringLiteral("Port: 10 - ST: 10"),
                QStringLiteral("|  0        1        1        0        Reception   ")));
        add("Z503 codes, seventh 0", qx824, "Z5002", 28,
            row(QStringLiteral("Port: 10 - ST: 10"), QStringLiteral("|  1  1  0  0  0  0  0  0")));
        add("Z500 blank between blocks", qx824, "Z5002", 26, kBlank);
        add("Z508 none item", qx824, "Z5002", 158,
            row(QStringLiteral("Port: 10 - ST: 10"), QStringLiteral("|  None")));
        const QString qx1228 = QStringLiteral("QX1228.QVR");
        add("Z507 heading", qx1228, "Z5002", 151,
            row(QStringLiteral("Zone 507: Call limits"),
                QStringLiteral("|  Call time limit: | Account code group:")));
        add("Z509 two digits", qx1228, "Z5002", 212,
            row(QStringLiteral("Port: 10 - ST: 1001"), QStringLiteral("|  01   00")));
        const QString qx2496 = QStringLiteral("QX2496.QVR");
        add("Z600 title", qx2496, "Z6003", 0, row(QStringLiteral("Zone 600 CO line settings")));
        add("Z600 heading", qx2496, "Z6003", 1,
            row(QStringLiteral("Zone 600/601: Ringing stations"),
                QStringLiteral("|  Day") + QString(12, QLatin1Char(' '))));
        add("Z600 stations, comma after the fifth", qx2496, "Z6003", 2,
            row(QStringLiteral("CO.01"), QStringLiteral("|   201 202 000 000 000, 000 000 000")));
        add("Z602 joined", qx2496, "Z6003", 54,
            row(QStringLiteral("Day"),
                QStringLiteral("|  201  202  203  204  205  206  207  208  209  210  211  212  213  214"
                               "  215  216")));
        add("Z603 split at column 21", qx2496, "Z6003", 60,
            row(QString::fromUtf8("Group\u00a01 (1~20)"),
                QStringLiteral("|  01  02  03  04  05  ,06  07  08  09  10  ,11  12  13  14  15  ,16  00  00 "
                               " 00  00  ")));
        add("Z603 columns 21 on", qx2496, "Z6003", 61,
            row(QStringLiteral("          (21~24)"), QStringLiteral("|  00  00  00  00  ")));
        add("Z604 codes and name", qx2496, "Z6003", 78,
            row(QStringLiteral("CO.01"), QStringLiteral("|  1  0  0  1  2  0  0  0     City line 01")));
        add("Z605 forty to a row", qx2496, "Z6003", 104,
            row(QStringLiteral("CO.01~CO.24"),
                QStringLiteral("|  1 1 1 1 1 ,1 1 1 1 1 ,1 1 1 1 1 ,1 0 0 0 0 ,0 0 0 0 ")));
        add("Z608 first part with its title", qx2496, "Z6003", 116,
            row(QString::fromUtf8("Route\u00a01 (1~20)"),
                QStringLiteral("|  01  02  03  04  05  ,06  07  08  09  10  ,11  12  13  14  15  ,16  00  00 "
                               " 00  00  ")));
        add("Z608 rest", qx2496, "Z6003", 117,
            row(QStringLiteral("          (21~24)"), QStringLiteral("|  00  00  00  00  ")));
        add("Z610 three digits, fifteen a row", qx1228, "Z6003", 79,
            row(QStringLiteral("1~15"),
                QStringLiteral(
                    "|  201  202  203  204  205  ,206  207  208  209  210  ,211  212  213  214  215  ")));
        add("Z610 second row", qx1228, "Z6003", 80,
            row(QStringLiteral("16~30"),
                QStringLiteral(
                    "|  216  217  218  219  220  ,221  222  223  224  225  ,226  227  228  229  230  ")));
        add("Z611 ten a row with four digits", qx1228, "Z6003", 85,
            row(QStringLiteral("1 ~ 10"),
                QStringLiteral("|  1001  1002  1003  1004  1005  ,1006  1007  1008  1009  1010  ")));
        // Zone618 at Zone618Offset, where the page keeps it (not behind the entry count).
        add("Z618 by its offset", qx1228, "Z6003", 108,
            row(QStringLiteral("1 ~ 10"),
                QStringLiteral("|  1001  1001  1001  1001  1001  ,1001  1001  1001  1001  1001  ")));
        add("Z618 last row, no blank after", qx1228, "Z6003", 113,
            row(QStringLiteral("51 ~ 60"),
                QStringLiteral("|  0000  0000  0000  0000  0000  ,0000  0000  0000  0000  0000  ")));
        // This passes only when row 114 does not exist: an index past the end reads as the
        // one-column "(none)" row, which shows the report stops right after the last Zone 618 row.
        add("Z618 ends the report", qx1228, "Z6003", 114, Row{QStringLiteral("(none)")});
        const QString qx1648 = QStringLiteral("QX1648F.QVR");
        add("Key pad title", qx1648, "KeyPad2", 0,
            row(QStringLiteral("Zone 500 Key Group Assignment(For KP)")));
        add("Key pad first row", qx1648, "KeyPad2", 1,
            row(QString::fromUtf8("Group\u00a01 ( Key 21 ~ 25 )"),
                QStringLiteral("|    FN:001  FN:002  SPD:100  SPD:101  SPD:102")));
        add("Key pad stations", qx1648, "KeyPad2", 2,
            row(QStringLiteral("         ( Key 16 ~ 20 )"),
                QStringLiteral("|    ST:111  ST:112  ST:113  ST:114  ST:115")));
        add("Key pad CO lines", qx1648, "KeyPad2", 5,
            row(QStringLiteral("         ( Key 01 ~ 05 )"),
                QStringLiteral("|    CO:01  CO:02  CO:03  CO:04  CO:05")));
        add("Key pad blank after a group", qx1648, "KeyPad2", 6, kBlank);
        add("Key pad second group", qx1648, "KeyPad2", 8,
            row(QStringLiteral("         ( Key 16 ~ 20 )"),
                QStringLiteral("|    ST:126  ST:127  ST:128  ST:129  ST:130")));

        // One window per data file and one request per report; every row that differs is named.
        std::map<QString, std::unique_ptr<test::ReportFixture>> windows;
        std::map<QString, std::vector<Row>> reports;
        QStringList differing;
        for (const Case& c : cases) {
            // The first case for a file creates and opens its window. Later cases for that file
            // reuse the window, so each data file is opened once.
            auto& window = windows[c.file];
            if (!window) {
                window = std::make_unique<test::ReportFixture>();
                QVERIFY(window->open(c.file));
            }
            // The key joins the file and the menu item, for example "QX824.QVR/Z1002", so the same
            // item on two files is built twice while two cases on one report share a single build.
            const QString key = c.file + QLatin1Char('/') + QLatin1String(c.item);
            // The menu item name is mapped to its PrintItem. Each build ends with the table
            // holding the marker row alone, so every build starts from the same table.
            if (!reports.count(key)) reports[key] = window->build(*PrintItemNamed(QLatin1String(c.item)));
            const std::vector<Row>& rows = reports[key];
            const Row actual =
                c.index < int(rows.size()) ? rows[size_t(c.index)] : Row{QStringLiteral("(none)")};
            // Differences are collected instead of failing on the first, so one run lists every
            // row that differs, with all four actual columns.
            if (actual != c.expected)
                differing << QStringLiteral("%1: [%2] [%3] [%4] [%5]")
                                 .arg(QLatin1String(c.name), actual[0], actual[1], actual[2], actual[3]);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    }

    // The shape of each report: its row count from the grids and groups, as the report Parts count.
    void reportShapes() {
        test::ReportFixture f;
        QVERIFY(f.open(QStringLiteral("QX824.QVR")));
        const WindowPageTexts pages(*f.main);
        auto rows = [&](const char* grid) { return pages.rowCount(QLatin1String(grid)); };
        // Zones 100, 200 and the speed dial give exactly one report row per grid row.
        QCOMPARE(int(f.build(PrintItem::Z100).size()), rows("SG_100"));
        QCOMPARE(int(f.build(PrintItem::Z200).size()), rows("SG_200"));
        // Zone 300 is 26 fixed rows plus each of its four grids' row counts less one.
        QCOMPARE(int(f.build(PrintItem::Z300).size()),
                 26 + rows("SG_301") - 1 + rows("SG_305") - 1 + rows("SG_306") - 1 + rows("SG_308") - 1);
        QCOMPARE(int(f.build(PrintItem::Spd).size()), rows("SG_SPD"));
        // The Zone 500 report has 8 blocks of stations plus 2 rows each: 8 × (stations + 2) = 16 +
        // 8 × stations.
        QCOMPARE(int(f.build(PrintItem::Z500).size()), 16 + 8 * f.main->directory().StationCount);
        const int codes = rows("SG_403") - 1;
        // One heading row plus one row per six codes, rounded up. For example, 50 codes give 1 + 8
        // + 1 = 10 rows, and the last row holds codes 49 and 50, as in the pinned "FAC closing
        // row".
        QCOMPARE(int(f.build(PrintItem::Fac).size()), 1 + codes / 6 + (codes % 6 ? 1 : 0));
        // Zone 400 is 10 fixed rows plus each of its five grids' row counts less one.
        const int z400 = 10 + rows("SG_400") - 1 + rows("SG_401") - 1 + rows("SG_402") - 1 + rows("SG_405") -
                         1 + rows("SG_406411") - 1;
        QCOMPARE(int(f.build(PrintItem::Z400).size()), z400);
        // After every request the table holds the marker row alone.
        QCOMPARE(f.database.rows(), std::vector<Row>{ReportDatabase::markerRow()});
    }

    // A station's label is the station list's own item: after a DSS console got its master, the list
    // and the report show the master's number for it.
    void stationLabelsFollowTheStationList() {
        test::ReportFixture f;
        QVERIFY(f.open(QStringLiteral("QX2496.QVR")));
        StationPage& page = *f.main->stationPage;
        f.main->PageControl1->setCurrentWidget(&page);
        // The port list's row 5 becomes the DSS console. The same index later finds its label in
        // the report.
        const int row = 5;
        choose(page.CB_Port, row);
        // Setting the station type first fills cboDSS with the masters it can choose from.
        choose(page.CB_502_STType, StationZones::DssConsoleType);
        // At least three items are needed so that item 2 can be chosen.
        QVERIFY(page.cboDSS->count() > 2);
        choose(page.cboDSS, 2);
        const ExtensionDirectory& directory = f.main->directory();
        // The chosen list item is mapped to the master's port, then to that port's extension
        // number.
        const uint8_t master = directory.DssPortOfItem[2];
        const QString masterNumber = QString::number(directory.ExtNo[master]);
        // The station list itself must already show the master's number for the console's row.
        QVERIFY(page.CB_STNo->itemText(row).endsWith(masterNumber));

        const std::vector<Row> rows = f.build(PrintItem::Z500);
        const int stations = page.CB_Port->count();
        // The row count also ties the report to the number of ports the page lists.
        QCOMPARE(int(rows.size()), 16 + 8 * stations);
        // Every block lists the stations by the lists' items, the console with its master's number.
        for (int block = 0; block < 8; ++block) {
            // Block b starts at 2 + b × (stations + 2), after the title and first heading. For
            // example, with 24 stations the blocks start at 2, 28, 54, and so on.
            const int first = 2 + block * (stations + 2);
            for (int i = 0; i < stations; ++i)
                QCOMPARE(rows[size_t(first + i)][0],
                         page.CB_Port->itemText(i) + QStringLiteral(" - ") + page.CB_STNo->itemText(i));
        }
        // Row 2 + row is the console's entry in the first block; it must carry the master's number
        // after " - ST: ".
        QCOMPARE(rows[size_t(2 + row)][0],
                 page.CB_Port->itemText(row) + QStringLiteral(" - ST: ") + masterNumber);
    }

    // Key telephones only (no DSS consoles in the model): 1 + 6 G rows; with consoles the first section
    // is padded to the foot of a page and the console section has 1 + 9 D rows.
    void keyPadSections_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"QX824.QVR", "QX2496.QVR", "QX1228.QVR", "QX1648F.QVR", "QX816F.QVR"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void keyPadSections() {
        QFETCH(QString, file);
        test::ReportFixture f;
        QVERIFY(f.open(file));
        const Model& model = f.main->model();
        const std::vector<Row> rows = f.build(PrintItem::KeyPad);
        // One title row plus six rows per Zone 500 group.
        const int keyTelephones = 1 + 6 * model.Z500GroupCount;
        const bool consoles =
            f.main->state().ModelCode != 9 && model.definition().zoneSetting(QStringLiteral("DSSKeyPad"));
        if (!consoles) {
            QCOMPARE(int(rows.size()), keyTelephones);
            return;
        }
        // Blank rows are added after the key-telephone section to fill out its page, so the
        // console section opens a new page.
        const int padding = PadReportPage(keyTelephones, false);
        QCOMPARE(int(rows.size()), keyTelephones + padding + 1 + 9 * model.Z501GroupCount);
        for (int i = keyTelephones; i < keyTelephones + padding; ++i) QCOMPARE(rows[size_t(i)], kBlank);
        const Row& title = rows[size_t(keyTelephones + padding)];
        QCOMPARE(title[0], QStringLiteral("Zone 501 Key Group Assignment(For DSS)"));
        const Row& first = rows[size_t(keyTelephones + padding + 1)];
        // The first console row must end with group 1's key range.
        QVERIFY2(first[0].endsWith(QLatin1String("1 ( Key 57 ~ 64 )")), qPrintable(first[0]));
        // The value column must hold at least eight double-space separators.
        QCOMPARE(first[1].count(QLatin1String("  ")) >= 8, true);
    }

    // ALL Data: the nine builders in order, the gauge told 20 to 100, every section after the first
    // padded to start at the top of a page.
    void allDataSequence() {
        test::ReportFixture f;
        QVERIFY(f.open(QStringLiteral("QX2496.QVR")));
        QList<int> progress;
        // The progress callback records each value the builders report, in order.
        const std::vector<Row> rows = f.build(PrintItem::AllData, [&](int p) { progress << p; });
        // There is one step of ten per builder, nine in all, from 20 up to 100.
        QCOMPARE(progress, (QList<int>{20, 30, 40, 50, 60, 70, 80, 90, 100}));
        const QStringList headings = test::AllDataHeadings(true);
        int last = -1;
        for (const QString& heading : headings) {
            const auto it =
                std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r[0] == heading; });
            QVERIFY2(it != rows.end(), qPrintable(heading));
            const int at = int(it - rows.begin());
            QVERIFY2(at > last, qPrintable(heading));
            // A section starts either at row 0 or on a page boundary: 52 rows fit on the first
            // page and 54 on each later one. For example, a section at row 160 passes because (160
            // − 52) % 54 = 0.
            QVERIFY2(at == 0 || (at - kFirstPageRows) % kPageRows == 0,
                     qPrintable(heading + QString::number(at)));
            last = at;
        }
        // The Zone100 section counts from 3: its padding ends it at the foot of the first page.
        const WindowPageTexts pages(*f.main);
        const int zone100 = pages.rowCount(QStringLiteral("SG_100"));
        // The Zone 100 rows plus the padding computed from zone100 + 2 must exactly fill the first
        // page.
        QCOMPARE(zone100 + PadReportPage(zone100 + 2, true), kFirstPageRows);
        // Even the ALL Data request, with nine builders, leaves only the marker row in the table.
        QCOMPARE(f.database.rows(), std::vector<Row>{ReportDatabase::markerRow()});
    }

    void keyTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Kind 0 is a station, looked up by the value in the directory; a value with no number
        // there, including 0, reads as None.
        QTest::newRow("station none") << 0 << 0 << "ST:None";
        QTest::newRow("station without number") << 0 << 200 << "ST:None";
        QTest::newRow("station") << 0 << 3 << "ST:201";
        QTest::newRow("CO none") << 1 << 0 << "CO:None";
        // CO line values are at least two digits, so 5 gives "CO:05" and 200 stays "CO:200".
        QTest::newRow("CO 5") << 1 << 5 << "CO:05";
        QTest::newRow("CO 200") << 1 << 200 << "CO:200";
        QTest::newRow("FN none") << 2 << 0 << "FN:None";
        // FN values are padded to three digits.
        QTest::newRow("FN 7") << 2 << 7 << "FN:007";
        QTest::newRow("FN 123") << 2 << 123 << "FN:123";
        QTest::newRow("SPD none") << 3 << 0 << "SPD:None";
        // An SPD value counts from 100: 1 gives "SPD:100" and 255 gives "SPD:354".
        QTest::newRow("SPD 1") << 3 << 1 << "SPD:100";
        QTest::newRow("SPD 255") << 3 << 255 << "SPD:354";
        // An unknown kind falls back to "K" followed by the kind and the raw value.
        QTest::newRow("unknown kind") << 9 << 4 << "K9:4";
    }
    void keyTexts() {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(QString, text);
        ExtensionDirectory stations;
        // This is the only extension number set, so value 3 of kind 0 gives "ST:201" and value 200
        // finds no number.
        stations.ExtNo[3] = 201;
        QCOMPARE(KeyReportText(uint8_t(kind), uint8_t(value), stations), text);
    }
};

QTEST_MAIN(TestReportBuilders)
#include "tst_reportbuilders.moc"
