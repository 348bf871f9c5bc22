#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTimer>

#include "core/filepassword.h"
#include "link/linktiming.h"
#include "mainwindow/frmmain.h"
#include "reports/reportdatabase.h"
#include "session/ui/frmcode.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/pseudoterminal.h"
#include "support/readonlyfolder.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
const QByteArray kEndFrame = QByteArray::fromHex("01FE0700F8FF0000");

// The rows of the report table; nothing when the database was never made.
std::optional<std::vector<ReportDatabase::Row>> reportRows(const QString& path) {
    if (!QFile::exists(path)) return std::nullopt;
    ReportDatabase db;
    if (!db.open(path)) return std::nullopt;
    return db.rows();
}

const ReportDatabase::Row kMarker{QStringLiteral("QVR"), QString(), QString(), QString()};

QByteArray protectedImage(const QString& password) {
    QByteArray image = test::TestImage(2);
    PasswordRecord record{};
    ScrambleFilePassword(record, 0, FilePasswordBytes(password), uint8_t(password.size()));
    image.replace(DataImage::PasswordRecordOffset, 26,
                  QByteArray(reinterpret_cast<const char*>(record.data()), 26));
    return image;
}

// Answers the file-password dialog with a password, or cancels it when the text is empty.
std::function<int(QDialog&)> answerFilePassword(const QString& password) {
    return [password](QDialog& dialog) {
        auto* code = qobject_cast<TfrmCode*>(&dialog);
        if (!code) return int(QDialog::Rejected);
        if (password.isEmpty()) {
            code->BitBtn2->click();
        } else {
            code->edPassword->setText(password);
            code->BitBtn1->click();
        }
        return code->result();
    };
}

// The pause after the end frame, kept short.
LinkTiming quickTiming() {
    LinkTiming timing;
    timing.endSessionPauseMs = 10;
    return timing;
}

// Whether the status bar's file name takes a "*" the moment the data are marked modified, with no
// timer and no event in between; the data are left as they were.
bool followsTheModifiedState(TfrmMain& main) {
    const bool wasModified = main.document().isModified();
    main.document().setModified(true);
    const bool marked = main.StatusPanels[2]->text() == QLatin1Char('*') + main.session().dataFilePath();
    main.document().setModified(false);
    const bool cleared = main.StatusPanels[2]->text() == main.session().dataFilePath();
    main.document().setModified(wasModified);
    return marked && cleared;
}
}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<test::PseudoTerminal> m_line;
    test::Installation m_installation;

    QString database() const { return m_folder->path(QStringLiteral("QVR.db")); }

    std::unique_ptr<TfrmMain> start(std::unique_ptr<SerialPort> port = {}) {
        test::WriteInstallation(*m_folder, m_installation);
        auto main = test::NewMainWindow(std::move(port));
        main->link().setTiming(quickTiming());
        main->FormShow();
        return main;
    }

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_line = std::make_unique<test::PseudoTerminal>();
        m_installation = test::Installation{};
        m_installation.dataFile = test::TestImage(2);
        m_installation.comDevice = m_line->devicePath();
    }
    void cleanup() {
        m_line.reset();
        m_folder.reset();
    }

    void theWholeStartUp() {
        test::ScriptedDialogs dialogs;
        m_installation.uid = QStringLiteral("admin");
        dialogs.onDialog(test::AnswerLogin(QStringLiteral("admin"), QString()));
        auto main = start();
        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(dialogs.dialogsShown(), 1);
        QVERIFY(!main->terminated());
        // Texts from the chosen language; the application's title is LoginForm 002.
        QCOMPARE(main->state().LanguageFile, m_folder->path(QStringLiteral("Init/English.ini")));
        QCOMPARE(main->texts().messageString(21),
                 QStringLiteral("The file cannot be opened. Check that it exists and that you may read it."));
        QCOMPARE(QGuiApplication::applicationDisplayName(), main->texts().LoginFormText[2]);
        // The data file, its model, clean data and the file name in the status bar, which from now on
        // follows the modified state.
        QCOMPARE(main->document().image().toByteArray(), m_installation.dataFile);
        QCOMPARE(int(main->state().ModelCode), 2);
        QVERIFY(!main->document().isModified());
        QCOMPARE(main->state().FilePasswordRecord, PasswordRecord{});
        QCOMPARE(main->StatusPanels[2]->text(), m_folder->path(QStringLiteral("dbf/test.qvr")));
        QVERIFY(followsTheModifiedState(*main));
        // The report table holds its marker row, the port runs at 2400 and the loader stays off.
        QCOMPARE(*reportRows(database()), std::vector<ReportDatabase::Row>{kMarker});
        QVERIFY(main->link().port().isOpen());
        QCOMPARE(main->link().port().baudRate(), 2400);
        QCOMPARE(main->state().SavedBaudRate, 2400);
        QVERIFY(!main->spbLoader->isEnabled());
        QCOMPARE(m_line->read(1, 100), QByteArray());
    }

    void aProtectedStartUpFileWithItsPassword() {
        test::ScriptedDialogs dialogs;
        m_installation.dataFile = protectedImage(QStringLiteral("k3y"));
        dialogs.onDialog(test::AnswerLogin(QString(), QString(), answerFilePassword(QStringLiteral("k3y"))));
        auto main = start();
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(dialogs.dialogsShown(), 2);
        QCOMPARE(main->document().image().toByteArray(), m_installation.dataFile);
        QVERIFY(main->link().port().isOpen());
    }

    void aProtectedStartUpFileCancelledOrWrongEndsTheProgram_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("wrong, same length") << QStringLiteral("k3z");
        QTest::newRow("wrong, other length") << QStringLiteral("k3");
    }
    void aProtectedStartUpFileCancelledOrWrongEndsTheProgram() {
        QFETCH(QString, answer);
        test::ScriptedDialogs dialogs;
        m_installation.dataFile = protectedImage(QStringLiteral("k3y"));
        dialogs.onDialog(test::AnswerLogin(QString(), QString(), answerFilePassword(answer)));
        auto main = start();
        // At start-up no password was given before, so even Cancel reads as a wrong password.
        QCOMPARE(dialogs.texts(), QStringList{main->texts().messageString(43)});
        QVERIFY(main->terminated());
        QCOMPARE(main->document().image().toByteArray(), QByteArray(DataImage::Size, '\0'));
        QVERIFY(!main->link().port().isOpen());
        main.reset();
        QCOMPARE(m_line->read(1, 100), QByteArray());  // no end frame
        QVERIFY(!reportRows(database()));              // and no database at all
    }

    void cancelledLoginEndsWithoutEndFrameOrMarkerRow() {
        test::ScriptedDialogs dialogs;
        dialogs.onDialog([](QDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return dialog.result();
        });
        // A report table left from an earlier run stays as it was.
        {
            ReportDatabase db;
            QVERIFY(db.open(database()));
            QVERIFY(db.appendMarkerRow());
        }
        auto main = start();
        QVERIFY(main->terminated());
        QVERIFY(main->session().login().LoginCancelled);
        QVERIFY(main->state().LanguageFile.isEmpty());
        QVERIFY(dialogs.shown().isEmpty());
        main.reset();
        QCOMPARE(m_line->read(1, 100), QByteArray());
        QCOMPARE(*reportRows(database()), std::vector<ReportDatabase::Row>{kMarker});
    }

    // Whatever became of the data file (missing, of the wrong size, a pipe, of a model that is not
    // listed), the window runs without data but with its port, report database and status timer:
    // a file opened later can be sent, and closing ends the exchange's session.
    void withoutItsDataFileTheWindowStillStartsPortDatabaseAndTimer_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << 2 << false << QString();
        QTest::newRow("one byte short") << QByteArray(71999, 'x') << 2 << false << QStringLiteral("71,999");
        QTest::newRow("one byte over") << QByteArray(72001, 'x') << 2 << false << QStringLiteral("72,001");
        QTest::newRow("a pipe") << QByteArray() << 2 << true << QStringLiteral("not a regular file");
        QTest::newRow("an unlisted model") << test::TestImage(7) << 2 << false << QStringLiteral("model 7");
        QTest::newRow("no definition") << test::TestImage(2) << -1 << false << QStringLiteral("model2.ini");
    }
    void withoutItsDataFileTheWindowStillStartsPortDatabaseAndTimer() {
        QFETCH(QByteArray, content);
        QFETCH(int, modelCode);
        QFETCH(bool, pipe);
        QFETCH(QString, message);
        test::ScriptedDialogs dialogs;
        m_installation.dataFile = content;
        m_installation.withDefinition = modelCode >= 0;
        if (pipe) {
            const QString path = m_folder->path(QStringLiteral("dbf/test.qvr"));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = start();
        QCOMPARE(dialogs.shown().size(), 1);
        const QString shown = dialogs.texts().first();
        if (message.isEmpty())
            QVERIFY(shown.startsWith(main->texts().messageString(21)));
        else
            QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY(!main->terminated());
        // Nothing of the file is in force.
        QCOMPARE(int(main->state().ModelCode), 2);
        QCOMPARE(int(main->model().Max_CO), 12);
        QVERIFY(!main->document().isModified());
        QCOMPARE(main->document().image().toByteArray(), QByteArray(DataImage::Size, '\0'));
        QVERIFY(main->state().DataFilePath.isEmpty());
        // The rest of the start-up ran.
        QVERIFY(followsTheModifiedState(*main));
        QCOMPARE(*reportRows(database()), std::vector<ReportDatabase::Row>{kMarker});
        QVERIFY(main->link().port().isOpen());
        QCOMPARE(main->state().SavedBaudRate, 2400);
        QVERIFY(!main->spbLoader->isEnabled());
        // Closing asks whether to quit and ends the session on the line.
        dialogs.clear();
        dialogs.answer(Answer::Yes);
        main->close();
        QTRY_VERIFY(main->closing());
        QCOMPARE(dialogs.texts(), QStringList{main->texts().messageString(5)});
        QCOMPARE(m_line->read(8, 2000), kEndFrame);
    }

    // A language file cut short is named once in the whole start-up (login, main window, text
    // table, identification all read it), with the sections it lacks; the rest of the start-up runs.
    void aLanguageFileCutShortIsNamedOnce() {
        test::ScriptedDialogs dialogs;
        test::WriteInstallation(*m_folder, m_installation);
        m_folder->write(QStringLiteral("Init/English.ini"), "[LoginForm]\n001=Log in\n007=Log in\n");
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        Session session;
        TfrmMain main(session);
        main.FormShow();
        QCOMPARE(dialogs.shown().size(), 1);
        const QString message = dialogs.texts().first();
        QVERIFY2(message.contains(m_folder->path(QStringLiteral("Init/English.ini"))) &&
                     message.contains(QStringLiteral("[MessageString]")) &&
                     message.contains(QStringLiteral("[Title]")) && message.contains(QStringLiteral("more")),
                 qPrintable(message));
        QCOMPARE(main.document().image().toByteArray(), m_installation.dataFile);
        QVERIFY(main.link().port().isOpen());
    }

    // A start-up file that names no data file says so; no file called "Error" is looked for.
    void aStartUpFileWithoutItsDataFileSaysSo() {
        test::ScriptedDialogs dialogs;
        m_installation.dataFileName.clear();
        m_installation.dataFile.clear();
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = start();
        QCOMPARE(dialogs.shown().size(), 1);
        const QString message = dialogs.texts().first();
        QVERIFY2(message.contains(QStringLiteral("[DefaultIni] IniData")) &&
                     !message.contains(QStringLiteral("Error")),
                 qPrintable(message));
        QVERIFY(main->link().port().isOpen());
    }

    // The window's first size fits the screen it opens on, however small that is.
    void theWindowFitsItsScreen() {
        Session session(std::make_unique<test::FakeSerialPort>());
        TfrmMain main(session);
        const QRect available = main.screen()->availableGeometry();
        QVERIFY(available.width() < 1180 || available.height() < 800);  // the test's screen is small
        QVERIFY(main.width() <= available.width());
        QVERIFY(main.height() <= available.height());
        main.show();
        QVERIFY(available.contains(main.frameGeometry()));
    }

    void aReadOnlyDataFileOpens() {
        test::ScriptedDialogs dialogs;
        test::WriteInstallation(*m_folder, m_installation);
        QFile::setPermissions(m_folder->path(QStringLiteral("dbf/test.qvr")), QFile::ReadOwner);
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        Session session;
        TfrmMain main(session);
        main.FormShow();
        QVERIFY(dialogs.shown().isEmpty());
        QCOMPARE(main.document().image().toByteArray(), m_installation.dataFile);
    }

    void aReportDatabaseThatCannotBeWrittenLeavesThePortClosed() {
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        test::WriteInstallation(*m_folder, m_installation);
        std::unique_ptr<TfrmMain> main;
        {
            test::ReadOnlyFolder readOnly(m_folder->root());
            QVERIFY(readOnly.enforced());
            main = test::NewMainWindow();
            main->link().setTiming(quickTiming());
            main->FormShow();
        }
        QVERIFY2(dialogs.shown().size() == 1, qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QVERIFY(dialogs.texts().first().contains(QStringLiteral("QVR.db")));
        QVERIFY(followsTheModifiedState(*main));  // the data were loaded before
        QVERIFY(!main->link().port().isOpen());
        QCOMPARE(main->state().SavedBaudRate, 0);
        QVERIFY(!main->spbLoader->isEnabled());
        main.reset();
        QVERIFY(!reportRows(database()));
    }

    // A port that cannot be opened is named (COM1, the device, and the start-up file's entry that
    // maps it, or that could), with the reason; the rest of the start-up has run.
    void aPortThatCannotBeOpenedIsReportedOnce_data() {
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not found, default device") << false << int(PortOpenFailure::NotFound)
                                                   << "The serial port COM1 cannot be opened: /dev/ttyS0 "
                                                      "does not exist.\n\nCOM1 stands for /dev/ttyS0 "
                                                      "by default; an entry [ComPort] COM1 in ";
        QTest::newRow("no access, mapped device") << true << int(PortOpenFailure::NoAccess)
                                                  << "cannot be opened: you may not use /dev/pts/77 (system "
                                                     "text).\n\nCOM1 stands for /dev/pts/77 by "
                                                     "the entry [ComPort] COM1 of ";
        QTest::newRow("another reason")
            << false << int(PortOpenFailure::Other) << "cannot be opened: system text.";
    }
    void aPortThatCannotBeOpenedIsReportedOnce() {
        QFETCH(bool, mapped);
        QFETCH(int, failure);
        QFETCH(QString, expected);
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        m_installation.comDevice = mapped ? QStringLiteral("/dev/pts/77") : QString();
        auto port = std::make_unique<test::FakeSerialPort>();
        port->failNextOpen(QStringLiteral("system text"), PortOpenFailure(failure));
        auto main = start(std::move(port));
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().contains(expected), qPrintable(dialogs.texts().first()));
        QVERIFY(dialogs.texts().first().contains(m_folder->path(QStringLiteral("Init/StartUp.ini"))));
        QCOMPARE(*reportRows(database()), std::vector<ReportDatabase::Row>{kMarker});
        QVERIFY(!main->spbLoader->isEnabled());
    }

    // A device another program holds is said to be in use.
    void aPortInUseIsSaidToBeInUse() {
        QSerialPort holder(m_line->devicePath());
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = start();
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().contains(
                     QStringLiteral("The serial port COM1 cannot be opened: %1 is in use "
                                    "by another program")
                         .arg(m_line->devicePath())),
                 qPrintable(dialogs.texts().first()));
        QVERIFY(!main->link().port().isOpen());
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
