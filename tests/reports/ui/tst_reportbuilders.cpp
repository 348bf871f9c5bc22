#include <QTest>
#include <map>
#include <memory>

#include "core/modeldefinition.h"
#include "reportfixture.h"
#include "reports/keypadreport.h"
#include "reports/reportrows.h"
#include "reports/ui/windowpagetexts.h"

using namespace pabx;
using Row = ReportDatabase::Row;

namespace {

Row row(const QString& a, const QString& b = QString(), const QString& c = QString(),
        const QString& d = QString()) {
    return {a, b, c, d};
}

const Row kBlank{};

}  // namespace

// The rows of each report for shipped data files, read back from the report table.
class TestReportBuilders : public QObject {
    Q_OBJECT
private slots:
    // Rows that pin each report's formats: separators, column marks, blanks, two-digit numbers,
    // bracketed English names, masked passwords, key texts and ranges, speed-dial parts.
    void pinnedRows() {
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
        add("Z300 blank after passwords", qx824, "Z3002", 8, kBlank);
        add("Z300 sensors, high/low", qx824, "Z3002", 12,
            row(QString(), QStringLiteral("|  00   01         ,  ")));
        add("Z300 alarm item", qx824, "Z3002", 15,
            row(QStringLiteral("Alarm 1"), QStringLiteral("|  07  :  00  ;  10")));
        add("Z300 day item", qx824, "Z3002", 30,
            row(QStringLiteral("Friday"), QStringLiteral("|  09 : 00   to   12 :  30")));
        add("Z300 Zone307 list", qx824, "Z3002", 35,
            row(QStringLiteral("Shortest call to record:"), QStringLiteral("|  2")));
        add("Z300 Zone307 unchecked", qx824, "Z3002", 38,
            row(QStringLiteral("Record unanswered CO calls"), QStringLiteral("|  0")));
        add("Z300 Zone307 eighth index", qx824, "Z3002", 42,
            row(QStringLiteral("RS232 port used for:"), QStringLiteral("|  1")));
        add("Z300 two blanks, first", qx824, "Z3002", 43, kBlank);
        add("Z300 Zone308 heading marked", qx824, "Z3002", 45,
            row(QStringLiteral("|  Zone 308: Lunch-break service times"), QStringLiteral("|  Values")));
        add("Z300 Zone310 text", qx824, "Z3002", 55,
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

        // One window per data file and one request per report.
        std::map<QString, std::unique_ptr<test::ReportFixture>> windows;
        std::map<QString, std::vector<Row>> reports;
        for (const Case& c : cases) {
            auto& window = windows[c.file];
            if (!window) {
                window = std::make_unique<test::ReportFixture>();
                QVERIFY(window->open(c.file));
            }
            const QString key = c.file + QLatin1Char('/') + QLatin1String(c.item);
            if (!reports.count(key)) reports[key] = window->build(*PrintItemNamed(QLatin1String(c.item)));
            const std::vector<Row>& rows = reports[key];
            QVERIFY2(c.index < int(rows.size()), c.name);
            const Row& actual = rows[size_t(c.index)];
            QVERIFY2(actual == c.expected,
                     qPrintable(QStringLiteral("%1: [%2] [%3] [%4] [%5]")
                                    .arg(QLatin1String(c.name), actual[0], actual[1], actual[2], actual[3])));
        }
    }

    // The shape of each report: its row count from the grids and groups, as the report Parts count.
    void reportShapes() {
        test::ReportFixture f;
        QVERIFY(f.open(QStringLiteral("QX824.QVR")));
        const WindowPageTexts pages(*f.main);
        auto rows = [&](const char* grid) { return pages.rowCount(QLatin1String(grid)); };
        QCOMPARE(int(f.build(PrintItem::Z100).size()), rows("SG_100"));
        QCOMPARE(int(f.build(PrintItem::Z200).size()), rows("SG_200"));
        QCOMPARE(int(f.build(PrintItem::Z300).size()),
                 26 + rows("SG_301") - 1 + rows("SG_305") - 1 + rows("SG_306") - 1 + rows("SG_308") - 1);
        QCOMPARE(int(f.build(PrintItem::Spd).size()), rows("SG_SPD"));
        // After every request the table holds the marker row alone.
        QCOMPARE(f.database.rows(), std::vector<Row>{ReportDatabase::markerRow()});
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
        const int keyTelephones = 1 + 6 * model.Z500GroupCount;
        const bool consoles =
            f.main->state().ModelCode != 9 && model.definition().zoneSetting(QStringLiteral("DSSKeyPad"));
        if (!consoles) {
            QCOMPARE(int(rows.size()), keyTelephones);
            return;
        }
        const int padding = PadReportPage(keyTelephones, false);
        QCOMPARE(int(rows.size()), keyTelephones + padding + 1 + 9 * model.Z501GroupCount);
        for (int i = keyTelephones; i < keyTelephones + padding; ++i) QCOMPARE(rows[size_t(i)], kBlank);
        const Row& title = rows[size_t(keyTelephones + padding)];
        QCOMPARE(title[0], QStringLiteral("Zone 501 Key Group Assignment(For DSS)"));
        const Row& first = rows[size_t(keyTelephones + padding + 1)];
        QVERIFY2(first[0].endsWith(QLatin1String("1 ( Key 57 ~ 64 )")), qPrintable(first[0]));
        QCOMPARE(first[1].count(QLatin1String("  ")) >= 8, true);
    }

    void keyTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("station none") << 0 << 0 << "ST:None";
        QTest::newRow("station without number") << 0 << 200 << "ST:None";
        QTest::newRow("station") << 0 << 3 << "ST:201";
        QTest::newRow("CO none") << 1 << 0 << "CO:None";
        QTest::newRow("CO 5") << 1 << 5 << "CO:05";
        QTest::newRow("CO 200") << 1 << 200 << "CO:200";
        QTest::newRow("FN none") << 2 << 0 << "FN:None";
        QTest::newRow("FN 7") << 2 << 7 << "FN:007";
        QTest::newRow("FN 123") << 2 << 123 << "FN:123";
        QTest::newRow("SPD none") << 3 << 0 << "SPD:None";
        QTest::newRow("SPD 1") << 3 << 1 << "SPD:100";
        QTest::newRow("SPD 255") << 3 << 255 << "SPD:354";
        QTest::newRow("unknown kind") << 9 << 4 << "K9:4";
    }
    void keyTexts() {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(QString, text);
        ExtensionDirectory stations;
        stations.ExtNo[3] = 201;
        QCOMPARE(KeyReportText(uint8_t(kind), uint8_t(value), stations), text);
    }
};

QTEST_MAIN(TestReportBuilders)
#include "tst_reportbuilders.moc"
