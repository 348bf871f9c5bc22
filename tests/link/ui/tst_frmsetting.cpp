/*
 * Qt Test suite for the link settings dialog, TfrmSetting. Rig writes a start-up file that maps
 * COM numbers to devices, then builds a Link over a fake or real serial port with short pauses, a
 * MainState and placeholder texts. Each test opens the dialog and acts on it by mouse click, key
 * press, assistive toggle or a direct call to a click handler, whose coroutine run() waits out. It
 * then checks MainState, the port, the dialog's signals and the messages that ScriptedDialogs
 * recorded. The helpers read which port buttons look raised and which ones assistive tools are
 * told are checked, because the tests compare both.
 */
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/mainstate.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/ui/frmsetting.h"
#include "support/fakeserialport.h"
#include "support/pseudoterminal.h"
#include "support/scripteddialogs.h"
#include "support/taskwait.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

using namespace pabx;
using namespace pabx::test;

namespace {

// Fills form texts 1 to 16 with "HWS<k>", so each assertion can tell which entry a widget shows:
// the window title must be entry 1, "HWS1", and the Disconnect button entry 5, "HWS5".
TextTable settingTexts() {
    TextTable t;
    for (int k = 1; k <= 16; ++k) t.HardWareSettingFormText.at(size_t(k)) = QStringLiteral("HWS%1").arg(k);
    // What happens after a port could not be opened.
    t.MessageStringText.at(55) = QStringLiteral("No link from here on.");
    // Entry 56's %1 is replaced by the port in force; portsAndDisconnectOnRealLines expects the
    // message to end with " Still on COM2.".
    t.MessageStringText.at(56) = QStringLiteral("Still on %1.");
    // With %1 set to the speed kept, refusedSpeedKeepsTheOldOne expects the ending " Still at 2400
    // bits a second.".
    t.MessageStringText.at(57) = QStringLiteral("Still at %1 bits a second.");
    t.MessageStringText.at(58) = QStringLiteral("Closed until chosen again.");
    return t;
}

// The pauses of the real line, shortened.
LinkTiming quickTiming() {
    // Every pause is cut to 5 ms and the tick to 50 ms, so reopening, port changes and the
    // disconnect sequence end well within run()'s 5000 ms limit.
    LinkTiming timing;
    timing.tickMs = 50;
    timing.reopenPauseMs = 5;
    timing.portChangePauseMs = 5;
    timing.hangUpPauseMs = 5;
    timing.disconnectPauseMs = 5;
    return timing;
}

// The dialog over a port of the test's, on a program folder whose start-up file maps the ports.
template <typename Port>
struct Rig {
    // The comPorts lines go under the [ComPort] section; with the default empty argument the file
    // holds only the header, and the tests then expect COMn to open /dev/ttyS(n-1), e.g. COM4 on
    // /dev/ttyS3.
    explicit Rig(const QByteArray& comPorts = {})
        : startUp(folder.write(QStringLiteral("Init/StartUp.ini"), "[ComPort]\n" + comPorts)) {
        // Defaults the dialog starts from: COM1 at 2400. The captions are the prefixes the caption
        // signals carry, e.g. "Port: COM2".
        state.ComPortNumber = 1;
        state.SavedBaudRate = 2400;
        state.ComPortCaption = QStringLiteral("Port:");
        state.ModeCaption = QStringLiteral("Mode:");
    }
    // The caller owns the dialog; each test declares it after the Rig, so it is destroyed before
    // the link and state it refers to.
    std::unique_ptr<TfrmSetting> open() {
        auto dialog = std::make_unique<TfrmSetting>(link, state, texts, startUp);
        dialog->show();
        return dialog;
    }

    // Members are built in declaration order: folder must come before startUp, whose initializer
    // writes into it, and port before link, which is built on it.
    TestProgramFolder folder{false};
    QString startUp;
    ScriptedDialogs dialogs;
    Port port;
    Link link{port, quickTiming()};
    MainState state;
    TextTable texts = settingTexts();
};

// Fails the test if the coroutine is not done within 5000 ms. A QVERIFY failure returns only from
// this helper, so the caller's later checks still run and report too.
template <typename Task>
void run(Task task) {
    QVERIFY(test::FinishTask(std::move(task), 5000));
}

// The port buttons that assistive tools are told are checked.
QList<int> checkedPorts(const TfrmSetting& dialog) {
    QList<int> checked;
    for (int n = 1; n <= 8; ++n)
        if (QAccessible::queryAccessibleInterface(dialog.spbCom.at(size_t(n - 1)))->state().checked)
            checked << n;
    return checked;
}

bool checkedForTools(QWidget* button) {
    return QAccessible::queryAccessibleInterface(button)->state().checked;
}

// Checks that the button offers the toggle action before invoking it, as a screen reader would; if
// the check fails, the helper returns without toggling.
void toggleAsAToolDoes(QWidget* button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face && face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Reads the visual raised state, which is kept apart from the accessible checked state that
// checkedPorts reads.
QList<int> raisedPorts(const TfrmSetting& dialog) {
    QList<int> raised;
    for (int n = 1; n <= 8; ++n)
        if (TfrmSetting::isRaised(dialog.spbCom.at(size_t(n - 1)))) raised << n;
    return raised;
}

}  // namespace

class TstFrmSetting : public QObject {
    Q_OBJECT
private slots:
    // Mode 0 is RS232 and 1 is modem. The last three columns are the expected enabled states of
    // Disconnect, OK and the dial controls; e.g. with a modem call under way, OK is disabled while
    // Disconnect stays enabled.
    void showsTheLineAsItStands_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("modemBusy");
        QTest::addColumn<bool>("disconnect");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("dialControls");
        QTest::newRow("RS232, no link") << 0 << false << false << false << true << false;
        // After a download over RS232 the line can be hung up although the mode is RS232.
        QTest::newRow("RS232, link up") << 0 << true << false << true << true << false;
        QTest::newRow("modem, idle") << 1 << false << false << false << true << true;
        QTest::newRow("modem, call under way") << 1 << true << true << true << false << true;
    }
    // Only the inputs are fetched; QTEST reads the expected columns by name. Port 3 at 4800
    // differs from Rig's COM1 at 2400, so the checks show the dialog reads MainState rather than
    // defaults.
    void showsTheLineAsItStands() {
        QFETCH(int, mode);
        QFETCH(bool, linkUp);
        QFETCH(bool, modemBusy);
        Rig<FakeSerialPort> rig;
        rig.state.LinkMode = uint8_t(mode);
        rig.state.ComPortNumber = 3;
        rig.state.SavedBaudRate = 4800;
        rig.link.setLinkUp(linkUp);
        rig.link.setModemBusy(modemBusy);
        const auto dialog = rig.open();

        QCOMPARE(raisedPorts(*dialog), QList<int>{3});
        QCOMPARE(dialog->cbSpeed->currentText(), QStringLiteral("4800"));
        QCOMPARE(TfrmSetting::isRaised(dialog->spbRs232), mode == 0);
        QCOMPARE(TfrmSetting::isRaised(dialog->spbModem), mode == 1);
        QTEST(dialog->spbDisconnect->isEnabled(), "disconnect");
        QTEST(dialog->spbOK->isEnabled(), "ok");
        QTEST(dialog->cbDialType->isEnabled(), "dialControls");
        QTEST(dialog->mskTelNo->isEnabled(), "dialControls");
        // The dial type list has two entries, opens on the second, and the first is captioned with
        // form text 15.
        QCOMPARE(dialog->cbDialType->count(), 2);
        QCOMPARE(dialog->cbDialType->currentIndex(), 1);
        QCOMPARE(dialog->cbDialType->itemText(0), QStringLiteral("HWS15"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("HWS1"));
        QCOMPARE(dialog->spbDisconnect->text(), QStringLiteral("HWS5"));
        QVERIFY(dialog->mskTelNo->text().isEmpty());
        // Only the modem row with the link up saves a picture of the dialog.
        if (mode == 1 && linkUp) {
            QDir().mkpath(QStringLiteral("/tmp/pabx-shots"));
            dialog->grab().save(QStringLiteral("/tmp/pabx-shots/frmsetting.png"));
        }
    }

    // A speed takes effect at once: the port reopens at it, and the firmware loader is offered only
    // at 9600 baud. In modem mode the chosen speed replaces the modem's 115200.
    void speedChoice_data() {
        // Per speed chosen, the loader column holds the expected argument of each loaderAllowed
        // emission: true only for 9600.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("speeds");
        QTest::addColumn<QList<bool>>("loader");
        QTest::newRow("9600 then 4800") << 0 << QList<int>{9600, 4800} << QList<bool>{true, false};
        QTest::newRow("2400 then 9600") << 0 << QList<int>{2400, 9600} << QList<bool>{false, true};
        QTest::newRow("modem at 9600") << 1 << QList<int>{9600} << QList<bool>{true};
    }
    void speedChoice() {
        QFETCH(int, mode);
        QFETCH(QList<int>, speeds);
        QFETCH(QList<bool>, loader);
        Rig<FakeSerialPort> rig;
        rig.state.LinkMode = uint8_t(mode);
        // The link starts open at 2400 with a 100 ms read interval, so each speed choice must show
        // up as one more open.
        QVERIFY(rig.link.open({QStringLiteral("/dev/null"), 2400, 100}));
        const auto dialog = rig.open();
        QSignalSpy offered(dialog.get(), &TfrmSetting::loaderAllowed);
        for (const int speed : speeds) {
            const int opens = rig.port.openCount();
            // The handler takes a list index, so the speed's text is looked up first; run() waits
            // for the reopen to finish.
            run(dialog->cbSpeedClick(dialog->cbSpeed->findText(QString::number(speed))));
            QCOMPARE(rig.port.openCount(), opens + 1);
            QVERIFY(rig.port.isOpen());
            QCOMPARE(rig.port.baudRate(), speed);
            QCOMPARE(rig.state.SavedBaudRate, speed);
            QCOMPARE(dialog->cbSpeed->currentText(), QString::number(speed));
            // The read interval follows the mode, not the speed: 300 in modem mode, 100 in RS232.
            QCOMPARE(rig.link.readInterval(), mode == 1 ? 300 : 100);
        }
        // One emission per choice, in order; e.g. 9600 then 4800 gives true, false.
        QCOMPARE(offered.size(), loader.size());
        for (qsizetype i = 0; i < loader.size(); ++i) QCOMPARE(offered.at(i).at(0).toBool(), loader.at(i));
    }

    // A speed the port refuses leaves the speed in force as it was, the port open at it and the
    // loader's button alone, and says why.
    void refusedSpeedKeepsTheOldOne() {
        // COM1 is mapped to a named device so that the error message can be checked to name it.
        Rig<FakeSerialPort> rig("COM1=/dev/ttyTEST7\n");
        QVERIFY(rig.link.open({QStringLiteral("/dev/ttyTEST7"), 2400, 100}));
        const auto dialog = rig.open();
        QSignalSpy offered(dialog.get(), &TfrmSetting::loaderAllowed);
        // Only the next open fails, and the test expects the port to end up open again at 2400.
        rig.port.failNextOpen(QStringLiteral("no such speed"));
        run(dialog->cbSpeedClick(dialog->cbSpeed->findText(QStringLiteral("9600"))));
        QCOMPARE(rig.state.SavedBaudRate, 2400);
        QCOMPARE(rig.port.baudRate(), 2400);
        QVERIFY(rig.port.isOpen());
        QCOMPARE(dialog->cbSpeed->currentText(), QStringLiteral("2400"));
        // A refused speed emits no loaderAllowed, and exactly one message is shown.
        QCOMPARE(offered.size(), 0);
        QCOMPARE(rig.dialogs.shown().size(), 1);
        QVERIFY(rig.dialogs.shown().at(0).text.contains(QStringLiteral("/dev/ttyTEST7")));
        QVERIFY(rig.dialogs.shown().at(0).text.endsWith(QStringLiteral(" Still at 2400 bits a second.")));
    }

    // The mode changes the port's speed and the quiet time that ends a chunk, without reopening it.
    void modeChoice() {
        Rig<FakeSerialPort> rig;
        // A saved speed of 4800 shows that going back to RS232 restores the saved speed rather
        // than a default.
        rig.state.SavedBaudRate = 4800;
        QVERIFY(rig.link.open({QStringLiteral("/dev/null"), 4800, 100}));
        const auto dialog = rig.open();
        QSignalSpy captions(dialog.get(), &TfrmSetting::modeCaptionChanged);
        QSignalSpy modes(dialog.get(), &TfrmSetting::linkModeChanged);

        // Modem mode sets 115200 and a 300 ms read interval, and enables the dial controls and
        // Disconnect.
        QTest::mouseClick(dialog->spbModem, Qt::LeftButton);
        QCOMPARE(rig.state.LinkMode, 1);
        QCOMPARE(rig.port.baudRate(), 115200);
        QCOMPARE(rig.link.readInterval(), 300);
        QVERIFY(TfrmSetting::isRaised(dialog->spbModem));
        QVERIFY(!TfrmSetting::isRaised(dialog->spbRs232));
        QVERIFY(dialog->cbDialType->isEnabled() && dialog->mskTelNo->isEnabled() &&
                dialog->spbDisconnect->isEnabled());

        QTest::mouseClick(dialog->spbRs232, Qt::LeftButton);
        QCOMPARE(rig.state.LinkMode, 0);
        QCOMPARE(rig.port.baudRate(), 4800);
        QCOMPARE(rig.link.readInterval(), 100);
        QVERIFY(!dialog->cbDialType->isEnabled() && !dialog->mskTelNo->isEnabled() &&
                !dialog->spbDisconnect->isEnabled());

        // The one open is the link.open before the dialog, so neither mode change reopened the
        // port.
        QCOMPARE(rig.port.openCount(), 1);
        // One caption and one mode signal per click: the caption prefix plus "Modem" or "RS232".
        QCOMPARE(captions.size(), 2);
        QCOMPARE(captions.at(0).at(0).toString(), QStringLiteral("Mode: Modem"));
        QCOMPARE(captions.at(1).at(0).toString(), QStringLiteral("Mode: RS232"));
        QCOMPARE(modes.size(), 2);
    }

    // Over real serial ports: a port change reopens the line on the new device; a port that does not
    // exist is named with its device, and the port in force stays open, chosen and captioned; the
    // Disconnect sends the modem's hang-up and then the end of the session, and opens the port again.
    void portsAndDisconnectOnRealLines() {
        // Two pseudo-terminals stand in as COM1 and COM2; COM3 maps to a device that does not
        // exist, to force a failed open.
        PseudoTerminal first, second;
        QVERIFY(first.isValid() && second.isValid());
        Rig<QtSerialPort> rig(
            ("COM1=" + first.devicePath() + "\nCOM2=" + second.devicePath() + "\nCOM3=/dev/ttyNOSUCHPORT\n")
                .toUtf8());
        QVERIFY(rig.link.open({first.devicePath(), 2400, 100}));
        const auto dialog = rig.open();
        QSignalSpy captions(dialog.get(), &TfrmSetting::portCaptionChanged);

        // spbCom index 1 is COM2. The change finishes asynchronously, so QTRY_VERIFY polls busy()
        // until it ends.
        QTest::mouseClick(dialog->spbCom.at(1), Qt::LeftButton);
        QTRY_VERIFY(!dialog->busy());
        QCOMPARE(rig.state.ComPortNumber, 2);
        QCOMPARE(raisedPorts(*dialog), QList<int>{2});
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions.at(0).at(0).toString(), QStringLiteral("Port: COM2"));
        // An Ack sent through the link and read from the second terminal shows that the link now
        // writes to COM2's device.
        rig.link.SendControlFrame(ControlCode::Ack);
        QCOMPARE(second.read(8, 2000), BuildControlFrame(ControlCode::Ack));

        // A direct call with port number 3. The state stays 2, no caption is emitted, and the one
        // message names the device and ends with text entry 56.
        run(dialog->spbComClick(3));
        QCOMPARE(rig.state.ComPortNumber, 2);
        QCOMPARE(raisedPorts(*dialog), QList<int>{2});
        QCOMPARE(captions.size(), 1);
        QCOMPARE(rig.dialogs.shown().size(), 1);
        const QString message = rig.dialogs.shown().at(0).text;
        QVERIFY2(message.contains(QStringLiteral("/dev/ttyNOSUCHPORT")) &&
                     message.contains(QStringLiteral("COM3")) &&
                     message.endsWith(QStringLiteral(" Still on COM2.")),
                 qPrintable(message));
        QVERIFY(rig.port.isOpen());
        rig.link.SendControlFrame(ControlCode::Nak);
        QCOMPARE(second.read(8, 2000), BuildControlFrame(ControlCode::Nak));

        // Marking the link up and the modem busy gives Disconnect a call to hang up.
        rig.link.setLinkUp(true);
        rig.link.setModemBusy(true);
        run(dialog->spbDisconnectClick());
        // 13 bytes are read: the 5 of "ATH0\r" plus one control frame, which the reads above take
        // as 8 bytes.
        QCOMPARE(second.read(13, 2000), QByteArray("ATH0\r") + BuildControlFrame(ControlCode::EndSession));
        QVERIFY(rig.port.isOpen());
        QVERIFY(!rig.link.state().LinkUp);
        QVERIFY(!rig.link.state().ModemBusy);
        // After Disconnect the port is open again, both flags are cleared, an abort is requested,
        // and the dialog is accepted and hidden.
        QVERIFY(rig.link.state().AbortRequested);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    }

    // A port or mode chosen by an assistive tool's toggle takes effect as a click does: one button
    // of each group stays checked, and the line follows it.
    void assistiveToggleChoosesAsAClickDoes() {
        Rig<FakeSerialPort> rig;
        QVERIFY(rig.link.open({QStringLiteral("/dev/ttyS0"), 2400, 100}));
        const auto dialog = rig.open();
        QSignalSpy captions(dialog.get(), &TfrmSetting::portCaptionChanged);
        QString dialled;
        // The dialer is replaced by a lambda that records the number it is given and reports
        // success.
        dialog->setDialer([&dialled](QString number, int) -> QCoro::Task<bool> {
            dialled = number;
            co_return true;
        });
        QCOMPARE(checkedPorts(*dialog), QList<int>{1});

        // Toggling COM2 starts the same asynchronous port change a click does, so busy() is
        // polled.
        toggleAsAToolDoes(dialog->spbCom.at(1));
        QTRY_VERIFY(!dialog->busy());
        QCOMPARE(rig.state.ComPortNumber, 2);
        QCOMPARE(rig.port.settings().device, QStringLiteral("/dev/ttyS1"));
        QCOMPARE(checkedPorts(*dialog), QList<int>{2});
        QCOMPARE(raisedPorts(*dialog), QList<int>{2});
        QCOMPARE(captions.size(), 1);
        // The checked button cannot be toggled off: a port stays chosen.
        toggleAsAToolDoes(dialog->spbCom.at(1));
        // busy() is false right away, because toggling the checked button starts no change and
        // COM2 stays checked.
        QVERIFY(!dialog->busy());
        QCOMPARE(checkedPorts(*dialog), QList<int>{2});

        // The mode switch completes synchronously, so it is checked without polling.
        toggleAsAToolDoes(dialog->spbModem);
        QCOMPARE(rig.state.LinkMode, 1);
        QVERIFY(checkedForTools(dialog->spbModem) && !checkedForTools(dialog->spbRs232));
        QVERIFY(TfrmSetting::isRaised(dialog->spbModem) && !TfrmSetting::isRaised(dialog->spbRs232));
        QCOMPARE(rig.port.baudRate(), 115200);
        QVERIFY(dialog->cbDialType->isEnabled() && dialog->mskTelNo->isEnabled());
        dialog->mskTelNo->setText(QStringLiteral("0123"));
        // OK in modem mode passes mskTelNo's text to the dialer.
        run(dialog->spbOKClick());
        QCOMPARE(dialled, QStringLiteral("0123"));
    }

    // The same choices from the keyboard, through the window system: the arrow keys move the choice
    // along a group, the space bar chooses the focused button.
    void keyboardChoosesAsAClickDoes() {
        Rig<FakeSerialPort> rig;
        QVERIFY(rig.link.open({QStringLiteral("/dev/ttyS0"), 2400, 100}));
        const auto dialog = rig.open();
        // The window must be active for key clicks sent to it to reach the focused button.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QWindow* window = dialog->windowHandle();

        dialog->spbCom.at(0)->setFocus();
        // Right from COM1 moves the choice to COM2, and the port reopens on /dev/ttyS1.
        QTest::keyClick(window, Qt::Key_Right);
        QTRY_VERIFY(!dialog->busy());
        QCOMPARE(rig.state.ComPortNumber, 2);
        QCOMPARE(rig.port.settings().device, QStringLiteral("/dev/ttyS1"));
        QCOMPARE(checkedPorts(*dialog), QList<int>{2});

        // spbCom index 6 is COM7; Space chooses the focused button.
        dialog->spbCom.at(6)->setFocus();
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(!dialog->busy());
        QCOMPARE(rig.state.ComPortNumber, 7);
        QCOMPARE(checkedPorts(*dialog), QList<int>{7});

        dialog->spbRs232->setFocus();
        // Arrow keys move the choice within the mode group too: Right from RS232 chooses Modem,
        // and Left chooses RS232 again.
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(rig.state.LinkMode, 1);
        QVERIFY(checkedForTools(dialog->spbModem) && !checkedForTools(dialog->spbRs232));
        QVERIFY(dialog->mskTelNo->isEnabled());
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(rig.state.LinkMode, 0);
        QVERIFY(checkedForTools(dialog->spbRs232) && !checkedForTools(dialog->spbModem));
        QVERIFY(!dialog->mskTelNo->isEnabled());
    }

    // Each field is known by its caption: the number field by its own, not by its group's title.
    void fieldsAreNamedByTheirCaptions() {
        Rig<FakeSerialPort> rig;
        const auto dialog = rig.open();
        // The number field's accessible name is form text 4, its own caption.
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->mskTelNo)->text(QAccessible::Name),
                 QStringLiteral("HWS4"));
        // The lists are checked through their Label relations, not their names; a failure prints
        // every label found, joined by '|'.
        const std::pair<QWidget*, QString> lists[] = {{dialog->cbSpeed, QStringLiteral("HWS13")},
                                                      {dialog->cbDialType, QStringLiteral("HWS14")}};
        for (const auto& [list, caption] : lists) {
            QStringList labels;
            for (const auto& [face, _] :
                 QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label))
                labels << face->text(QAccessible::Name);
            QVERIFY2(labels.contains(caption), qPrintable(labels.join(QLatin1Char('|'))));
        }
    }

    // Cancel undoes nothing: the port chosen stays.
    void cancelKeepsThePortChosen() {
        Rig<FakeSerialPort> rig;
        const auto dialog = rig.open();
        // The port chosen before Cancel takes effect at once, so the rejected dialog leaves COM4
        // open on /dev/ttyS3.
        run(dialog->spbComClick(4));
        QTest::mouseClick(dialog->spbCancel, Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(rig.state.ComPortNumber, 4);
        QVERIFY(rig.port.isOpen());
        QCOMPARE(rig.port.settings().device, QStringLiteral("/dev/ttyS3"));
    }
};

// The class is declared in this .cpp file, so its moc output is included here.
QTEST_MAIN(TstFrmSetting)
#include "tst_frmsetting.moc"
