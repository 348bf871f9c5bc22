/*
 * Tests the screen lock and the logins that guard unlocking and the settings. Each test runs a
 * main window over a fake serial port inside a throw-away program folder. A test writes the login
 * it needs into Init/StartUp.ini and then builds the window with numbered texts, so status and
 * caption checks can name a text by its index. ScriptedDialogs answers or records every dialog the
 * window opens. For the life of each test, saved programming passwords are kept in a file in a
 * temporary directory.
 */
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/inifile.h"
#include "core/login.h"
#include "core/savedprogpasswords.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/toolbuttons.h"
#include "session/ui/frmlanguage.h"
#include "session/ui/frmparams.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// Builds a StartUp.ini holding the given login name and password and a one-language list. The
// password is written exactly as given, so tests pass a HashLoginPassword result where a real
// password is wanted and empty strings for no login.
QByteArray startUpWithLogin(const QString& uid, const QString& pwd) {
    return QStringLiteral(
               "[LoginParam]\nUID=%1\nPWD=%2\nSelectItem=1\nDefaultItem=1\n"
               "[LoginLanguageItem]\nItem001=English\n"
               "[LoginLanguageItemFile]\nItem001=English.ini,English.html\n")
        .arg(uid, pwd)
        .toUtf8();
}

// Released together with Z, this Ctrl+Alt+Shift chord opens the Zone309 dialog; Ctrl+Alt without
// Shift must not.
const auto kChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
}  // namespace

class TestScreenLock : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // There is one directory for the whole test object, because Qt Test builds the object once;
    // each test's init points SavedProgPasswords at a file inside it.
    QTemporaryDir m_settings;
    // This pointer does not own the port: window() hands the port to the window, so the pointer is
    // valid only while that window lives, and each call replaces it.
    test::FakeSerialPort* m_port = nullptr;

    std::unique_ptr<TfrmMain> window() {
        auto port = std::make_unique<test::FakeSerialPort>();
        m_port = port.get();
        auto main = test::NewMainWindow(std::move(port));
        TextTable& texts = main->texts();
        // UI texts 1 to 49 and login form texts 1 to 9 are set to their own index, so an expected
        // text such as UIString 14 tells which entry the window chose; entry 0 is left as it was.
        for (int k = 1; k < 50; ++k) texts.UIStringText[size_t(k)] = QStringLiteral("UIString %1").arg(k);
        for (int k = 1; k < 10; ++k) texts.LoginFormText[size_t(k)] = QStringLiteral("LoginForm %1").arg(k);
        // This runs after the table is filled, so any text it takes from the table is one of the
        // numbered ones.
        main->ShowToolButtonHints();
        return main;
    }

    // init writes an empty name and password, which the tests treat as no login: locking then
    // unlocks at once and the settings open without asking.
    void setLogin(const QString& uid, const QString& pwd) {
        m_folder->write(QStringLiteral("Init/StartUp.ini"), startUpWithLogin(uid, pwd));
    }

    // Answers the re-login with a name and password and records what the dialog showed.
    struct LoginAnswer {
        QString name, password;
        // When set, the dialog is cancelled and nothing is typed.
        bool cancel = false;
        // Counts the login dialogs seen; caption and languageHidden describe the last one.
        int shown = 0;
        QString caption;
        bool languageHidden = false;
    };
    // The handler holds a reference, so the LoginAnswer must outlive the dialogs and can be
    // changed between clicks to answer the next login differently. Any dialog that is not the
    // login dialog is rejected untouched.
    static std::function<int(QDialog&)> answerLogin(LoginAnswer& answer) {
        return [&answer](QDialog& d) {
            auto* login = qobject_cast<TfrmLanguage*>(&d);
            if (!login) return int(QDialog::Rejected);
            ++answer.shown;
            answer.caption = login->windowTitle();
            // This is true only when both the language box and its label are hidden.
            answer.languageHidden = login->CBLang->isHidden() && login->lblLang->isHidden();
            if (answer.cancel) {
                login->spbCancel->click();
                return int(QDialog::Rejected);
            }
            login->mskLoginName->setText(answer.name);
            login->mskLoginPWD->setText(answer.password);
            login->spbLogin->click();
            // Returns the dialog's own result after the click rather than assuming the login was
            // accepted.
            return login->result();
        };
    }

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>();
        // The saved programming passwords of each test go to a file inside m_settings.
        SavedProgPasswords::setLocation(m_settings.filePath(QStringLiteral("progpasswords.conf")));
        setLogin(QString(), QString());
    }
    void cleanup() {
        m_folder.reset();
        SavedProgPasswords::setLocation(QString());
    }

    // spbLoader is switched on before locking, so the loop shows that locking turns off even a
    // button that was on; only spbLock stays enabled.
    void lockDisablesEveryButtonButTheLock() {
        test::ScriptedDialogs dialogs;
        auto main = window();
        main->toolButton("spbLoader")->setEnabled(true);
        main->toolButton("spbLock")->click();
        QVERIFY(main->state().ScreenLocked);
        QVERIFY(main->session().login().UnlockLogin);
        for (const ToolButtonEntry& entry : ToolButtonEntries()) {
            QCOMPARE(main->toolButton(entry.name)->isEnabled(), qstrcmp(entry.name, "spbLock") == 0);
        }
        QVERIFY(main->PageControl1->isHidden());
        QVERIFY(main->imgConnStatus->isHidden());
        // While locked, the two status panels show UI texts 14 and 13.
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("UIString 14"));
        QCOMPARE(main->StatusPanels[1]->text(), QStringLiteral("UIString 13"));
        // Closing is refused without a question.
        QVERIFY(!main->close());
        QVERIFY(dialogs.shown().isEmpty());
    }

    void clockAndZone309ChordDoNothingWhileLocked() {
        test::ScriptedDialogs dialogs;
        auto main = window();
        int clock = 0, zone309 = 0;
        // Both factories are replaced by counters, so each opening shows up as a count and an
        // empty dialog.
        main->dialogFactories.clock = [&](Session&, QWidget*) {
            ++clock;
            return std::make_unique<QDialog>();
        };
        main->dialogFactories.zone309ExtNo = [&](Session&, QWidget*) {
            ++zone309;
            return std::make_unique<QDialog>();
        };

        QTest::keyRelease(main.get(), Qt::Key_Z, kChord);
        QCOMPARE(zone309, 1);
        QTest::keyRelease(main.get(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);  // not the chord
        QCOMPARE(zone309, 1);

        main->toolButton("spbLock")->click();
        main->toolButton("spbTimer")->click();
        // Calling the slot directly must also do nothing, so the lock is checked inside
        // spbTimerClick itself and not only through the disabled button.
        main->spbTimerClick();  // even when called directly
        QTest::keyRelease(main.get(), Qt::Key_Z, kChord);
        QCOMPARE(clock, 0);
        QCOMPARE(zone309, 1);
        // The one dialog counted is the Zone309 dialog opened before locking.
        QCOMPARE(dialogs.dialogsShown(), 1);

        main->toolButton("spbLock")->click();  // no login set: unlocks at once
        QVERIFY(!main->state().ScreenLocked);
        main->toolButton("spbTimer")->click();
        QTest::keyRelease(main.get(), Qt::Key_Z, kChord);
        QCOMPARE(clock, 1);
        QCOMPARE(zone309, 2);
    }

    // page is the tab index. baud is set on the port while the screen is locked, after the port
    // was opened at 2400, so the unlock must read the port's current speed. In these rows
    // navigation is on only for pages 5 and 6, and the loader only at 9600.
    void unlockRestoresTheButtonsByPageAndSpeed_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("loader");
        QTest::newRow("station page, 2400 baud") << 5 << 2400 << true << false;
        QTest::newRow("CO line page, 9600 baud") << 6 << 9600 << true << true;
        QTest::newRow("System page, 9600 baud") << 0 << 9600 << false << true;
        QTest::newRow("second CO line page") << 7 << 4800 << false << false;
    }
    void unlockRestoresTheButtonsByPageAndSpeed() {
        QFETCH(int, page);
        QFETCH(int, baud);
        QFETCH(bool, navigation);
        QFETCH(bool, loader);
        test::ScriptedDialogs dialogs;
        auto main = window();
        QVERIFY(main->openPort(2400));
        main->PageControl1->setCurrentIndex(page);
        main->toolButton("spbLock")->click();
        // The restored loader state follows this speed: for example, opened at 2400 and changed to
        // 9600 on page 6, the loader comes back on.
        m_port->setBaudRate(baud);
        main->toolButton("spbLock")->click();
        QVERIFY(!main->state().ScreenLocked);
        QVERIFY(!main->PageControl1->isHidden());
        QVERIFY(!main->imgConnStatus->isHidden());
        QCOMPARE(main->toolButton("spbFirst")->isEnabled(), navigation);
        QCOMPARE(main->toolButton("spbLast")->isEnabled(), navigation);
        QCOMPARE(main->toolButton("spbLoader")->isEnabled(), loader);
        // The timer and exit buttons come back in every row.
        QVERIFY(main->toolButton("spbTimer")->isEnabled());
        QVERIFY(main->toolButton("spbExit")->isEnabled());
        QCOMPARE(dialogs.dialogsShown(), 0);
    }

    // With a name but an empty password, the unlock still shows the login dialog, captioned UI
    // text 13 and without the language choice, and an empty password passes.
    void unlockAsksTheLoginWhenOnlyTheNameIsSet() {
        setLogin(QStringLiteral("admin"), QString());
        test::ScriptedDialogs dialogs;
        LoginAnswer answer;
        answer.name = QStringLiteral("admin");
        dialogs.onDialog(answerLogin(answer));
        auto main = window();
        main->toolButton("spbLock")->click();
        QCOMPARE(answer.shown, 0);  // locking asks nothing
        main->toolButton("spbLock")->click();
        QCOMPARE(answer.shown, 1);
        QCOMPARE(answer.caption, QStringLiteral("UIString 13"));
        QVERIFY(answer.languageHidden);
        QVERIFY(!main->state().ScreenLocked);
        // UnlockLogin is set while locked, as the first test checks, and a passing unlock clears
        // it.
        QVERIFY(!main->session().login().UnlockLogin);
        QVERIFY(main->toolButton("spbAbout")->isEnabled());
    }

    void wrongThenRightPasswordUnlocks() {
        setLogin(QStringLiteral("admin"), HashLoginPassword(QStringLiteral("pw1")));
        test::ScriptedDialogs dialogs;
        int tries = 0;
        // A failed first try leaves the same dialog open, so the handler tries again within one
        // showing; Tag tells whether the first try already passed.
        dialogs.onDialog([&](QDialog& d) {
            auto* login = qobject_cast<TfrmLanguage*>(&d);
            login->mskLoginName->setText(QStringLiteral("admin"));
            login->mskLoginPWD->setText(QStringLiteral("wrong"));
            login->spbLogin->click();
            ++tries;
            if (login->Tag == TfrmLanguage::Outcome::Passed) return int(QDialog::Accepted);
            login->mskLoginName->setText(QStringLiteral("admin"));
            login->mskLoginPWD->setText(QStringLiteral("pw1"));
            login->spbLogin->click();
            ++tries;
            return login->result();
        });
        auto main = window();
        main->toolButton("spbLock")->click();
        main->toolButton("spbLock")->click();
        QCOMPARE(tries, 2);
        QCOMPARE(dialogs.shown().size(), 1);  // the failed login's message
        QVERIFY(!main->state().ScreenLocked);
    }

    void cancelledReloginStaysLocked() {
        setLogin(QStringLiteral("admin"), HashLoginPassword(QStringLiteral("pw1")));
        test::ScriptedDialogs dialogs;
        LoginAnswer answer;
        answer.cancel = true;
        dialogs.onDialog(answerLogin(answer));
        auto main = window();
        main->toolButton("spbLock")->click();
        main->toolButton("spbLock")->click();
        QCOMPARE(answer.shown, 1);
        QVERIFY(main->state().ScreenLocked);
        // After a cancel everything stays locked, exit included, and LoginCancelled is set.
        QVERIFY(main->session().login().LoginCancelled);
        QVERIFY(main->PageControl1->isHidden());
        QVERIFY(!main->toolButton("spbExit")->isEnabled());
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("UIString 14"));
        QVERIFY(!main->close());
        // The next click asks again.
        main->toolButton("spbLock")->click();
        QCOMPARE(answer.shown, 2);
    }

    // When a login is set, the settings first ask for it, captioned UI text 17. A cancel leaves
    // the settings closed and sets the status to UI text 18.
    void settingsOpenAfterTheLoginOnly() {
        setLogin(QStringLiteral("admin"), HashLoginPassword(QStringLiteral("pw1")));
        test::ScriptedDialogs dialogs;
        LoginAnswer answer;
        answer.cancel = true;
        int settingsShown = 0;
        auto login = answerLogin(answer);
        dialogs.onDialog([&](QDialog& d) {
            if (qobject_cast<TfrmParams*>(&d)) {
                ++settingsShown;
                return int(QDialog::Rejected);
            }
            return login(d);
        });
        auto main = window();
        main->toolButton("spbParams")->click();
        QCOMPARE(answer.shown, 1);
        QCOMPARE(answer.caption, QStringLiteral("UIString 17"));
        QCOMPARE(settingsShown, 0);
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("UIString 18"));

        // Because the handler captured the answer by reference, these changes make the next login
        // pass.
        answer.cancel = false;
        answer.name = QStringLiteral("admin");
        answer.password = QStringLiteral("pw1");
        main->toolButton("spbParams")->click();
        QCOMPARE(answer.shown, 2);
        QCOMPARE(settingsShown, 1);
        // ParamsLogin is clear again once the settings have been shown.
        QVERIFY(!main->session().login().ParamsLogin);
    }

    // With no login yet, the settings open directly, and the name and password typed there become
    // the login. The file then holds a hash that matches n3w rather than the text itself, and the
    // next unlock asks for and accepts tech with n3w.
    void newLoginFromTheSettingsHoldsForTheNextUnlock() {
        test::ScriptedDialogs dialogs;
        LoginAnswer answer;
        answer.name = QStringLiteral("tech");
        answer.password = QStringLiteral("n3w");
        auto login = answerLogin(answer);
        dialogs.onDialog([&](QDialog& d) {
            if (auto* params = qobject_cast<TfrmParams*>(&d)) {
                params->mskLoginName->setText(QStringLiteral("tech"));
                params->mskPassword->setText(QStringLiteral("n3w"));
                params->btnOK->click();
                return params->result();
            }
            return login(d);
        });
        auto main = window();
        main->toolButton("spbParams")->click();  // no login yet: the settings open at once
        QCOMPARE(answer.shown, 0);
        const IniFile startUp(m_folder->path(QStringLiteral("Init/StartUp.ini")));
        const QString stored = startUp.readString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), {});
        QVERIFY(IsLoginPasswordHash(stored));
        QVERIFY(LoginPasswordMatches(QStringLiteral("n3w"), stored));
        QCOMPARE(main->session().login().UID, QStringLiteral("tech"));

        main->toolButton("spbLock")->click();
        main->toolButton("spbLock")->click();
        QCOMPARE(answer.shown, 1);
        QVERIFY(!main->state().ScreenLocked);
    }
};

QTEST_MAIN(TestScreenLock)
#include "tst_screenlock.moc"
