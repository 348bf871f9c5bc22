#include <QTest>

#include "link/modemcommands.h"

using namespace pabx;

class TestModemCommands : public QObject {
    Q_OBJECT
private slots:
    void commandBytes_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("set-up") << ModemSetUpCommand() << QByteArray::fromHex("41545331313D3130300D00");
        QTest::newRow("dial type 0") << ModemDialCommand(QStringLiteral("1234"), 0)
                                     << QByteArray("ATQ0D,,1234,\r");
        QTest::newRow("dial type 1") << ModemDialCommand(QStringLiteral("1234"), 1)
                                     << QByteArray("ATQ0DT,,1234,\r");
        QTest::newRow("empty number") << ModemDialCommand(QString(), 0) << QByteArray("ATQ0D,,,\r");
        QTest::newRow("hang-up") << ModemHangUpCommand(false) << QByteArray("ATH0\r");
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
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("every dial character") << "*#,WPT!@9" << true;
        QTest::newRow("longest") << QString(MaxDialNumberLength, QLatin1Char('5')) << true;
        QTest::newRow("a semicolon, back to command mode") << "1234;ATZ" << false;
        QTest::newRow("a carriage return, a second command") << "12\rATH" << false;
        QTest::newRow("letters") << "12AB" << false;
        QTest::newRow("lower-case modifier") << "9w123" << false;
        QTest::newRow("a blank") << "12 34" << false;
        QTest::newRow("200 digits") << QString(200, QLatin1Char('1')) << false;
    }
    void dialNumbers() {
        QFETCH(QString, number);
        QFETCH(bool, accepted);
        const QString problem = DialNumberProblem(number);
        QCOMPARE(problem.isEmpty(), accepted);
    }
};

QTEST_GUILESS_MAIN(TestModemCommands)
#include "tst_modemcommands.moc"
