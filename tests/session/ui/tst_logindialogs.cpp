/*
 * Qt Test cases that drive the login, file-password and programming-password dialogs by setting
 * their widgets and clicking their buttons, then check what the dialogs wrote into the shared
 * MainState, LoginState and TextTable. Before each case, init() builds a fresh program folder that
 * holds a second language file. It also points the remembered-password store at a temporary file
 * and deletes that file, resets the three state objects, and zeroes the try count that
 * TfrmGet301PWD keeps across instances. Message boxes are caught by a ScriptedDialogs object made
 * in each case: shown() and texts() let a case count and read the messages, and onDialog() answers
 * a nested dialog in place of a user.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/filepassword.h"
#include "core/inifile.h"
#include "core/login.h"
#include "core/mainstate.h"
#include "core/savedprogpasswords.h"
#include "session/ui/frmcode.h"
#include "session/ui/frmget301pwd.h"
#include "session/ui/frmlanguage.h"
#include "session/ui/frmprogpwd.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

using namespace pabx;

namespace {
// A start-up file with two languages and, where given, a login.
QByteArray startUpIni(const QString& uid, const QString& pwd) {
    // The login and password go in through arg(), so an empty pair leaves UID= and PWD= without a
    // value. SelectItem=2 matches the two language items. The trailing comment line and the
    // [Other] section let a case check that rewriting the file keeps text it does not touch.
    return QStringLiteral(
               "[LoginParam]\nUID=%1\nPWD=%2\nSelectItem=2\nDefaultItem=1\n"
               "[LoginLanguageItem]\nItem001=English\nItem002=Second\n"
               "[LoginLanguageItemFile]\nItem001=English.ini,English.pdf\nItem002=Second.ini,Second.pdf\n"
               "[SystemParam]\nMailAddress=support@example.com\nURLAddress=https://example.com\n"
               "[DefaultIni]\nIniData=default.qvr\n"
               "; a comment that must survive\n[Other]\nKeep=me\n")
        .arg(uid, pwd)
        .toUtf8();
}

// Only LoginForm keys 001, 002 and 008 and MessageString 030 are given, so a case can tell which
// texts come from this file and which fall back to "Error". Most other sections are absent, which
// the unusable-file case relies on.
const QByteArray kSecondLanguage =
    "[LoginForm]\n001=Second caption\n002=Second heading\n008=Second: wrong "
    "login\n[MessageString]\n030=Second wait\n";

// Types into the login dialog and presses the login button; whether the login passed.
bool typeLogin(TfrmLanguage& dialog, const QString& name, const QString& password) {
    dialog.mskLoginName->setText(name);
    dialog.mskLoginPWD->setText(password);
    dialog.spbLogin->click();
    // The outcome is read from Tag rather than the dialog result. A failed login leaves the dialog
    // open, so the same dialog can be typed into again.
    return dialog.Tag == TfrmLanguage::Outcome::Passed;
}
}  // namespace

class TestLoginDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // Holds the remembered-password file for the life of the test object; init deletes that file
    // so each case starts without one.
    QTemporaryDir m_settings;
    // The three state objects are handed by reference to each dialog, so a case reads the dialog's
    // effects from them after it acts.
    MainState m_state;
    LoginState m_login;
    TextTable m_texts;

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->write(QStringLiteral("Init/Second.ini"), kSecondLanguage);
        SavedProgPasswords::setLocation(m_settings.filePath(QStringLiteral("progpasswords.conf")));
        QFile::remove(SavedProgPasswords::location());
        m_state = MainState{};
        m_login = LoginState{};
        m_texts = TextTable{};
        // ProgPwdTries() returns a count that outlives any one TfrmGet301PWD. Zeroing it here
        // keeps one case's wrong entries from counting in the next.
        TfrmGet301PWD::ProgPwdTries() = 0;
    }
    void cleanup() {
        m_folder.reset();
        // An empty location unsets the store, so it no longer names this fixture's file once the
        // case ends.
        SavedProgPasswords::setLocation(QString());
    }

    // --- login ---

    void theDialogShowsTheDefaultLanguageAndMakesThePasswordStoreReady() {
        m_folder->write(QStringLiteral("Init/StartUp.ini"), startUpIni(QString(), QString()));
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Log in"));
        QCOMPARE(dialog.lblUp->text(), QStringLiteral("Quorvex PABX Manager"));
        QCOMPARE(dialog.lblDown->text(), dialog.lblUp->text());
        QCOMPARE(dialog.CBLang->count(), 2);
        QCOMPARE(dialog.CBLang->currentIndex(), 0);
        QCOMPARE(m_state.URLAddress, QStringLiteral("https://example.com"));
        QVERIFY(!m_texts.messageString(30).isEmpty());
        // readAll succeeds although init removed the file, so building the dialog is what creates
        // the remembered-password store.
        QVERIFY(SavedProgPasswords::readAll());
        QVERIFY(dialogs.shown().isEmpty());
    }

    void choosingALanguageTakesItsTexts() {
        m_folder->write(QStringLiteral("Init/StartUp.ini"), startUpIni(QString(), QString()));
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        // Setting the index alone loads nothing; CBLangClick reads the file of the chosen item,
        // here Second.ini from Item002.
        dialog.CBLang->setCurrentIndex(1);
        dialog.CBLangClick();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Second caption"));
        QCOMPARE(dialog.lblLoginName->text(), QStringLiteral("Error"));  // the file has no such key
        // The manual name is the part after the comma in the Item002 entry
        // "Second.ini,Second.pdf".
        QCOMPARE(m_state.ManualFile, QStringLiteral("Second.pdf"));
        QCOMPARE(m_texts.messageString(30), QStringLiteral("Second wait"));
        QString applied;
        // The applier is installed only after choosing and still receives the file, so the
        // language is applied at login rather than when chosen.
        dialog.setLanguageApplier([&](const QString& file) { applied = file; });
        QVERIFY(typeLogin(dialog, QString(), QString()));
        QCOMPARE(applied, m_folder->path(QStringLiteral("Init/Second.ini")));
        QCOMPARE(m_state.LanguageFile, applied);
        QCOMPARE(m_state.MailAddress, QStringLiteral("support@example.com"));
        // IniData from [DefaultIni] is taken as a name in the dbf folder: default.qvr becomes
        // <folder>/dbf/default.qvr.
        QCOMPARE(m_state.DataFilePath, m_folder->path(QStringLiteral("dbf/default.qvr")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Between them the rows expect a right-end trim of both fields and a case-sensitive
    // comparison: trailing blanks pass, while a leading blank or an upper-case name fails.
    void loginCases_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("passes");
        QTest::newRow("right") << "admin"
                               << "pw12" << true;
        QTest::newRow("trailing blanks") << "admin  "
                                         << "pw12 " << true;
        QTest::newRow("upper case name") << "ADMIN"
                                         << "pw12" << false;
        QTest::newRow("leading blank in the password") << "admin"
                                                       << " pw12" << false;
        // Empty fields fail here because the start-up file names a user, unlike the cases whose
        // UID is empty.
        QTest::newRow("blank fields") << ""
                                      << "" << false;
    }
    void loginCases() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, passes);
        m_folder->write(QStringLiteral("Init/StartUp.ini"),
                        startUpIni(QStringLiteral("admin"), HashLoginPassword(QStringLiteral("pw12"), 1000)));
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        QCOMPARE(typeLogin(dialog, name, password), passes);
        if (passes) {
            QVERIFY(dialogs.shown().isEmpty());
        } else {
            // A failure shows exactly one message, the LoginFailText that LoginState holds.
            QCOMPARE(dialogs.texts(), QStringList{m_login.LoginFailText});
            // The fields are emptied and the dialog stays; there is no limit on the tries.
            QVERIFY(dialog.mskLoginName->text().isEmpty());
            QVERIFY(dialog.mskLoginPWD->text().isEmpty());
            QVERIFY(typeLogin(dialog, QStringLiteral("admin"), QStringLiteral("pw12")));
        }
    }

    // Without the start-up file the combo box stays empty and no user is set, so two empty fields
    // log in.
    void withoutAStartUpFileTwoBlankFieldsPass() {
        QFile::remove(m_folder->path(QStringLiteral("Init/StartUp.ini")));
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        QCOMPARE(dialog.CBLang->count(), 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Error"));
        // One message names the start-up file and says it is missing.
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().contains(m_folder->path(QStringLiteral("Init/StartUp.ini")) +
                                                  QStringLiteral(" is missing")),
                 qPrintable(dialogs.texts().first()));
        // The login adds no message of its own; the count below stays at the one message about the
        // missing file.
        QVERIFY(typeLogin(dialog, QString(), QString()));
        // No list item chosen: the entry Item000 is missing, and a missing entry is no file name.
        QVERIFY(m_state.LanguageFile.isEmpty());
        QVERIFY(m_state.DataFilePath.isEmpty());
        QCOMPARE(dialogs.shown().size(), 1);
    }

    // A start-up file or language file that cannot serve is named in one message that says what is
    // wrong with it; its texts still read "Error", and the message is not repeated when the file is
    // read again (another language chosen and back, a re-login).
    void anUnusableFileIsNamedOnce_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");  // empty: a folder stands in the file's place
        QTest::addColumn<QString>("problem");
        // The length 20 keeps bytes past the embedded NUL, which building from the literal without
        // a length would drop.
        const QByteArray binary("[LoginForm]\n001=x\n\0\x7f\x01", 20);
        QTest::newRow("start-up file unreadable")
            << "Init/StartUp.ini" << QByteArray() << "not a regular file";
        QTest::newRow("start-up file damaged") << "Init/StartUp.ini" << binary << "is damaged";
        QTest::newRow("start-up file without its languages")
            << "Init/StartUp.ini" << QByteArray("[LoginParam]\nUID=\n")
            << "lacks the sections [LoginLanguageItem], [LoginLanguageItemFile]";
        // "-" makes the case remove the file without writing it again, which gives the
        // missing-file row.
        QTest::newRow("language file missing") << "Init/English.ini" << QByteArray("-") << "is missing";
        QTest::newRow("language file unreadable")
            << "Init/English.ini" << QByteArray() << "not a regular file";
        QTest::newRow("language file damaged") << "Init/English.ini" << binary << "is damaged";
        // This file has LoginForm and MessageString but lacks the other sections the dialog asks
        // for.
        QTest::newRow("language file cut short")
            << "Init/English.ini" << QByteArray("[LoginForm]\n001=Log in\n[MessageString]\n030=Wait\n")
            << "lacks the sections [HardWareSettingForm], [ProcessForm]";
    }
    void anUnusableFileIsNamedOnce() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        m_folder->write(QStringLiteral("Init/StartUp.ini"), startUpIni(QString(), QString()));
        const QString path = m_folder->path(file);
        // The path is removed first so each row starts without the file. Empty content then puts a
        // folder at that path, which must be reported as not a regular file.
        QFile::remove(path);
        if (content.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else if (content != "-")
            m_folder->write(file, content);
        test::ScriptedDialogs dialogs;
        {
            // The inner block destroys the first dialog before the re-login dialog is built.
            TfrmLanguage dialog(m_state, m_login, m_texts);
            QCOMPARE(dialogs.shown().size(), 1);
            const QString message = dialogs.texts().first();
            // The path followed by a blank shows that the message names the whole path and not
            // just a prefix of it.
            QVERIFY2(message.contains(path + QLatin1Char(' ')) && message.contains(problem),
                     qPrintable(message));
            QCOMPARE(dialogs.shown().first().severity, Severity::Error);
            // Only a broken language file is expected to leave the login button's text at the
            // "Error" fallback.
            if (file.endsWith(QLatin1String("English.ini")))
                QCOMPARE(dialog.spbLogin->text(), QStringLiteral("Error"));
            // Switching to Second and back makes the dialog read the broken file again, and that
            // must not raise a second message about it.
            dialog.CBLang->setCurrentIndex(1);
            dialog.CBLangClick();
            dialog.CBLang->setCurrentIndex(0);
            dialog.CBLangClick();
            typeLogin(dialog, QString(), QString());
        }
        // A second dialog in unlock mode reads the files again while the same ScriptedDialogs
        // keeps counting.
        m_login.UnlockLogin = true;
        TfrmLanguage relogin(m_state, m_login, m_texts);
        // The second language's own problem (it lacks most sections) is told once as well.
        QStringList aboutTheFile = dialogs.texts();
        // Only messages that name this row's path are kept.
        aboutTheFile.removeIf([&](const QString& text) { return !text.contains(path + QLatin1Char(' ')); });
        QCOMPARE(aboutTheFile.size(), 1);
        // A message holding "Error" and a line break would carry a fallback text inside it; no
        // message may.
        for (const QString& text : dialogs.texts())
            QVERIFY2(!text.contains(QLatin1String("Error\n")), qPrintable(text));
    }

    // A language count of the largest integer builds no more list items than any count read from an
    // INI file may give, so the dialog comes up at once.
    void aHugeLanguageCountIsCapped() {
        QByteArray ini = startUpIni(QString(), QString());
        // SelectItem becomes the largest 32-bit signed integer.
        ini.replace("SelectItem=2", "SelectItem=2147483647");
        m_folder->write(QStringLiteral("Init/StartUp.ini"), ini);
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        // The count is held to IniFile::MaxCount, and items past the two named ones still get
        // entries.
        QCOMPARE(dialog.CBLang->count(), IniFile::MaxCount);
        // The second item keeps its name, so the cap changes only how many items there are.
        QCOMPARE(dialog.CBLang->itemText(1), QStringLiteral("Second"));
    }

    // A start-up file without the entry of the chosen language says which entry is missing; no file
    // named "Error" is looked for.
    void aMissingLanguageEntryIsNamed() {
        QByteArray ini = startUpIni(QString(), QString());
        // Only the file entry of the default language is removed; its name in [LoginLanguageItem]
        // stays.
        ini.replace("Item001=English.ini,English.pdf\n", "");
        m_folder->write(QStringLiteral("Init/StartUp.ini"), ini);
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        QCOMPARE(dialogs.shown().size(), 1);
        // The message names the section and the key that is missing.
        QVERIFY2(dialogs.texts().first().contains(QStringLiteral("[LoginLanguageItemFile] Item001")),
                 qPrintable(dialogs.texts().first()));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Error"));
        // Empty fields pass because this start-up file has an empty UID.
        QVERIFY(typeLogin(dialog, QString(), QString()));
        QVERIFY(m_state.LanguageFile.isEmpty());
        QCOMPARE(dialogs.shown().size(), 1);
    }

    void aLegacyPlainPasswordLogsInOnceAndIsReplacedByItsHash() {
        // PWD holds the plain text pw12, not a hash.
        const QString file = m_folder->write(QStringLiteral("Init/StartUp.ini"),
                                             startUpIni(QStringLiteral("admin"), QStringLiteral("pw12")));
        test::ScriptedDialogs dialogs;
        {
            TfrmLanguage dialog(m_state, m_login, m_texts);
            QVERIFY(typeLogin(dialog, QStringLiteral("admin"), QStringLiteral("pw12")));
        }
        // The file is read again after the first dialog has been destroyed, so it shows what the
        // login wrote back.
        const IniFile after(file);
        const QString stored =
            after.readString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), QString());
        QVERIFY(IsLoginPasswordHash(stored));
        // LoginState holds the same hash that was written to the file.
        QCOMPARE(m_login.PWD, stored);
        // Every other key and the comment stay.
        QCOMPARE(after.readString(QStringLiteral("Other"), QStringLiteral("Keep"), QString()),
                 QStringLiteral("me"));
        QVERIFY(QFile(file).open(QIODevice::ReadOnly));
        QFile raw(file);
        raw.open(QIODevice::ReadOnly);
        // The comment line is checked in the raw bytes, since reading keys through IniFile would
        // not show it.
        QVERIFY(raw.readAll().contains("; a comment that must survive"));
        // The hash logs in; the plain text is gone from the file.
        m_state = MainState{};
        m_login = LoginState{};
        TfrmLanguage again(m_state, m_login, m_texts);
        QVERIFY(typeLogin(again, QStringLiteral("admin"), QStringLiteral("pw12")));
        QVERIFY(!typeLogin(again, QStringLiteral("admin"), QStringLiteral("pw13")));
        // The single message comes from the wrong pw13 login; the hash upgrade and both right
        // logins showed none.
        QVERIFY(dialogs.texts().size() == 1);
    }

    // Mode 0 sets neither flag, 1 sets UnlockLogin and 2 sets ParamsLogin.
    void cancelSetsLoginCancelledInEveryMode_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("start-up") << 0;
        QTest::newRow("unlock") << 1;
        QTest::newRow("settings") << 2;
    }
    void cancelSetsLoginCancelledInEveryMode() {
        QFETCH(int, mode);
        m_folder->write(QStringLiteral("Init/StartUp.ini"), startUpIni(QStringLiteral("admin"), QString()));
        m_login.UnlockLogin = mode == 1;
        m_login.ParamsLogin = mode == 2;
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        // Escape rejects the dialog through the key handling, without any button click.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(m_login.LoginCancelled);
        QCOMPARE(dialog.Tag, TfrmLanguage::Outcome::NotPassed);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void aReloginReadsNoLanguageAndClearsItsFlag() {
        m_folder->write(QStringLiteral("Init/StartUp.ini"), startUpIni(QStringLiteral("admin"), QString()));
        m_login.UnlockLogin = true;
        // A preset language file shows whether a re-login overwrites it.
        m_state.LanguageFile = QStringLiteral("kept");
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        bool applied = false;
        dialog.setLanguageApplier([&](const QString&) { applied = true; });
        // An empty password passes because this start-up file has an empty PWD.
        QVERIFY(typeLogin(dialog, QStringLiteral("admin"), QString()));
        // A successful re-login clears UnlockLogin, so the next dialog is a normal start-up login.
        QVERIFY(!m_login.UnlockLogin);
        QCOMPARE(m_state.LanguageFile, QStringLiteral("kept"));
        // No data path is set and no language is applied during a re-login.
        QVERIFY(m_state.DataFilePath.isEmpty());
        QVERIFY(!applied);
    }

    void namesOutsideTheProgramFolderAreNotUsed() {
        QByteArray ini = startUpIni(QString(), QString());
        // The data name climbs out of the folder with backslash separators, and the English file
        // name does the same with forward slashes.
        ini.replace("IniData=default.qvr", "IniData=..\\..\\etc\\passwd");
        ini.replace("Item001=English.ini", "Item001=../Init/English.ini");
        m_folder->write(QStringLiteral("Init/StartUp.ini"), ini);
        test::ScriptedDialogs dialogs;
        TfrmLanguage dialog(m_state, m_login, m_texts);
        // The title stays "Error" because the English entry that leaves the folder is not read.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Error"));
        QVERIFY(typeLogin(dialog, QString(), QString()));
        QVERIFY(m_state.DataFilePath.isEmpty());
    }

    // --- file password ---

    void filePasswordDialog() {
        test::ScriptedDialogs dialogs;
        // Indices 40, 43 and 44 get distinct texts so the case can tell which message appeared: 40
        // for an empty entry, 44 for a mismatch and 43 for a wrong password.
        m_texts.MessageStringText[40] = QStringLiteral("Enter the password");
        m_texts.MessageStringText[43] = QStringLiteral("Wrong password");
        m_texts.MessageStringText[44] = QStringLiteral("Different");
        QString held;

        // A new password: empty OK and a different confirmation keep the dialog open.
        dialogs.onDialog([&](QDialog& d) {
            auto& code = static_cast<TfrmCode&>(d);
            d.show();
            // Clicking OK with both fields empty shows the message for index 40 and keeps the
            // dialog open.
            code.BitBtn1->click();
            code.edPassword->setText(QStringLiteral("abc"));
            code.edConfirm->setText(QStringLiteral("abd"));
            // "abc" against "abd" shows the message for index 44 and keeps the dialog open.
            code.BitBtn1->click();
            code.edPassword->setText(QStringLiteral("abcdefghij"));  // nine or more are not taken
            code.edConfirm->setText(QStringLiteral("abcdefgh"));
            // Only eight characters are kept, so the ten typed ones become abcdefgh and match the
            // confirmation, which is why held ends as that text.
            code.BitBtn1->click();
            // The dialog's own result is what the scripted answer hands back to the code that
            // opened it.
            return d.result();
        });
        QCOMPARE(AskNewFilePassword(nullptr, m_texts, held, QStringLiteral("Save")),
                 FilePasswordTag::NewPasswordSet);
        QCOMPARE(held, QStringLiteral("abcdefgh"));
        QCOMPARE(dialogs.texts(),
                 (QStringList{QStringLiteral("Enter the password"), QStringLiteral("Different")}));

        PasswordRecord record{};
        // The record now holds "abc" scrambled by ScrambleFilePassword, with 3 passed as the
        // length.
        ScrambleFilePassword(record, 0, FilePasswordBytes(QStringLiteral("abc")), 3);
        auto answer = [&](const QString& typed) {
            dialogs.onDialog([typed](QDialog& d) {
                auto& code = static_cast<TfrmCode&>(d);
                // A dialog with its confirmation field showing gets -1 and no typing; the check
                // dialog hides that field.
                if (!code.edConfirm->isHidden()) return -1;
                code.edPassword->setText(typed);
                code.BitBtn1->click();
                return d.result();
            });
        };
        dialogs.clear();
        answer(QStringLiteral("abc"));
        QVERIFY(CheckFilePassword(nullptr, m_texts, held, record, QStringLiteral("Open")));
        answer(QStringLiteral("abd"));
        // "abd" differs in one character and "abcd" in length, and each failure shows the message
        // for index 43.
        QVERIFY(!CheckFilePassword(nullptr, m_texts, held, record, QStringLiteral("Open")));
        answer(QStringLiteral("abcd"));
        QVERIFY(!CheckFilePassword(nullptr, m_texts, held, record, QStringLiteral("Open")));
        QCOMPARE(dialogs.texts(),
                 (QStringList{QStringLiteral("Wrong password"), QStringLiteral("Wrong password")}));

        // Cancel: a message only when the held text's length differs from the stored length.
        dialogs.clear();
        dialogs.onDialog([](QDialog& d) {
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
        // held is still abcdefgh, eight characters against the stored length of 3, so cancelling
        // shows one message.
        QVERIFY(!CheckFilePassword(nullptr, m_texts, held, record, QStringLiteral("Open")));
        QCOMPARE(dialogs.texts().size(), 1);
        held = QStringLiteral("xyz");
        // "xyz" has the stored length of 3, so cancelling adds no message and the count stays at
        // one.
        QVERIFY(!CheckFilePassword(nullptr, m_texts, held, record, QStringLiteral("Open")));
        QCOMPARE(dialogs.texts().size(), 1);
    }

    // --- programming passwords ---

    void rememberedPasswordsDialog() {
        test::ScriptedDialogs dialogs;
        QVERIFY(SavedProgPasswords::ensureExist());
        SavedProgPasswords::Entries stored;
        // The stored entries are indexed from zero, so index 2 is the entry listed as (03).
        stored[2] = QStringLiteral("longer than eight");
        QVERIFY(SavedProgPasswords::writeAll(stored));

        TfrmProgPWD dialog;
        dialog.show();
        // The list shows ten entries numbered from one, each saying only whether it is Null or
        // Set.
        QCOMPARE(dialog.lstPWD->count(), 10);
        QCOMPARE(dialog.lstPWD->item(0)->text(), QStringLiteral("(01)Password is Null"));
        QCOMPARE(dialog.lstPWD->item(2)->text(), QStringLiteral("(03)Password is Set"));
        QCOMPARE(dialog.lstPWD->item(9)->text(), QStringLiteral("(10)Password is Null"));
        // The password field starts as eight blanks and not empty.
        QCOMPARE(dialog.edPWD->text(), QString(8, QLatin1Char(' ')));

        auto select = [&](int n) {
            // select takes the one-based entry number and picks list row n - 1.
            dialog.lstPWD->setCurrentRow(n - 1);
            dialog.lstPWDClick();
        };
        auto type = [&](const QString& a, const QString& b) {
            dialog.edPWD->setText(a);
            dialog.edConfirm->setText(b);
        };
        select(2);
        type(QStringLiteral("1234"), QStringLiteral("1234"));
        // btnClear takes the typed pair into the dialog's working copy; with a match, entry 2
        // becomes Set.
        dialog.btnClear->click();
        select(5);
        type(QStringLiteral("5555"), QStringLiteral("5556"));
        // A mismatch leaves entry 5 Null and shows the Different message, as the check on row 4
        // below confirms.
        dialog.btnClear->click();
        QCOMPARE(dialog.lstPWD->item(4)->text(), QStringLiteral("(05)Password is Null"));
        type(QStringLiteral("5555"), QStringLiteral("5555"));
        dialog.btnClear->click();
        QCOMPARE(dialog.lstPWD->item(1)->text(), QStringLiteral("(02)Password is Set (*)"));
        // Set touches only the working copy.
        QCOMPARE((*SavedProgPasswords::readAll())[1], QString());

        // Apply on entry 7 without typing stores eight blanks, and saves the two entries set before.
        dialog.udPwdIdx->setPosition(6);
        dialog.udPwdIdx->up->click();
        QCOMPARE(dialog.edPwdIdx->text(), QStringLiteral("7"));
        // Apply writes entry 7 together with the entries set earlier into the store.
        dialog.btnApply->click();
        const auto saved = *SavedProgPasswords::readAll();
        QCOMPARE(saved[1], QStringLiteral("1234"));
        QCOMPARE(saved[4], QStringLiteral("5555"));
        QCOMPARE(saved[6], QString(8, QLatin1Char(' ')));
        // The entry that was already stored keeps all of its text, even beyond eight characters.
        QCOMPARE(saved[2], QStringLiteral("longer than eight"));
        QVERIFY(dialogs.texts().contains(QStringLiteral("Password Set Complete!")));
        QVERIFY(dialogs.texts().contains(
            QStringLiteral("Password and Confirmed Password are Different! Please Key In Again!")));
        // No password ever appears in the list.
        for (int i = 0; i < dialog.lstPWD->count(); ++i)
            QVERIFY(!dialog.lstPWD->item(i)->text().contains(QStringLiteral("1234")));
    }

    void confirmationTriesTheRememberedPasswordsFirst() {
        test::ScriptedDialogs dialogs;
        SavedProgPasswords::Entries stored;
        // Entry 1 is stored as "9999", which does not match the code.
        stored[0] = QStringLiteral("9999");
        stored[3] = QStringLiteral("12345678extra");  // compared on its first eight characters
        QVERIFY(SavedProgPasswords::writeAll(stored));
        TfrmGet301PWD dialog(m_state);
        // The first eight characters of entry 4, "12345678", match this code, so the dialog
        // confirms without any typing.
        dialog.ExpectedPasswordCode = {1, 2, 3, 4, 5, 6, 7, 8};
        // The dialog closes itself once a remembered password matches, and exec returns Rejected
        // because no button accepted it.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));  // closed by itself
        QCOMPARE(int(m_state.ProgPwdConfirmed), 1);
        QVERIFY(dialog.edPWD->isHidden());
        QCOMPARE(dialog.lblPassword->text(), QStringLiteral("Check PWD OK!! Click OK to Continue..."));
        QVERIFY(dialogs.shown().isEmpty());
    }

    void confirmationCannotBeClosedUntilConfirmed() {
        test::ScriptedDialogs dialogs;
        TfrmGet301PWD dialog(m_state);
        // The code is 1, 2 followed by six 0x5F values, and typing "12" matches it.
        dialog.ExpectedPasswordCode = {1, 2, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F};
        dialog.show();
        // Neither Escape nor close() ends the dialog while the password is unconfirmed.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        // An empty entry is a wrong entry too.
        dialog.btnOK->click();
        QCOMPARE(TfrmGet301PWD::ProgPwdTries(), 1);
        // The title shows the running try count.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirm the Programming Password  ( Try Times: 1)"));
        dialog.edPWD->setText(QStringLiteral("12"));
        dialog.btnOK->click();
        QCOMPARE(int(m_state.ProgPwdConfirmed), 1);
        QVERIFY(!dialog.isVisible());
        // A right entry sets the shared count back to zero.
        QCOMPARE(TfrmGet301PWD::ProgPwdTries(), 0);
        QVERIFY(dialogs.shown().isEmpty());
    }

    void tenWrongEntriesThenTheRightOneConfirm() {
        test::ScriptedDialogs dialogs;
        int ended = 0;
        // The count survives the dialog: five wrong entries in one, five in the next, then the right one.
        for (int round = 0; round < 2; ++round) {
            TfrmGet301PWD dialog(m_state);
            // The second hook counts how often the dialog ends.
            dialog.setEndingHooks({}, [&] { ++ended; });
            dialog.ExpectedPasswordCode = {1, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F};
            for (int i = 0; i < 5; ++i) {
                dialog.edPWD->setText(QStringLiteral("2"));
                dialog.btnOK->click();
            }
        }
        // Ten wrong entries across two dialogs bring the shared count to ten.
        QCOMPARE(TfrmGet301PWD::ProgPwdTries(), 10);
        TfrmGet301PWD dialog(m_state);
        dialog.setEndingHooks({}, [&] { ++ended; });
        dialog.ExpectedPasswordCode = {1, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F};
        dialog.edPWD->setText(QStringLiteral("1"));
        // A right eleventh entry confirms, and the ending hook never runs.
        dialog.btnOK->click();
        QCOMPARE(int(m_state.ProgPwdConfirmed), 1);
        QCOMPARE(ended, 0);
        QVERIFY(dialogs.shown().isEmpty());
    }

    void theEleventhWrongEntryOffersTheSaveThenEnds() {
        test::ScriptedDialogs dialogs;
        QStringList steps;
        TfrmGet301PWD dialog(m_state);
        // The first hook notes when the save is offered; the second records the messages shown up
        // to the moment the dialog ends.
        dialog.setEndingHooks(
            [&] { steps << QStringLiteral("save offered"); },
            [&] { steps << QStringLiteral("ended after: ") + dialogs.texts().join(QLatin1Char('|')); });
        dialog.ExpectedPasswordCode = {1, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F, 0x5F};
        dialog.show();
        for (int i = 0; i < 11; ++i) {
            dialog.edPWD->setText(QStringLiteral("9"));
            dialog.btnOK->click();
            // None of the first ten wrong entries calls either hook.
            if (i < 10) QVERIFY(steps.isEmpty());
        }
        // On the eleventh wrong entry the save hook runs first, then the one message is shown,
        // then the dialog ends.
        QCOMPARE(steps, (QStringList{QStringLiteral("save offered"),
                                     QStringLiteral("ended after: Incorrect Password!! Exit QVR !!")}));
        QCOMPARE(int(m_state.ProgPwdConfirmed), 0);
        QVERIFY(!dialog.isVisible());
    }
};

// QTEST_MAIN builds the application object, runs every private slot with its _data rows, and calls
// init and cleanup around each case.
QTEST_MAIN(TestLoginDialogs)
#include "tst_logindialogs.moc"
