/*
 * Checks how FrameAssembler cuts a stream of serial reads into whole frames and holds everything
 * else for flush. Each frame is a six-byte header starting 01 FE or 02 FD, a length byte, that
 * many data bytes and a checksum, so 8 + n bytes in all. Each row gives the reads in order, the
 * frames each feed call must return, and the bytes flush must return at the end. Rows cover frames
 * split at several points, frames sharing a read, the longest frame, and modem or boot-loader text
 * that never forms a frame.
 */
#include <QTest>

#include "link/frameassembler.h"

using namespace pabx;

namespace {
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// A data block frame with n data bytes 0, 1, 2, ...
QByteArray dataFrame(int n) {
    // The length byte follows at index 6 and the checksum is the low byte of the data's sum. For n
    // = 3 with data 0, 1, 2 the frame ends 03 00 01 02 03.
    QByteArray frame = hex("02FD05FA00FF");
    frame.append(char(n));
    unsigned sum = 0;
    for (int i = 0; i < n; ++i) {
        frame.append(char(i));
        sum += unsigned(i);
    }
    return frame.append(char(sum & 0xFF));
}

// Splits bytes into one-byte reads, so the assembler must keep its state across calls for a whole
// frame.
QList<QByteArray> bytewise(const QByteArray& bytes) {
    QList<QByteArray> reads;
    for (char b : bytes) reads.append(QByteArray(1, b));
    return reads;
}
}  // namespace

class TestFrameAssembler : public QObject {
    Q_OBJECT
private slots:
    // Given the reads, the frames each read completes, and what is left for the quiet line.
    void reads_data() {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<QList<QByteArray>>>("framesPerRead");
        QTest::addColumn<QByteArray>("rest");

        const QByteArray ack = hex("01FE0200FDFF0000");
        const QByteArray nak = hex("01FE0300FCFF0000");
        // The length byte 03 is followed by data 01 02 03 and checksum 06 (1 + 2 + 3), 11 bytes in
        // all.
        const QByteArray block =
            hex("02FD05FA00FF03010203"
                "06");
        // A zero length byte is followed directly by the checksum 00, so this frame is 8 bytes
        // with no data.
        const QByteArray empty = hex("02FD07F800FF0000");
        // A control frame with a length byte also carries data: length 01, payload 2A, checksum
        // 2A.
        const QByteArray request = hex("01FE2100DEFF012A2A");
        const QByteArray longest = dataFrame(255);

        QTest::newRow("a control frame whole")
            << QList<QByteArray>{ack} << QList<QList<QByteArray>>{{ack}} << QByteArray();
        QTest::newRow("a data frame whole")
            << QList<QByteArray>{block} << QList<QList<QByteArray>>{{block}} << QByteArray();
        QTest::newRow("a frame without data")
            << QList<QByteArray>{empty} << QList<QList<QByteArray>>{{empty}} << QByteArray();
        QTest::newRow("a command frame with a payload")
            << QList<QByteArray>{request} << QList<QList<QByteArray>>{{request}} << QByteArray();
        QTest::newRow("split in the data") << QList<QByteArray>{block.left(8), block.mid(8)}
                                           << QList<QList<QByteArray>>{{}, {block}} << QByteArray();
        QTest::newRow("split before the length byte")
            << QList<QByteArray>{block.left(3), block.mid(3)} << QList<QList<QByteArray>>{{}, {block}}
            << QByteArray();
        QTest::newRow("split after the header's first byte")
            << QList<QByteArray>{block.left(1), block.mid(1)} << QList<QList<QByteArray>>{{}, {block}}
            << QByteArray();
        // The longest frame is 8 + 255 = 263 bytes. The first 262 one-byte reads complete nothing
        // and only the last returns the frame.
        QList<QList<QByteArray>> lastByteOnly(longest.size());
        lastByteOnly.last() = {longest};
        QTest::newRow("the longest frame byte by byte") << bytewise(longest) << lastByteOnly << QByteArray();
        QTest::newRow("two frames in one read")
            << QList<QByteArray>{nak + block} << QList<QList<QByteArray>>{{nak, block}} << QByteArray();
        QTest::newRow("a frame and the start of the next")
            << QList<QByteArray>{ack + block.left(4), block.mid(4)}
            << QList<QList<QByteArray>>{{ack}, {block}} << QByteArray();
        // Text after a complete frame is not discarded. It stays held until flush hands it on.
        QTest::newRow("a frame, then text") << QList<QByteArray>{ack + "\r\nOK\r\n"}
                                            << QList<QList<QByteArray>>{{ack}} << QByteArray("\r\nOK\r\n");
        QTest::newRow("a modem result")
            << QList<QByteArray>{"\r\nCONNECT ", "9600\r\n"} << QList<QList<QByteArray>>{{}, {}}
            << QByteArray("\r\nCONNECT 9600\r\n");
        QTest::newRow("the boot loader's prompt")
            << QList<QByteArray>{"\r\n>"} << QList<QList<QByteArray>>{{}} << QByteArray("\r\n>");
        QTest::newRow("a lone C") << QList<QByteArray>{"C"} << QList<QList<QByteArray>>{{}}
                                  << QByteArray("C");
        QTest::newRow("an answer beginning with 07")
            << QList<QByteArray>{hex("07")} << QList<QList<QByteArray>>{{}} << hex("07");
        // 01 followed by something other than FE is not a frame start, so all three bytes are held
        // for flush.
        QTest::newRow("01 not followed by FE")
            << QList<QByteArray>{hex("01"), hex("0203")} << QList<QList<QByteArray>>{{}, {}} << hex("010203");
        QTest::newRow("02 alone") << QList<QByteArray>{hex("02")} << QList<QList<QByteArray>>{{}}
                                  << hex("02");
        QTest::newRow("a frame cut short")
            << QList<QByteArray>{block.left(9)} << QList<QList<QByteArray>>{{}} << block.left(9);
        // Text first: everything up to the quiet line is one chunk, as the line always handed it on.
        QTest::newRow("text, then a frame")
            << QList<QByteArray>{"xy", ack} << QList<QList<QByteArray>>{{}, {}} << QByteArray("xy") + ack;
    }
    void reads() {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<QList<QByteArray>>, framesPerRead);
        QFETCH(QByteArray, rest);
        FrameAssembler assembler;
        for (qsizetype i = 0; i < reads.size(); ++i) QCOMPARE(assembler.feed(reads[i]), framesPerRead[i]);
        // hasPending must report held bytes exactly when flush has something to return, and must
        // be false once flush has run.
        QCOMPARE(assembler.hasPending(), !rest.isEmpty());
        QCOMPARE(assembler.flush(), rest);
        QVERIFY(!assembler.hasPending());
    }

    // After the quiet line took the held text, a frame is assembled again.
    void aFlushStartsAfresh() {
        FrameAssembler assembler;
        // Text with no frame start is returned by neither feed nor discarded. It waits for flush,
        // which then leaves nothing pending.
        QVERIFY(assembler.feed("NO CARRIER").isEmpty());
        QCOMPARE(assembler.flush(), QByteArray("NO CARRIER"));
        const QByteArray ack = hex("01FE0200FDFF0000");
        // The ack is returned whole by this feed, so text held before the flush does not hold back
        // later frames.
        QCOMPARE(assembler.feed(ack), QList<QByteArray>{ack});
        QCOMPARE(assembler.flush(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestFrameAssembler)
#include "tst_frameassembler.moc"
