/*
 * Checks the data-file layer: how a password is scrambled into and judged against a 26-byte
 * record, how a data file is read only when it has exactly DataImage::Size bytes, how a write
 * either replaces the file whole or leaves it as it was, and which name a chosen save path gets.
 * Each test makes its own QTemporaryDir and fills it through writeFile with bytes from pattern, so
 * every read result can be compared with the exact content that went in.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/datafile.h"
#include "core/dataimage.h"
#include "core/filepassword.h"
#include "support/readonlyfolder.h"

using namespace pabx;

namespace {
// Gives a known, non-uniform content of any size: byte i is (i*7+3) mod 256, so bytes 0, 1 and 2
// are 3, 10 and 17, and a file of DataImage::Size bytes is not one repeated value.
QByteArray pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

// Writes content under name in dir and returns the path; if the file cannot be opened nothing is
// written, and it is the later read assertions that then fail.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(content);
    return path;
}
}  // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    // The record as these assertions read it: byte 0 is the protection flag, bytes 1 to 8 are
    // eight multipliers, bytes 9 to 24 are eight 16-bit products, and byte 25 is the password
    // length.
    void recordOfAThreeCharacterPassword() {
        PasswordRecord record{};
        ScrambleFilePassword(record, 0, FilePasswordBytes(QStringLiteral("aZ9")), 3);
        QCOMPARE(int(record[0]), 1);
        // Each multiplier lies in 1..99, so its product with a Latin-1 character code fits a
        // 16-bit slot; with m0 = 5 and 'a' (97) the first product is 485, stored low byte first as
        // 229 and 1.
        for (int i = 1; i <= 8; ++i)
            QVERIFY2(record[size_t(i)] >= 1 && record[size_t(i)] <= 99, qPrintable(QString::number(i)));
        // p3..p7 are zero: no characters there.
        for (int i = 9 + 2 * 3; i <= 24; ++i) QCOMPARE(int(record[size_t(i)]), 0);
        // The length byte holds the character count, here 3.
        QCOMPARE(int(record[25]), 3);
        // p0 = m0 * 'a', little-endian.
        QCOMPARE(int(record[9]) | int(record[10]) << 8, int(record[1]) * 'a');
        // Decoding yields eight character slots; the three stored characters come back and the
        // five unused slots are zero.
        const PasswordCharacters back = FilePasswordCharacters(record);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(back.data()), 8), QByteArray("aZ9\0\0\0\0\0", 8));
    }

    // Multipliers are drawn at random, so one pair of records could match by chance; up to five
    // tries are made and one differing pair is enough, while both records must still decode to the
    // same characters.
    void multipliersAreDrawnAgainEachTime() {
        PasswordRecord a{}, b{};
        bool differs = false;
        for (int i = 0; i < 5 && !differs; ++i) {
            ScrambleFilePassword(a, 0, FilePasswordBytes(QStringLiteral("pass")), 4);
            ScrambleFilePassword(b, 0, FilePasswordBytes(QStringLiteral("pass")), 4);
            differs = a != b;
        }
        QVERIFY(differs);
        QCOMPARE(FilePasswordCharacters(a), FilePasswordCharacters(b));
    }

    // The second argument selects what happens: 0 stores the given password and sets the flag to
    // 1, 1 clears the whole record to zeros, and 7 leaves the record untouched, as the three calls
    // here show.
    void clearAndOtherStates() {
        PasswordRecord record{};
        ScrambleFilePassword(record, 0, FilePasswordBytes(QStringLiteral("x")), 1);
        PasswordRecord kept = record;
        ScrambleFilePassword(kept, 7, {}, 0);
        QCOMPARE(kept, record);
        ScrambleFilePassword(record, 1, {}, 0);
        QCOMPARE(record, PasswordRecord{});
        QVERIFY(!IsFilePasswordProtected(record));
        record[0] = 2;
        QVERIFY(!IsFilePasswordProtected(record));  // only 1 protects
    }

    // On a confirmed answer (ok true) only the exact, case-sensitive password passes. On a
    // cancelled answer the held text decides: text of the password's length gives Cancelled, and
    // any other length, including empty, gives Wrong.
    void judgingAnswers_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << "aZ9" << true << int(FilePasswordCheck::Passed);
        QTest::newRow("same length, wrong") << "aZ8" << true << int(FilePasswordCheck::Wrong);
        QTest::newRow("case counts") << "az9" << true << int(FilePasswordCheck::Wrong);
        QTest::newRow("shorter") << "aZ" << true << int(FilePasswordCheck::Wrong);
        QTest::newRow("longer") << "aZ9x" << true << int(FilePasswordCheck::Wrong);
        QTest::newRow("cancel, held text of other length") << "" << false << int(FilePasswordCheck::Wrong);
        QTest::newRow("cancel, held text of the same length")
            << "abc" << false << int(FilePasswordCheck::Cancelled);
        QTest::newRow("cancel, held text is the password")
            << "aZ9" << false << int(FilePasswordCheck::Cancelled);
    }
    void judgingAnswers() {
        QFETCH(QString, held);
        QFETCH(bool, ok);
        QFETCH(int, expected);
        PasswordRecord record{};
        ScrambleFilePassword(record, 0, FilePasswordBytes(QStringLiteral("aZ9")), 3);
        QCOMPARE(int(JudgeFilePassword(record, held, ok)), expected);
    }

    // Non-ASCII Latin-1 characters must survive the scramble and the check; the nine-character
    // text, longer than the eight character slots, and the euro sign, outside Latin-1, are
    // refused.
    void latin1PasswordsRoundTrip() {
        const QString password = QStringLiteral("\u00e9\u00ff!");
        QVERIFY(IsStorableFilePassword(password));
        QVERIFY(!IsStorableFilePassword(QStringLiteral("\u20ac")));
        QVERIFY(!IsStorableFilePassword(QStringLiteral("123456789")));
        PasswordRecord record{};
        ScrambleFilePassword(record, 0, FilePasswordBytes(password), 3);
        QCOMPARE(JudgeFilePassword(record, password, true), FilePasswordCheck::Passed);
    }

    // Only a file of exactly DataImage::Size bytes is read; one byte less, one byte more and an
    // empty file all give WrongSize.
    void readsOnlyWholeDataFiles_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("one byte short") << 71999;
        QTest::newRow("one byte over") << 72001;
        QTest::newRow("empty") << 0;
    }
    // A refused file still reports its real size and carries no bytes, and the message names the
    // file and shows the size with English digit grouping, for example 71999 as "71,999".
    void readsOnlyWholeDataFiles() {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("odd.qvr"), pattern(size));
        const DataFileRead read = ReadDataFile(path);
        QCOMPARE(read.status, DataFileRead::Status::WrongSize);
        QCOMPARE(read.size, qint64(size));
        QVERIFY(read.bytes.isEmpty());
        const QString message = DataFileSizeMessage(path, read.size);
        QVERIFY2(message.contains(QLocale(QLocale::English).toString(size)), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("odd.qvr")));
    }

    // Permission is cut to owner-read only before the read, so reading must not need write access;
    // passwordRecord() then gives the 26 bytes found at DataImage::PasswordRecordOffset.
    void readsAReadOnlyFile() {
        QTemporaryDir dir;
        const QByteArray content = pattern(DataImage::Size);
        const QString path = writeFile(dir, QStringLiteral("ro.qvr"), content);
        QFile::setPermissions(path, QFile::ReadOwner);
        const DataFileRead read = ReadDataFile(path);
        QVERIFY(read.ok());
        QCOMPARE(read.bytes, content);
        PasswordRecord expected{};
        for (int i = 0; i < 26; ++i)
            expected[size_t(i)] = uint8_t(content[DataImage::PasswordRecordOffset + i]);
        QCOMPARE(read.passwordRecord(), expected);
    }

    // A path that does not exist, a folder, and an empty path all give CannotOpen rather than
    // WrongSize.
    void missingFileCannotBeOpened() {
        QTemporaryDir dir;
        QCOMPARE(ReadDataFile(dir.filePath(QStringLiteral("none.qvr"))).status,
                 DataFileRead::Status::CannotOpen);
        QCOMPARE(ReadDataFile(dir.path()).status, DataFileRead::Status::CannotOpen);
        QCOMPARE(ReadDataFile(QString()).status, DataFileRead::Status::CannotOpen);
    }

    // First a three-byte "old" file is replaced by a full image; then, with the folder made
    // read-only, the write must fail, fill why, and leave the earlier image byte for byte.
    void writeReplacesWholeOrNothing() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("a.qvr"), QByteArray("old"));
        QVERIFY(WriteDataFile(path, pattern(DataImage::Size)));
        QCOMPARE(ReadDataFile(path).bytes, pattern(DataImage::Size));

        // A folder that cannot be written: the old file stays, with a reason.
        QString why;
        {
            test::ReadOnlyFolder readOnly(dir.path());
            // The test requires that the read-only state took effect, so a refused write is known
            // to come from it.
            QVERIFY(readOnly.enforced());
            QVERIFY(!WriteDataFile(path, QByteArray(DataImage::Size, 'x'), &why));
        }
        // why is checked after the block, once the ReadOnlyFolder object's lifetime has ended.
        QVERIFY(!why.isEmpty());
        QCOMPARE(ReadDataFile(path).bytes, pattern(DataImage::Size));
    }

    void aReadOnlyFileIsNotReplaced() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("kept.qvr"), pattern(DataImage::Size));
        QString why;
        {
            // Here the read-only state is applied to the file itself rather than its folder, and
            // the write must still be refused without touching the content.
            test::ReadOnlyFolder readOnly(path);
            QVERIFY(readOnly.enforced());
            QVERIFY(!WriteDataFile(path, QByteArray(DataImage::Size, 'x'), &why));
        }
        QVERIFY(!why.isEmpty());
        QCOMPARE(ReadDataFile(path).bytes, pattern(DataImage::Size));
    }

    // DataFileSaveName adds ".qvr" only when the chosen file name has no extension of its own; a
    // dot in a folder name does not count, and an existing extension is kept whatever its case.
    void saveNames_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain name") << "/d/site"
                                    << "/d/site.qvr";
        QTest::newRow("own extension") << "/d/site.dat"
                                       << "/d/site.dat";
        QTest::newRow("dot in the folder only") << "/d/v1.2/site"
                                                << "/d/v1.2/site.qvr";
        QTest::newRow("upper case extension") << "/d/SITE.QVR"
                                              << "/d/SITE.QVR";
    }
    void saveNames() {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(DataFileSaveName(chosen), saved);
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
