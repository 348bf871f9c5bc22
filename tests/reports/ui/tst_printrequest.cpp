#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "pdftext.h"
#include "reportfixture.h"
#include "reports/reportrows.h"
#include "reports/ui/reportform.h"
#include "widgets/frmmsg.h"

using namespace pabx;
using Row = ReportDatabase::Row;

namespace {

// Runs a statement on the database file through a connection of its own.
bool execOn(const QString& path, const QString& statement) {
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("side"));
        db.setDatabaseName(path);
        ok = db.open() && QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("side"));
    return ok;
}

bool waitBoxOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmMsg*>(w)) return true;
    return false;
}

// The window's own report database, as the start-up opens it.
struct PrintWindow {
    test::ReportFixture f;
    QString dbPath;
    PrintWindow() {
        dbPath = f.folder.path(QStringLiteral("QVR.db"));
        f.main->reports().open(dbPath);
        f.main->reports().appendMarkerRow();
    }
    std::vector<Row> tableRows() const { return f.main->reports().rows(); }
};

const std::vector<Row> kMarkerOnly{ReportDatabase::markerRow()};

}  // namespace

class TestPrintRequest : public QObject {
    Q_OBJECT
private slots:
    // ALL Data from the menu to a PDF: each section at the top of its own page, in order, the wait box
    // gone before the preview, the table left with the marker row alone.
    void allDataToPdf() {
        PrintWindow w;
        QVERIFY(w.f.open(QStringLiteral("QX824.QVR")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("all.pdf"));
        std::vector<ReportRowTexts> rows;
        bool waitBoxGoneBeforeShow = false;
        w.f.main->dialogFactories.printReport = [&](TfrmMain& main, const QString& item) {
            main.printReport(item, [&](const ReportForm& form, QWidget*) {
                waitBoxGoneBeforeShow = !waitBoxOpen();
                rows = form.rows();
                QString error;
                QVERIFY2(form.writePdf(pdf, &error), qPrintable(error));
            });
        };
        w.f.main->mnuPrint->findChild<QAction*>(QStringLiteral("ALLData1"))->trigger();
        QVERIFY(waitBoxGoneBeforeShow);
        QVERIFY(!rows.empty());
        QCOMPARE(w.tableRows(), kMarkerOnly);
        QVERIFY2(w.f.dialogs.texts().isEmpty(), qPrintable(w.f.dialogs.texts().join('\n')));

        // The section headings in the Part's order, each the first row of a page.
        const QStringList headings = test::AllDataHeadings(false);
        QList<int> starts;
        for (const QString& heading : headings) {
            auto it = std::find_if(rows.begin(), rows.end(),
                                   [&](const ReportRowTexts& r) { return r[0] == heading; });
            QVERIFY2(it != rows.end(), qPrintable(heading));
            starts << int(it - rows.begin());
        }
        QVERIFY(std::is_sorted(starts.begin(), starts.end()));
        QList<int> pageOfSection;
        for (int start : starts) {
            QVERIFY2(start == 0 || (start - kFirstPageRows) % kPageRows == 0,
                     qPrintable(QString::number(start)));
            pageOfSection << (start == 0 ? 0 : 1 + (start - kFirstPageRows) / kPageRows);
        }

        QString error;
        const QStringList pages = test::PdfPages(pdf, &error);
        QCOMPARE(pages.size(), ReportPageCount(int(rows.size())));
        for (int s = 0; s < headings.size(); ++s) {
            const QStringList lines = test::TextLines(pages[pageOfSection[s]]);
            // The first page begins with the title band; every other section's heading opens its page.
            const QString first = s == 0 ? lines.value(2) : lines.value(0);
            QVERIFY2(first.startsWith(headings[s].left(20)), qPrintable(first));
        }
        for (int p = 0; p < pages.size(); ++p)
            QVERIFY(test::TextLines(pages[p]).last().endsWith(QLatin1Char(' ') + QString::number(p + 1)));
        // The title band names the model and the firmware version as the System page shows them.
        const QString title = test::TextLines(pages[0]).mid(0, 2).join(QLatin1Char(' ')).simplified();
        QVERIFY2(title.contains(QStringLiteral("Model: QX-824")), qPrintable(title));
        QVERIFY2(title.contains(QStringLiteral("Firmware version: ") +
                                QString::fromLatin1(w.f.main->document().bytes(2, 4)).simplified()),
                 qPrintable(title));
        // The first page: the title band, 52 detail rows, the footer.
        int onFirst = 0;
        for (int i = 0; i < kFirstPageRows; ++i) onFirst += rows[size_t(i)][0].isEmpty() ? 0 : 1;
        int firstPageTexts = 0;
        for (const QString& line : test::TextLines(pages[0]))
            firstPageTexts += line.contains(QLatin1Char('|')) ? 1 : 0;
        QVERIFY(firstPageTexts <= kFirstPageRows);
        QVERIFY(onFirst > 0);
        const QString png = test::PdfFirstPagePng(pdf, QStringLiteral("/tmp/tst_printrequest_alldata"));
        QVERIFY(!png.isEmpty());
    }

    // Every item of the print menu on every shipped model, through the menu to a PDF file: rows that
    // begin with the report's heading, as many pages as the rows fill, the page numbers in the footers,
    // no message, and the table left with its marker row.
    void everyItemOnEveryModel_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("heading");
        for (const char* file : {"QX824.QVR", "QX816F.QVR", "QX2496.QVR", "QX1228.QVR", "QX1648F.QVR"})
            for (const PrintMenuItem& entry : PrintMenuItems())
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(file), QLatin1String(entry.name))))
                    << QString::fromLatin1(file) << QString::fromLatin1(entry.name)
                    << test::ReportHeading(entry.item);
    }
    void everyItemOnEveryModel() {
        QFETCH(QString, file);
        QFETCH(QString, item);
        QFETCH(QString, heading);
        PrintWindow w;
        QVERIFY(w.f.open(file));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        std::vector<ReportRowTexts> rows;
        w.f.main->dialogFactories.printReport = [&](TfrmMain& main, const QString& name) {
            main.printReport(name, [&](const ReportForm& form, QWidget*) {
                rows = form.rows();
                QString error;
                QVERIFY2(form.writePdf(pdf, &error), qPrintable(error));
            });
        };
        QAction* action = w.f.main->mnuPrint->findChild<QAction*>(item);
        QVERIFY(action);
        action->trigger();
        QVERIFY2(w.f.dialogs.texts().isEmpty(), qPrintable(w.f.dialogs.texts().join('\n')));
        QVERIFY(!rows.empty());
        QCOMPARE(rows.front()[0], heading);
        QVERIFY(!waitBoxOpen());
        QCOMPARE(w.tableRows(), kMarkerOnly);

        QString error;
        const QStringList pages = test::PdfPages(pdf, &error);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), ReportPageCount(int(rows.size())));
        for (int p = 0; p < pages.size(); ++p)
            QVERIFY(test::TextLines(pages[p]).last().endsWith(QLatin1Char(' ') + QString::number(p + 1)));
    }

    // The real preview: modal, with the report's pages; closing it leaves the marker row alone.
    void previewShowsThePages() {
        PrintWindow w;
        QVERIFY(w.f.open(QStringLiteral("QX824.QVR")));
        int pages = -1;
        QString title;
        w.f.dialogs.onDialog([&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            if (!preview) return int(QDialog::Rejected);
            QTimer::singleShot(0, &dialog, [&] {
                auto* widget = dialog.findChild<QPrintPreviewWidget*>();
                if (widget) {
                    widget->updatePreview();
                    pages = widget->pageCount();
                }
                title = dialog.windowTitle();
                dialog.grab().save(QStringLiteral("/tmp/tst_printrequest_preview.png"));
                // A second request while the preview is open cannot start: the preview is modal.
                QVERIFY(dialog.isModal());
                dialog.reject();
            });
            return test::ScriptedDialogs::ShowForReal;
        });
        w.f.main->mnuPrint->findChild<QAction*>(QStringLiteral("Z5002"))->trigger();
        // The station report: 16 rows and 8 per station, 52 on the first page and 54 on each later one.
        QCOMPARE(pages, ReportPageCount(16 + 8 * w.f.main->directory().StationCount));
        QVERIFY(pages > 2);
        QCOMPARE(title, QStringLiteral("Corvane Quorvex Report"));
        QCOMPARE(w.tableRows(), kMarkerOnly);
    }

    // No report database: the database's message, no wait box left, no preview, the file untouched.
    void noReportDatabase() {
        PrintWindow w;
        QVERIFY(w.f.open(QStringLiteral("QX824.QVR")));
        w.f.main->reports().close();
        const QByteArray junk = "not a database, just text where the report database should be";
        {
            QFile::remove(w.dbPath);
            QFile file(w.dbPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(junk);
        }
        bool shown = false;
        w.f.main->printReport(QStringLiteral("Z1002"), [&](const ReportForm&, QWidget*) { shown = true; });
        QVERIFY(!shown);
        QVERIFY(!waitBoxOpen());
        QCOMPARE(w.f.dialogs.shown().size(), 1);
        QVERIFY(!w.f.dialogs.texts().first().isEmpty());
        QFile file(w.dbPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), junk);
    }

    // The report database replaced by a folder while the program runs: every request meanwhile fails
    // with a message that names the file, and once the file is usable again the next request works
    // without a restart, whether the file comes back afresh or as a copy of the old one.
    void databaseReplacedByAFolderAndPutRight_data() {
        QTest::addColumn<bool>("copyBack");
        QTest::newRow("folder removed") << false;
        QTest::newRow("a copy of the file put back") << true;
    }
    void databaseReplacedByAFolderAndPutRight() {
        QFETCH(bool, copyBack);
        PrintWindow w;
        QVERIFY(w.f.open(QStringLiteral("QX824.QVR")));
        const QString saved = w.f.folder.path(QStringLiteral("QVR.saved"));
        QVERIFY(QFile::copy(w.dbPath, saved));
        QVERIFY(QFile::remove(w.dbPath));
        QVERIFY(QDir().mkdir(w.dbPath));
        for (const char* item : {"Z1002", "ALLData1", "SPD1"}) {
            bool shown = false;
            w.f.main->printReport(QLatin1String(item), [&](const ReportForm&, QWidget*) { shown = true; });
            QVERIFY(!shown);
            QVERIFY(!waitBoxOpen());
            const QString message = w.f.dialogs.texts().value(w.f.dialogs.texts().size() - 1);
            QVERIFY2(message.contains(QDir::toNativeSeparators(w.dbPath)), qPrintable(message));
        }
        QCOMPARE(w.f.dialogs.texts().size(), 3);
        QVERIFY(QFileInfo(w.dbPath).isDir());

        QVERIFY(QDir().rmdir(w.dbPath));
        if (copyBack) QVERIFY(QFile::copy(saved, w.dbPath));
        QStringList headings;
        for (const char* item : {"SPD1", "Z1002"}) {
            std::vector<ReportRowTexts> rows;
            w.f.main->printReport(QLatin1String(item),
                                  [&](const ReportForm& form, QWidget*) { rows = form.rows(); });
            QVERIFY2(w.f.dialogs.texts().size() == 3, qPrintable(w.f.dialogs.texts().join('\n')));
            QVERIFY(!rows.empty());
            headings << rows.front()[0];
        }
        QCOMPARE(headings,
                 (QStringList{test::ReportHeading(PrintItem::Spd), test::ReportHeading(PrintItem::Z100)}));
        // The rows went through the file, and it keeps none of them.
        QCOMPARE(w.tableRows(), kMarkerOnly);
        QFile file(w.dbPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("SQLite format 3"));
        for (const QString& heading : headings) QVERIFY(!bytes.contains(heading.toUtf8()));
        file.close();

        // A request that fails just before the program ends: the file, put right meanwhile, still
        // gets the marker row at the end.
        w.f.main->state().ReportDatabaseOpened = true;
        QVERIFY(QFile::remove(w.dbPath));
        QVERIFY(QDir().mkdir(w.dbPath));
        w.f.main->printReport(QStringLiteral("Z1002"), [](const ReportForm&, QWidget*) {});
        QCOMPARE(w.f.dialogs.texts().size(), 4);
        QVERIFY(QDir().rmdir(w.dbPath));
        if (copyBack) QVERIFY(QFile::copy(saved, w.dbPath));
        w.f.main.reset();
        ReportDatabase after;
        QVERIFY(after.open(w.dbPath));
        QCOMPARE(after.rows(), std::vector<Row>(copyBack ? 2 : 1, ReportDatabase::markerRow()));
    }

    // A row that cannot be stored half-way through ALL Data: the message, no preview, and the table
    // holds the marker row alone; the next request works and never shows the failed one's rows.
    void failureHalfWay() {
        PrintWindow w;
        QVERIFY(w.f.open(QStringLiteral("QX824.QVR")));
        QVERIFY(execOn(w.dbPath,
                       QStringLiteral("create trigger stop before insert on cols when new.fld1 = "
                                      "'Zone 300 settings' begin select raise(abort, 'disk is full'); end")));
        bool shown = false;
        w.f.main->printReport(QStringLiteral("ALLData1"), [&](const ReportForm&, QWidget*) { shown = true; });
        QVERIFY(!shown);
        QVERIFY(!waitBoxOpen());
        QVERIFY2(w.f.dialogs.texts().join('\n').contains(QLatin1String("disk is full")),
                 qPrintable(w.f.dialogs.texts().join('\n')));
        QCOMPARE(w.tableRows(), kMarkerOnly);

        QVERIFY(execOn(w.dbPath, QStringLiteral("drop trigger stop")));
        std::vector<ReportRowTexts> rows;
        w.f.main->printReport(QStringLiteral("SPD1"),
                              [&](const ReportForm& form, QWidget*) { rows = form.rows(); });
        QVERIFY(!rows.empty());
        QCOMPARE(rows.front()[0], QStringLiteral("System speed dial"));
        QCOMPARE(w.tableRows(), kMarkerOnly);
        QFile file(w.dbPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("0215550100"));
    }
};

QTEST_MAIN(TestPrintRequest)
#include "tst_printrequest.moc"
