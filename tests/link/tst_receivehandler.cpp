/*
 * Checks how ReceiveHandler reacts to chunks arriving from a fake serial port through a Link. The
 * Rig builds port, link, a text table whose entries name themselves, and the handler, then counts
 * the handler's message, received and mainWindowEnabled signals. Each chunk is delivered only
 * after the previous one has raised received. The cases cover the modem texts, which depend on the
 * link's ModemBusy and abort state; a line without setLinkMode(1), which only counts chunks; and a
 * loader callback that sees each chunk first and, by its return value, decides whether the modem
 * reactions follow.
 */
#include <QSignalSpy>
#include <QTest>

#include "link/link.h"
#include "link/receivehandler.h"
#include "support/fakeserialport.h"
#include "uitext/texttable.h"

using namespace pabx;

namespace {

// Entry k of MessageStringText becomes "MessageString " plus k in three zero-padded digits, so k =
// 15 gives "MessageString 015". Of the other table only HardWareSettingFormText[12] is named. An
// expected string therefore names the exact table entry the handler picked.
TextTable namedTexts() {
    TextTable texts;
    for (size_t k = 0; k < texts.MessageStringText.size(); ++k)
        texts.MessageStringText[k] = QStringLiteral("MessageString %1").arg(k, 3, 10, QLatin1Char('0'));
    texts.HardWareSettingFormText[12] = QStringLiteral("HardWareSettingForm 012");
    return texts;
}

// Members are initialised in declaration order, so port exists before link takes it by reference,
// and texts exists before handler uses it.
struct Rig {
    test::FakeSerialPort port;
    Link link{port};
    TextTable texts = namedTexts();
    ReceiveHandler handler{link, texts};
    QStringList messages;
    int received = 0;
    int enabled = 0;

    Rig() {
        port.open(PortSettings{QString(), 9600, 20});
        link.open(PortSettings{QString(), 9600, 20});
        // The lambdas capture this, so a Rig must stay where it was built; the tests build each
        // one in place and never copy it.
        QObject::connect(&handler, &ReceiveHandler::message, [this](const QString& m) { messages << m; });
        QObject::connect(&handler, &ReceiveHandler::received, [this] { ++received; });
        QObject::connect(&handler, &ReceiveHandler::mainWindowEnabled, [this] { ++enabled; });
    }
    // Delivers the chunks one after another, each ended by a quiet line.
    void deliver(const QList<QByteArray>& chunks) {
        for (const QByteArray& chunk : chunks) {
            // Each chunk must raise received once within 5000 before the next is delivered; a
            // chunk that never raises it ends the case with a timeout.
            const int before = received;
            port.deliver(chunk);
            QTRY_COMPARE_WITH_TIMEOUT(received, before + 1, 5000);
        }
    }
};

}  // namespace

class TestReceiveHandler : public QObject {
    Q_OBJECT
private slots:
    // The modem's texts, what the user is told and what becomes of the link's state.
    void modemReactions_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<bool>("modemBusy");
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("busyAfter");
        // Entry 014 is followed directly by 9600 from the CONNECT line. The link stays up and
        // ModemBusy stays true.
        QTest::newRow("connect") << QList<QByteArray>{"\r\nCONNECT 9600\r\n"} << true << false
                                 << QStringList{"MessageString 0149600"} << true << true;
        QTest::newRow("no dial tone") << QList<QByteArray>{"NO DIALTONE\r\n"} << true << false
                                      << QStringList{"MessageString 015"} << false << false;
        // The same NO CARRIER yields three texts: the hardware-setting text while ModemBusy is
        // set, MessageString 012 after abort(), and 016 otherwise.
        QTest::newRow("carrier lost while dialling")
            << QList<QByteArray>{"NO CARRIER\r\n"} << true << false << QStringList{"HardWareSettingForm 012"}
            << false << false;
        QTest::newRow("carrier lost after Disconnect") << QList<QByteArray>{"NO CARRIER\r\n"} << false << true
                                                       << QStringList{"MessageString 012"} << false << false;
        QTest::newRow("carrier lost") << QList<QByteArray>{"NO CARRIER\r\n"} << false << false
                                      << QStringList{"MessageString 016"} << false << false;
        // BUSY comes first in the chunk, yet 016 (NO CARRIER) is reported before 017 (BUSY).
        QTest::newRow("two texts in one chunk, in the handler's order")
            << QList<QByteArray>{"BUSY\r\nNO CARRIER\r\n"} << false << false
            << QStringList{"MessageString 016", "MessageString 017"} << false << false;
        // The second chunk's two bytes find nothing, although the first chunk's text is still behind
        // them in the receive buffer.
        QTest::newRow("busy, then a line end alone")
            << QList<QByteArray>{"\r\nBUSY\r\n", "\r\n"} << true << false << QStringList{"MessageString 017"}
            << false << false;
        // A text without a line end is still recognised.
        QTest::newRow("no answer") << QList<QByteArray>{"NO ANSWER"} << true << false
                                   << QStringList{"MessageString 018"} << false << false;
        // A frame of the exchange may carry these letters in its data: it is data, not the modem.
        QTest::newRow("data frame holding BUSY")
            << QList<QByteArray>{QByteArray::fromHex("02FD05FA00FF04") + "BUSY" + QByteArray::fromHex("2E")}
            << true << false << QStringList{} << true << true;
    }
    void modemReactions() {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, modemBusy);
        QFETCH(bool, aborted);
        QFETCH(QStringList, messages);
        QFETCH(bool, linkUp);
        QFETCH(bool, busyAfter);
        Rig rig;
        // Mode 1 turns the modem reactions on; directLineOnlyLightsTheLamp leaves it unset.
        rig.handler.setLinkMode(1);
        rig.link.setLinkUp(true);
        rig.link.setModemBusy(modemBusy);
        // abort() is called before delivery, so the handler sees the aborted state when NO CARRIER
        // arrives.
        if (aborted) rig.link.abort();
        rig.deliver(chunks);
        QCOMPARE(rig.messages, messages);
        QCOMPARE(rig.link.state().LinkUp, linkUp);
        QCOMPARE(rig.link.state().ModemBusy, busyAfter);
        // Every message comes with exactly one mainWindowEnabled, so both counts must match; the
        // data-frame row expects neither.
        QCOMPARE(rig.enabled, int(messages.size()));
    }

    // On a direct line the texts mean nothing; every chunk still lights the receive lamp.
    void directLineOnlyLightsTheLamp() {
        Rig rig;
        rig.link.setLinkUp(true);
        // Both a modem text and a frame raise received; neither produces a message or takes the
        // link down.
        rig.deliver({"NO CARRIER\r\n", QByteArray::fromHex("01FE0300FCFF0000")});
        QCOMPARE(rig.received, 2);
        QVERIFY(rig.messages.isEmpty());
        QVERIFY(rig.link.state().LinkUp);
    }

    // The firmware loader sees every chunk first and decides whether the modem reactions follow.
    void loaderReactionsComeFirst_data() {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("the loader's alone") << false;
        QTest::newRow("the modem's too") << true;
    }
    void loaderReactionsComeFirst() {
        QFETCH(bool, goOn);
        Rig rig;
        rig.handler.setLinkMode(1);
        QList<QByteArray> seen;
        // The lambda captures seen and goOn by reference; both live until the end of the case,
        // after deliver has returned.
        rig.handler.setLoaderReactions([&](const QByteArray& chunk) {
            seen << chunk;
            return goOn;
        });
        // The chunk holds a loader text and BUSY together. The loader receives it whole, and BUSY
        // is reported only when the loader returns true.
        rig.deliver({"Code not Exist\r\nBUSY"});
        QCOMPARE(seen, QList<QByteArray>{"Code not Exist\r\nBUSY"});
        QCOMPARE(rig.messages, goOn ? QStringList{"MessageString 017"} : QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestReceiveHandler)
#include "tst_receivehandler.moc"
