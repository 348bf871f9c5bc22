/*
 * Checks the modem command strings the program builds, and the check that decides whether a dial
 * number may enter the modem's command line, along with the message text that check reports.
 */
#include <QTest>

#include "link/modemcommands.h"
#include "uitext/texttable.h"

using namespace pabx;

class TestModemCommands : public QObject {
    Q_OBJECT
private slots:
    void commandBytes_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("set-up") << ModemSetUpCommand() << QByteArray::fromHex("41545331313D3130300D00");
        // Dial type 1 adds T after D. The number sits between two leading commas and a comma
        // before the carriage return, even when it is empty.
        QTest::newRow("dial type 0") << ModemDialCommand(QStringLiteral("1234"), 0)
                                     << QByteArray("ATQ0D,,1234,\r");
        QTest::newRow("dial type 1") << ModemDialCommand(QStringLiteral("1234"), 1)
                                     << QByteArray("ATQ0DT,,1234,\r");
        QTest::newRow("empty number") << ModemDialCommand(QString(), 0) << QByteArray("ATQ0D,,,\r");
        QTest::newRow("hang-up") << ModemHangUpCommand(false) << QByteArray("ATH0\r");
        // Length 6 keeps the literal's terminating zero byte, which the terminated form sends
        // after the carriage return.
        QTest::newRow("hang-up, terminated") << ModemHangUpCommand(true) << QByteArray("ATH0\r", 6);
    }
    void commandBytes() {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, bytes);
        QCOMPARE(command, bytes);
    }

    // The number goes into the modem's command line: only what a dial string holds may pass.
    void dialNumbers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("problem");  // as the texts below put it
        QTest::newRow("digits") << "0123456789"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("every dial character") << "*#,WPT!@9"
                                              << "";
        QTest::newRow("longest") << QString(MaxDialNumberLength, QLatin1Char('5')) << "";
        // Each rejection names the first character outside the dial set: quoted when printable, or
        // as four hex digits for a carriage return or a blank.
        QTest::newRow("a semicolon, back to command mode") << "1234;ATZ"
                                                           << "Not dialled: \";\"";
        QTest::newRow("a carriage return, a second command") << "12\rATH"
                                                             << "Not dialled: code 000d";
        QTest::newRow("letters") << "12AB"
                                 << "Not dialled: \"A\"";
        QTest::newRow("lower-case modifier") << "9w123"
                                             << "Not dialled: \"w\"";
        QTest::newRow("a blank") << "12 34"
                                 << "Not dialled: code 0020";
        // A number over the limit is reported with its length and the limit, through text 52,
        // before any character is checked.
        QTest::newRow("200 digits") << QString(200, QLatin1Char('1')) << "200 of at most 40";
    }
    void dialNumbers() {
        QFETCH(QString, number);
        QFETCH(QString, problem);
        // Slots 52 to 54 are overwritten so the expected strings depend only on how the function
        // fills them in.
        TextTable texts;
        texts.MessageStringText.at(52) = QStringLiteral("%1 of at most %2");
        texts.MessageStringText.at(53) = QStringLiteral("Not dialled: %1");
        texts.MessageStringText.at(54) = QStringLiteral("code %1");
        QCOMPARE(DialNumberProblem(number, texts), problem);
    }
};

QTEST_GUILESS_MAIN(TestModemCommands)
#include "tst_modemcommands.moc"
