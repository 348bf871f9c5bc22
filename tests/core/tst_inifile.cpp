#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/inifile.h"
#include "support/readonlyfolder.h"

using namespace pabx;

namespace {
QString writeFile(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
}  // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void windowsReadingRules() {
        QTemporaryDir dir;
        const IniFile ini(writeFile(dir,
                                    "; a comment\n"
                                    "[ZoneCMDMapping]\n"
                                    "Block000 = 250,1250\n"
                                    "Quoted=\"a, b\"\n"
                                    "Escaped=C:\\pabx\\dbf\n"
                                    "Hex=0x1F\n"
                                    "Bad=12x\n"
                                    "Empty=\n"
                                    "Text=Caf\xc3\xa9\n"));
        QVERIFY(ini.exists());
        // Section and key names without regard to case; values raw.
        QCOMPARE(ini.readString(QStringLiteral("zonecmdmapping"), QStringLiteral("BLOCK000"), QStringLiteral("Error")),
                 QStringLiteral("250,1250"));
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Quoted"), QString()),
                 QStringLiteral("\"a, b\""));
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Escaped"), QString()),
                 QStringLiteral("C:\\pabx\\dbf"));
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Text"), QString()),
                 QStringLiteral("Caf\u00e9"));
        // Missing text reads the default; an empty value is empty, not the default.
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Nothing"), QStringLiteral("Error")),
                 QStringLiteral("Error"));
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Empty"), QStringLiteral("Error")),
                 QString());
        // Integers: hex accepted, anything else not a number reads the default.
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Hex"), -1), 31);
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Bad"), -1), -1);
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Empty"), 7), 7);
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Block000"), 3), 3);
        QCOMPARE(ini.readInteger(QStringLiteral("Nowhere"), QStringLiteral("x"), 9), 9);
        QVERIFY(ini.readBool(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Hex"), false));
        QVERIFY(!ini.readBool(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Missing"), false));
    }

    void keysInFileOrder() {
        QTemporaryDir dir;
        const IniFile ini(writeFile(dir, "[B]\nzeta=1\nalpha=2\nmid=3\n[A]\nx=1\n"));
        QCOMPARE(ini.keys(QStringLiteral("b")), (QStringList{"zeta", "alpha", "mid"}));
        QCOMPARE(ini.sections(), (QStringList{"B", "A"}));
        QVERIFY(ini.hasSection(QStringLiteral("a")));
        QVERIFY(ini.hasKey(QStringLiteral("B"), QStringLiteral("ALPHA")));
        QVERIFY(!ini.hasKey(QStringLiteral("B"), QStringLiteral("beta")));
    }

    void missingFileReadsEmpty() {
        const IniFile ini(QStringLiteral("/nonexistent/folder/none.ini"));
        QVERIFY(!ini.exists());
        QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("Error")),
                 QStringLiteral("Error"));
        QVERIFY(ini.keys(QStringLiteral("S")).isEmpty());
    }

    void writingKeepsEverythingElse() {
        QTemporaryDir dir;
        const QString path = writeFile(dir,
                                       "; settings of the program\n"
                                       "[Login]\n"
                                       "; who may log in\n"
                                       "UID=admin\n"
                                       "PWD=\n"
                                       "[Language]\n"
                                       "Count=2\n");
        IniFile ini(path);
        ini.writeString(QStringLiteral("login"), QStringLiteral("uid"), QStringLiteral("installer"));
        ini.writeString(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("a,b;c"));
        QVERIFY(ini.save());
        const QByteArray written = readFile(path);
        QVERIFY(written.contains("; settings of the program"));
        QVERIFY(written.contains("; who may log in"));
        QVERIFY(written.contains("Count=2"));
        const IniFile again(path);
        QCOMPARE(again.readString(QStringLiteral("Login"), QStringLiteral("UID"), QString()), QStringLiteral("installer"));
        QCOMPARE(again.readString(QStringLiteral("Login"), QStringLiteral("PWD"), QStringLiteral("Error")), QString());
        QCOMPARE(again.readString(QStringLiteral("New"), QStringLiteral("Key"), QString()), QStringLiteral("a,b;c"));
        // The existing key kept its own spelling: no second UID line appeared.
        QCOMPARE(written.count("UID="), 1);
    }

    void failedWriteLeavesTheFile() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "[A]\nx=1\n");
        IniFile ini(path);
        ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"));
        {
            test::ReadOnlyFolder readOnly(dir.path());
            QVERIFY(readOnly.enforced());
            QVERIFY(!ini.save());
        }
        QVERIFY(!ini.errorString().isEmpty());
        QCOMPARE(readFile(path), QByteArray("[A]\nx=1\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
