/*
 * Runs one SerialPort contract against two implementations: the in-process FakeSerialPort, and
 * QtSerialPort on a pseudo-terminal. makeRig returns the port, its settings, and two functions
 * that act as the far end of the line. The contract: a closed port is not open and refuses sends;
 * an opened port reports its baud rate; sent bytes reach the far end; bytes from the far end come
 * back in order through bytesReceived, over however many signals; closing twice is harmless. A
 * separate case checks that a missing device fails with its path in the error text.
 */
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "link/qtserialport.h"
#include "support/fakeserialport.h"
#include "support/pseudoterminal.h"

using namespace pabx;

namespace {

// One implementation of the port under test, with the far end of its line.
struct Rig {
    // The port is held through the base class, so contract() runs the same calls on either
    // implementation.
    std::unique_ptr<SerialPort> port;
    PortSettings settings;
    std::function<void(const QByteArray&)> peerWrite;
    std::function<QByteArray(int)> peerRead;  // what the far end received, at least n bytes
    // The lambdas copy this shared pointer, so the terminal lives as long as the rig or either
    // lambda does.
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
        // The raw pointer is taken before the move empties fake; it stays valid while rig.port
        // owns the object.
        auto* raw = fake.get();
        rig.port = std::move(fake);
        rig.settings.device = QStringLiteral("fake");
        rig.peerWrite = [raw](const QByteArray& b) { raw->deliver(b); };
        // The fake ignores n and returns everything sent so far.
        rig.peerRead = [raw](int) { return raw->allSent(); };
    }
    return rig;
}

}  // namespace

// The same contract for the in-process fake and the real port on a pseudo-terminal.
class TestSerialPort : public QObject {
    Q_OBJECT
private slots:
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

        // On failure, the port's errorString is printed with the check.
        QVERIFY2(port.open(rig.settings), qPrintable(port.errorString()));
        QVERIFY(port.isOpen());
        QCOMPARE(port.baudRate(), 9600);
        QVERIFY(port.send(QByteArray::fromHex("01FE0700F8FF0000")));
        QCOMPARE(rig.peerRead(8), QByteArray::fromHex("01FE0700F8FF0000"));

        // What arrives is handed on in order, however the reads fall.
        QSignalSpy reads(&port, &SerialPort::bytesReceived);
        rig.peerWrite(QByteArray::fromHex("0102030405"));
        QByteArray received;
        // Each poll drains the spy into received, whatever the split into signals; QTRY_VERIFY
        // repeats the lambda until at least 5 bytes have come.
        QTRY_VERIFY([&] {
            for (; !reads.isEmpty(); reads.removeFirst()) received += reads.first().first().toByteArray();
            return received.size() >= 5;
        }());
        QCOMPARE(received, QByteArray::fromHex("0102030405"));

        port.close();
        // A second close on a closed port must leave it closed without failing.
        port.close();
        QVERIFY(!port.isOpen());
    }

    void aMissingDeviceIsReported() {
        QtSerialPort port;
        PortSettings settings;
        settings.device = QStringLiteral("/dev/no-such-serial-device");
        QVERIFY(!port.open(settings));
        // The error text must name the device that could not be opened.
        QVERIFY(port.errorString().contains(QStringLiteral("/dev/no-such-serial-device")));
        QVERIFY(!port.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
