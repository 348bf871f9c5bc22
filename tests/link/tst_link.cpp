#include <QCoroTask>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "link/link.h"
#include "link/qtserialport.h"
#include "support/fakeserialport.h"
#include "support/pseudoterminal.h"

using namespace pabx;

namespace {
const QByteArray kAck = QByteArray::fromHex("01FE0200FDFF0000");
const QByteArray kBlock = QByteArray::fromHex("02FD05FA00FF0C0102030405060708090A0B0C4E");

// A read interval that never passes in a test: only a frame's own length can end it.
constexpr int kNeverQuiet = 600000;
// A tick long enough that no slow machine sees one pass where a test says "at once".
constexpr int kLongTick = 5000;

// The link on one implementation of the port, with the far end of its line.
struct Rig {
    std::unique_ptr<SerialPort> port;
    std::unique_ptr<Link> link;
    std::function<void(const QByteArray&)> peerWrite;
    std::shared_ptr<test::PseudoTerminal> pty;
    test::FakeSerialPort* fake = nullptr;

    Rig(const QString& kind, const LinkTiming& timing, int readIntervalMs) {
        PortSettings settings;
        settings.baudRate = 9600;
        settings.readIntervalMs = readIntervalMs;
        if (kind == QLatin1String("pty")) {
            pty = std::make_shared<test::PseudoTerminal>();
            port = std::make_unique<QtSerialPort>();
            settings.device = pty->devicePath();
            auto line = pty;
            peerWrite = [line](const QByteArray& b) { line->write(b); };
        } else {
            auto owned = std::make_unique<test::FakeSerialPort>();
            fake = owned.get();
            port = std::move(owned);
            settings.device = QStringLiteral("fake");
            peerWrite = [this](const QByteArray& b) { fake->deliver(b); };
        }
        link = std::make_unique<Link>(*port, timing);
        if (!link->open(settings)) qWarning("%s", qPrintable(port->errorString()));
    }
};

LinkTiming timingWithTick(int tickMs) {
    LinkTiming timing;
    timing.tickMs = tickMs;
    return timing;
}

// The far end writes these bytes after ms, one write each, the gaps between them given.
void writeLater(Rig& rig, QList<QByteArray> writes, int firstMs, int gapMs) {
    int at = firstMs;
    for (const QByteArray& bytes : writes) {
        QTimer::singleShot(at, rig.link.get(), [&rig, bytes] { rig.peerWrite(bytes); });
        at += gapMs;
    }
}
}  // namespace

// The link's receiving and waiting, the same over the in-process fake and the real port on a
// pseudo-terminal.
class TestLink : public QObject {
    Q_OBJECT

    static void ports_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fake") << "fake";
        QTest::newRow("pseudo-terminal") << "pty";
    }

private slots:
    // No quiet gap could end the reply: only its length can, so the wait must see it whole at once.
    void aWholeReplyIsSeenAtOnce_data() { ports_data(); }
    void aWholeReplyIsSeenAtOnce() {
        QFETCH(QString, kind);
        Rig rig(kind, timingWithTick(kLongTick), kNeverQuiet);
        QSignalSpy chunks(rig.link.get(), &Link::chunkHandled);
        writeLater(rig, {kBlock}, 20, 0);
        QVERIFY(QCoro::waitFor(rig.link->waitForReply(6)));
        QCOMPARE(rig.link->ReceiveBuffer, kBlock);
        QCOMPARE(rig.link->state().TimerTicks, 0);
        QCOMPARE(chunks.size(), 1);
    }

    // The second half comes after a gap three read intervals long, a gap that used to cut a chunk.
    void aReplySplitInTwoIsOneFrame_data() { ports_data(); }
    void aReplySplitInTwoIsOneFrame() {
        QFETCH(QString, kind);
        Rig rig(kind, timingWithTick(kLongTick), 50);
        QSignalSpy chunks(rig.link.get(), &Link::chunkHandled);
        writeLater(rig, {kBlock.left(9), kBlock.mid(9)}, 20, 150);
        QVERIFY(QCoro::waitFor(rig.link->waitForReply(6)));
        QCOMPARE(rig.link->ReceiveBuffer, kBlock);
        QTest::qWait(200);
        QCOMPARE(chunks.size(), 1);
    }

    // Two frames back to back are two answers, each handed on whole.
    void framesBackToBackAreHandedOnOneByOne_data() { ports_data(); }
    void framesBackToBackAreHandedOnOneByOne() {
        QFETCH(QString, kind);
        Rig rig(kind, timingWithTick(kLongTick), kNeverQuiet);
        QSignalSpy chunks(rig.link.get(), &Link::chunkHandled);
        rig.peerWrite(kAck + kBlock);
        QTRY_COMPARE(chunks.size(), 2);
        QCOMPARE(chunks.at(0).at(0).toByteArray(), kAck);
        QCOMPARE(chunks.at(1).at(0).toByteArray(), kBlock);
    }

    // Text (a modem's result, the boot loader's prompt) still ends where the line goes quiet.
    void textEndsWhereTheLineGoesQuiet_data() { ports_data(); }
    void textEndsWhereTheLineGoesQuiet() {
        QFETCH(QString, kind);
        Rig rig(kind, timingWithTick(kLongTick), 60);
        QSignalSpy chunks(rig.link.get(), &Link::chunkHandled);
        // Two bursts closer together than the read interval make one chunk...
        rig.peerWrite(QByteArrayLiteral("\r\nCONNECT "));
        QTest::qWait(10);
        rig.peerWrite(QByteArrayLiteral("9600\r\n"));
        QTRY_COMPARE(chunks.size(), 1);
        QCOMPARE(chunks.at(0).at(0).toByteArray(), QByteArrayLiteral("\r\nCONNECT 9600\r\n"));
        // ...bursts further apart make two.
        rig.peerWrite(QByteArrayLiteral("gh"));
        QTRY_COMPARE(chunks.size(), 2);
        rig.peerWrite(QByteArrayLiteral("ij"));
        QTRY_COMPARE(chunks.size(), 3);
        QCOMPARE(chunks.at(2).at(0).toByteArray(), QByteArrayLiteral("ij"));
    }

    void aWaitEndsWithTheAnswerOrAfterItsTicks() {
        Rig rig(QStringLiteral("fake"), timingWithTick(30), 20);
        rig.fake->deliver(QByteArrayLiteral("answer"));
        QVERIFY(QCoro::waitFor(rig.link->waitForReply(6)));
        QCOMPARE(rig.link->ReceiveBuffer, QByteArrayLiteral("answer"));
        QVERIFY(!rig.link->state().WaitingForReply);
        QCOMPARE(rig.link->state().LoaderReplyByte, uint8_t('a'));

        QVERIFY(!QCoro::waitFor(rig.link->waitForReply(3)));
        QCOMPARE(rig.link->state().TimerTicks, 3);
        QVERIFY(rig.link->state().WaitingForReply);
        QVERIFY(!rig.link->waiting());
    }

    // Each wait re-arms: a chunk that came while nothing waited does not answer the next wait.
    void aChunkBeforeTheWaitDoesNotCount() {
        Rig rig(QStringLiteral("fake"), timingWithTick(30), 20);
        QSignalSpy chunks(rig.link.get(), &Link::chunkHandled);
        rig.fake->deliver(kAck);
        QTRY_COMPARE(chunks.size(), 1);
        QVERIFY(!QCoro::waitFor(rig.link->waitForReply(2)));
        QCOMPARE(rig.link->state().TimerTicks, 2);
    }

    // The answer to a frame sent before a pause belongs to the wait after it, as it did when the
    // pause froze the program: held while the pause runs, it ends that wait at once.
    void aReplyDuringAPauseAnswersTheWaitAfterIt() {
        Rig rig(QStringLiteral("fake"), timingWithTick(kLongTick), 20);
        QSignalSpy chunks(rig.link.get(), &Link::chunkHandled);
        const auto step = [&rig]() -> QCoro::Task<bool> {
            co_await rig.link->pause(150);
            co_return co_await rig.link->waitForReply(6);
        };
        QTimer::singleShot(20, rig.link.get(), [&rig] { rig.fake->deliver(kBlock); });
        QTimer::singleShot(60, rig.link.get(), [&chunks] { QCOMPARE(chunks.size(), 0); });
        QVERIFY(QCoro::waitFor(step()));
        QCOMPARE(chunks.size(), 1);
        QCOMPARE(rig.link->ReceiveBuffer, kBlock);
        QCOMPARE(rig.link->state().TimerTicks, 0);
    }

    // Disconnect during a six-tick wait: the wait returns before its first tick, and so do the waits
    // and pauses after it until the abort is cleared.
    void anAbortEndsASixTickWaitWithinOneTick() {
        Rig rig(QStringLiteral("fake"), timingWithTick(kLongTick), 20);
        QTimer::singleShot(30, rig.link.get(), [&rig] { rig.link->abort(); });
        QVERIFY(!QCoro::waitFor(rig.link->waitForReply(6)));
        QCOMPARE(rig.link->state().TimerTicks, 0);
        QVERIFY(rig.link->state().AbortRequested);
        QVERIFY(!rig.link->waiting());

        QCoro::Task<bool> wait = rig.link->waitForReply(6);
        QVERIFY(wait.isReady());
        QCoro::Task<> pause = rig.link->pause(kLongTick);
        QVERIFY(pause.isReady());

        rig.link->clearAbort();
        rig.link->setTiming(timingWithTick(20));
        QVERIFY(!QCoro::waitFor(rig.link->waitForReply(2)));
        QCOMPARE(rig.link->state().TimerTicks, 2);
    }

    void anAbortEndsAPause() {
        Rig rig(QStringLiteral("fake"), timingWithTick(kLongTick), 20);
        QCoro::Task<> pause = rig.link->pause(10 * kLongTick);
        QVERIFY(!pause.isReady());
        QVERIFY(rig.link->waiting());
        rig.link->abort();
        QTRY_VERIFY(pause.isReady());
        QVERIFY(!rig.link->waiting());
    }

    void aPauseLastsItsTime() {
        Rig rig(QStringLiteral("fake"), timingWithTick(kLongTick), 20);
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(rig.link->pause(80));
        QVERIFY(clock.elapsed() >= 75);
    }

    void sendControlFrameKeepsTheFrame() {
        test::FakeSerialPort port;
        Link link(port);
        QVERIFY(!link.SendControlFrame(ControlCode::EndSession));  // closed: nothing sent
        QVERIFY(port.sent().isEmpty());
        port.open({});
        QVERIFY(link.SendControlFrame(ControlCode::EndSession));
        QCOMPARE(link.TxFrame, QByteArray::fromHex("01FE0700F8FF0000"));
        QCOMPARE(port.sent(), QList<QByteArray>{QByteArray::fromHex("01FE0700F8FF0000")});
    }
};

QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
