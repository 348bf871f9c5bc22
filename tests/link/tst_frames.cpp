/*
 * Checks the frame builders and reply readers byte for byte, mostly through Qt Test data tables
 * whose rows pair a built value with the bytes the exchange expects. The rows show one layout
 * throughout: two marker bytes that complement each other, a code or block number with its
 * complement, a length byte, the payload, and a one-byte checksum of the payload. Further cases
 * cover entries too large or out of range to send, how a received chunk is classed, and how family
 * letters and password bytes are read from an identification record.
 */
#include <QTest>

#include "link/frames.h"

using namespace pabx;

class TestFrames : public QObject {
    Q_OBJECT
private slots:
    // Control frames carry no payload, so the length and checksum bytes stay 00. The code stands
    // at byte 2 and its complement at byte 4: code 7 gives 07 and F8, and code 255 gives FF and
    // 00.
    void controlFrames_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("end of session") << 7 << QByteArray::fromHex("01FE0700F8FF0000");
        QTest::newRow("start system download") << 4 << QByteArray::fromHex("01FE0400FBFF0000");
        QTest::newRow("code 0") << 0 << QByteArray::fromHex("01FE0000FFFF0000");
        QTest::newRow("code 255") << 255 << QByteArray::fromHex("01FEFF0000FF0000");
    }
    void controlFrames() {
        QFETCH(int, code);
        QFETCH(QByteArray, bytes);
        QCOMPARE(BuildControlFrame(uint8_t(code)), bytes);
    }
    void namedCodes() {
        QCOMPARE(BuildControlFrame(ControlCode::EndSession), QByteArray::fromHex("01FE0700F8FF0000"));
        QCOMPARE(BuildControlFrame(ControlCode::Ack), QByteArray::fromHex("01FE0200FDFF0000"));
        QCOMPARE(BuildControlFrame(ControlCode::Nak), QByteArray::fromHex("01FE0300FCFF0000"));
    }

    // A block request is command 0x21 with a one-byte payload, the block number, so the checksum
    // equals that number: block 0x2A ends 01 2A 2A.
    void blockRequests_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("block 0") << 0 << QByteArray::fromHex("01FE2100DEFF010000");
        QTest::newRow("block 0x2A") << 0x2A << QByteArray::fromHex("01FE2100DEFF012A2A");
        QTest::newRow("block 255") << 255 << QByteArray::fromHex("01FE2100DEFF01FFFF");
    }
    void blockRequests() {
        QFETCH(int, block);
        QFETCH(QByteArray, bytes);
        QCOMPARE(BuildBlockRequestFrame(uint8_t(block)), bytes);
    }

    void commandFrameChecksumIsTheLowByteOfThePayloadSum() {
        // The eleven payload bytes sum to 0x126, so the checksum byte is 26, and the length byte
        // before them is 0B.
        QCOMPARE(BuildCommandFrame(0x2C, QByteArray::fromHex("00FA030507090204060800")),
                 QByteArray::fromHex("01FE2C00D3FF0B00FA03050709020406080026"));
    }

    // Every builder of a frame the program sends, against the bytes the exchange expects.
    void builtFrames_data() {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("bytes");

        // Each table entry gives a number, an offset into the image and a length, as the rows
        // below bear out: entry {5, 100, 3} sends the 01 02 03 stored at offset 100.
        DataImage image;
        image.setBytes(100, QByteArray::fromHex("010203"));
        image.setBytes(300, QByteArray::fromHex("AABB"));
        image.setBytes(500, QByteArray::fromHex("33353739"
                                                "32343638"));  // the SMDR code 35792468
        image.setBytes(600, QByteArray::fromHex("30003132"
                                                "1E1E1E39"));
        Model model;
        model.BlockTable[5] = {5, 100, 3};
        model.BlockTable[6] = {6, 100, 0};
        model.SpeedDialBlockTable[2] = {2, 300, 2};
        // The FAC records are filled from 1 upward while FAC frames count from block 0, so each
        // frame number is one less than the record it sends.
        model.FacBlockTable[1] = {1, 100, 2};
        model.FacBlockTable[2] = {2, 300, 2};

        QTest::newRow("ack") << BuildControlFrame(ControlCode::Ack)
                             << QByteArray::fromHex("01FE0200FDFF0000");
        // A data frame is 02 FD, the block number and its complement (05 FA), then 00 FF, the
        // length, the bytes and their sum: 01+02+03 gives 06.
        QTest::newRow("block 5 of three bytes")
            << BuildAllDataBlockFrame(image, model, 5) << QByteArray::fromHex("02FD05FA00FF0301020306");
        QTest::newRow("zone block 5")
            << BuildZoneBlockFrame(image, model, 5) << QByteArray::fromHex("02FD05FA00FF0301020306");
        QTest::newRow("empty block") << BuildAllDataBlockFrame(image, model, 6)
                                     << QByteArray::fromHex("02FD06F900FF0000");
        // AA + BB is 0x165, so only the low byte 65 goes out as the checksum.
        QTest::newRow("speed-dial block 2")
            << BuildSpeedDialBlockFrame(image, model, 2) << QByteArray::fromHex("02FD02FD00FF02AABB65");
        QTest::newRow("FAC block 0 takes record 1")
            << BuildFacBlockFrame(image, model, 0) << QByteArray::fromHex("02FD00FF00FF02010203");
        QTest::newRow("FAC block 1 takes record 2")
            << BuildFacBlockFrame(image, model, 1) << QByteArray::fromHex("02FD01FE00FF02AABB65");
        QTest::newRow("SMDR digits") << BuildSmdrFrame(image, 500)
                                     << QByteArray::fromHex("01FE2C00D3FF0B00FA03050709020406080026");
        // SMDR bytes go between 00 FA and a closing 00. Digits 1 to 9 become their values, an
        // ASCII zero becomes 0A, a zero byte becomes 20 and 1E passes unchanged; the sum 0x18A
        // leaves 8A.
        QTest::newRow("SMDR zero, blank and filler")
            << BuildSmdrFrame(image, 600) << QByteArray::fromHex("01FE2C00D3FF0B00FA0A2001021E1E1E09008A");
        // After a leading 00 the clock payload holds seconds, minutes, hour, day, month, year and
        // weekday, one byte each: 09 05 0E 1C 06 0B 02 here, summing to 0x4B. Sunday and the year
        // 2000 both give 00.
        QTest::newRow("clock, Tuesday 28 June 2011 14:05:09")
            << BuildClockFrame(QDateTime(QDate(2011, 6, 28), QTime(14, 5, 9)))
            << QByteArray::fromHex("01FE3300CCFF080009050E1C060B024B");
        QTest::newRow("clock, Sunday 31 December 2000 23:59:58")
            << BuildClockFrame(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 58)))
            << QByteArray::fromHex("01FE3300CCFF08003A3B171F0C0000B7");
        // The four loader bytes follow a leading 00; their sum 0x18C leaves 8C.
        QTest::newRow("enter loader") << BuildEnterLoaderFrame({0x12, 0x34, 0x56, 0xF0})
                                      << QByteArray::fromHex("01FE3200CDFF0500123456F08C");
    }
    void builtFrames() {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, bytes);
        // Comparing hex with spaces makes a failing row print both byte strings readably.
        QCOMPARE(built.toHex(' '), bytes.toHex(' '));
    }

    void largestBlockFillsTheFrame() {
        DataImage image;
        QByteArray data;
        for (int i = 0; i < 255; ++i) data.append(char(i));
        // The image's last 255 bytes hold 0 to 254, so the entry ends exactly at the image's end
        // and uses the largest length one byte can state.
        image.setBytes(DataImage::Size - 255, data);
        BlockEntry entry{0, DataImage::Size - 255, 255};
        const QByteArray frame = BuildBlockFrame(image, entry, 0xFF);
        // Seven header bytes, 255 data bytes and one checksum make 263; the data sum 32385 leaves
        // 0x81.
        QCOMPARE(frame.size(), 263);
        QCOMPARE(frame.mid(7, 255), data);
        QCOMPARE(uint8_t(frame[262]), uint8_t((255 * 254 / 2) & 0xFF));
    }

    // Entries no frame can carry are refused rather than sent cut short or read past the image.
    void unsendableEntriesGiveNoFrame() {
        DataImage image;
        Model model;
        // A length of 256 cannot fit the length byte, entry 2 runs one byte past the image's end,
        // and entry 3 starts before it.
        model.BlockTable[1] = {1, 0, 256};
        model.BlockTable[2] = {2, DataImage::Size - 2, 3};
        model.BlockTable[3] = {3, -1, 2};
        QVERIFY(BuildAllDataBlockFrame(image, model, 1).isEmpty());
        QVERIFY(BuildAllDataBlockFrame(image, model, 2).isEmpty());
        QVERIFY(BuildAllDataBlockFrame(image, model, 3).isEmpty());
        QVERIFY(BuildAllDataBlockFrame(image, model, 256).isEmpty());
        QVERIFY(BuildFacBlockFrame(image, model, 32).isEmpty());
        QVERIFY(BuildDataBlockFrame(0, QByteArray(256, 'x')).isEmpty());
        // An SMDR frame reads eight bytes from the image, and only seven remain from Size - 7.
        QVERIFY(BuildSmdrFrame(image, DataImage::Size - 7).isEmpty());
    }

    // Only a chunk starting 01 FE with code 3 is the negative answer; code 2, and a 01 not
    // followed by FE, are classed as other.
    void replyClasses_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<int>("replyClass");
        QTest::newRow("negative answer")
            << QByteArray::fromHex("01FE0300FCFF0000") << int(ReplyClass::ReplyNak);
        QTest::newRow("command frame with code 2")
            << QByteArray::fromHex("01FE0200FDFF0000") << int(ReplyClass::ReplyOther);
        QTest::newRow("01 00 03") << QByteArray::fromHex("010003") << int(ReplyClass::ReplyOther);
        // A chunk starting 02 FD is data, and so is any chunk whose first byte is 07, whatever
        // follows; an empty chunk, or 02 without FD, is other.
        QTest::newRow("data block") << QByteArray::fromHex("02FD00FF00FF10") << int(ReplyClass::ReplyData);
        QTest::newRow("a single 07") << QByteArray::fromHex("07") << int(ReplyClass::ReplyData);
        QTest::newRow("07 and more") << QByteArray::fromHex("07F8AA") << int(ReplyClass::ReplyData);
        QTest::newRow("empty") << QByteArray() << int(ReplyClass::ReplyOther);
        QTest::newRow("02 without its complement")
            << QByteArray::fromHex("0200") << int(ReplyClass::ReplyOther);
    }
    void replyClasses() {
        QFETCH(QByteArray, chunk);
        QFETCH(int, replyClass);
        QCOMPARE(int(ClassifyReply(chunk)), replyClass);
    }

    // S has the password only with I, M has it with any second byte including zero, and N only
    // with lower-case a to e; F has none.
    void passwordFamilies_data() {
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<bool>("hasPassword");
        QTest::newRow("SI") << QByteArray("SI") << true;
        QTest::newRow("SJ") << QByteArray("SJ") << false;
        QTest::newRow("MZ") << QByteArray("MZ") << true;
        QTest::newRow("M and a zero byte") << QByteArray("M\0", 2) << true;
        QTest::newRow("Na") << QByteArray("Na") << true;
        QTest::newRow("Ne") << QByteArray("Ne") << true;
        QTest::newRow("Nf") << QByteArray("Nf") << false;
        QTest::newRow("NA") << QByteArray("NA") << false;
        QTest::newRow("FX") << QByteArray("FX") << false;
    }
    void passwordFamilies() {
        QFETCH(QByteArray, letters);
        QFETCH(bool, hasPassword);
        // The letters stand at bytes 10 and 11 of the identification record.
        QByteArray record = QByteArray::fromHex("02FD00FF00FF0C0007");
        record.append(char(0)).append(letters).append(QByteArray(8, '\0'));
        QCOMPARE(FamilyHasProgPassword(FamilyLetters(record)), hasPassword);
    }

    // Reads past a short chunk give zeros: two bytes hold no letters, and the four password bytes
    // from byte 7 are padded with four zeros.
    void shortChunksReadZeros() {
        QCOMPARE(FamilyLetters(QByteArray::fromHex("0102")), (std::array<uint8_t, 2>{0, 0}));
        QCOMPARE(ProgPasswordBytes(QByteArray::fromHex("02F8432FF2FE75191F29E6")),
                 (std::array<uint8_t, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
