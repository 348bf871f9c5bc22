/*
 * Runs ConfirmProgrammingPassword over a fake port against a scripted exchange. The tests check
 * which frames the read sends, when it shows the password dialog and with which bytes, and how it
 * ends on silence, a negative answer, an abort, a closed port or a stop request. ScriptedExchange
 * answers each sent frame with the next entry of its script. Rig owns the port and the link and
 * runs each read to its end inside an event loop, so those answers can arrive.
 */
#include <QCoroTask>
#include <QTest>
#include <QTimer>

#include "link/frames.h"
#include "link/link.h"
#include "link/linktiming.h"
#include "link/passwordread.h"
#include "support/fakeserialport.h"

using namespace pabx;

namespace {
const QByteArray kStart = QByteArray::fromHex("01FE0400FBFF0000");

// The identification record of an exchange of the given family.
QByteArray identification(const char* letters) {
    // The header gives length 0C, then 02 and 00, so the two family letters land at bytes 10 and
    // 11 and seven zeros fill the rest.
    QByteArray record = QByteArray::fromHex("02FD00FF00FF0C00");
    record.append(char(2)).append(char(0)).append(letters, 2).append(QByteArray(7, '\0'));
    return record;
}

QByteArray passwordBlock(const QByteArray& code) {
    // Block 05 with sixteen bytes: the eight given code bytes, eight zeros, and then the low byte
    // of their sum.
    QByteArray frame = QByteArray::fromHex("02FD05FA00FF10");
    frame.append(code).append(QByteArray(8, '\0'));
    unsigned sum = 0;
    for (char c : frame.mid(7)) sum += uint8_t(c);
    return frame.append(char(sum & 0xFF));
}

// Answers each frame the program sends with the next chunks of a script (an empty entry: silence).
class ScriptedExchange : public QObject {
public:
    ScriptedExchange(test::FakeSerialPort& port, QList<QList<QByteArray>> answers)
        : m_port(port), m_answers(std::move(answers)) {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            // Each frame sent since the last poll uses up one script entry, so answers stay in
            // step with sends; once the script is used up, further frames get no answer.
            while (m_seen < m_port.sent().size()) {
                ++m_seen;
                if (m_answers.isEmpty()) continue;
                for (const QByteArray& chunk : m_answers.takeFirst()) m_port.deliver(chunk);
            }
        });
        // Polling every 2 ms means an answer is delivered from the event loop only after the send
        // has returned.
        m_poll.start(2);
    }

private:
    test::FakeSerialPort& m_port;
    QList<QList<QByteArray>> m_answers;
    QTimer m_poll;
    // Number of sent frames already answered or passed over.
    qsizetype m_seen = 0;
};

// Ticks long enough that the scripted answers always come within a wait, even on a slow machine.
LinkTiming testTiming() {
    LinkTiming timing;
    timing.tickMs = 50;
    return timing;
}

struct Rig {
    test::FakeSerialPort port;
    Link link{port, testTiming()};
    std::array<uint8_t, 256> transferList{};
    Rig() { port.open(PortSettings{}); }

    void read(const QList<uint8_t>& blocks, const PasswordReadHooks& hooks) {
        // waitFor runs an event loop until the read ends, which lets the poll timer and the link's
        // ticks fire.
        QCoro::waitFor(ConfirmProgrammingPassword(link, transferList, blocks, hooks));
    }
};

using Code = std::array<uint8_t, 8>;

QCoro::Task<> record(QList<Code>* shown, Code code) {
    shown->append(code);
    // The task completes at once, so the read never waits on a dialog.
    co_return;
}

// Hooks whose dialog only records the code it was shown with.
PasswordReadHooks recording(QList<Code>& shown) {
    PasswordReadHooks hooks;
    hooks.showDialog = [&shown](Code code) { return record(&shown, code); };
    return hooks;
}
}  // namespace

class TestPasswordRead : public QObject {
    Q_OBJECT
private slots:
    void aPasswordFamilyGetsTheDialogWithTheBlocksFirstBytes_data() {
        QTest::addColumn<QByteArray>("letters");
        QTest::newRow("SI") << QByteArray("SI");
        QTest::newRow("MZ") << QByteArray("MZ");
        QTest::newRow("Nc") << QByteArray("Nc");
    }
    void aPasswordFamilyGetsTheDialogWithTheBlocksFirstBytes() {
        QFETCH(QByteArray, letters);
        Rig rig;
        const QByteArray code = QByteArray::fromHex("0102030405065F5F");
        ScriptedExchange exchange(rig.port, {{identification(letters.constData())}, {passwordBlock(code)}});
        QList<Code> dialogs;
        rig.read({40, 41}, recording(dialogs));
        // Only the first listed block is requested, yet the whole list is copied into transferList
        // in order.
        QCOMPARE(rig.port.sent(), (QList<QByteArray>{kStart, BuildBlockRequestFrame(40)}));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(dialogs[0].data()), 8), code);
        QCOMPARE(int(rig.transferList[0]), 40);
        QCOMPARE(int(rig.transferList[1]), 41);
    }

    void otherFamiliesAndSilenceShowNothing_data() {
        QTest::addColumn<QList<QByteArray>>("answer");
        QTest::addColumn<int>("framesSent");
        QTest::newRow("Nf") << QList<QByteArray>{identification("Nf")} << 1;
        QTest::newRow("SJ") << QList<QByteArray>{identification("SJ")} << 1;
        // A non-password family, a chunk too short to hold letters, or silence each stop the read
        // after the start frame.
        QTest::newRow("short chunk") << QList<QByteArray>{QByteArray::fromHex("02FD")} << 1;
        QTest::newRow("no answer") << QList<QByteArray>{} << 1;
    }
    void otherFamiliesAndSilenceShowNothing() {
        QFETCH(QList<QByteArray>, answer);
        QFETCH(int, framesSent);
        Rig rig;
        ScriptedExchange exchange(rig.port, {answer});
        QList<Code> dialogs;
        rig.read({40}, recording(dialogs));
        QCOMPARE(dialogs.size(), 0);
        QCOMPARE(rig.port.sent().size(), framesSent);
    }

    void aNegativeAnswerShowsNothingAndEveryDataAnswerShowsTheDialog() {
        Rig rig;
        const QByteArray nak = QByteArray::fromHex("01FE0300FCFF0000");
        const QByteArray block = passwordBlock(QByteArray::fromHex("0909090909090909"));
        // The request is answered with the negative answer; the block follows on its own, twice.
        ScriptedExchange exchange(rig.port, {{identification("SI")}, {nak}});
        int waits = 0;
        QList<Code> dialogs;
        PasswordReadHooks hooks = recording(dialogs);
        hooks.progress = [&](int k) {
            QCOMPARE(k, 1);
            // progress runs once per wait, and the block is delivered during the second and third
            // waits, so each of those ends with data and shows the dialog.
            if (++waits == 2 || waits == 3) rig.port.deliver(block);
        };
        rig.read({7}, hooks);
        QCOMPARE(waits, 4);  // the negative answer, two blocks, and the wait that ran out
        QCOMPARE(dialogs.size(), 2);
        // No acknowledgement and no end of session: only the start and the one request.
        QCOMPARE(rig.port.sent().size(), 2);
    }

    void noBlocksListedSendsTheRequestAndEndsWithoutWaiting() {
        Rig rig;
        // With an empty list, the request names whatever transferList[0] already held.
        rig.transferList[0] = 99;
        ScriptedExchange exchange(rig.port, {{identification("SI")}, {passwordBlock(QByteArray(8, '\1'))}});
        QList<Code> dialogs;
        rig.read({}, recording(dialogs));
        QCOMPARE(rig.port.sent(), (QList<QByteArray>{kStart, BuildBlockRequestFrame(99)}));
        QCOMPARE(dialogs.size(), 0);
    }

    // Disconnect while the block request waits: the read ends before the wait's first tick.
    void aDisconnectEndsTheReadWithinATick() {
        Rig rig;
        LinkTiming timing;
        timing.tickMs = 5000;
        rig.link.setTiming(timing);
        ScriptedExchange exchange(rig.port, {{identification("SI")}});  // the request goes unanswered
        QList<Code> dialogs;
        PasswordReadHooks hooks = recording(dialogs);
        // The abort lands 20 ms into a wait whose tick is 5 s, so a tick count of zero shows that
        // the wait ended before its first tick.
        hooks.progress = [&rig](int) { QTimer::singleShot(20, &rig.link, [&rig] { rig.link.abort(); }); };
        rig.read({1}, hooks);
        QCOMPARE(dialogs.size(), 0);
        QCOMPARE(rig.link.state().TimerTicks, 0);
        QCOMPARE(rig.port.sent(), (QList<QByteArray>{kStart, BuildBlockRequestFrame(1)}));
    }

    void aClosedPortEndsTheReadAfterOneWait() {
        Rig rig;
        rig.port.close();
        QList<Code> dialogs;
        rig.read({1}, recording(dialogs));
        QVERIFY(rig.port.sent().isEmpty());
        QCOMPARE(dialogs.size(), 0);
        // Nothing can be sent, so the read waits out one full reply wait and then stops without
        // sending the request.
        QCOMPARE(rig.link.state().TimerTicks, rig.link.timing().replyWaitTicks);
    }

    void stopsAtOnceWhenTheProgramEnds() {
        Rig rig;
        const QByteArray block = passwordBlock(QByteArray(8, '\1'));
        ScriptedExchange exchange(rig.port, {{identification("SI")}, {block}});
        QList<Code> dialogs;
        PasswordReadHooks hooks = recording(dialogs);
        // The program ends once the dialog has been shown.
        hooks.stopped = [&dialogs] { return !dialogs.isEmpty(); };
        rig.read({1}, hooks);
        QCOMPARE(dialogs.size(), 1);
        // It returned without waiting out another answer.
        QCOMPARE(rig.link.state().TimerTicks, 0);
    }
};

QTEST_MAIN(TestPasswordRead)
#include "tst_passwordread.moc"
