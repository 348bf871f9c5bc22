#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "reports/reportdatabase.h"

using namespace pabx;

class TestReportDatabase : public QObject {
    Q_OBJECT
private slots:
    void createsTheTableAndKeepsRowsAsGiven() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QVR.db"));
        ReportDatabase db;
        QVERIFY2(db.open(path), qPrintable(db.errorString()));
        QVERIFY(db.rows().empty());
        QVERIFY(db.appendMarkerRow());
        // Text that would change a statement built by pasting stays plain data.
        const ReportDatabase::Row tricky{QStringLiteral("x'); drop table cols; --"), QStringLiteral("\"q\""),
                                         QString(), QStringLiteral("1234")};
        QVERIFY(db.append(tricky));
        const auto rows = db.rows();
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0], (ReportDatabase::Row{QStringLiteral("QVR"), QString(), QString(), QString()}));
        QCOMPARE(rows[1], tricky);
        QVERIFY(db.clear());
        QVERIFY(db.rows().empty());
    }

    void reopenedFileKeepsItsRows() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QVR.db"));
        {
            ReportDatabase db;
            QVERIFY(db.open(path));
            QVERIFY(db.appendMarkerRow());
        }
        ReportDatabase again;
        QVERIFY(again.open(path));
        QCOMPARE(again.rows().size(), size_t(1));
    }

    void unusableFileIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QVR.db"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("this is no database at all, just some text standing where the file should be");
        file.close();
        ReportDatabase db;
        QVERIFY(!db.open(path));
        QVERIFY(!db.errorString().isEmpty());
        QVERIFY(!db.isOpen());
        QVERIFY(!db.appendMarkerRow());
    }
};

QTEST_GUILESS_MAIN(TestReportDatabase)
#include "tst_reportdatabase.moc"
