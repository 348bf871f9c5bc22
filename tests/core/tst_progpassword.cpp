/*
 * Checks two things. First, that MatchProgPassword compares a text with an eight-position code in
 * the way the data rows spell out. Second, that SavedProgPasswords creates an owner-only file,
 * round-trips its entries and reports when it cannot create or write. The matching test is
 * data-driven: matching_data adds one row per case, and QTest runs matching once per row. The
 * store tests share the location that SavedProgPasswords::setLocation sets for the whole program,
 * so each one points it into its own temporary folder first and resets it with an empty string
 * before finishing.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/progpassword.h"
#include "core/savedprogpasswords.h"
#include "support/readonlyfolder.h"

using namespace pabx;

namespace {
// W marks a position that accepts any character, as the "all wildcards" and "wildcard inside" rows
// show.
constexpr uint8_t W = ProgPasswordWildcard;
}

// QTest::addColumn and QFETCH need the code type registered with the meta-type system, or the data
// rows cannot carry it.
Q_DECLARE_METATYPE(pabx::ProgPasswordCode)

class TestProgPassword : public QObject {
    Q_OBJECT
private slots:
    // The rows pin down the rules. Only the first eight characters count. A text that ends before
    // a non-wildcard position fails. Empty text fails even against eight wildcards. The characters
    // 1 to 9 are their own digit, while 0, *, #, _ and d have the codes 10, 11, 12, 15 and 0. The
    // other characters from 48 to 175 match their character value minus 48, so 'p' (112) matches
    // 64 and 'T' (84) matches 36.
    void matching_data() {
        QTest::addColumn<ProgPasswordCode>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        const ProgPasswordCode fourDigits{1, 2, 3, 4, W, W, W, W};
        QTest::newRow("four digits") << fourDigits << "1234" << true;
        QTest::newRow("longer text, first four match") << fourDigits << "1234999" << true;
        QTest::newRow("text ends before a compared position") << fourDigits << "123" << false;
        QTest::newRow("empty never matches") << ProgPasswordCode{W, W, W, W, W, W, W, W} << "" << false;
        QTest::newRow("all wildcards, any text") << ProgPasswordCode{W, W, W, W, W, W, W, W} << "x" << true;
        QTest::newRow("wildcard inside") << ProgPasswordCode{1, W, 3, W, W, W, W, W} << "1z3" << true;
        QTest::newRow("zero is code 10") << ProgPasswordCode{10, 10, W, W, W, W, W, W} << "00" << true;
        QTest::newRow("star, hash, underscore, d")
            << ProgPasswordCode{11, 12, 15, 0, W, W, W, W} << "*#_d" << true;
        QTest::newRow("p is 64, never a digit") << ProgPasswordCode{13, W, W, W, W, W, W, W} << "p" << false;
        QTest::newRow("p matches 64") << ProgPasswordCode{64, W, W, W, W, W, W, W} << "p" << true;
        QTest::newRow("T is 36") << ProgPasswordCode{36, W, W, W, W, W, W, W} << "T" << true;
        QTest::newRow("wrong digit") << fourDigits << "1235" << false;
        QTest::newRow("eight compared") << ProgPasswordCode{1, 2, 3, 4, 5, 6, 7, 8} << "12345678" << true;
        QTest::newRow("ninth ignored") << ProgPasswordCode{1, 2, 3, 4, 5, 6, 7, 8} << "123456789" << true;
        // '(' is 40, so minus 48 it would be -8, stored here as 248; the row shows that characters
        // below 48 never reach that arithmetic.
        QTest::newRow("below 48 never matches")
            << ProgPasswordCode{uint8_t(-8 & 0xFF), W, W, W, W, W, W, W} << "(" << false;
        // 0xB0 is 176, one past the last character that still maps; the next row shows that 175
        // against 127 does match.
        QTest::newRow("above 175 never matches")
            << ProgPasswordCode{uint8_t(0xB0 - 48), W, W, W, W, W, W, W} << QString(QChar(0xB0)) << false;
        QTest::newRow("175 still matches")
            << ProgPasswordCode{uint8_t(175 - 48), W, W, W, W, W, W, W} << QString(QChar(175)) << true;
    }
    void matching() {
        QFETCH(ProgPasswordCode, code);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(MatchProgPassword(code, text), matches);
    }

    // The file sits in a subfolder that does not exist yet, so ensureExist has to create the
    // folder as well as the file.
    void rememberedPasswordsStayPrivate() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sub/progpasswords.conf"));
        SavedProgPasswords::setLocation(file);
        QVERIFY(!SavedProgPasswords::readAll());  // not created by reading
        QVERIFY(SavedProgPasswords::ensureExist());
        // Masking with 0x7077 keeps Qt's owner, group and other permission bits and drops the user
        // bits. Only read and write for the owner may remain: no execute bit and nothing for group
        // or others.
        QCOMPARE(QFileInfo(file).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        auto entries = SavedProgPasswords::readAll();
        QVERIFY(entries);
        // A freshly created store reads back as a full set of empty entries rather than as a
        // failure.
        for (const QString& e : *entries) QVERIFY(e.isEmpty());

        SavedProgPasswords::Entries written;
        written[0] = QStringLiteral("1234");
        // Entries 0, 4 and 9 check that sparse slots, an all-blank value and a value full of
        // separator characters all survive a write and a read unchanged.
        written[4] = QStringLiteral("        ");  // eight blanks are a password
        written[9] = QStringLiteral("a,b=c;d");
        QVERIFY(SavedProgPasswords::writeAll(written));
        QCOMPARE(*SavedProgPasswords::readAll(), written);
        // Writing over the file must not widen its permissions again.
        QCOMPARE(QFileInfo(file).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

        // Making sure again keeps what is there.
        QVERIFY(SavedProgPasswords::ensureExist());
        QCOMPARE(*SavedProgPasswords::readAll(), written);
        // An empty location puts the store back on its default place, so later tests do not write
        // into the deleted temporary folder.
        SavedProgPasswords::setLocation(QString());
    }

    // The results are stored inside the block and checked only after the location is reset,
    // because a failing QVERIFY returns at once and would otherwise leave the store pointing into
    // the temporary folder.
    void unwritableStoreIsReported() {
        QTemporaryDir dir;
        SavedProgPasswords::setLocation(dir.filePath(QStringLiteral("x/progpasswords.conf")));
        bool created = true, written = true;
        {
            // The folder is read-only only while this object lives; leaving the block restores it,
            // so QTemporaryDir can still remove it.
            test::ReadOnlyFolder readOnly(dir.path());
            // The test only means something if the folder really refuses writes, so it stops here
            // if the restriction did not take effect.
            QVERIFY(readOnly.enforced());
            created = SavedProgPasswords::ensureExist();
            written = SavedProgPasswords::writeAll({});
        }
        SavedProgPasswords::setLocation(QString());
        QVERIFY(!created);
        QVERIFY(!written);
    }
};

// Runs the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestProgPassword)
#include "tst_progpassword.moc"
