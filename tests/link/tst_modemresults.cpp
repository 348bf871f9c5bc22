/*
 * Checks which modem result texts ModemResultsIn finds in a received chunk, and that chunks
 * holding the exchange's frames are never read as modem text.
 */
#include <QTest>

#include "link/modemresults.h"

using namespace pabx;

using Results = QList<ModemResult>;
// Declared so that a list of results can be a Qt Test data column.
Q_DECLARE_METATYPE(Results)

class TestModemResults : public QObject {
    Q_OBJECT
private slots:
    void results_data() {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<Results>("results");
        QTest::newRow("connect") << QByteArray("\r\nCONNECT 9600\r\n") << Results{ModemResult::Connect};
        // CONNECT counts only when a blank follows it.
        QTest::newRow("connect needs its blank") << QByteArray("\r\nCONNECT\r\n") << Results{};
        QTest::newRow("busy") << QByteArray("\r\nBUSY\r\n") << Results{ModemResult::Busy};
        QTest::newRow("case matters") << QByteArray("busy") << Results{};
        // Results come out in a fixed order, not the order in which they appear: NO CARRIER before
        // BUSY here.
        QTest::newRow("carrier then busy in one chunk, in the handler's order")
            << QByteArray("BUSY\r\nNO CARRIER\r\n") << Results{ModemResult::NoCarrier, ModemResult::Busy};
        QTest::newRow("every text") << QByteArray("NO ANSWER BUSY NO CARRIER NO DIALTONE CONNECT 2400")
                                    << Results{ModemResult::Connect, ModemResult::NoDialtone,
                                               ModemResult::NoCarrier, ModemResult::Busy,
                                               ModemResult::NoAnswer};
        // The chunk is read only up to its first zero byte.
        QTest::newRow("text after a zero byte is not read") << QByteArray("OK\0BUSY", 7) << Results{};
        QTest::newRow("line end only") << QByteArray("\r\n") << Results{};
        QTest::newRow("empty") << QByteArray() << Results{};
        // The exchange's data may carry any bytes, a station name "BUSY" among them.
        QTest::newRow("data frame holding BUSY")
            << (QByteArray::fromHex("02FD05FA00FF04") + "BUSY" + QByteArray::fromHex("2E")) << Results{};
        QTest::newRow("command frame holding NO CARRIER")
            << (QByteArray::fromHex("01FE2C00D3FF0A") + "NO CARRIER") << Results{};
        // A leading 01 not followed by FE is not a frame, so the text after it is still searched.
        QTest::newRow("text that starts like a frame kind")
            << QByteArray("\x01NO CARRIER") << Results{ModemResult::NoCarrier};
    }
    void results() {
        QFETCH(QByteArray, chunk);
        QFETCH(Results, results);
        QCOMPARE(ModemResultsIn(chunk), results);
    }
};

QTEST_GUILESS_MAIN(TestModemResults)
#include "tst_modemresults.moc"
