#include <QCoroTask>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "link/linktiming.h"
#include "link/qtserialport.h"
#include "mainwindow/frmmain.h"
#include "reports/reportdatabase.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/pseudoterminal.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
const QByteArray kEndFrame = QByteArray::fromHex("01FE0700F8FF0000");
const QByteArray kStartFrame = QByteArray::fromHex("01FE0400FBFF0000");

int markerRows(const QString& dbPath) {
    ReportDatabase db;
    if (!db.open(dbPath)) return -1;
    int count = 0;
    for (const auto& row : db.rows()) {
        if (row == ReportDatabase::Row{QStringLiteral("QVR"), QString(), QString(), QString()})
            ++count;
        else
            return -100;  // only marker rows belong in the table between reports
    }
    return count;
}
}  // namespace

class TestShutdown : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<test::PseudoTerminal> m_line;
    LinkTiming m_timing;

    // A main window started on a pseudo-terminal mapped to COM1.
    std::unique_ptr<TfrmMain> startedWindow(test::ScriptedDialogs& dialogs) {
        m_line = std::make_unique<test::PseudoTerminal>();
        test::Installation installation;
        installation.dataFile = test::TestImage(2);
        installation.comDevice = m_line->devicePath();
        test::WriteInstallation(*m_folder, installation);
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = test::NewMainWindow();
        main->link().setTiming(m_timing);
        main->FormShow();
        main->texts().MessageStringText[5] = QStringLiteral("Quit the program?");
        main->texts().MessageStringText[49] = QStringLiteral("Keep the program open to save?");
        return main;
    }

private slots:
    void init() {
        m_timing = LinkTiming{};
        m_timing.tickMs = 40;
        m_timing.endSessionPauseMs = 20;
        m_folder = std::make_unique<test::TestProgramFolder>();
    }
    void cleanup() {
        m_line.reset();
        m_folder.reset();
    }

    void startUpOpensThePortAndTheReportTable() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QVERIFY(main->link().port().isOpen());
        QCOMPARE(main->link().port().baudRate(), 2400);
        QCOMPARE(main->state().SavedBaudRate, 2400);
        QCOMPARE(markerRows(m_folder->path(QStringLiteral("QVR.db"))), 1);
    }

    void unsavedChangesAndYesKeepTheWindow() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        main->document().setModified(true);
        dialogs.answer(Answer::Yes);
        QVERIFY(!main->close());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Keep the program open to save?")});
        QVERIFY(main->link().port().isOpen());
        QCOMPARE(m_line->read(1, 300), QByteArray());
    }

    void confirmedExitSendsTheEndFrameAndClosesThePort_data() {
        QTest::addColumn<int>("cleanFlag");
        QTest::addColumn<int>("answer");
        QTest::newRow("unsaved changes, No") << 0 << int(Answer::No);
        QTest::newRow("no changes, Yes") << 1 << int(Answer::Yes);
    }
    void confirmedExitSendsTheEndFrameAndClosesThePort() {
        QFETCH(int, cleanFlag);
        QFETCH(int, answer);
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        main->document().setModified(cleanFlag == 0);
        dialogs.answer(Answer(answer));
        main->close();
        QTRY_VERIFY(main->closing());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(m_line->read(8, 2000), kEndFrame);
        QVERIFY(!main->link().port().isOpen());
        main.reset();
        // The start-up's marker row and the one written as the window goes.
        QCOMPARE(markerRows(m_folder->path(QStringLiteral("QVR.db"))), 2);
    }

    void noChangesAndNoStaysAtOnceOnADirectLine() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        dialogs.answer(Answer::No);
        QVERIFY(!main->close());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Quit the program?")});
        QVERIFY(!main->lineBusy());
        QCOMPARE(main->link().state().TimerTicks, 0);
        QCOMPARE(m_line->read(1, 200), QByteArray());
    }

    void noChangesAndNoOnAModemWaitsThreeTicks() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        main->state().LinkMode = 1;
        dialogs.answer(Answer::No);
        main->close();
        QVERIFY(main->lineBusy());
        QTRY_VERIFY(!main->lineBusy());
        QCOMPARE(main->link().state().TimerTicks, 3);
        QVERIFY(!main->closing());
        QCOMPARE(m_line->read(1, 200), QByteArray());
    }

    void lockedScreenRefusesWithoutAQuestion() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        main->state().ScreenLocked = 1;
        QVERIFY(!main->close());
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(m_line->read(1, 200), QByteArray());
    }

    void exitWithoutAnOpenPortWritesNothing() {
        test::ScriptedDialogs dialogs;
        auto port = std::make_unique<test::FakeSerialPort>();
        test::FakeSerialPort* fake = port.get();
        fake->failNextOpen(QStringLiteral("/dev/ttyS0: No such file or directory"),
                           PortOpenFailure::NotFound);
        test::Installation installation;
        installation.dataFile = test::TestImage(2);
        test::WriteInstallation(*m_folder, installation);
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        Session session(std::move(port));
        TfrmMain main(session);
        main.FormShow();
        // One message, naming the port and its device; the program goes on.
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().startsWith(
                     QStringLiteral("The serial port COM1 cannot be opened: /dev/ttyS0 does not exist.")),
                 qPrintable(dialogs.texts().first()));
        dialogs.answer(Answer::Yes);
        main.close();
        QTRY_VERIFY(main.closing());
        QVERIFY(fake->sent().isEmpty());
    }

    void exitButtonShowsItsStatusWhenRefused() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        main->texts().UIStringText[2] = QStringLiteral("Leave the program");
        main->spbExit->setToolTip(QStringLiteral("Exit"));
        dialogs.answer(Answer::No);
        main->spbExitClick();
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("Leave the program"));
        QCOMPARE(main->StatusPanels[1]->text(), QStringLiteral("Exit"));
    }

    // The password read waits for a silent exchange with ticks far longer than the test: a close
    // confirmed meanwhile aborts the wait at once and closes once the read has unwound.
    void closeDuringAWaitAbortsAndClosesOnceUnwound() {
        test::ScriptedDialogs dialogs;
        m_timing.tickMs = 5000;
        auto main = startedWindow(dialogs);
        QCoro::Task<> read = main->ConfirmProgrammingPassword();
        QCOMPARE(m_line->read(8, 2000), kStartFrame);
        QVERIFY(!read.isReady());

        dialogs.answer(Answer::Yes);
        QVERIFY(!main->close());
        QCOMPARE(dialogs.shown().size(), 1);
        // Nothing is torn down under the waiting read: the abort takes effect from the event loop.
        QVERIFY(!read.isReady());
        QVERIFY(main->link().port().isOpen());

        QTRY_VERIFY(main->closing());
        QVERIFY(read.isReady());
        QCOMPARE(main->link().state().TimerTicks, 0);  // not one tick waited out
        QCOMPARE(m_line->read(8, 2000), kEndFrame);
        QVERIFY(!main->link().port().isOpen());
        QCOMPARE(dialogs.shown().size(), 1);
    }

    // Answered No, the closing question lets the read go on; a second close while the question is up
    // asks nothing more.
    void theClosingQuestionDuringAWaitCanBeDeclined() {
        test::ScriptedDialogs dialogs;
        m_timing.tickMs = 5000;
        auto main = startedWindow(dialogs);
        QCoro::Task<> read = main->ConfirmProgrammingPassword();
        QCOMPARE(m_line->read(8, 2000), kStartFrame);
        dialogs.holdQuestions(true);
        main->close();
        QVERIFY(dialogs.questionHeld());
        main->close();
        QCOMPARE(dialogs.shown().size(), 1);
        // The question is up and the read still waits for its answer; the exchange answers now.
        m_line->write(QByteArray::fromHex("02FD00FF00FF0C0002004E6600000318081908FA"));
        QTRY_VERIFY(read.isReady());  // another family: the read ends without a dialog
        dialogs.answerHeld(Answer::No);
        QVERIFY(!main->closing());
        QVERIFY(main->link().port().isOpen());
        QCOMPARE(m_line->read(1, 100), QByteArray());
    }

    // While the line is busy (a wait, the pause before the port closes) the window takes no input:
    // its tool bar and pages are disabled, and its key chord does nothing.
    void noUserInputReachesTheWindowWhileTheLineIsBusy() {
        test::ScriptedDialogs dialogs;
        m_timing.tickMs = 5000;
        m_timing.endSessionPauseMs = 5000;
        auto main = startedWindow(dialogs);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        int chords = 0;
        main->dialogFactories.zone309ExtNo = [&chords](Session&, QWidget*) {
            ++chords;
            return std::make_unique<QDialog>();
        };
        const auto tryInput = [&] {
            QTest::mouseClick(main->spbOpen, Qt::LeftButton);
            QTabBar* tabs = main->PageControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
            QTest::keyRelease(main.get(), Qt::Key_Z,
                              Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        };

        QCoro::Task<> read = main->ConfirmProgrammingPassword();
        QVERIFY(main->lineBusy());
        QVERIFY(!main->ToolBar1->isEnabled());
        QVERIFY(!main->centralWidget()->isEnabled());
        tryInput();
        QVERIFY(dialogs.fileRequests().isEmpty());
        QCOMPARE(main->PageControl1->currentIndex(), 0);
        QCOMPARE(chords, 0);

        // The close: its question is asked, the read aborted, and the pause after the end frame runs.
        dialogs.answer(Answer::Yes);
        main->close();
        QTRY_VERIFY(read.isReady());
        QTest::qWait(100);  // the end frame goes out once the read has unwound
        QCOMPARE(m_line->read(16, 2000), kStartFrame + kEndFrame);
        QVERIFY(main->lineBusy());
        QVERIFY(!main->ToolBar1->isEnabled());
        tryInput();
        QVERIFY(dialogs.fileRequests().isEmpty());
        QCOMPARE(main->PageControl1->currentIndex(), 0);
        QCOMPARE(chords, 0);
        QVERIFY(!main->closing());
        main->link().abort();  // the pause is not waited out here
        QTRY_VERIFY(main->closing());

        // With the line free the same input reaches the window.
        test::ScriptedDialogs after;
        auto idle = startedWindow(after);
        idle->show();
        QVERIFY(QTest::qWaitForWindowExposed(idle.get()));
        idle->dialogFactories.zone309ExtNo = [&chords](Session&, QWidget*) {
            ++chords;
            return std::make_unique<QDialog>();
        };
        QTest::mouseClick(idle->spbOpen, Qt::LeftButton);
        QCOMPARE(after.fileRequests().size(), 1);
        QTest::keyRelease(idle.get(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(chords, 1);
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
