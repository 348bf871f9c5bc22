/*
 * Checks the report side of the program without a window: the padding count of a report page, the
 * file name taken from a path, the ReportRows builder over a store that may refuse rows, and
 * ReportRequest over a ReportDatabase file. Each database test opens its own file in a temporary
 * folder and compares what the request shows with what a second connection reads from disk. Rows a
 * request holds never reach the file: the file holds only the marker row before, during and after
 * the request, whether or not it finishes.
 */
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "reports/reportdatabase.h"
#include "reports/reportrequest.h"
#include "support/readonlyfolder.h"

using namespace pabx;
using Row = ReportDatabase::Row;

namespace {

// The rows of the file as another connection sees them: what is on disk, not what the request's own
// transaction shows.
std::vector<Row> rowsOnDisk(const QString& path) {
    std::vector<Row> rows;
    const QString name = QStringLiteral("reader");
    {
        // A named connection, so that it is kept apart from the one ReportDatabase holds on the
        // same file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A file that cannot be opened or read gives an empty vector, which then differs from
        // kMarkerOnly.
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select * from cols"))) {
                while (query.next()) {
                    // Columns are taken by position, the first four of each row of cols, in the
                    // order of Row's four texts.
                    rows.push_back({query.value(0).toString(), query.value(1).toString(),
                                    query.value(2).toString(), query.value(3).toString()});
                }
            }
            db.close();
        }
    }
    // Runs after the block has closed, since Qt removes a connection cleanly only once no
    // QSqlDatabase handle to it is left alive.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// What a file left by a request must hold: the single row that markerRow gives.
const std::vector<Row> kMarkerOnly{ReportDatabase::markerRow()};

// Texts as station and CO names and language files give them.
std::vector<Row> awkwardRows() {
    // Quotes, semicolons and SQL words must come back as the same text, which they only do if they
    // are stored as values; the third row's text is searched for later in the file's raw bytes.
    return {
        {QStringLiteral("x'); drop table cols; --"), QStringLiteral("\"q\" ; delete from cols"),
         QStringLiteral("select * from cols where 1=1"), QStringLiteral("'';")},
        {QStringLiteral("Müller Ünal ÄÖß"), QString::fromUtf8("\u00e9\u00e8\u00ff caf\u00e9"),
         QStringLiteral("|  "), QStringLiteral("   ")},
        {QStringLiteral("SECRET-ACCOUNT-9876"), QString(), QString(), QString()},
    };
}

}  // namespace

class TestReportDatabase : public QObject {
    Q_OBJECT
private slots:
    // Blanks are the page length less the rows used on the last page, and a whole page more when
    // that page is full: 54 rows per page with all data, 52 for one report. Thus 55 gives 54 − 1 =
    // 53, and 105 gives 52 − (105 − 104) = 51.
    void padReportPage_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("allData");
        QTest::addColumn<int>("blanks");
        QTest::newRow("all data, a whole page") << 54 << true << 54;
        QTest::newRow("all data, one over") << 55 << true << 53;
        QTest::newRow("all data, three rows") << 3 << true << 51;
        QTest::newRow("all data, Zone100 defaults") << 48 << true << 6;
        QTest::newRow("all data, Zone200 defaults") << 56 << true << 52;
        QTest::newRow("single report, a whole page") << 52 << false << 52;
        QTest::newRow("single report, one row") << 1 << false << 51;
        QTest::newRow("single report, two pages and one") << 105 << false << 51;
    }
    void padReportPage() {
        QFETCH(int, n);
        QFETCH(bool, allData);
        QFETCH(int, blanks);
        QCOMPARE(PadReportPage(n, allData), blanks);
    }

    void fileNameOfPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // Both separators count, and the last of them ends the folder part, so a path ending in
        // one gives an empty name.
        QTest::newRow("backslashes") << "C:\\PABX\\dbf\\QX824.QVR"
                                     << "QX824.QVR";
        QTest::newRow("slashes") << "/home/me/pabx/dbf/QX824.QVR"
                                 << "QX824.QVR";
        QTest::newRow("both, slash last") << "C:\\x\\y/z.qvr"
                                          << "z.qvr";
        QTest::newRow("both, backslash last") << "/a/b\\c.qvr"
                                              << "c.qvr";
        QTest::newRow("bare name") << "QX824.QVR"
                                   << "QX824.QVR";
        QTest::newRow("ends in a separator") << "/home/me/"
                                             << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fileNameOfPath() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(FileNameOfPath(path), name);
    }

    // A builder's count and the padding it asks for; a store that fails stops the appending there.
    void rowsCountTheSectionAndStopAtAFailure() {
        // Stores rows until it holds refuseFrom of them, then refuses each row after that.
        struct Store : ReportRowWriter {
            std::vector<ReportRowTexts> rows;
            int refuseFrom = 1000;
            bool appendRow(const ReportRowTexts& row) override {
                if (int(rows.size()) >= refuseFrom) return false;
                rows.push_back(row);
                return true;
            }
        } store;
        // With all data, so the padding below is 54 − 5 = 49: it follows reportRow, which counts 5
        // here while the store has 3 rows.
        ReportRows rows(store, true);
        rows.heading(QStringLiteral("Zone100"), QString(), 3);
        rows.add(QStringLiteral("a"), QStringLiteral("b"));
        rows.blank();
        QCOMPARE(rows.reportRow(), 5);
        // Padding appends blank rows but leaves reportRow where it was.
        rows.padPage();
        QCOMPARE(rows.reportRow(), 5);
        QCOMPARE(int(store.rows.size()), 3 + 49);
        QCOMPARE(store.rows.back(), ReportRowTexts{});
        QVERIFY(!rows.failed());

        store.rows.clear();
        store.refuseFrom = 2;
        // The third row is refused: the heading and "0" are stored, and once failed the builder
        // appends none of the later rows.
        ReportRows failing(store);
        failing.heading(QStringLiteral("h"));
        for (int i = 0; i < 5; ++i) failing.add(QString::number(i));
        QVERIFY(failing.failed());
        QCOMPARE(int(store.rows.size()), 2);
        QCOMPARE(failing.appended(), 2);
    }

    void requestStoresRowsAsGivenAndEndsWithTheMarkerRow() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QVR.db"));
        ReportDatabase db;
        QVERIFY2(db.open(path), qPrintable(db.errorString()));
        QVERIFY(db.appendMarkerRow());
        QString error;
        {
            // Begin empties the table of everything but the marker row.
            auto request = ReportRequest::begin(db, &error);
            QVERIFY2(request, qPrintable(error));
            QVERIFY(request->rows().empty());  // the marker row goes first
            // The request keeps the rows in its own order and text, so rows() gives them back
            // unchanged.
            for (const Row& row : awkwardRows()) QVERIFY(request->appendRow(row));
            QCOMPARE(request->rows(), awkwardRows());
            // Nothing of the request is on disk while it runs.
            QCOMPARE(rowsOnDisk(path), kMarkerOnly);
            QVERIFY2(request->finish(&error), qPrintable(error));
        }
        // The request has finished and is gone, and the file still holds the marker row alone.
        QCOMPARE(rowsOnDisk(path), kMarkerOnly);
        // No rollback journal is left beside the file once the request is over.
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The raw bytes are searched as well, so no text of the rows is left anywhere in the file.
        QVERIFY(!bytes.contains("SECRET-ACCOUNT-9876"));
        QVERIFY(!bytes.contains("drop table"));
    }

    // A builder that fails half-way, or a request that ends without finishing, leaves the marker row
    // alone; the next request starts from an empty table.
    void unfinishedRequestLeavesOnlyTheMarkerRow() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QVR.db"));
        ReportDatabase db;
        QVERIFY(db.open(path));
        // Rows left by something earlier are emptied too.
        QVERIFY(db.append({QStringLiteral("left over"), QString(), QString(), QString()}));
        QString error;
        {
            auto request = ReportRequest::begin(db, &error);
            QVERIFY(request);
            for (const Row& row : awkwardRows()) QVERIFY(request->appendRow(row));
        }
        // The request ended without finish; the rows it held are gone and the left-over row too.
        QCOMPARE(rowsOnDisk(path), kMarkerOnly);
        QCOMPARE(db.rows(), kMarkerOnly);
        {
            // A second request on the same open database starts from an empty table.
            auto second = ReportRequest::begin(db, &error);
            QVERIFY(second);
            QVERIFY(second->rows().empty());
            QVERIFY(second->appendRow({QStringLiteral("only this"), QString(), QString(), QString()}));
            QCOMPARE(second->rows().size(), size_t(1));
            QVERIFY(second->finish(&error));
        }
        // Finishing keeps the request's row from the file just as ending without it does.
        QCOMPARE(rowsOnDisk(path), kMarkerOnly);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("SECRET-ACCOUNT-9876"));
    }

    void reopenedFileKeepsItsRows() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QVR.db"));
        {
            ReportDatabase db;
            // The marker row is written and the database closed with the object, before the file
            // is opened anew.
            QVERIFY(db.open(path));
            QVERIFY(db.appendMarkerRow());
        }
        ReportDatabase again;
        QVERIFY(again.open(path));
        QCOMPARE(again.rows(), kMarkerOnly);
    }

    // No report database: the database's own message, no request, and a file that was there is left
    // as it was.
    void unusableDatabaseIsReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file is corrupt") << "corrupt";
        QTest::newRow("file is a folder") << "folder";
        QTest::newRow("folder not writable") << "readonly";
    }
    void unusableDatabaseIsReported() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/QVR.db");
        const QByteArray junk =
            "this is no database at all, just some text standing where the file should be";
        if (kind == QLatin1String("corrupt")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(junk);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        }
        std::unique_ptr<test::ReadOnlyFolder> readOnly;
        if (kind == QLatin1String("readonly")) {
            readOnly = std::make_unique<test::ReadOnlyFolder>(folder);
            // Without a folder that really refuses writes, the case would test nothing.
            if (!readOnly->enforced()) QSKIP("this platform cannot make a folder read-only here");
        }
        ReportDatabase db;
        QVERIFY(!db.open(path));
        QVERIFY(!db.errorString().isEmpty());
        QVERIFY(!db.isOpen());
        // A database that failed to open refuses rows and requests too, each with a message.
        QVERIFY(!db.appendMarkerRow());
        QString error;
        QVERIFY(!ReportRequest::begin(db, &error));
        QVERIFY(!error.isEmpty());
        if (kind == QLatin1String("corrupt")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Opening a file that is no database must not overwrite it.
            QCOMPARE(file.readAll(), junk);
        }
        if (kind == QLatin1String("readonly")) {
            // Ending the guard lets the folder be written again; the failed open created no file.
            readOnly.reset();
            QVERIFY(!QFile::exists(path));
            // Once the folder can be written, the next request opens the file again.
            auto request = ReportRequest::begin(db, &error);
            QVERIFY2(request, qPrintable(error));
            QVERIFY(request->finish(&error));
            QCOMPARE(rowsOnDisk(path), kMarkerOnly);
        }
    }
};

// Nothing here shows a widget, so the test runs on a core application.
QTEST_GUILESS_MAIN(TestReportDatabase)
#include "tst_reportdatabase.moc"
