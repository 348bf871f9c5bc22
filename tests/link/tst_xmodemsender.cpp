#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "link/link.h"
#include "link/xmodempacket.h"
#include "link/xmodemsender.h"
#include "support/fakeserialport.h"

using namespace pabx;

namespace {
const QByteArray kAckByte(1, 0x06);
const QByteArray kNakByte(1, 0x15);
const QByteArray kEotByte(1, 0x04);
const QByteArray kCanByte(1, 0x18);
const QByteArray kComplete = QByteArray(1, 0x06) + "\r\nComplete\r\n";

// An image whose every byte tells where it lies, so that a packet shows which bytes it carries.
QByteArray numberedImage(int size) {
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i) image[i] = char((i / 128 * 7 + i) & 0xFF);
    return image;
}

// A boot loader's receiver in front of the fake port: every write the sender makes is answered by
// answer(write, index of that write); an empty answer is silence.
class Receiver final : public QObject {
public:
    using Answer = std::function<QList<QByteArray>(const QByteArray& write, int index)>;
    Receiver(test::FakeSerialPort& port, Answer answer) : m_port(port), m_answer(std::move(answer)) {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            while (m_seen < m_port.sent().size()) {
                const int index = int(m_seen++);
                for (const QByteArray& chunk : m_answer(m_port.sent().at(index), index))
                    m_port.deliver(chunk);
            }
        });
        m_poll.start(1);
    }

private:
    test::FakeSerialPort& m_port;
    Answer m_answer;
    QTimer m_poll;
    qsizetype m_seen = 0;
};

// A receiver that takes every packet and confirms the end.
QList<QByteArray> acceptAll(const QByteArray& write, int) {
    return {write == kEotByte ? kComplete : kAckByte};
}

FirmwareTiming quickTiming() {
    FirmwareTiming t;
    t.resendPauseMs = 5;
    t.completeWaitLimit = 3;
    return t;
}

struct Rig {
    test::FakeSerialPort port;
    Link link{port, [] {
                  LinkTiming t;
                  t.tickMs = 40;
                  return t;
              }()};
    XmodemSender sender{link, quickTiming()};

    Rig() {
        PortSettings settings;
        settings.readIntervalMs = 5;
        link.open(settings);
    }
    XmodemOutcome send(const QByteArray& image, int skipped = kSkippedTopBlocks, int pauseMs = 2) {
        return QCoro::waitFor(sender.XmodemSend(image, pauseMs, skipped));
    }
    QList<QByteArray> packets() const {
        QList<QByteArray> p;
        for (const QByteArray& w : port.sent())
            if (w.size() == xmodem::kPacketSize) p.append(w);
        return p;
    }
};
}  // namespace

class TestXmodemSender : public QObject {
    Q_OBJECT
private slots:
    void crcVectors_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("crc");
        QByteArray ascending;
        for (int i = 0; i < 128; ++i) ascending.append(char(i));
        QTest::newRow("123456789") << QByteArray("123456789") << 0x31C3;
        QTest::newRow("128 x 00") << QByteArray(128, '\x00') << 0x0000;
        QTest::newRow("128 x 1A") << QByteArray(128, '\x1A') << 0xF8B0;
        QTest::newRow("128 x FF") << QByteArray(128, '\xFF') << 0xEDA9;
        QTest::newRow("00 to 7F") << ascending << 0xE80A;
    }
    void crcVectors() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, crc);
        QCOMPARE(int(Crc16Xmodem(bytes)), crc);
    }

    // 17,536 bytes are 137 blocks; the top 136 stay: one packet with the first 128 bytes, then EOT.
    void anImageOneBlockAboveTheTopSendsOnePacketThenTheEnd() {
        Rig rig;
        Receiver receiver(rig.port, acceptAll);
        QSignalSpy accepted(&rig.sender, &XmodemSender::packetAccepted);
        const QByteArray image = numberedImage(17536);
        QCOMPARE(rig.send(image), XmodemOutcome::Complete);
        QCOMPARE(rig.port.sent().size(), 2);
        const QByteArray packet = rig.port.sent().at(0);
        QCOMPARE(packet.size(), 133);
        QCOMPARE(packet.left(3).toHex(), QByteArray("0101fe"));
        QCOMPARE(packet.mid(3, 128), image.left(128));
        const uint16_t crc = Crc16Xmodem(image.left(128));
        QCOMPARE(uint8_t(packet[131]), uint8_t(crc >> 8));
        QCOMPARE(uint8_t(packet[132]), uint8_t(crc & 0xFF));
        QCOMPARE(rig.port.sent().at(1), kEotByte);
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.at(0).at(0).toInt(), 1);
        QCOMPARE(rig.sender.errorCount(), 0);
    }

    // With nothing skipped, 300 packets: the block number runs 1 .. 255, 0, 1 ..., each packet carries
    // its own block, and the last one, past the image's end, the filler only there.
    void blockNumbersWrapAndEveryPacketCarriesItsBlock() {
        Rig rig;
        Receiver receiver(rig.port, acceptAll);
        const QByteArray image = numberedImage(299 * 128 + 50);
        QCOMPARE(rig.send(image, 0, 0), XmodemOutcome::Complete);
        const QList<QByteArray> packets = rig.packets();
        QCOMPARE(packets.size(), 300);
        for (int k = 0; k < packets.size(); ++k) {
            const uint8_t number = uint8_t((k + 1) % 256);
            QCOMPARE(uint8_t(packets[k][1]), number);
            QCOMPARE(uint8_t(packets[k][2]), uint8_t(255 - number));
        }
        QCOMPARE(packets[254].mid(1, 2).toHex(), QByteArray("ff00"));
        QCOMPARE(packets[255].mid(1, 2).toHex(), QByteArray("00ff"));  // the 256th packet
        QCOMPARE(packets[256].mid(1, 2).toHex(), QByteArray("01fe"));
        QByteArray carried;
        for (const QByteArray& p : packets) carried += p.mid(3, 128);
        QCOMPARE(carried, image + QByteArray(128 - 50, '\x1A'));
    }

    // A refused packet goes again, the same bytes, after the pause; the count of packets sent again
    // follows. A "C" accepts a packet as an ACK does.
    void aRefusedPacketIsSentAgain() {
        Rig rig;
        Receiver receiver(rig.port, [](const QByteArray& write, int index) -> QList<QByteArray> {
            if (write == kEotByte) return {kComplete};
            if (index == 1) return {kNakByte};                // packet 2, first attempt
            if (index == 3) return {{"\r\nbad packet\r\n"}};  // packet 3, first attempt
            if (index == 5) return {QByteArray("C")};
            return {kAckByte};
        });
        QSignalSpy resending(&rig.sender, &XmodemSender::resending);
        const QByteArray image = numberedImage((136 + 4) * 128);
        QCOMPARE(rig.send(image), XmodemOutcome::Complete);
        const QList<QByteArray> sent = rig.port.sent();
        QCOMPARE(sent.size(), 7);
        QCOMPARE(sent[1], sent[2]);
        QCOMPARE(sent[3], sent[4]);
        QCOMPARE(uint8_t(sent[2][1]), uint8_t(2));
        QCOMPARE(uint8_t(sent[4][1]), uint8_t(3));
        QCOMPARE(uint8_t(sent[5][1]), uint8_t(4));
        QCOMPARE(sent[6], kEotByte);
        QCOMPARE(resending.size(), 2);
        QCOMPARE(resending.at(0), (QList<QVariant>{1, 1}));
        QCOMPARE(resending.at(1), (QList<QVariant>{1, 2}));
        QCOMPARE(rig.sender.errorCount(), 2);
    }

    // Six attempts for one packet: refused each time, the cancel byte ends the transfer; unanswered
    // each time, it ends without one.
    void sixFailedAttemptsEndTheTransfer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<XmodemOutcome>("outcome");
        QTest::addColumn<bool>("cancelByte");
        QTest::newRow("NAK") << kNakByte << XmodemOutcome::Refused << true;
        QTest::newRow("noise") << QByteArray("\x15\x15garbage") << XmodemOutcome::Refused << true;
        QTest::newRow("silence") << QByteArray() << XmodemOutcome::NoAnswer << false;
    }
    void sixFailedAttemptsEndTheTransfer() {
        QFETCH(QByteArray, answer);
        QFETCH(XmodemOutcome, outcome);
        QFETCH(bool, cancelByte);
        Rig rig;
        Receiver receiver(rig.port, [&](const QByteArray&, int index) -> QList<QByteArray> {
            if (index == 0) return {kAckByte};
            return answer.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{answer};
        });
        QCOMPARE(rig.send(numberedImage((136 + 3) * 128)), outcome);
        QList<QByteArray> sent = rig.port.sent();
        if (cancelByte) QCOMPARE(sent.takeLast(), kCanByte);
        QCOMPARE(sent.size(), 1 + 6);
        for (int i = 1; i < sent.size(); ++i) QCOMPARE(sent[i], sent[1]);
        QCOMPARE(uint8_t(sent[1][1]), uint8_t(2));
        QCOMPARE(rig.sender.errorCount(), 5);
    }

    // Every packet went and was taken, but the boot loader never said "Complete" (or said it in two
    // pieces, which is not saying it): not a success.
    void noCompleteIsNoSuccess_data() {
        QTest::addColumn<QList<QByteArray>>("afterEnd");
        QTest::newRow("ACK only") << QList<QByteArray>{kAckByte};
        QTest::newRow("nothing") << QList<QByteArray>{};
        QTest::newRow("split text") << QList<QByteArray>{"\x06\r\nComp"};
    }
    void noCompleteIsNoSuccess() {
        QFETCH(QList<QByteArray>, afterEnd);
        Rig rig;
        Receiver receiver(rig.port, [&](const QByteArray& write, int) -> QList<QByteArray> {
            if (write != kEotByte) return {kAckByte};
            if (afterEnd.size() == 1 && afterEnd[0].endsWith("Comp")) {
                QTimer::singleShot(60, &rig.port, [&rig] { rig.port.deliver("lete\r\n"); });
            }
            return afterEnd;
        });
        QCOMPARE(rig.send(numberedImage((136 + 2) * 128)), XmodemOutcome::NotConfirmed);
        QCOMPARE(rig.port.sent().last(), kEotByte);
    }

    // The boot loader reports a failed flash write and leaves for its prompt: nothing more is sent,
    // since a packet would now be typed at the prompt.
    void aFlashWriteErrorEndsTheTransfer() {
        Rig rig;
        Receiver receiver(rig.port, [](const QByteArray&, int index) -> QList<QByteArray> {
            if (index == 1) return {{"Flash Written Error\r\n"}};
            return {kAckByte};
        });
        QCOMPARE(rig.send(numberedImage((136 + 5) * 128)), XmodemOutcome::FlashError);
        QCOMPARE(rig.port.sent().size(), 2);
    }

    // The user's cancel ends the running wait at once; nothing more is sent, and the link waits again
    // afterwards.
    void aCancelStopsAtOnce() {
        Rig rig;
        XmodemSender& sender = rig.sender;
        Receiver receiver(rig.port, [&sender](const QByteArray&, int index) -> QList<QByteArray> {
            if (index == 2) {
                QTimer::singleShot(10, &sender, [&sender] { sender.cancel(); });
                return {};  // silence: only the cancel can end this wait early
            }
            return {kAckByte};
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(rig.send(numberedImage((136 + 10) * 128)), XmodemOutcome::Cancelled);
        QVERIFY(clock.elapsed() < 6 * 40);
        QCOMPARE(rig.port.sent().size(), 3);
        QVERIFY(!rig.link.state().AbortRequested);
        QVERIFY(!rig.sender.running());
    }

    // An image without a packet to send sends nothing at all, not even the end.
    void anImageWithNothingToSendSendsNothing_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("17,408 bytes") << 17408;
        QTest::newRow("one block") << 128;
    }
    void anImageWithNothingToSendSendsNothing() {
        QFETCH(int, size);
        Rig rig;
        Receiver receiver(rig.port, acceptAll);
        QCOMPARE(rig.send(numberedImage(size)), XmodemOutcome::NothingToSend);
        QVERIFY(rig.port.sent().isEmpty());
    }

    // A closed port takes nothing: the sender says so instead of counting silence.
    void aClosedPortEndsTheTransfer() {
        Rig rig;
        rig.port.close();
        QCOMPARE(rig.send(numberedImage((136 + 2) * 128)), XmodemOutcome::LineRefused);
    }
};

QTEST_GUILESS_MAIN(TestXmodemSender)
#include "tst_xmodemsender.moc"
