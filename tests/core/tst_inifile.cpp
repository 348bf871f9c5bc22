/*
 * Checks IniFile, which answers section and key lookups without regard to case and returns the
 * given default for what is missing or not usable. Writes are made on the object and put into the
 * file by save(), which must rewrite only the lines of the keys it sets, add new keys at the end
 * of their section and new sections at the end of the file, and keep comments, spacing and
 * line-end style. A file that is missing, unreadable or not UTF-8 text gets a state and a problem
 * text and reads as empty.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/inifile.h"
#include "support/filebytes.h"
#include "support/readonlyfolder.h"

using namespace pabx;

namespace {
// Every call writes the same test.ini, truncating it first, so a later call replaces what an
// earlier one wrote; the tests that call it more than once use each IniFile before the next call.
QString writeFile(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

}  // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    // The file mixes a comment, a quoted value, backslashes, a hex number, a non-number, an empty
    // value and a two-byte UTF-8 character.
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
        QCOMPARE(ini.readString(QStringLiteral("zonecmdmapping"), QStringLiteral("BLOCK000"),
                                QStringLiteral("Error")),
                 QStringLiteral("250,1250"));
        // Values come back exactly as written: quotes are kept and backslashes are not escapes.
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Quoted"), QString()),
                 QStringLiteral("\"a, b\""));
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Escaped"), QString()),
                 QStringLiteral("C:\\pabx\\dbf"));
        // The two UTF-8 bytes read back as the single character é.
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Text"), QString()),
                 QStringLiteral("Caf\u00e9"));
        // Missing text reads the default; an empty value is empty, not the default.
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Nothing"),
                                QStringLiteral("Error")),
                 QStringLiteral("Error"));
        QCOMPARE(ini.readString(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Empty"),
                                QStringLiteral("Error")),
                 QString());
        // Integers: hex accepted, anything else not a number reads the default.
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Hex"), -1), 31);
        // "12x" has trailing letters, so it reads as the default -1 rather than 12.
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Bad"), -1), -1);
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Empty"), 7), 7);
        // "250,1250" is not an integer, so the default 3 comes back.
        QCOMPARE(ini.readInteger(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Block000"), 3), 3);
        QCOMPARE(ini.readInteger(QStringLiteral("Nowhere"), QStringLiteral("x"), 9), 9);
        // 0x1F reads as 31, which reads as true; a missing key gives the default false.
        QVERIFY(ini.readBool(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Hex"), false));
        QVERIFY(!ini.readBool(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Missing"), false));
    }

    // keys() keeps file order rather than sorted order, and sections() keeps the names as spelled
    // in the file, while lookups in any case still find them.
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
        // A path whose folder does not exist still gives a usable object; every lookup yields the
        // default or an empty list.
        const IniFile ini(QStringLiteral("/nonexistent/folder/none.ini"));
        QVERIFY(!ini.exists());
        QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("Error")),
                 QStringLiteral("Error"));
        QVERIFY(ini.keys(QStringLiteral("S")).isEmpty());
    }

    // The write reaches the existing UID line through the lowercase names "login" and "uid" and
    // adds a new section for "New"; the comments and the other section must survive the save.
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
        // Commas and semicolons in a value are stored and read back as they are.
        ini.writeString(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("a,b;c"));
        QVERIFY(ini.save());
        const QByteArray written = test::ReadFile(path);
        QVERIFY(written.contains("; settings of the program"));
        QVERIFY(written.contains("; who may log in"));
        QVERIFY(written.contains("Count=2"));
        const IniFile again(path);
        QCOMPARE(again.readString(QStringLiteral("Login"), QStringLiteral("UID"), QString()),
                 QStringLiteral("installer"));
        QCOMPARE(again.readString(QStringLiteral("Login"), QStringLiteral("PWD"), QStringLiteral("Error")),
                 QString());
        QCOMPARE(again.readString(QStringLiteral("New"), QStringLiteral("Key"), QString()),
                 QStringLiteral("a,b;c"));
        // The existing key kept its own spelling: no second UID line appeared.
        QCOMPARE(written.count("UID="), 1);
    }

    // A line that opens a section name without closing it is no section: the keys after it stay in
    // the section before it, for reading and for writing alike, so that a password written there is
    // the one read back (before, the reader filed them under a section of the broken line's name,
    // and the written password was lost).
    void aSectionLineWithoutItsBracketIsNoSection_data() {
        // The rows vary the line ends, blanks before the broken line, a last line without a line
        // end, and a closing bracket that appears only on a later line, which must not close the
        // broken one.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("line end") << QByteArray(
            "[LoginParam]\nUID=admin\n[Broken\nPWD=old\n[Other]\nKey=1\n");
        QTest::newRow("Windows line ends")
            << QByteArray("[LoginParam]\r\nUID=admin\r\n  [Broken\r\nPWD=old\r\n[Other]\r\nKey=1\r\n");
        QTest::newRow("last key without a line end")
            << QByteArray("; x\n\n[LoginParam]\nUID=admin\n[Broken\nPWD=old\n[Other]\nKey=1");
        QTest::newRow("a bracket only in a later line")
            << QByteArray("[LoginParam]\nUID=admin\n[Broken\nPWD=old ]\n[Other]\nKey=1\n");
    }

    void aSectionLineWithoutItsBracketIsNoSection() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = writeFile(dir, content);
        IniFile ini(path);
        QCOMPARE(ini.sections(), (QStringList{QStringLiteral("LoginParam"), QStringLiteral("Other")}));
        // The last row's line is "PWD=old ]", so only the start of the value is fixed.
        QVERIFY(
            ini.readString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), QString()).startsWith("old"));
        ini.writeString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), QStringLiteral("new"));
        ini.writeString(QStringLiteral("LoginParam"), QStringLiteral("Added"), QStringLiteral("2"));
        QVERIFY(ini.save());
        const IniFile again(path);
        QCOMPARE(again.readString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), QString()),
                 QStringLiteral("new"));
        QCOMPARE(again.readString(QStringLiteral("LoginParam"), QStringLiteral("Added"), QString()),
                 QStringLiteral("2"));
        QCOMPARE(again.readString(QStringLiteral("LoginParam"), QStringLiteral("UID"), QString()),
                 QStringLiteral("admin"));
        QCOMPARE(again.readString(QStringLiteral("Other"), QStringLiteral("Key"), QString()),
                 QStringLiteral("1"));
        // A single PWD in the saved file shows that the write replaced the existing line instead
        // of adding a second one.
        QCOMPARE(test::ReadFile(path).count("PWD"), 1);
    }

    // A write changes the lines of the keys it sets and nothing else: blank lines, the spacing of
    // "key = value ", comments, a key written in another case, and a comment on the file's last line
    // without a line end all stay byte for byte.
    void writingChangesOnlyTheLinesOfItsKeys() {
        QTemporaryDir dir;
        const QByteArray original =
            "; start-up file of the installation\n"
            "\n"
            "[LoginParam]\n"
            "UID = admin \n"
            "pwd=old\n"
            "SelectItem = 2\n"
            "\n"
            "; languages\n"
            "[LoginLanguageItem]\n"
            "Item001 = English\n"
            "\n"
            "[DefaultIni]\n"
            "IniData=QX824.QVR\n"
            "; the end";
        const QString path = writeFile(dir, original);
        IniFile ini(path);
        // The section is named in lowercase here and PWD in uppercase while the file has "pwd";
        // both still match the existing lines.
        ini.writeString(QStringLiteral("loginparam"), QStringLiteral("UID"), QStringLiteral("installer"));
        ini.writeString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), QStringLiteral("new"));
        ini.writeString(QStringLiteral("LoginParam"), QStringLiteral("DefaultItem"), QStringLiteral("1"));
        ini.writeString(QStringLiteral("ComPort"), QStringLiteral("COM1"), QStringLiteral("/dev/pts/3"));
        QVERIFY(ini.save());
        // In "UID = installer " only the value changes and the spaces around it stay. The new
        // DefaultItem goes after SelectItem, before the blank line that ends the section's keys;
        // the new ComPort section comes after the last line, which first gets its missing line
        // end.
        QCOMPARE(test::ReadFile(path), QByteArray("; start-up file of the installation\n"
                                                  "\n"
                                                  "[LoginParam]\n"
                                                  "UID = installer \n"
                                                  "pwd=new\n"
                                                  "SelectItem = 2\n"
                                                  "DefaultItem=1\n"
                                                  "\n"
                                                  "; languages\n"
                                                  "[LoginLanguageItem]\n"
                                                  "Item001 = English\n"
                                                  "\n"
                                                  "[DefaultIni]\n"
                                                  "IniData=QX824.QVR\n"
                                                  "; the end\n"
                                                  "[ComPort]\n"
                                                  "COM1=/dev/pts/3\n"));
        // A second write onto the same object starts from what the first wrote; a removed key takes
        // its line with it; Windows line ends stay Windows line ends.
        ini.deleteKey(QStringLiteral("LoginParam"), QStringLiteral("DefaultItem"));
        QVERIFY(ini.save());
        QVERIFY(!test::ReadFile(path).contains("DefaultItem"));
        QVERIFY(test::ReadFile(path).contains("UID = installer \n"));

        // This call rewrites the same test.ini, which ini no longer uses.
        const QString crlf = writeFile(dir, "[A]\r\nx = 1\r\n\r\n[B]\r\ny=2\r\n");
        IniFile windows(crlf);
        windows.writeString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("3"));
        windows.writeString(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("4"));
        QVERIFY(windows.save());
        // Rewritten and added lines take \r\n like the rest of the file, and "x = 1" keeps its
        // spacing.
        QCOMPARE(test::ReadFile(crlf), QByteArray("[A]\r\nx = 3\r\n\r\n[B]\r\ny=2\r\nz=4\r\n"));
        QCOMPARE(IniFile(crlf).readString(QStringLiteral("b"), QStringLiteral("Z"), QString()),
                 QStringLiteral("4"));
    }

    // A file that is missing, cannot be read, or is no text says so, and reads as empty.
    void aFileThatCannotBeUsedSaysWhy() {
        QTemporaryDir dir;
        const IniFile missing(dir.filePath(QStringLiteral("none.ini")));
        QCOMPARE(missing.state(), IniFile::State::Missing);
        QCOMPARE(missing.problem(), QStringLiteral("is missing"));

        // A folder path is Unreadable, with a problem saying it is not a regular file.
        const IniFile folder(dir.path());
        QCOMPARE(folder.state(), IniFile::State::Unreadable);
        QVERIFY(folder.problem().contains(QStringLiteral("not a regular file")));

        // The length of 11 makes the NUL and the two control bytes after it part of the file; even
        // the key before them reads as the default, because a damaged file reads as empty.
        const IniFile binary(writeFile(dir, QByteArray("[A]\nx=1\n\0\x01\x02", 11)));
        QCOMPARE(binary.state(), IniFile::State::Damaged);
        QVERIFY(binary.problem().startsWith(QStringLiteral("is damaged")));
        QCOMPARE(binary.readString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("Error")),
                 QStringLiteral("Error"));

        // A file cut inside a character is no UTF-8 text either, though every byte before the cut is.
        for (const QByteArray& cut :
             {QByteArray("[A]\nx=\xC3"), QByteArray("\xF0"), QByteArray("[A]\nx=\xE2\x82")}) {
            // Each text ends inside a character: 0xC3 starts a two-byte sequence, 0xF0 a four-byte
            // one, and 0xE2 0x82 are two bytes of a three-byte one.
            const IniFile broken(writeFile(dir, cut));
            QCOMPARE(broken.state(), IniFile::State::Damaged);
            QCOMPARE(broken.problem(), QStringLiteral("is damaged: it is not UTF-8 text"));
        }

        // With the two-byte sequence complete the file is Ok and its problem text is empty.
        const IniFile good(writeFile(dir, "[A]\nx=\xC3\xA9\n"));
        QCOMPARE(good.state(), IniFile::State::Ok);
        QVERIFY(good.problem().isEmpty());
    }

    // The pending write to x must fail to save while the folder is read-only, leave a reason in
    // errorString, and leave the file reading x=1.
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
        QCOMPARE(test::ReadFile(path), QByteArray("[A]\nx=1\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
