#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/inifile.h"
#include "link/frames.h"
#include "link/linktiming.h"
#include "link/modemcommands.h"
#include "link/ui/frmmodemstatus.h"
#include "link/ui/frmsetting.h"
#include "link/ui/frmtmrsync.h"
#include "link/ui/modemdialogue.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmupload.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/smallmodel.h"
#include "support/taskwait.h"
#include "support/testprogramfolder.h"
#include "support/transferdialog.h"

using namespace pabx;
using namespace pabx::test;

namespace {

// The dial's pauses shortened; the status box gives up after statusTimeoutMs.
LinkTiming quickTiming(int statusTimeoutMs = 10000) {
    LinkTiming timing;
    timing.tickMs = 50;
    timing.reopenPauseMs = 1;
    timing.portChangePauseMs = 1;
    timing.hangUpPauseMs = 1;
    timing.disconnectPauseMs = 1;
    timing.dialReopenPauseMs = 5;
    timing.modemCommandPauseMs = 5;
    timing.dialPauseMs = 5;
    timing.modemStatusTimeoutMs = statusTimeoutMs;
    return timing;
}

void fillTexts(TextTable& texts) {
    for (size_t k = 0; k < texts.MessageStringText.size(); ++k)
        texts.MessageStringText[k] = QStringLiteral("MS%1").arg(k);
    for (size_t k = 0; k < texts.HardWareSettingFormText.size(); ++k)
        texts.HardWareSettingFormText[k] = QStringLiteral("HWS%1").arg(k);
}

// The link settings as the user works them for a dial: modem mode, the number, OK. Returns whether
// the dialog closed.
bool dialFromSettings(TfrmMain& main, ScriptedDialogs& dialogs, const QString& number) {
    bool closed = false;
    dialogs.onDialog([&](QDialog& dialog) {
        auto* settings = qobject_cast<TfrmSetting*>(&dialog);
        if (!settings) return int(QDialog::Rejected);
        QTest::mouseClick(settings->spbModem, Qt::LeftButton);
        settings->mskTelNo->setText(number);
        test::FinishTask(settings->spbOKClick());
        closed = settings->result() == QDialog::Accepted;
        return settings->result();
    });
    main.toolButton("spbSetting")->click();
    dialogs.onDialog({});
    return closed;
}

// A main window on a fake line opened at 2400 baud, its texts marked.
struct FakeLineRig {
    TestProgramFolder folder;
    ScriptedDialogs dialogs;
    FakeSerialPort* line = nullptr;
    std::unique_ptr<TfrmMain> main;

    bool start() {
        auto port = std::make_unique<FakeSerialPort>();
        line = port.get();
        main = NewMainWindow(std::move(port));
        main->link().setTiming(quickTiming());
        fillTexts(main->texts());
        return main->openPort(2400);
    }
};

// A main window over the simulated exchange behind its modem, COM1 mapped to it.
struct ModemRig {
    TestProgramFolder folder;
    SmallModel model;
    SimulatedExchange sim;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> main;

    bool start(const QJsonArray& answers, const QJsonArray& faults = {}, int statusTimeoutMs = 10000) {
        if (!model.write(folder.root())) return false;
        sim.setModel(model.definitionPath, model.dataPath);
        sim.useQuickTiming();
        sim.setSection(QStringLiteral("modem"), {{QLatin1String("enabled"), true},
                                                 {QLatin1String("answer"), answers},
                                                 {QLatin1String("dialDelayMs"), 50}});
        for (const QJsonValue& fault : faults) sim.addFault(fault.toObject());
        if (!sim.start() || !sim.mapToComPort(1)) return false;
        main = NewMainWindow();
        main->link().setTiming(quickTiming(statusTimeoutMs));
        fillTexts(main->texts());
        main->state().SavedBaudRate = 2400;
        return main->openPort(2400);
    }
    QStringList modemCommands() {
        QStringList commands;
        for (const QJsonValue& c : sim.state().value(QLatin1String("modemCommands")).toArray())
            commands << c.toString();
        return commands;
    }
    bool callEnded() const {
        return !main->lineBusy() &&
               (!main->modemDialogue->statusBox() || !main->modemDialogue->statusBox()->isVisible());
    }
};

}  // namespace

// Dialling the exchange through a modem from the link settings: the number checked before anything is
// sent, the set-up, the question, the dial with the status box up and the window held, and each of
// the modem's answers ending the call being set up with its message and the window usable again.
class TestModemDial : public QObject {
    Q_OBJECT
private slots:
    // A number a modem would take as more than a number is refused before a byte goes out; the link
    // settings stay open for it to be mended.
    void refusedNumbers_data() {
        QTest::addColumn<QString>("number");
        QTest::newRow("semicolon") << "1234;ATZ";
        QTest::newRow("carriage return") << "12\rATH1";
        QTest::newRow("letters") << "CALLME";
        QTest::newRow("200 digits") << QString(200, QLatin1Char('7'));
    }
    void refusedNumbers() {
        QFETCH(QString, number);
        FakeLineRig rig;
        QVERIFY(rig.start());
        FakeSerialPort& line = *rig.line;
        ScriptedDialogs& dialogs = rig.dialogs;
        const std::unique_ptr<TfrmMain>& main = rig.main;
        const int opens = line.openCount();
        QVERIFY(!dialFromSettings(*main, dialogs, number));
        QVERIFY(line.sent().isEmpty());
        QCOMPARE(line.openCount(), opens);
        QVERIFY(line.isOpen());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).severity, Severity::Warning);
        // Said in the words of the texts: MessageString 052 or 053.
        QVERIFY2(dialogs.shown().at(0).text.startsWith(QLatin1String("MS52")) ||
                     dialogs.shown().at(0).text.startsWith(QLatin1String("MS53")),
                 qPrintable(dialogs.shown().at(0).text));
        QVERIFY(!main->link().state().ModemBusy);
    }

    // No to the question: the end of the session and the terminated hang-up, nothing dialled. A
    // Disconnect of an earlier call does not cut the pauses before the question short.
    void declinedDial() {
        FakeLineRig rig;
        QVERIFY(rig.start());
        FakeSerialPort& line = *rig.line;
        ScriptedDialogs& dialogs = rig.dialogs;
        const std::unique_ptr<TfrmMain>& main = rig.main;
        LinkTiming timing = quickTiming();
        timing.dialReopenPauseMs = 300;
        main->link().setTiming(timing);
        main->link().abort();
        dialogs.answer(Answer::No);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(dialFromSettings(*main, dialogs, QStringLiteral("1234")));
        QVERIFY2(clock.elapsed() >= timing.dialReopenPauseMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(line.sent(),
                 (QList<QByteArray>{ModemSetUpCommand(), BuildControlFrame(ControlCode::EndSession),
                                    ModemHangUpCommand(true)}));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("HWS8")});
        QVERIFY(!main->modemDialogue->statusBox());
        QVERIFY(!main->lineBusy());
        QVERIFY(line.isOpen());
    }

    // The status box's Disconnect: the message, the end of the session, the terminated hang-up, the
    // port closed and the window usable again.
    void statusBoxDisconnect() {
        FakeLineRig rig;
        QVERIFY(rig.start());
        FakeSerialPort& line = *rig.line;
        ScriptedDialogs& dialogs = rig.dialogs;
        const std::unique_ptr<TfrmMain>& main = rig.main;
        dialogs.answer(Answer::Yes);
        QVERIFY(dialFromSettings(*main, dialogs, QStringLiteral("0,123")));
        TfrmModemStatus* box = main->modemDialogue->statusBox();
        QVERIFY(box && box->isVisible());
        QVERIFY(!box->isModal());
        QVERIFY(main->lineBusy());
        QVERIFY(main->link().state().ModemBusy);
        QCOMPARE(box->lblModemStatus->text(), QStringLiteral("HWS9"));
        QCOMPARE(box->windowTitle(), QStringLiteral("HWS10"));
        QDir().mkpath(QStringLiteral("/tmp/pabx-shots"));
        box->grab().save(QStringLiteral("/tmp/pabx-shots/frmmodemstatus.png"));

        QTest::mouseClick(box->spbDisconnect, Qt::LeftButton);
        QTRY_VERIFY(!main->lineBusy());
        QCOMPARE(line.sent(),
                 (QList<QByteArray>{ModemSetUpCommand(), QByteArray("ATQ0DT,,0,123,\r"),
                                    BuildControlFrame(ControlCode::EndSession), ModemHangUpCommand(true)}));
        QVERIFY(!line.isOpen());
        QVERIFY(!box->isVisible());
        QVERIFY(!main->link().state().ModemBusy);
        QVERIFY(main->link().state().AbortRequested);
        QCOMPARE(dialogs.texts().last(), QStringLiteral("MS12"));
    }

    // Each of the modem's answers that ends a call being set up, against the simulated modem.
    void modemAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("portOpen");
        QTest::newRow("busy") << "busy"
                              << "MS17" << true;
        QTest::newRow("no answer") << "noAnswer"
                                   << "MS18" << true;
        QTest::newRow("no dial tone") << "noDialtone"
                                      << "MS15" << true;
        QTest::newRow("no carrier") << "noCarrier"
                                    << "HWS12" << false;
        QTest::newRow("silence until the time-out") << "silent"
                                                    << "HWS11" << false;
    }
    void modemAnswers() {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(bool, portOpen);
        ModemRig rig;
        QVERIFY2(rig.start({answer}, {}, 600), qPrintable(rig.sim.errorString()));
        rig.dialogs.answer(Answer::Yes);
        QVERIFY(dialFromSettings(*rig.main, rig.dialogs, QStringLiteral("1234")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.callEnded(), 10000);
        QCOMPARE(rig.dialogs.texts().last(), message);
        QCOMPARE(rig.main->session().port().isOpen(), portOpen);
        QVERIFY(!rig.main->link().state().LinkUp);
        QVERIFY(!rig.main->link().state().ModemBusy);
        QVERIFY(rig.main->toolButton("spbSetting")->isEnabled());
        QCOMPARE(rig.modemCommands(),
                 (QStringList{QStringLiteral("ATS11=100"), QStringLiteral("ATQ0DT,,1234,")}));
    }

    // Connected: the connection is reported and the window takes input; an exchange that then says
    // nothing fails the clock setting with its message, and the link settings' Disconnect ends the
    // call.
    void connectThenSilentExchange() {
        ModemRig rig;
        QVERIFY2(rig.start({QStringLiteral("connect")},
                           {QJsonObject{{QLatin1String("kind"), QStringLiteral("silence")},
                                        {QLatin1String("transfer"), QStringLiteral("clock")},
                                        {QLatin1String("times"), -1}}}),
                 qPrintable(rig.sim.errorString()));
        rig.dialogs.answer(Answer::Yes);
        QVERIFY(dialFromSettings(*rig.main, rig.dialogs, QStringLiteral("1234")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.callEnded(), 10000);
        QVERIFY(rig.main->link().state().LinkUp);
        QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("MS14") + QString::number(115200));

        rig.dialogs.onDialog([](QDialog& dialog) {
            auto* clock = qobject_cast<TfrmTmrSync*>(&dialog);
            if (clock) test::FinishTask(clock->btnManualClick());
            return int(QDialog::Rejected);
        });
        rig.main->toolButton("spbTimer")->click();
        QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("MS20"));
        QVERIFY(!rig.main->lineBusy());

        rig.dialogs.onDialog([](QDialog& dialog) {
            auto* settings = qobject_cast<TfrmSetting*>(&dialog);
            if (settings) test::FinishTask(settings->spbDisconnectClick());
            return int(QDialog::Accepted);
        });
        rig.main->toolButton("spbSetting")->click();
        QVERIFY(!rig.main->link().state().LinkUp);
        QTRY_COMPARE_WITH_TIMEOUT(rig.sim.state().value(QLatin1String("hangUps")).toInt(), 1, 5000);
    }

    // Dialled and connected, the transfer command downloads all data over the modem: the exchange's
    // blocks arrive in the data.
    void connectThenDownload() {
        ModemRig rig;
        rig.model.name = QStringLiteral("small.ini");
        QVERIFY2(rig.start({QStringLiteral("connect")}), qPrintable(rig.sim.errorString()));
        // The exchange's model listed under its number, in place of the shipped model of that number.
        IniFile startUp(rig.folder.path(QStringLiteral("Init/StartUp.ini")));
        startUp.writeString(QStringLiteral("PABXVersion"), QString::number(rig.model.model),
                            rig.model.name + QStringLiteral(",Small,"));
        QVERIFY(startUp.save());

        rig.dialogs.answer(Answer::Yes);  // the dial's question
        QVERIFY(dialFromSettings(*rig.main, rig.dialogs, QStringLiteral("1234")));
        QTRY_VERIFY_WITH_TIMEOUT(rig.callEnded(), 10000);
        QVERIFY(rig.main->link().state().LinkUp);

        rig.main->state().ProgPwdConfirmed = true;  // the password read is tested on its own
        rig.dialogs.answer(Answer::Yes);            // the model question: the exchange is another model
        bool downloaded = false;
        QVERIFY(RunTransferDialog(*rig.main, rig.dialogs, [&](TfrmUpload& upload) {
            upload.chkAll->setChecked(true);
            downloaded = FinishTask(upload.spbDownloadClick());
        }));
        QVERIFY2(downloaded, qPrintable(rig.dialogs.texts().join(QLatin1Char('|'))));

        const QByteArray memory = rig.sim.memory();
        const QByteArray image = rig.main->document().image().toByteArray();
        QCOMPARE(image.left(11).toHex(), memory.left(11).toHex());
        for (qsizetype k = 0; k + 1 < rig.model.blocks.size(); ++k) {
            const SmallModel::Range block = rig.model.blocks.at(k);
            QCOMPARE(image.mid(block.address, block.length).toHex(),
                     memory.mid(block.address, block.length).toHex());
        }
        QVERIFY(rig.main->document().isModified());
        QCOMPARE(rig.sim.state().value(QLatin1String("dialled")).toArray(),
                 QJsonArray{QStringLiteral("T,,1234,")});
    }
};

QTEST_MAIN(TestModemDial)
#include "tst_modemdial.moc"
