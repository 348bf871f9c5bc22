#include <QTest>

#include "link/frames.h"

using namespace pabx;

class TestFrames : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(BuildCommandFrame(0x2C, QByteArray::fromHex("00FA030507090204060800")),
                 QByteArray::fromHex("01FE2C00D3FF0B00FA03050709020406080026"));
    }

    void replyClasses_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<int>("replyClass");
        QTest::newRow("negative answer")
            << QByteArray::fromHex("01FE0300FCFF0000") << int(ReplyClass::ReplyNak);
        QTest::newRow("command frame with code 2")
            << QByteArray::fromHex("01FE0200FDFF0000") << int(ReplyClass::ReplyOther);
        QTest::newRow("01 00 03") << QByteArray::fromHex("010003") << int(ReplyClass::ReplyOther);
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

    void shortChunksReadZeros() {
        QCOMPARE(FamilyLetters(QByteArray::fromHex("0102")), (std::array<uint8_t, 2>{0, 0}));
        QCOMPARE(ProgPasswordBytes(QByteArray::fromHex("02FD01FE00FF0801020304")),
                 (std::array<uint8_t, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
