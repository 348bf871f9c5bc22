/*
 * Tests the clock setting: how a date and time become clock values and a clock frame, and which
 * year byte goes out. It also tests how SendClockSetting answers each kind of reply over a fake
 * serial port.
 */
#include <QCoroTask>
#include <QTest>

#include "link/clocksetting.h"
#include "link/frames.h"
#include "link/link.h"
#include "support/fakeserialport.h"

using namespace pabx;

namespace {
// A short tick keeps the waits for answers that never come brief.
LinkTiming quickTiming() {
    LinkTiming timing;
    timing.tickMs = 20;
    return timing;
}
}  // namespace

class TestClockSetting : public QObject {
    Q_OBJECT
private slots:
    // The example of the exchange's clock frame: Tuesday 2011-06-28, 14:05:09.
    void frameOfTheExample() {
        const ClockValues values = ClockValuesOf(QDate(2011, 6, 28), QTime(14, 5, 9), 2);
        // The values run from seconds up to the day of the week, with the year given less 2000.
        QCOMPARE(values, (ClockValues{9, 5, 14, 28, 6, 11, 2}));
        QCOMPARE(BuildClockFrame(values), QByteArray::fromHex("01FE3300CCFF08000905"
                                                              "0E1C060B024B"));
        // From a date and time the day of the week is the date's own.
        QCOMPARE(ClockValuesOf(QDateTime(QDate(2011, 6, 28), QTime(14, 5, 9))), values);
        QCOMPARE(ClockValuesOf(QDateTime(QDate(2026, 12, 13), QTime(0, 0))).dayOfWeek, 0);  // a Sunday
        // Six days after that Sunday gives 6, so the days count 0 to 6 from Sunday.
        QCOMPARE(ClockValuesOf(QDateTime(QDate(2026, 12, 19), QTime(23, 59, 59))).dayOfWeek, 6);
    }

    void yearByte_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("sent");
        // The rows show the year byte is the year less 2000 kept to eight bits: 1999 wraps to 255
        // and 2256 to 0.
        QTest::newRow("2000") << 2000 << 0;
        QTest::newRow("2011") << 2011 << 11;
        QTest::newRow("2255") << 2255 << 255;
        QTest::newRow("1999") << 1999 << 255;
        QTest::newRow("2256") << 2256 << 0;
    }
    void yearByte() {
        QFETCH(int, year);
        QFETCH(int, sent);
        QCOMPARE(int(ClockValuesOf(QDate(year, 3, 1), QTime(12, 0), 0).year), sent);
    }

    // Only a data answer sets the clock; the frame goes out once whatever the answer.
    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("set");
        QTest::newRow("a data frame") << QByteArray::fromHex("02FD00FF00FF0000") << true;
        // A chunk starting 07 counts as data as well, while the acknowledgement and refusal frames
        // do not set the clock.
        QTest::newRow("a chunk beginning with 07") << QByteArray::fromHex("0700") << true;
        QTest::newRow("the acknowledgement") << QByteArray::fromHex("01FE0200FDFF0000") << false;
        QTest::newRow("the refusal") << QByteArray::fromHex("01FE0300FCFF0000") << false;
        QTest::newRow("noise") << QByteArray("garbage") << false;
        QTest::newRow("silence") << QByteArray() << false;
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, set);
        test::FakeSerialPort port;
        Link link(port, quickTiming());
        QVERIFY(port.open({}));
        // A Disconnect left from an earlier transfer does not cut this wait short.
        link.abort();
        if (!answer.isEmpty()) port.deliver(answer);
        const ClockValues values{1, 2, 3, 4, 5, 6, 0};
        // The result says whether the clock was set; in every row the frame itself must go out
        // exactly once.
        QCOMPARE(QCoro::waitFor(SendClockSetting(link, values)), set);
        QCOMPARE(port.sent(), QList<QByteArray>{BuildClockFrame(values)});
    }

    void closedPort() {
        test::FakeSerialPort port;
        Link link(port, quickTiming());
        // Without an open port the call fails at once and nothing is written.
        QVERIFY(!QCoro::waitFor(SendClockSetting(link, {})));
        QVERIFY(port.sent().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestClockSetting)
#include "tst_clocksetting.moc"
