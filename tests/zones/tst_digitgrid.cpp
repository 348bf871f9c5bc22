/*
 * Checks the digit-grid helpers of the zone pages: decoding one stored code into text, committing
 * typed text into one code per position, and masking password rows by a two-letter model family. A
 * commit gives back the text left in the cell, whether to beep, and a list of optional codes. In
 * that list nullopt leaves the stored position as it is, and an empty list means nothing is
 * written at all.
 */
#include <QTest>

#include "zones/digitgrid.h"

using namespace pabx;

namespace {
using Codes = QList<std::optional<uint8_t>>;
// Named so that the expected code lists read as positions that the commit leaves untouched.
constexpr std::nullopt_t keep = std::nullopt;
}  // namespace

class TestDigitGrid : public QObject {
    Q_OBJECT

private slots:
    void decoders() {
        // Every code, as the zone pages and the Zone309 numbers show it.
        const QString zone = QStringLiteral("d1234567890*#pT_");
        // Runs through every byte value. For zone digits, codes 0 to 15 give one character each
        // and higher codes give empty text. For extension numbers, only codes 1 to 10 give a
        // character and every other code gives a space. For example, code 10 gives "0" in both,
        // while code 0 gives "d" as a zone digit but a space as an extension digit.
        for (int code = 0; code < 256; ++code) {
            const QString expected = code < 16 ? zone.mid(code, 1) : QString();
            QCOMPARE(ZoneDigitToText(uint8_t(code)), expected);
            const QString ext = code >= 1 && code <= 10 ? zone.mid(code, 1) : QStringLiteral(" ");
            QCOMPARE(ExtNoDigitToText(uint8_t(code)), ext);
        }
        // A code above 15 adds nothing, so eight codes 255 are an empty cell.
        QCOMPARE(ZoneDigitsText(QByteArray(8, char(0xFF))), QString());
        // One code per byte, so the bytes 01 to 08 read as the digits 1 to 8.
        QCOMPARE(ZoneDigitsText(QByteArray::fromHex("0102030405060708")), QStringLiteral("12345678"));
        // Bytes 02 0A 01 give "201", and each of the five 00 bytes adds a space, so the text stays
        // eight characters long.
        QCOMPARE(ExtNoDigitsText(QByteArray::fromHex("020A010000000000")), QStringLiteral("201     "));
    }

    void commit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chars");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<Codes>("codes");
        // The enum values go through int because the table columns store int.
        const auto P = int(DigitChars::Password), C = int(DigitChars::Code), E = int(DigitChars::ExtNo);
        // "9" writes code 9 and "0" writes code 10; positions 3 to 8 keep what an older, longer
        // entry left there.
        QTest::newRow("two digits over a longer entry write only their positions")
            << "90" << P << "90" << false << Codes{9, 10, keep, keep, keep, keep, keep, keep};
        QTest::newRow("d and _") << "d_" << C << "d_" << false
                                 << Codes{0, 15, keep, keep, keep, keep, keep, keep};
        QTest::newRow("* and # in a password")
            << "*#" << P << "*#" << false << Codes{11, 12, keep, keep, keep, keep, keep, keep};
        // The account-code set refuses "*", so the cell is cut before it, that position is kept,
        // and the commit beeps.
        QTest::newRow("* refused in an account code")
            << "1*" << C << "1" << true << Codes{1, keep, keep, keep, keep, keep, keep, keep};
        // Only the refused position is kept; the "3" after it is still written at position 3,
        // although the cell text ends before the refusal.
        QTest::newRow("pasted letter in the middle: both sides written, cell cut")
            << "1x3" << C << "1" << true << Codes{1, keep, 3, keep, keep, keep, keep, keep};
        QTest::newRow("two refusals: the cell cut before the first")
            << "1x3y5" << C << "1" << true << Codes{1, keep, 3, keep, 5, keep, keep, keep};
        QTest::newRow("empty text writes nothing") << "" << C << "" << false << Codes(8, keep);
        // A ninth character over a width of 8 beeps and cuts the cell, and the empty code list
        // means nothing is stored.
        QTest::newRow("ninth character") << "123456789" << P << "12345678" << true << Codes{};
        // Unlike the other character sets, an extension number writes 0 into every position past
        // its text instead of keeping it.
        QTest::newRow("extension number pads with 0")
            << "201" << E << "201" << false << Codes{2, 10, 1, 0, 0, 0, 0, 0};
        QTest::newRow("ninth character of an extension number")
            << "2 *#d_pTF" << E << "2 *#d_pT" << true << Codes{};
        // A space, "*", "#", "d", "_", "p", "T" and "F" are accepted in an extension number and
        // stay in the cell, but each is stored as 0.
        QTest::newRow("extension number: characters standing for no digit")
            << "2*#d_pTF" << E << "2*#d_pTF" << false << Codes{2, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("extension number: a letter is refused, later digits kept")
            << "1x5" << E << "1" << true << Codes{1, 0, 5, 0, 0, 0, 0, 0};
        QTest::newRow("extension number: shortening clears the tail")
            << "20" << E << "20" << false << Codes{2, 10, 0, 0, 0, 0, 0, 0};
        QTest::newRow("extension number: p, T and F are no digits there")
            << "pTF" << E << "pTF" << false << Codes{0, 0, 0, 0, 0, 0, 0, 0};
        // A character outside Latin-1 is refused like a pasted letter: the cell is cut, and the
        // digit after it is still written.
        QTest::newRow("a character outside Latin-1") << QStringLiteral("1\u20AC2") << P << "1" << true
                                                     << Codes{1, keep, 2, keep, keep, keep, keep, keep};
    }
    void commit() {
        QFETCH(QString, text);
        QFETCH(int, chars);
        QFETCH(QString, cell);
        QFETCH(bool, beep);
        QFETCH(Codes, codes);
        // Every data row commits into a width of 8 positions.
        const DigitCommit c = CommitDigitText(text, 8, DigitChars(chars));
        QCOMPARE(c.cellText, cell);
        QCOMPARE(c.beep, beep);
        QCOMPARE(c.codes, codes);
    }

    // The width is the second argument. Eleven characters in width 11 yield 11 codes, a twelfth
    // yields none, and four characters in width 3 yield none.
    void widthsOfTheZone406To411Columns() {
        // Eleven characters fit Zone406, the twelfth is refused; Zone408 takes three.
        QCOMPARE(CommitDigitText(QStringLiteral("12345678901"), 11, DigitChars::Code).codes.size(), 11);
        QVERIFY(CommitDigitText(QStringLiteral("123456789012"), 11, DigitChars::Code).codes.isEmpty());
        QVERIFY(CommitDigitText(QStringLiteral("1234"), 3, DigitChars::Code).codes.isEmpty());
    }

    // The two letters of a family make up the row; "first" is row 1, and "others" is checked on
    // rows 2 and 6.
    void passwordMask_data() {
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("others");
        // SI masks every row and any M family does too. Na, Nb and Ne mask only the first row,
        // while Nf, FA and S families other than SI mask none.
        QTest::newRow("SI") << QByteArray("SI") << true << true;
        QTest::newRow("S other") << QByteArray("SX") << false << false;
        QTest::newRow("M any") << QByteArray("MK") << true << true;
        QTest::newRow("Na") << QByteArray("Na") << true << false;
        QTest::newRow("Nb") << QByteArray("Nb") << true << false;
        QTest::newRow("Ne") << QByteArray("Ne") << true << false;
        QTest::newRow("Nf") << QByteArray("Nf") << false << false;
        QTest::newRow("FA") << QByteArray("FA") << false << false;
    }
    void passwordMask() {
        QFETCH(QByteArray, family);
        QFETCH(bool, first);
        QFETCH(bool, others);
        // The two family letters are passed to PasswordRowMasked as separate bytes.
        QCOMPARE(PasswordRowMasked(uint8_t(family[0]), uint8_t(family[1]), 1), first);
        QCOMPARE(PasswordRowMasked(uint8_t(family[0]), uint8_t(family[1]), 2), others);
        QCOMPARE(PasswordRowMasked(uint8_t(family[0]), uint8_t(family[1]), 6), others);
    }
};

QTEST_GUILESS_MAIN(TestDigitGrid)
#include "tst_digitgrid.moc"
