#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "core/mainstate.h"
#include "link/link.h"
#include "link/linktiming.h"
#include "link/qtserialport.h"
#include "support/fakeserialport.h"
#include "support/pseudoterminal.h"

using namespace pabx;

namespace {

// One implementation of the port under test, with the far end of its line.
struct Rig {
    std::unique_ptr<SerialPort> port;
    PortSettings settings;
    std::function<void(const QByteArray&)> peerWrite;
    std::function<QByteArray(int)> peerRead;  // what the far end received, at least n bytes
    std::shared_ptr<test::PseudoTerminal> pty;
};

Rig makeRig(const QString& kind) {
    Rig rig;
    rig.settings.baudRate = 9600;
    rig.settings.readIntervalMs = 60;
    if (kind == QLatin1String("pty")) {
        rig.pty = std::make_shared<test::PseudoTerminal>();
        rig.port = std::make_unique<QtSerialPort>();
        rig.settings.device = rig.pty->devicePath();
        auto pty = rig.pty;
        rig.peerWrite = [pty](const QByteArray& b) { pty->write(b); };
        rig.peerRead = [pty](int n) { return pty->read(n, 2000); };
    } else {
        auto fake = std::make_unique<test::FakeSerialPort>();
        auto* raw = fake.get();
        rig.port = std::move(fake);
        rig.settings.device = QStringLiteral("fake");
        rig.peerWrite = [raw](const QByteArray& b) { raw->deliver(b); };
        rig.peerRead = [raw](int) { return raw->allSent(); };
    }
    return rig;
}

}  // namespace

// The same contract for the in-process fake and the real port on a pseudo-terminal.
class TestSerialPort : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LinkTiming::current().tickMs = 50; }

    void contract_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fake") << "fake";
        QTest::newRow("pseudo-terminal") << "pty";
    }
    void contract() {
        QFETCH(QString, kind);
        Rig rig = makeRig(kind);
        SerialPort& port = *rig.port;

        // Closed: closing does nothing, sending sends nothing.
        port.close();
        QVERIFY(!port.isOpen());
        QVERIFY(!port.send(QByteArrayLiteral("x")));

        QVERIFY2(port.open(rig.settings), qPrintable(port.errorString()));
        QVERIFY(port.isOpen());
        QCOMPARE(port.baudRate(), 9600);
        QVERIFY(port.send(QByteArray::fromHex("01FE0700F8FF0000")));
        QCOMPARE(rig.peerRead(8), QByteArray::fromHex("01FE0700F8FF0000"));

        QSignalSpy chunks(&port, &SerialPort::chunkReceived);
        rig.peerWrite(QByteArray::fromHex("0102030405"));
        QTRY_COMPARE(chunks.size(), 1);
        QCOMPARE(chunks.at(0).at(0).toByteArray(), QByteArray::fromHex("0102030405"));

        port.close();
        port.close();
        QVERIFY(!port.isOpen());
    }

    void aChunkEndsWhereTheLineGoesQuiet() {
        Rig rig = makeRig(QStringLiteral("pty"));
        QVERIFY(rig.port->open(rig.settings));
        QSignalSpy chunks(rig.port.get(), &SerialPort::chunkReceived);
        // Two bursts closer together than the read interval make one chunk...
        rig.peerWrite(QByteArrayLiteral("abc"));
        QTest::qWait(10);
        rig.peerWrite(QByteArrayLiteral("def"));
        QTRY_COMPARE(chunks.size(), 1);
        QCOMPARE(chunks.at(0).at(0).toByteArray(), QByteArrayLiteral("abcdef"));
        // ...bursts further apart make two.
        rig.peerWrite(QByteArrayLiteral("gh"));
        QTRY_COMPARE(chunks.size(), 2);
        rig.peerWrite(QByteArrayLiteral("ij"));
        QTRY_COMPARE(chunks.size(), 3);
        QCOMPARE(chunks.at(2).at(0).toByteArray(), QByteArrayLiteral("ij"));
    }

    void aMissingDeviceIsReported() {
        QtSerialPort port;
        PortSettings settings;
        settings.device = QStringLiteral("/dev/no-such-serial-device");
        QVERIFY(!port.open(settings));
        QVERIFY(port.errorString().contains(QStringLiteral("/dev/no-such-serial-device")));
        QVERIFY(!port.isOpen());
    }

    void aWaitEndsWithTheAnswerOrAfterItsTicks() {
        MainState state;
        test::FakeSerialPort port;
        port.open({});
        Link link(state, port);
        port.deliver(QByteArrayLiteral("answer"));
        QVERIFY(link.waitForReply(6));
        QCOMPARE(link.ReceiveBuffer, QByteArrayLiteral("answer"));
        QCOMPARE(int(state.WaitingForReply), 0);

        QVERIFY(!link.waitForReply(3));
        QCOMPARE(link.TimerTicks, 3);
        QCOMPARE(int(state.WaitingForReply), 1);
        QCOMPARE(link.busyDepth(), 0);
    }

    void sendControlFrameKeepsTheFrame() {
        MainState state;
        test::FakeSerialPort port;
        Link link(state, port);
        QVERIFY(!link.SendControlFrame(ControlCode::EndSession));  // closed: nothing sent
        QVERIFY(port.sent().isEmpty());
        port.open({});
        QVERIFY(link.SendControlFrame(ControlCode::EndSession));
        QCOMPARE(link.TxFrame, QByteArray::fromHex("01FE0700F8FF0000"));
        QCOMPARE(port.sent(), QList<QByteArray>{QByteArray::fromHex("01FE0700F8FF0000")});
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
