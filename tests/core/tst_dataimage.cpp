/*
 * Checks DataImage, a fixed buffer of DataImage::Size (72000) bytes that starts zeroed. Bytes,
 * little-endian words, bit fields and Latin-1 text fields are read and written at offsets; any
 * access reaching outside the buffer throws Error and changes nothing, and whole-buffer assignment
 * needs exactly the full size.
 */
#include <QTest>

#include "core/dataimage.h"
#include "core/error.h"

using namespace pabx;

class TestDataImage : public QObject {
    Q_OBJECT
private slots:
    void startsZeroed() {
        const DataImage image;
        QCOMPARE(image.toByteArray(), QByteArray(DataImage::Size, '\0'));
    }

    void readsAndWritesAtTheEdges() {
        DataImage image;
        image.setByte(0, 0x11);
        image.setByte(71999, 0x22);
        QCOMPARE(image.byte(0), uint8_t(0x11));
        QCOMPARE(image.byte(71999), uint8_t(0x22));
        // A word is stored low byte first: 0xBEEF at 71998 puts 0xEF at 71998 and 0xBE at 71999,
        // the last valid byte.
        image.setWord(71998, 0xBEEF);
        QCOMPARE(image.byte(71998), uint8_t(0xEF));
        QCOMPARE(image.word(71998), uint16_t(0xBEEF));
    }

    void refusesOffsetsOutsideTheImage_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::newRow("negative") << -1 << 1;
        QTest::newRow("one past the end") << 72000 << 1;
        // The refusal must hold even though offset plus length does not fit in an int.
        QTest::newRow("far beyond") << 1 << 0x7FFFFFFF;
        QTest::newRow("run crossing the end") << 71990 << 11;
        QTest::newRow("word at the last byte") << 71999 << 2;
    }
    void refusesOffsetsOutsideTheImage() {
        QFETCH(int, offset);
        QFETCH(int, length);
        DataImage image;
        // The copy taken before the calls lets the final check prove that no refused call wrote
        // anything.
        const DataImage before = image;
        // The single-byte and word accessors fit only rows of length 1 and 2; every row checks the
        // run accessors.
        if (length == 1) {
            QVERIFY_THROWS_EXCEPTION(Error, image.byte(offset));
            QVERIFY_THROWS_EXCEPTION(Error, image.setByte(offset, 1));
        } else if (length == 2) {
            QVERIFY_THROWS_EXCEPTION(Error, image.word(offset));
            QVERIFY_THROWS_EXCEPTION(Error, image.setWord(offset, 1));
        }
        QVERIFY_THROWS_EXCEPTION(Error, image.bytes(offset, length));
        QVERIFY_THROWS_EXCEPTION(Error, image.setLatin1Text(offset, length, QStringLiteral("x")));
        QVERIFY(image == before);
    }

    void failureNamesTheOffset() {
        DataImage image;
        try {
            image.byte(72000);
            QFAIL("no failure raised");
        } catch (const Error& e) {
            QVERIFY(e.message().contains(QStringLiteral("72000")));
        }
    }

    void bitFieldsWriteOnlyTheirBits() {
        DataImage image;
        image.setByte(500, 0xAB);
        // Bits 0 to 3 of 0xAB are set to 5, giving 0xA5, while bits 4 to 7 keep 0xA.
        image.setBitField(500, 5, 0, 3);
        QCOMPARE(image.byte(500), uint8_t(0xA5));
        QCOMPARE(image.bitField(500, 4, 7), uint8_t(0x0A));
    }

    void latin1Text() {
        DataImage image;
        image.setLatin1Text(100, 8, QStringLiteral("Caf\u00e9"));
        QCOMPARE(image.bytes(100, 8), QByteArray("Caf\xe9\0\0\0\0", 8));
        QCOMPARE(image.latin1Text(100, 8), QStringLiteral("Caf\u00e9"));
        // Longer text is cut to the field; a character outside Latin-1 is refused, nothing written.
        image.setLatin1Text(100, 4, QStringLiteral("abcdefgh"), ' ');
        QCOMPARE(image.latin1Text(100, 4), QStringLiteral("abcd"));
        QVERIFY_THROWS_EXCEPTION(Error, image.setLatin1Text(100, 4, QStringLiteral("\u20ac1")));
        QCOMPARE(image.latin1Text(100, 4), QStringLiteral("abcd"));
    }

    void wholeImageOnly() {
        DataImage image;
        image.setByte(7, 7);
        // A buffer one byte short is refused and the earlier content stays.
        QVERIFY_THROWS_EXCEPTION(Error, image.assign(QByteArray(71999, 'x')));
        QCOMPARE(image.byte(7), uint8_t(7));
        image.assign(QByteArray(72000, '\x5a'));
        QCOMPARE(image.byte(71999), uint8_t(0x5A));
    }

    void copiesARange() {
        DataImage a, b;
        a.assign(QByteArray(72000, '\x01'));
        // Both ends are inclusive: offsets 10 through 19 are copied while 9 and 20 stay zero; an
        // end of 72000 lies past the last byte and throws.
        b.copyRange(a, 10, 19);
        QCOMPARE(b.byte(9), uint8_t(0));
        QCOMPARE(b.byte(10), uint8_t(1));
        QCOMPARE(b.byte(19), uint8_t(1));
        QCOMPARE(b.byte(20), uint8_t(0));
        QVERIFY_THROWS_EXCEPTION(Error, b.copyRange(a, 71990, 72000));
    }
};

QTEST_GUILESS_MAIN(TestDataImage)
#include "tst_dataimage.moc"
