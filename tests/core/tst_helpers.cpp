/*
 * Checks the small helpers used across the core: zero-padded number text, a run of zeros, picking
 * a numbered field out of delimited text, reading and writing bit ranges of a byte, a file's
 * length and version text, strict integer parsing and its error message. Table-driven slots pair
 * each input with the exact result the helper must give.
 */
#include <QTemporaryFile>
#include <QTest>

#include "core/helpers.h"
#include "pabx_version.h"

using namespace pabx;

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void twoDigitText_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // Each row is named after its number; values wider than two digits are kept whole, so 100
        // and 255 come back unpadded.
        for (auto [n, t] : std::initializer_list<std::pair<int, const char*>>{
                 {0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {99, "99"}, {100, "100"}, {255, "255"}})
            QTest::addRow("%d", n) << n << QString::fromLatin1(t);
    }
    void twoDigitText() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(TwoDigitText(n), text);
    }

    void threeDigitText_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // Padding reaches three digits only; 1234 keeps all four.
        for (auto [n, t] : std::initializer_list<std::pair<int, const char*>>{{0, "000"},
                                                                              {1, "001"},
                                                                              {9, "009"},
                                                                              {10, "010"},
                                                                              {45, "045"},
                                                                              {100, "100"},
                                                                              {999, "999"},
                                                                              {1234, "1234"}})
            QTest::addRow("%d", n) << n << QString::fromLatin1(t);
    }
    void threeDigitText() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(ThreeDigitText(n), text);
    }

    // ZeroString(n) is n '0' characters, and empty for 0.
    void zeroString() {
        QCOMPARE(ZeroString(0), QString());
        QCOMPARE(ZeroString(4), QStringLiteral("0000"));
        QCOMPARE(ZeroString(255).size(), 255);
    }

    // Fields count from 1, and field 0 is read as field 1. The expected values fit one rule: a
    // field begins just after the previous delimiter and its end is searched from its second
    // character, so a delimiter that starts a field belongs to it; ",a" is the single field ",a",
    // and in "a,,b" field 2 is ",b" and field 3 is empty.
    void delimitedField_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("field");
        QTest::newRow("first") << 1 << "24,512"
                               << ","
                               << "24";
        QTest::newRow("second") << 2 << "24,512"
                                << ","
                                << "512";
        // Asking past the last field gives an empty string rather than a failure.
        QTest::newRow("past the last") << 3 << "24,512"
                                       << ","
                                       << "";
        QTest::newRow("no delimiter, field 1") << 1 << "abc"
                                               << ","
                                               << "abc";
        QTest::newRow("no delimiter, field 2") << 2 << "abc"
                                               << ","
                                               << "";
        QTest::newRow("empty source") << 1 << ""
                                      << ","
                                      << "";
        QTest::newRow("trailing delimiter") << 2 << "a,"
                                            << ","
                                            << "";
        QTest::newRow("field 0 is field 1") << 0 << "x;y"
                                            << ";"
                                            << "x";
        QTest::newRow("doubled delimiter joins the next field") << 2 << "a,,b"
                                                                << ","
                                                                << ",b";
        QTest::newRow("after a doubled delimiter") << 3 << "a,,b"
                                                   << ","
                                                   << "";
        QTest::newRow("leading delimiter is part of field 1") << 1 << ",a"
                                                              << ","
                                                              << ",a";
        QTest::newRow("leading delimiter leaves no field 2") << 2 << ",a"
                                                             << ","
                                                             << "";
        QTest::newRow("semicolon list") << 3 << "Std;0;12"
                                        << ";"
                                        << "12";
        QTest::newRow("dot in CO items") << 2 << "CO.12"
                                         << "."
                                         << "12";
        QTest::newRow("two-character delimiter never matches") << 1 << "a,,b"
                                                               << ",,"
                                                               << "a,,b";
    }
    void delimitedField() {
        QFETCH(int, n);
        QFETCH(QString, source);
        QFETCH(QString, delimiter);
        QFETCH(QString, field);
        QCOMPARE(GetDelimitedField(n, source, delimiter), field);
    }

    // lo and hi are bit numbers, both inclusive, and the field comes back shifted down to bit 0:
    // bits 2 to 5 of 0b01101100 are 1011, which is 11.
    void bitFields_data() {
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("get");
        QTest::newRow("high nibble") << 0xA5 << 4 << 7 << 0x0A;
        QTest::newRow("low nibble") << 0xA5 << 0 << 3 << 0x05;
        QTest::newRow("top bit") << 0x80 << 7 << 7 << 1;
        QTest::newRow("bit 0 clear") << 0xFE << 0 << 0 << 0;
        QTest::newRow("whole byte") << 0xC3 << 0 << 7 << 0xC3;
        QTest::newRow("middle bits") << 0b01101100 << 2 << 5 << 0b1011;
    }
    void bitFields() {
        QFETCH(int, b);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, get);
        QCOMPARE(int(GetBitField(uint8_t(b), lo, hi)), get);
        // Writing back what was read changes nothing.
        QCOMPARE(int(SetBitField(uint8_t(b), uint8_t(get), lo, hi)), b);
    }

    // Only the low hi-lo+1 bits of v are used: for bits 4 to 7 of 0xAB with v = 0x1F, the nibble F
    // replaces A, giving 0xFB. When lo is above hi the byte comes back unchanged.
    void setBitField_data() {
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("result");
        QTest::newRow("low nibble") << 0xAB << 5 << 0 << 3 << 0xA5;
        QTest::newRow("high nibble, extra bits of v ignored") << 0xAB << 0x1F << 4 << 7 << 0xFB;
        QTest::newRow("one bit") << 0x00 << 1 << 6 << 6 << 0x40;
        QTest::newRow("clear high nibble") << 0xFF << 0 << 4 << 7 << 0x0F;
        QTest::newRow("low nibble of v only") << 0x12 << 0x34 << 0 << 3 << 0x14;
        QTest::newRow("lo above hi leaves b") << 0x5A << 0xFF << 5 << 2 << 0x5A;
        QTest::newRow("whole byte") << 0x00 << 0xFF << 0 << 7 << 0xFF;
    }
    void setBitField() {
        QFETCH(int, b);
        QFETCH(int, v);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, result);
        QCOMPARE(int(SetBitField(uint8_t(b), uint8_t(v), lo, hi)), result);
    }

    // GetFileLength is asked once on an empty file and once with the position at 37; it must give
    // the size and leave the position where it was.
    void fileLengthKeepsPosition() {
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(GetFileLength(file), qint64(0));
        file.write(QByteArray(100, 'x'));
        file.seek(37);
        QCOMPARE(GetFileLength(file), qint64(100));
        QCOMPARE(file.pos(), qint64(37));
    }

    void fileVersion() {
        // The program's own file carries the project version as four numbers.
        const QString own = GetFileVersionText(QCoreApplication::applicationFilePath());
        QCOMPARE(own.split(QLatin1Char('.')).size(), 4);
        QVERIFY(own.startsWith(QStringLiteral(PABX_VERSION_TEXT)));
        // A file with no version data, here a fresh temporary file, yields an empty string.
        QTemporaryFile other;
        QVERIFY(other.open());
        QCOMPARE(GetFileVersionText(other.fileName()), QString());
    }

    // Parsing accepts leading blanks, a minus sign and hexadecimal after 0x, 0X or $, and returns
    // no value for empty text, trailing blanks, stray letters, a prefix with no digits, or a
    // number beyond int range such as 99999999999.
    void strictIntegers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "1250" << true << 1250;
        QTest::newRow("negative") << "-3" << true << -3;
        QTest::newRow("leading blanks") << "  42" << true << 42;
        QTest::newRow("hex 0x") << "0x1F" << true << 31;
        QTest::newRow("hex 0X upper") << "0XfF" << true << 255;
        QTest::newRow("hex dollar") << "$10" << true << 16;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("letters") << "Error" << false << 0;
        QTest::newRow("mixed") << "12a" << false << 0;
        QTest::newRow("bare 0x") << "0x" << false << 0;
        QTest::newRow("too large") << "99999999999" << false << 0;
    }
    void strictIntegers() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const auto parsed = StrToIntStrict(text);
        // A row that expects failure only checks that no value came back; its value column is then
        // unused.
        QCOMPARE(parsed.has_value(), ok);
        if (ok) QCOMPARE(*parsed, value);
    }

    // The message quotes the rejected text in single quotes.
    void conversionMessage() {
        QCOMPARE(NotAnIntegerMessage(QStringLiteral("Error")),
                 QStringLiteral("'Error' is not a valid integer value"));
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
