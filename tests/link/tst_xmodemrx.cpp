// The sender against a real XMODEM-CRC receiver of another make: lrzsz's rx, on the far end of a
// pseudo-terminal, through the program's own serial port and link.
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QCoroTask>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "link/link.h"
#include "link/loaderwait.h"
#include "link/qtserialport.h"
#include "link/xmodemsender.h"

using namespace pabx;

namespace {
// A pseudo-terminal whose far end is handed whole to another process.
struct Pty {
    int master = -1;
    int slave = -1;
    QString device;
    Pty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        device = QString::fromLocal8Bit(name);
    }
    ~Pty() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
};

QByteArray image(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 31 + i / 128) & 0xFF);
    return bytes;
}
}  // namespace

class TestXmodemRx : public QObject {
    Q_OBJECT
private slots:
    void lrzszRxReceivesTheImage_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("whole blocks") << 40 * 128;
        QTest::newRow("a partial last block") << 300 * 128 + 77;  // the block number wraps too
    }
    void lrzszRxReceivesTheImage() {
        QFETCH(int, size);
        const QString rx = QStandardPaths::findExecutable(QStringLiteral("rx"));
        QVERIFY2(!rx.isEmpty(), "lrzsz's rx is not installed (scripts/install-deps.sh installs it)");

        QTemporaryDir dir;
        Pty pty;
        QVERIFY(pty.master >= 0);
        const QString received = dir.filePath(QStringLiteral("received.bin"));
        QProcess receiver;
        const int far = pty.master;
        receiver.setChildProcessModifier([far] {
            ::dup2(far, STDIN_FILENO);
            ::dup2(far, STDOUT_FILENO);
        });
        QtSerialPort port;
        // rx is another process: on a busy machine it may be slow to answer; its answer ends a wait at
        // once, so long ticks cost nothing when it is quick, and a packet is never sent again only
        // because rx was late.
        LinkTiming linkTiming;
        linkTiming.tickMs = 2000;
        Link link(port, linkTiming);
        PortSettings settings;
        settings.device = pty.device;
        settings.baudRate = 9600;
        settings.readIntervalMs = 5;
        QVERIFY2(link.open(settings), qPrintable(port.errorString()));

        // XMODEM with CRC, binary, into the file.
        // rx takes only a name inside its working folder.
        receiver.setWorkingDirectory(dir.path());
        receiver.start(rx, {QStringLiteral("-c"), QStringLiteral("-b"), QStringLiteral("received.bin")});
        QVERIFY(receiver.waitForStarted());
        // rx asks for the first packet with a lone "C", as the boot loader may.
        const bool ready = QCoro::waitFor(WaitForLoader(
            link, [&link] { return link.ReceiveBuffer == "C"; }, 20));
        QVERIFY2(ready, qPrintable(QString::fromLocal8Bit(receiver.readAllStandardError())));

        FirmwareTiming timing;
        timing.resendPauseMs = 200;
        timing.completeWaitLimit = 0;  // rx has no "Complete" to say
        XmodemSender sender(link, timing);
        QSignalSpy accepted(&sender, &XmodemSender::packetAccepted);
        const QByteArray sent = image(size);
        const XmodemOutcome outcome = QCoro::waitFor(sender.XmodemSend(sent, 0, 0));
        const bool finished = receiver.state() == QProcess::NotRunning || receiver.waitForFinished(20000);
        const QString log = QString::fromLocal8Bit(receiver.readAllStandardError());
        QVERIFY2(finished, qPrintable(log));
        QVERIFY2(receiver.exitStatus() == QProcess::NormalExit && receiver.exitCode() == 0, qPrintable(log));

        // Every packet was taken at its first attempt; only the boot loader's own word is missing.
        QCOMPARE(outcome, XmodemOutcome::NotConfirmed);
        QCOMPARE(sender.errorCount(), 0);
        const int packets = (size + 127) / 128;
        QCOMPARE(accepted.size(), packets);
        QFile file(received);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray got = file.readAll();
        QCOMPARE(got.size(), qsizetype(packets) * 128);
        QCOMPARE(got.left(size), sent);
        QCOMPARE(got.mid(size), QByteArray(got.size() - size, '\x1A'));
    }
};

QTEST_GUILESS_MAIN(TestXmodemRx)
#include "tst_xmodemrx.moc"
