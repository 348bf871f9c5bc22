/*
 * Tests DataDocument's writes, reads and signals. Each write in the case table must change exactly
 * the span of bytes it reports through changed, and must set the modified flag only when some byte
 * really differs. Each refused write must throw Error and leave the image, the flag and both
 * signals untouched. Further slots check how words, nibbles, bit fields, Latin-1 text and plain
 * and packed digit codes land in the bytes. They also check that the staging image stays apart
 * from the data.
 */
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "core/datadocument.h"
#include "core/error.h"

using namespace pabx;

namespace {
using Operation = std::function<void(DataDocument&)>;

// An image with a few known bytes, loaded into a clean document.
QByteArray startImage() {
    // The byte values are chosen to suit the cases below. For example, byte 300 holds 0x40, so
    // setting bit 6 to 1 changes nothing, and byte 71999 is the image's last byte.
    QByteArray bytes(DataImage::Size, '\0');
    bytes[300] = char(0x40);
    bytes[400] = char(0xA5);
    bytes[600] = 'A';
    bytes[601] = 'b';
    bytes[71999] = char(0x77);
    return bytes;
}

void load(DataDocument& document) {
    // replaceAll on a fresh document changes bytes and so marks it modified. Clearing the flag
    // afterwards lets each test count its signals from a clean state.
    document.replaceAll(startImage());
    document.setModified(false);
}

// One write of every kind, by name, for the tables below.
struct WriteCase {
    const char* name;
    Operation write;
    int offset;  // of the changed span
    int length;  // 0: the write changes nothing
};

const QList<WriteCase>& writeCases() {
    // Each span is worked out from startImage. setWord(200, 0x1200) is little-endian, so byte 200
    // stays 0 and only 201 changes (201, 1). At 600 the first two characters are already present,
    // so only 602 changes unless a blank pad also fills 603 to 607 (602, 6). "d120" gives codes 0,
    // 1, 2 and 10, and byte 700 already holds 0 (701, 3). Packed "d1#" gives 0x01 and 0xC0 (800,
    // 2).
    static const QList<WriteCase> cases{
        {"byte", [](DataDocument& d) { d.setByte(100, 7); }, 100, 1},
        {"byte, same value", [](DataDocument& d) { d.setByte(400, 0xA5); }, 0, 0},
        {"byte, last of the image", [](DataDocument& d) { d.setByte(71999, 1); }, 71999, 1},
        {"word", [](DataDocument& d) { d.setWord(200, 0x1234); }, 200, 2},
        {"word, high byte only", [](DataDocument& d) { d.setWord(200, 0x1200); }, 201, 1},
        {"word, same value", [](DataDocument& d) { d.setWord(400, 0x00A5); }, 0, 0},
        {"bit field", [](DataDocument& d) { d.setBitField(300, 1, 0, 0); }, 300, 1},
        {"bit field, same value", [](DataDocument& d) { d.setBitField(300, 1, 6, 6); }, 0, 0},
        {"high nibble", [](DataDocument& d) { d.setNibble(400, DataDocument::Nibble::High, 3); }, 400, 1},
        {"low nibble, same value", [](DataDocument& d) { d.setNibble(400, DataDocument::Nibble::Low, 5); }, 0,
         0},
        {"bytes, only the middle differs",
         [](DataDocument& d) { d.setBytes(500, QByteArray::fromHex("00010200")); }, 501, 2},
        {"bytes, none differs", [](DataDocument& d) { d.setBytes(599, QByteArray::fromHex("004162")); }, 0,
         0},
        {"Latin-1 text", [](DataDocument& d) { d.setLatin1Text(600, 8, QStringLiteral("Ab\u00e9")); }, 602,
         1},
        {"Latin-1 text, same text", [](DataDocument& d) { d.setLatin1Text(600, 8, QStringLiteral("Ab")); }, 0,
         0},
        {"Latin-1 text, padded", [](DataDocument& d) { d.setLatin1Text(600, 8, QStringLiteral("Ab"), ' '); },
         602, 6},
        {"digit string", [](DataDocument& d) { d.setDigitString(700, QStringLiteral("d120")); }, 701, 3},
        {"digit string, same codes", [](DataDocument& d) { d.setDigitString(700, QStringLiteral("dddd")); },
         0, 0},
        {"packed digits", [](DataDocument& d) { d.setPackedDigitString(800, QStringLiteral("d1#")); }, 800,
         2},
        {"packed digits, same codes",
         [](DataDocument& d) { d.setPackedDigitString(800, QStringLiteral("ddd")); }, 0, 0},
        {"whole image",
         [](DataDocument& d) {
             // Bytes 1000 and 1010 differ, so the reported span runs from the first difference to
             // the last: offset 1000, 11 bytes, including the nine equal bytes between them.
             QByteArray whole = startImage();
             whole[1000] = 1;
             whole[1010] = 2;
             d.replaceAll(whole);
         },
         1000, 11},
        {"whole image, same bytes", [](DataDocument& d) { d.replaceAll(startImage()); }, 0, 0},
        {"from staging",
         [](DataDocument& d) {
             // resetStaging copies the image into staging, so only byte 1002 differs inside the
             // range copied back. The range's end is inclusive, as the whole-image case 0 to Size
             // - 1 shows.
             d.resetStaging();
             d.staging().setByte(1002, 9);
             d.copyFromStaging(1000, 1005);
         },
         1002, 1},
        {"from staging, same bytes",
         [](DataDocument& d) {
             d.resetStaging();
             d.copyFromStaging(0, DataImage::Size - 1);
         },
         0, 0},
    };
    return cases;
}

// Writes that must be refused, each with the image left as it was.
const QList<QPair<const char*, Operation>>& refusedWrites() {
    // Each case must throw Error. The cases that cross the end start inside the image and run past
    // byte 71999. A word at 71999 needs byte 72000. A ten-byte text field at 71995 reaches 72004,
    // though its text is a single character. Three packed codes at 71999 need two bytes.
    static const QList<QPair<const char*, Operation>> cases{
        {"byte past the end", [](DataDocument& d) { d.setByte(72000, 1); }},
        {"byte before the start", [](DataDocument& d) { d.setByte(-1, 1); }},
        {"word across the end", [](DataDocument& d) { d.setWord(71999, 0xFFFF); }},
        {"bit field past the end", [](DataDocument& d) { d.setBitField(72000, 1, 0, 0); }},
        {"nibble before the start", [](DataDocument& d) { d.setNibble(-1, DataDocument::Nibble::High, 1); }},
        {"bytes across the end", [](DataDocument& d) { d.setBytes(71999, QByteArray(2, 'x')); }},
        {"text across the end", [](DataDocument& d) { d.setLatin1Text(71995, 10, QStringLiteral("x")); }},
        {"text outside Latin-1",
         [](DataDocument& d) { d.setLatin1Text(600, 8, QStringLiteral("xy\u20ac")); }},
        {"digits across the end", [](DataDocument& d) { d.setDigitString(71998, QStringLiteral("123")); }},
        {"a character that is no digit",
         [](DataDocument& d) { d.setDigitString(700, QStringLiteral("12x")); }},
        {"packed digits across the end",
         [](DataDocument& d) { d.setPackedDigitString(71999, QStringLiteral("123")); }},
        {"packed, a character that is no digit",
         [](DataDocument& d) { d.setPackedDigitString(800, QStringLiteral("12F")); }},
        {"a short whole image", [](DataDocument& d) { d.replaceAll(QByteArray(DataImage::Size - 1, 'x')); }},
        {"a long whole image", [](DataDocument& d) { d.replaceAll(QByteArray(DataImage::Size + 1, 'x')); }},
        {"staging range past the end", [](DataDocument& d) { d.copyFromStaging(71990, 72000); }},
        {"staging range backwards", [](DataDocument& d) { d.copyFromStaging(10, 5); }},
    };
    return cases;
}
}  // namespace

class TestDataDocument : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyAndUnmodified() {
        const DataDocument document;
        QCOMPARE(document.image().toByteArray(), QByteArray(DataImage::Size, '\0'));
        QCOMPARE(document.staging().toByteArray(), QByteArray(DataImage::Size, '\0'));
        QVERIFY(!document.isModified());
    }

    void aWriteMarksModifiedOnlyWhenItChangesAByte_data() {
        QTest::addColumn<int>("index");
        // Each row carries only the case's index, and the slot looks the case up in the same
        // static list.
        for (int i = 0; i < writeCases().size(); ++i) QTest::newRow(writeCases()[i].name) << i;
    }
    void aWriteMarksModifiedOnlyWhenItChangesAByte() {
        QFETCH(int, index);
        const WriteCase& c = writeCases()[index];
        DataDocument document;
        load(document);
        const QByteArray before = document.image().toByteArray();
        QSignalSpy changed(&document, &DataDocument::changed);
        QSignalSpy modified(&document, &DataDocument::modifiedChanged);

        c.write(document);

        const QByteArray after = document.image().toByteArray();
        // A length of 0 marks a case that writes values already present: no byte, flag or signal
        // may change.
        if (c.length == 0) {
            QCOMPARE(after, before);
            QVERIFY(!document.isModified());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(modified.count(), 0);
            return;
        }
        QVERIFY(document.isModified());
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().toBool(), true);
        QCOMPARE(changed.count(), 1);
        const int offset = changed.first().at(0).toInt();
        const int length = changed.first().at(1).toInt();
        QCOMPARE(offset, c.offset);
        QCOMPARE(length, c.length);
        // The reported span is exactly where the bytes differ.
        QVERIFY(after.left(offset) == before.left(offset));
        // An equal prefix and suffix, together with a differing first and last byte, pin the span
        // to the first and last changed byte. Bytes between them may be equal, as in the
        // whole-image case.
        QVERIFY(after.mid(offset + length) == before.mid(offset + length));
        QVERIFY(after[offset] != before[offset]);
        QVERIFY(after[offset + length - 1] != before[offset + length - 1]);

        // A second change of data already modified is reported, but the modified state does not
        // change again.
        document.setByte(50000, 0xEE);
        // No case writes byte 50000, so it still holds 0 and writing 0xEE changes it. The changed
        // signal fires again, but modifiedChanged, already true, does not.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(modified.count(), 1);
    }

    void anOutOfRangeOrInvalidWriteIsRefusedWithTheImageUnchanged_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < refusedWrites().size(); ++i) QTest::newRow(refusedWrites()[i].first) << i;
    }
    void anOutOfRangeOrInvalidWriteIsRefusedWithTheImageUnchanged() {
        QFETCH(int, index);
        DataDocument document;
        load(document);
        document.resetStaging();
        // Because the refused staging copy over 71990 to 72000 would change byte 71995, the
        // unchanged image shows that no part of the range was copied.
        document.staging().setByte(71995, 0x11);  // a staging range that would change the image
        QSignalSpy changed(&document, &DataDocument::changed);
        QSignalSpy modified(&document, &DataDocument::modifiedChanged);

        QVERIFY_THROWS_EXCEPTION(Error, refusedWrites()[index].second(document));

        QCOMPARE(document.image().toByteArray(), startImage());
        QVERIFY(!document.isModified());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
    }

    void valuesLandWhereTheyBelong() {
        DataDocument document;
        document.setWord(10, 0xBEEF);
        QCOMPARE(document.bytes(10, 2), QByteArray::fromHex("efbe"));  // little-endian
        QCOMPARE(document.word(10), uint16_t(0xBEEF));

        document.setByte(20, 0xA5);
        document.setNibble(20, DataDocument::Nibble::High, 0x3C);  // only the low four bits count
        QCOMPARE(document.byte(20), uint8_t(0xC5));
        QCOMPARE(document.nibble(20, DataDocument::Nibble::High), uint8_t(0xC));
        QCOMPARE(document.nibble(20, DataDocument::Nibble::Low), uint8_t(0x5));
        // The nibble write turned 0xA5 into 0xC5. Clearing bit 0 gives 0xC4, whose bits 0 to 3
        // read back as 4.
        document.setBitField(20, 0, 0, 0);
        QCOMPARE(document.bitField(20, 0, 3), uint8_t(0x4));

        // Five characters go into a four-byte field: the fifth is dropped and the pad is never
        // needed. Byte 34 stays 0, showing that nothing is written past the field.
        document.setLatin1Text(30, 4, QStringLiteral("\u00c5sa!x"), '_');
        QCOMPARE(document.bytes(30, 5), QByteArray("\xC5sa!\0", 5));  // cut to its length
        QCOMPARE(document.latin1Text(30, 4), QStringLiteral("\u00c5sa!"));
    }

    void digitCodesBothWays() {
        DataDocument document;
        // The sixteen characters stand for the codes 0 to 15 in order, so code c is the character
        // at position c.
        const QString all = QStringLiteral("d1234567890*#pT_");
        document.setDigitString(100, all);
        QByteArray codes;
        for (int c = 0; c < 16; ++c) codes.append(char(c));
        QCOMPARE(document.bytes(100, 16), codes);
        QCOMPARE(document.digitString(100, 16), all);
        // A byte that holds no code reads as nothing.
        document.setByte(116, 0x10);
        QCOMPARE(document.digitString(115, 2), QStringLiteral("_"));

        // Packed: two codes per byte, the first in the high nibble.
        document.setPackedDigitString(200, all);
        QCOMPARE(document.bytes(200, 8), QByteArray::fromHex("0123456789abcdef"));
        QCOMPARE(document.packedDigitString(200, 16), all);
        QCOMPARE(document.packedDigitString(200, 3), QStringLiteral("d12"));
        // An odd count keeps the low nibble of its last byte.
        document.setPackedDigitString(200, QStringLiteral("0*#"));
        // Codes 10, 11 and 12 give 0xAB. The high nibble C then goes over the old 0x23, keeping
        // its low 3, which gives 0xC3. Byte 202 keeps 0x45.
        QCOMPARE(document.bytes(200, 3), QByteArray::fromHex("abc345"));
    }

    void modifiedWithoutAChangeOfBytesStaysVisible() {
        DataDocument document;
        QSignalSpy changed(&document, &DataDocument::changed);
        QSignalSpy modified(&document, &DataDocument::modifiedChanged);
        document.setModified(true);
        // Setting the flag to the state it already holds emits nothing. Since no byte changes,
        // changed never fires.
        document.setModified(true);
        QVERIFY(document.isModified());
        QCOMPARE(modified.count(), 1);
        QCOMPARE(changed.count(), 0);
        document.setModified(false);
        QVERIFY(!document.isModified());
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.last().first().toBool(), false);
    }

    void theStagingImageIsNotTheData() {
        DataDocument document;
        load(document);
        QSignalSpy changed(&document, &DataDocument::changed);
        document.resetStaging();
        QCOMPARE(document.staging().toByteArray(), startImage());
        // A write to staging leaves the image, the modified flag and the changed signal alone.
        document.staging().setByte(5, 5);
        QCOMPARE(document.image().toByteArray(), startImage());
        QVERIFY(!document.isModified());
        QCOMPARE(changed.count(), 0);
    }
};

// Runs the slots under an application object without a GUI. The moc include supplies the Q_OBJECT
// code for the class defined in this file.
QTEST_GUILESS_MAIN(TestDataDocument)
#include "tst_datadocument.moc"
