/*
 * Drives a SimRig whose simulated exchange has its modem section turned on, writing AT commands
 * and frames to the rig's line and checking the modem's result texts byte for byte. Each test sets
 * up the modem through modemOn inside START_RIG. Replies are read with readUntilQuiet, and silence
 * is proven with silentFor. Afterwards the simulator's state() JSON shows what it recorded:
 * commands, dialled strings and hang-ups. Frames only reach the exchange after a CONNECT, so every
 * test that expects an answer dials first.
 */
#include <QJsonArray>
#include <QTest>

#include "simrig.h"

using namespace pabx::test;

namespace {

// The set-up command carries one NUL byte after its carriage return; the length-taking QByteArray
// constructor keeps that byte, and dialAndConnect still expects the command recorded as plain
// ATS11=100.
const QByteArray kSetUp = QByteArray("ATS11=100\r", 10) + QByteArray(1, '\0');
const QByteArray kStart = QByteArray::fromHex("01FE0400FBFF0000");

// Starts from enabled=true and copies each key of more over it, so a caller's key replaces a
// default of the same name, enabled included.
void modemOn(SimulatedExchange& sim, const QJsonObject& more = {}) {
    QJsonObject modem{{QLatin1String("enabled"), true}};
    for (auto it = more.begin(); it != more.end(); ++it) modem.insert(it.key(), it.value());
    sim.setSection(QStringLiteral("modem"), modem);
}

}  // namespace

// The Hayes modem in front of the exchange: the program's exact commands, the result texts it looks
// for, frames passed through once connected, and the call ended when the port closes.
class TestSimModem : public QObject {
    Q_OBJECT
private slots:
    void dialAndConnect() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) { modemOn(sim); });
        // Not connected: a frame reaches no exchange.
        rig.line->write(kStart);
        QVERIFY(rig.line->silentFor(200));
        rig.line->write(kSetUp);
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nOK\r\n"));
        rig.line->write("ATQ0D,,1234,\r");
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nCONNECT 9600\r\n"));
        rig.line->write(kStart);
        // Once connected, the same start frame that went unanswered above reaches the exchange;
        // only the first nine bytes of its answer are fixed here.
        QCOMPARE(rig.line->read(20).left(9), QByteArray::fromHex("02FD00FF00FF0C0005"));
        const QJsonObject state = rig.sim.state();
        // Commands are recorded in the order sent without their line ending, and dialled keeps
        // only what follows ATQ0D.
        QCOMPARE(state.value(QLatin1String("modemCommands")).toArray(),
                 QJsonArray({QStringLiteral("ATS11=100"), QStringLiteral("ATQ0D,,1234,")}));
        QCOMPARE(state.value(QLatin1String("dialled")).toArray(), QJsonArray({QStringLiteral(",,1234,")}));
    }

    void dialOutcomes_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("busy") << "busy" << QByteArray("\r\nBUSY\r\n");
        QTest::newRow("no answer") << "noAnswer" << QByteArray("\r\nNO ANSWER\r\n");
        QTest::newRow("no dial tone") << "noDialtone" << QByteArray("\r\nNO DIALTONE\r\n");
        QTest::newRow("no carrier") << "noCarrier" << QByteArray("\r\nNO CARRIER\r\n");
    }
    void dialOutcomes() {
        QFETCH(QString, answer);
        QFETCH(QByteArray, text);
        SimRig rig;
        // The first dial fails as the row says, the second one connects.
        START_RIG(rig, [&](SimulatedExchange& sim) {
            // answer is a list taken one entry per dial, so the row's outcome comes first and
            // connect second; connectRate turns the default CONNECT 9600 into CONNECT 2400.
            modemOn(sim, {{QLatin1String("answer"), QJsonArray{answer, QStringLiteral("connect")}},
                          {QLatin1String("connectRate"), 2400}});
        });
        rig.line->write("ATQ0DT,,5551234,\r");
        QCOMPARE(rig.line->readUntilQuiet(80), text);
        rig.line->write(kStart);
        // After a failed dial the modem is still in command state, so the start frame gets no
        // answer.
        QVERIFY(rig.line->silentFor(150));
        rig.line->write("ATQ0DT,,5551234,\r");
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nCONNECT 2400\r\n"));
    }

    void silentModemNeverAnswers() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            // With answer set to silent the modem sends no result text at all, so the dial command
            // gets no reply within 300 ms.
            modemOn(sim, {{QLatin1String("answer"), QLatin1String("silent")}});
        });
        rig.line->write("ATQ0D,,1,\r");
        QVERIFY(rig.line->silentFor(300));
    }

    // Closing the port drops the call: afterwards the modem takes commands again.
    void portCloseHangsUp() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) { modemOn(sim); });
        rig.line->write("ATQ0D,,1234,\r");
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nCONNECT 9600\r\n"));
        rig.line->close();
        // Gives the simulator time to see the close before the port is opened again.
        QTest::qWait(100);
        QVERIFY(rig.line->open());
        rig.line->write(kStart);
        QVERIFY(rig.line->silentFor(200));
        rig.line->write("AT\r");
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nOK\r\n"));
        // The single close is counted as exactly one hang-up.
        QCOMPARE(rig.sim.state().value(QLatin1String("hangUps")).toInt(), 1);
    }

    // "ATH0" while connected: passed on as data (as a real modem does without the escape), or taken
    // as a command when the modem is set so.
    void hangUpCommandWhileConnected_data() {
        QTest::addColumn<bool>("hangUpOnAth");
        QTest::newRow("passed on") << false;
        QTest::newRow("taken as a command") << true;
    }
    void hangUpCommandWhileConnected() {
        QFETCH(bool, hangUpOnAth);
        SimRig rig;
        START_RIG(rig, [&](SimulatedExchange& sim) {
            modemOn(sim, {{QLatin1String("hangUpOnAth"), hangUpOnAth}});
        });
        rig.line->write("ATQ0D,,1234,\r");
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nCONNECT 9600\r\n"));
        rig.line->write("ATH0\r");
        // With hangUpOnAth set the modem answers OK and leaves the call, so the later frame goes
        // unanswered; otherwise ATH0 goes to the exchange as data and gets no reply, and the call
        // stays up, so the start frame still gets a full 20-byte answer.
        if (hangUpOnAth)
            QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nOK\r\n"));
        else
            QVERIFY(rig.line->silentFor(150));
        rig.line->write(kStart);
        if (hangUpOnAth)
            QVERIFY(rig.line->silentFor(200));
        else
            QCOMPARE(rig.line->read(20).size(), 20);
    }

    void carrierLostInATransfer() {
        SimRig rig;
        START_RIG(rig, [](SimulatedExchange& sim) {
            modemOn(sim);
            // The fault hits block 1 of a downloadAll transfer: block 0 is sent, and the
            // acknowledgement that would bring block 1 gets NO CARRIER instead.
            sim.addFault({{QLatin1String("kind"), QLatin1String("noCarrier")},
                          {QLatin1String("transfer"), QLatin1String("downloadAll")},
                          {QLatin1String("at"), 1}});
        });
        rig.line->write("ATQ0D,,1234,\r");
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nCONNECT 9600\r\n"));
        rig.line->write(QByteArray::fromHex("01FE0600F9FF0000"));
        EXPECT_BYTES(rig, dataBlock(0, rig.block(0)));
        rig.line->write(kAck);
        QCOMPARE(rig.line->readUntilQuiet(80), QByteArray("\r\nNO CARRIER\r\n"));
        rig.line->write(kAck);
        // With the carrier gone, a further acknowledgement reaches no exchange and nothing comes
        // back.
        QVERIFY(rig.line->silentFor(200));
    }
};

QTEST_GUILESS_MAIN(TestSimModem)
#include "tst_simmodem.moc"
