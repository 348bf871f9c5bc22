/*
 * Qt Test suite for TfrmTmrSync, the dialog that sends a date, time and day of the week over the
 * link. Rig builds an open fake serial port, a link with a 20 ms tick, placeholder texts, scripted
 * dialogs, and the dialog with a clock function that returns the Rig's pcTime, so each test
 * decides what "now" is. A test queues the exchange's answer with deliver() before send(), which
 * waits for btnManualClick to finish, and then checks the bytes sent, the messages shown and the
 * dialog's state. The last test goes through the main window against the simulated exchange.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "link/clocksetting.h"
#include "link/link.h"
#include "link/ui/frmtmrsync.h"
#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/smallmodel.h"
#include "support/taskwait.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

using namespace pabx;
using namespace pabx::test;

namespace {
// Entry key-1 gets "AT<key>", so index 0 is "AT1", the title, and index 14 is "AT15", the success
// message. Index 11 becomes the prefix of the clock label, and message entry 20 is the failure
// text.
TextTable clockTexts() {
    TextTable t;
    for (int key = 1; key <= 15; ++key)
        t.AdjustTimeText.at(size_t(key - 1)) = QStringLiteral("AT%1").arg(key);
    t.AdjustTimeText.at(11) = QStringLiteral("PC clock: ");
    t.MessageStringText.at(20) = QStringLiteral("MS20");
    return t;
}

const QDateTime kPcTime(QDate(2026, 12, 14), QTime(9, 30, 15));  // a Monday

// Members are built in declaration order: port before link, and texts and pcTime before the
// dialog. The clock lambda reads pcTime on each call, so a test can move the time later.
struct Rig {
    FakeSerialPort port;
    Link link{port, [] {
                  LinkTiming timing;
                  timing.tickMs = 20;
                  return timing;
              }()};
    TextTable texts = clockTexts();
    ScriptedDialogs dialogs;
    QDateTime pcTime = kPcTime;
    TfrmTmrSync dialog{link, texts, nullptr, [this] { return pcTime; }};
    Rig() {
        port.open({});
        dialog.show();
    }
    // Fails if the send has not finished within 5000 ms; a failure returns only from this helper.
    void send() { QVERIFY(test::FinishTask(dialog.btnManualClick(), 5000)); }
};
}  // namespace

class TstFrmTmrSync : public QObject {
    Q_OBJECT
private slots:
    // The dialog opens on the PC's date and time, today's day of the week and the manual choice,
    // and shows the PC's clock, ticking.
    void opensOnThePcClock() {
        Rig rig;
        QVERIFY(rig.dialog.optManual->isChecked());
        QVERIFY(!rig.dialog.optPC->isChecked());
        QCOMPARE(rig.dialog.dtDate->date(), kPcTime.date());
        QCOMPARE(rig.dialog.dtTime->time(), kPcTime.time());
        QCOMPARE(rig.dialog.cboDOW->count(), 7);
        QCOMPARE(rig.dialog.cboDOW->itemText(0), QStringLiteral("AT4"));
        // On this Monday the list opens on index 1, which matches the dayOfWeek of 1 that
        // ClockValuesOf gives for the same time.
        QCOMPARE(rig.dialog.cboDOW->currentIndex(), 1);
        QCOMPARE(rig.dialog.windowTitle(), QStringLiteral("AT1"));
        QCOMPARE(rig.dialog.lblNow->text(),
                 QStringLiteral("PC clock: ") +
                     QLocale().toString(kPcTime, QStringLiteral("yyyy/MM/dd ddd HH:mm:ss")));
        QVERIFY(rig.dialog.tmrNow->isActive());
        QCOMPARE(rig.dialog.tmrNow->interval(), 1000);
        // The timer's slot is called directly instead of waiting a second; the label then shows
        // the advanced pcTime.
        rig.pcTime = kPcTime.addSecs(1);
        rig.dialog.tmrNowTimer();
        QVERIFY(rig.dialog.lblNow->text().endsWith(QStringLiteral("09:30:16")));
        QDir().mkpath(QStringLiteral("/tmp/pabx-shots"));
        rig.dialog.grab().save(QStringLiteral("/tmp/pabx-shots/frmtmrsync.png"));
    }

    // The values entered are sent as they stand, the day of the week as chosen in the list; a data
    // answer sets the clock and closes the dialog.
    void manualSetting() {
        Rig rig;
        rig.dialog.dtDate->setDate(QDate(2011, 6, 28));
        rig.dialog.dtTime->setTime(QTime(14, 5, 9));
        rig.dialog.cboDOW->setCurrentIndex(2);
        rig.port.deliver(QByteArray::fromHex("02FD00FF00FF0000"));
        rig.send();
        // Exactly one frame is sent, compared byte for byte.
        QCOMPARE(rig.port.sent(), QList<QByteArray>{QByteArray::fromHex("01FE3300CCFF080009050E1C060B024B")});
        // A data answer shows "AT15", then accepts and hides the dialog.
        QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("AT15")});
        QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
        QVERIFY(!rig.dialog.isVisible());
    }

    // The PC's clock ignores the pickers and the list.
    void pcSetting() {
        Rig rig;
        // With the PC choice, the frame equals the one built from kPcTime, although the date and
        // day were changed.
        rig.dialog.optPC->setChecked(true);
        rig.dialog.dtDate->setDate(QDate(2011, 6, 28));
        rig.dialog.cboDOW->setCurrentIndex(5);
        rig.port.deliver(QByteArray::fromHex("02FD00FF00FF0000"));
        rig.send();
        QCOMPARE(rig.port.sent(), QList<QByteArray>{BuildClockFrame(ClockValuesOf(kPcTime))});
        QCOMPARE(int(ClockValuesOf(kPcTime).dayOfWeek), 1);
    }

    // An answer that is not data, or none: the message, both buttons back, the dialog open for
    // another try.
    void failedSetting_data() {
        // For "silence" nothing is delivered, so the wait for an answer runs out.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("acknowledgement") << QByteArray::fromHex("01FE0200FDFF0000");
        QTest::newRow("refusal") << QByteArray::fromHex("01FE0300FCFF0000");
        QTest::newRow("silence") << QByteArray();
    }
    void failedSetting() {
        QFETCH(QByteArray, answer);
        Rig rig;
        if (!answer.isEmpty()) rig.port.deliver(answer);
        rig.send();
        // Each failure shows "MS20" once and leaves the dialog open with both buttons enabled.
        QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("MS20")});
        QVERIFY(rig.dialog.isVisible());
        QVERIFY(rig.dialog.btnManual->isEnabled());
        QVERIFY(rig.dialog.btnCancel->isEnabled());
    }

    // Both buttons wait while the answer is awaited; Cancel before any send sends nothing.
    void buttonsDuringTheWait() {
        Rig rig;
        // The send is started without being waited on. Both buttons are disabled at once, and
        // reject() does not close the dialog while the send is pending; sending() is then polled
        // until the unanswered wait ends.
        QCoro::connect(rig.dialog.btnManualClick(), &rig.dialog, [] {});
        QVERIFY(!rig.dialog.btnManual->isEnabled());
        QVERIFY(!rig.dialog.btnCancel->isEnabled());
        rig.dialog.reject();
        QVERIFY(rig.dialog.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.dialog.sending(), 5000);

        // A separate rig: Cancel before any send closes the dialog and nothing is written.
        Rig idle;
        QTest::mouseClick(idle.dialog.btnCancel, Qt::LeftButton);
        QVERIFY(!idle.dialog.isVisible());
        QVERIFY(idle.port.sent().isEmpty());
    }

    // The main window's clock command against the simulated exchange: the exchange's clock is set to
    // what was entered.
    void clockCommandSetsTheExchangesClock() {
        // The simulated exchange loads the model written into the folder and is mapped to COM1,
        // where the main window opens at 2400.
        TestProgramFolder folder;
        SmallModel model;
        QVERIFY(model.write(folder.root()));
        SimulatedExchange sim;
        sim.setModel(model.definitionPath, model.dataPath);
        sim.useQuickTiming();
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        QVERIFY(sim.mapToComPort(1));
        ScriptedDialogs dialogs;
        auto main = NewMainWindow();
        QVERIFY(main->openPort(2400));
        bool opened = false;
        bool finished = false;
        // The handler runs when a dialog is shown modally. It fills in the clock dialog and sends,
        // and rejects any other dialog. Its return value becomes that dialog's result.
        dialogs.onDialog([&](QDialog& dialog) {
            auto* clock = qobject_cast<TfrmTmrSync*>(&dialog);
            if (!clock) return int(QDialog::Rejected);
            opened = true;
            clock->dtDate->setDate(QDate(2011, 6, 28));
            clock->dtTime->setTime(QTime(14, 5, 9));
            clock->cboDOW->setCurrentIndex(2);
            finished = test::FinishTask(clock->btnManualClick(), 10000);
            return clock->result();
        });
        main->toolButton("spbTimer")->click();
        QVERIFY(opened);
        QVERIFY(finished);
        const QJsonObject clock = sim.clock();
        // The exchange's clock reads back what was entered, and the day of the week is the list
        // index chosen, 2.
        QCOMPARE(clock.value(QLatin1String("text")).toString(), QStringLiteral("2011-06-28 14:05:09"));
        QCOMPARE(clock.value(QLatin1String("dayOfWeek")).toInt(), 2);
        QCOMPARE(dialogs.texts(), QStringList{main->texts().AdjustTimeText.at(14)});
    }
};

QTEST_MAIN(TstFrmTmrSync)
#include "tst_frmtmrsync.moc"
