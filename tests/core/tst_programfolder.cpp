/*
 * Checks ProgramFolder. It resolves relative names written with backslashes or slashes against the
 * real folder tree, whatever their case, and keeps any part that does not exist exactly as given.
 * isPlainFileName accepts only a bare file name. current() can be pointed at another root and
 * falls back to the application's folder when given an empty path.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/programfolder.h"

using namespace pabx;

class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void findsNamesWithoutRegardToCase() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Init"));
        QDir(dir.path()).mkpath(QStringLiteral("define"));
        // Opening a QFile for writing creates an empty file; the file closes when the temporary
        // QFile is destroyed at the end of the statement.
        QFile(dir.filePath(QStringLiteral("Init/StartUp.ini"))).open(QIODevice::WriteOnly);
        QFile(dir.filePath(QStringLiteral("define/Model02.ini"))).open(QIODevice::WriteOnly);
        const ProgramFolder folder(dir.path());
        const QString expected = dir.filePath(QStringLiteral("Init/StartUp.ini"));
        // Each spelling must come back with the case found on disk and with forward slashes.
        QCOMPARE(folder.path(QStringLiteral("Init\\StartUp.ini")), expected);
        QCOMPARE(folder.path(QStringLiteral("init\\startup.INI")), expected);
        QCOMPARE(folder.path(QStringLiteral("INIT/startup.ini")), expected);
        QCOMPARE(folder.path(QStringLiteral("DEFINE\\model02.ini")),
                 dir.filePath(QStringLiteral("define/Model02.ini")));
    }

    void keepsMissingPartsAsGiven() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("dbf"));
        const ProgramFolder folder(dir.path());
        // "DBF" takes the case of the existing folder "dbf". "New.qvr" does not exist, so it stays
        // as written.
        QCOMPARE(folder.path(QStringLiteral("DBF\\New.qvr")), dir.filePath(QStringLiteral("dbf/New.qvr")));
        // When the first part is missing, the whole path is kept exactly as written, apart from
        // the separator.
        QCOMPARE(folder.path(QStringLiteral("Missing\\x.ini")),
                 dir.filePath(QStringLiteral("Missing/x.ini")));
    }

    void plainFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << "Model02.ini" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "../Init/StartUp.ini" << false;
        QTest::newRow("backslash") << "..\\x.ini" << false;
        QTest::newRow("dot dot") << ".." << false;
        // A drive prefix such as "C:" counts as not plain, just like any separator or "..".
        QTest::newRow("drive") << "C:x.ini" << false;
    }
    void plainFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(ProgramFolder::isPlainFileName(name), plain);
    }

    void currentFolderCanBePointedElsewhere() {
        QTemporaryDir dir;
        ProgramFolder::setCurrent(dir.path());
        QCOMPARE(ProgramFolder::current().root(), dir.path());
        // An empty path undoes the override, and the next check shows the root is the
        // application's folder again.
        ProgramFolder::setCurrent(QString());
        QCOMPARE(ProgramFolder::current().root(), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
