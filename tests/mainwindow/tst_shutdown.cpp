#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "link/linktiming.h"
#include "link/qtserialport.h"
#include "mainwindow/frmmain.h"
#include "reports/reportdatabase.h"
#include "support/fakeserialport.h"
#include "support/pseudoterminal.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
const QByteArray kEndFrame = QByteArray::fromHex("01FE0700F8FF0000");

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

    // A main window started on a pseudo-terminal mapped to COM1.
    std::unique_ptr<TfrmMain> startedWindow(test::ScriptedDialogs& dialogs) {
        m_line = std::make_unique<test::PseudoTerminal>();
        test::Installation installation;
        installation.dataFile = test::TestImage(2);
        installation.comDevice = m_line->devicePath();
        test::WriteInstallation(*m_folder, installation);
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = std::make_unique<TfrmMain>();
        main->FormShow();
        main->texts().MessageStringText[5] = QStringLiteral("Quit the program?");
        main->texts().MessageStringText[49] = QStringLiteral("Keep the program open to save?");
        return main;
    }

private slots:
    void init() {
        LinkTiming::current() = LinkTiming{};
        LinkTiming::current().tickMs = 40;
        LinkTiming::current().endSessionPauseMs = 20;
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
        main->state().CleanFlag = 0;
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
        main->state().CleanFlag = uint8_t(cleanFlag);
        dialogs.answer(Answer(answer));
        QVERIFY(main->close());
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
        QCOMPARE(main->link().TimerTicks, 0);
        QCOMPARE(m_line->read(1, 200), QByteArray());
    }

    void noChangesAndNoOnAModemWaitsThreeTicks() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        main->state().LinkMode = 1;
        dialogs.answer(Answer::No);
        QVERIFY(!main->close());
        QCOMPARE(main->link().TimerTicks, 3);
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
        TfrmMain main(std::move(port));
        main.FormShow();
        // One message, naming the port and its device; the program goes on.
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().startsWith(
                     QStringLiteral("The serial port COM1 cannot be opened: /dev/ttyS0 does not exist.")),
                 qPrintable(dialogs.texts().first()));
        dialogs.answer(Answer::Yes);
        QVERIFY(main.close());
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

    void closeDuringAWaitAbortsAndClosesOnceUnwound() {
        test::ScriptedDialogs dialogs;
        auto main = startedWindow(dialogs);
        QSignalSpy unwound(&main->link(), &Link::unwound);
        dialogs.answer(Answer::Yes);
        bool closedInsideWait = true;
        QTimer::singleShot(10, main.get(), [&] {
            main->close();
            closedInsideWait = !main->link().port().isOpen();
        });
        const bool answered = main->link().waitForReply(6);
        QVERIFY(!answered);
        QCOMPARE(int(main->state().AbortRequested), 1);
        // Nothing went out and nothing closed while the transfer's wait still ran.
        QVERIFY(!closedInsideWait);
        QCOMPARE(m_line->read(1, 50), QByteArray());
        QTRY_VERIFY(!main->link().port().isOpen());
        QCOMPARE(m_line->read(8, 2000), kEndFrame);
        QCOMPARE(dialogs.shown().size(), 1);
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
