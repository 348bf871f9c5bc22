/*
 * Checks ClassifyDownloadReply, which sorts one received chunk into ReplyData, ReplyNak or
 * ReplyOther against an ExpectedBlock. A correct data frame is built with BuildDataBlockFrame;
 * copies of it are then altered in one byte, cut short, doubled or replaced by control frames.
 * Only the exact frame for the expected block and length counts as data. An ExpectedBlock whose
 * first two fields are nullopt accepts any block number, and its third field then fixes or leaves
 * open the length, as the record rows show.
 */
#include <QTest>

#include "link/replycheck.h"

using namespace pabx;

namespace {

QByteArray sound(uint8_t block, const QByteArray& data) {
    return BuildDataBlockFrame(block, data);
}

// The frame is taken by value, so the shared block at 168 stays intact for the other rows.
QByteArray changed(QByteArray frame, int at, uint8_t value) {
    frame[at] = char(value);
    return frame;
}

}  // namespace

// ExpectedBlock must be a registered metatype to serve as a QTest column.
Q_DECLARE_METATYPE(ExpectedBlock)

class TestReplyCheck : public QObject {
    Q_OBJECT
private slots:
    void downloadReplies_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<ExpectedBlock>("expected");
        QTest::addColumn<int>("replyClass");
        const QByteArray block = sound(12, QByteArray::fromHex("0102030405"));
        // Block 12 with a length of 5, matching the five data bytes of the frame built at 168.
        const ExpectedBlock block12{12, 5};
        const auto data = int(ReplyClass::ReplyData), other = int(ReplyClass::ReplyOther),
                   nak = int(ReplyClass::ReplyNak);

        QTest::newRow("sound block") << block << block12 << data;
        QTest::newRow("negative answer") << BuildControlFrame(ControlCode::Nak) << block12 << nak;
        QTest::newRow("stray command frame") << BuildControlFrame(5) << block12 << other;
        QTest::newRow("another block number")
            << sound(13, QByteArray::fromHex("0102030405")) << block12 << other;
        // Bytes 3 and 5 are checked; byte 4 (row 180) may change without the reply being refused.
        QTest::newRow("complement of the number wrong") << changed(block, 3, 0xF0) << block12 << other;
        QTest::newRow("byte 5 not FF") << changed(block, 5, 0x00) << block12 << other;
        QTest::newRow("part number in byte 4 is no fault") << changed(block, 4, 0x01) << block12 << data;
        // The uint8_t parameter of changed wraps the sum, so a checksum of 0xFF becomes 0x00.
        QTest::newRow("checksum off by one")
            << changed(block, 12, uint8_t(block[12]) + 1) << block12 << other;
        // Every cut or doubled chunk is refused: a reply must be exactly one frame.
        QTest::newRow("first half only") << block.left(6) << block12 << other;
        QTest::newRow("header only") << block.left(8) << block12 << other;
        QTest::newRow("one byte short") << block.chopped(1) << block12 << other;
        QTest::newRow("two frames in one chunk") << block + block << block12 << other;
        // Four data bytes where the entry asks for 5 make the reply "other".
        QTest::newRow("shorter than the table's entry")
            << sound(12, QByteArray::fromHex("01020304")) << block12 << other;
        QTest::newRow("a lone 07 is no data frame") << QByteArray::fromHex("07") << block12 << other;
        QTest::newRow("07 and more") << QByteArray::fromHex("07F800FF00FF00") << block12 << other;
        QTest::newRow("empty chunk") << QByteArray() << block12 << other;

        // The system records name their type in the number byte and their length in the frame.
        const ExpectedBlock record{std::nullopt, std::nullopt, 0};
        // With both fields nullopt and length 0, block 7 carrying 128 bytes and block 11 carrying
        // none are both accepted.
        QTest::newRow("record of any type") << sound(7, QByteArray(128, '\x11')) << record << data;
        QTest::newRow("empty record") << sound(11, QByteArray()) << record << data;
        const ExpectedBlock identification{std::nullopt, std::nullopt, 12};
        QTest::newRow("identification of 12 bytes")
            << sound(0, QByteArray(12, '\x01')) << identification << data;
        // A length of 12 is enforced here: 11 bytes are refused.
        QTest::newRow("identification of 11 bytes")
            << sound(0, QByteArray(11, '\x01')) << identification << other;
    }
    void downloadReplies() {
        QFETCH(QByteArray, chunk);
        QFETCH(ExpectedBlock, expected);
        QFETCH(int, replyClass);
        // The enum result is cast to int to match the int column.
        QCOMPARE(int(ClassifyDownloadReply(chunk, expected)), replyClass);
    }
};

QTEST_GUILESS_MAIN(TestReplyCheck)
#include "tst_replycheck.moc"
