/*
 * Tests the main window's Save, Open and New commands on a fresh copy of the program folder, with
 * a fake serial port in place of the exchange and every dialog answered by a script. For each
 * test, init writes the model 2 test image as the start-up data file, answers the login with empty
 * texts and shows the window. A PasswordAnswers object answers the file-password dialogs from a
 * queue and records their captions. The checks cover the bytes on disk, the image and its staging
 * copy, the modified flag, the third status panel and the message texts shown, so a change to any
 * of them shows here.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/filepassword.h"
#include "link/linktiming.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmcode.h"
#include "support/fakeserialport.h"
#include "support/filebytes.h"
#include "support/mainwindowfixture.h"
#include "support/readonlyfolder.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// Copies the 26 bytes at DataImage::PasswordRecordOffset out of a raw file. The save test shows
// that the record is the last 26 bytes of a 72000-byte file, so the record starts at offset 71974.
// The file must be at least that long, or the index goes past its end.
PasswordRecord recordOf(const QByteArray& file) {
    PasswordRecord record{};
    for (int i = 0; i < 26; ++i) record[size_t(i)] = uint8_t(file[DataImage::PasswordRecordOffset + i]);
    return record;
}

// Answers the file-password dialogs in turn: a text is typed (twice where a confirmation is asked)
// and OK pressed; an empty text cancels.
class PasswordAnswers {
public:
    // The handler captures this, so the object must outlive any dialog the script may still
    // answer. Dialogs that are not a TfrmCode are rejected here without being counted or
    // captioned.
    explicit PasswordAnswers(test::ScriptedDialogs& dialogs) {
        dialogs.onDialog([this](QDialog& dialog) {
            auto* code = qobject_cast<TfrmCode*>(&dialog);
            if (!code) return int(QDialog::Rejected);
            ++m_asked;
            m_captions << code->windowTitle();
            // When the queue is empty the answer is an empty text, so a password dialog nobody
            // planned for is cancelled instead of stalling the test.
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            if (answer.isEmpty()) {
                code->BitBtn2->click();
            } else {
                // Both edits get the same text, so one answer serves the dialog whether or not it
                // asks for confirmation.
                code->edPassword->setText(answer);
                code->edConfirm->setText(answer);
                code->BitBtn1->click();
            }
            // The code under test receives whatever result the clicked button left on the dialog,
            // as if the user had closed it.
            return code->result();
        });
    }
    // Answers are used one per password dialog, in the order queued; an empty string means Cancel.
    void then(const QString& answer) { m_answers << answer; }
    int asked() const { return m_asked; }
    const QStringList& captions() const { return m_captions; }

private:
    QStringList m_answers;
    QStringList m_captions;
    int m_asked = 0;
};
}  // namespace

// Each test runs against a window started in init and freed in cleanup. No state carries over from
// one test to the next.
class TestDataFileCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<TfrmMain> m_main;

    // Builds a path inside the copied folder's dbf directory. The name is used exactly as given,
    // so any extension must be part of it.
    QString dbf(const QString& name) const { return m_folder->path(QStringLiteral("dbf/") + name); }
    DataDocument& document() { return m_main->document(); }
    const DataImage& image() { return document().image(); }

private slots:
    // A new folder for each test means files saved by one test are never seen by another.
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>();
        test::Installation installation;
        installation.dataFile = test::TestImage(2);
        test::WriteInstallation(*m_folder, installation);
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        m_main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        LinkTiming timing;
        timing.tickMs = 20;
        // The link timing is set after the window is built and before FormShow starts it.
        m_main->link().setTiming(timing);
        m_main->FormShow();
        // A clean start shows no message at all. If one appears, the failure lists every text that
        // was shown.
        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
    }
    // The window is freed before the folder, so the window goes away while its files still exist.
    void cleanup() {
        m_main.reset();
        m_folder.reset();
    }

    void saveAndOpenRoundTripByteForByte() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        // Offset 71973 is the last image byte before the password record (72000 - 26 - 1). The
        // prefix comparison further down therefore covers the data right up to the record.
        document().setByte(5000, 0xA5);
        document().setByte(71973, 0x5A);
        QVERIFY(document().isModified());
        const QByteArray edited = image().toByteArray();

        // Cancelling the password dialog saves the file unprotected, which is why the record is
        // expected to be all zero.
        passwords.then(QString());  // no file password
        // The name is given without an extension; the saved path below expects .qvr to be
        // appended.
        dialogs.answerFileName(dbf(QStringLiteral("site")));
        m_main->spbSaveClick();
        const QString saved = dbf(QStringLiteral("site.qvr"));
        const QByteArray file = test::ReadFile(saved);
        QCOMPARE(file.size(), 72000);
        QCOMPARE(file.left(DataImage::PasswordRecordOffset), edited.left(DataImage::PasswordRecordOffset));
        QCOMPARE(file.mid(DataImage::PasswordRecordOffset), QByteArray(26, '\0'));  // unprotected
        QCOMPARE(image().toByteArray(), file);
        QVERIFY(!document().isModified());
        // After a save the panel shows the path with one space on each side. After the open
        // further down it shows the bare path. The test pins both forms.
        QCOMPARE(m_main->StatusPanels[2]->text(), QLatin1Char(' ') + saved + QLatin1Char(' '));
        QCOMPARE(dialogs.fileRequests().last().folder, m_folder->path(QStringLiteral("dbf")));
        // Exactly one password dialog appears during the save, and its caption is message 39.
        QCOMPARE(passwords.captions(), QStringList{m_main->texts().messageString(39)});

        // The status bar marks later edits.
        document().setModified(true);
        QCOMPARE(m_main->StatusPanels[2]->text(), QStringLiteral("* ") + saved + QLatin1Char(' '));

        // Opening it again brings back the very bytes, a clean flag and an unconfirmed gate.
        document().setByte(5000, 0);
        // The gate flag is set before opening so the test can see the open reset it to 0.
        m_main->state().ProgPwdConfirmed = 1;
        // No answers message 49, the unsaved-changes question, and lets the open go ahead with the
        // change discarded.
        dialogs.answer(Answer::No);  // discard the unsaved change
        dialogs.answerFileName(saved);
        m_main->spbOpenClick();
        QCOMPARE(image().toByteArray(), file);
        QCOMPARE(document().staging().toByteArray(), file);
        QVERIFY(!document().isModified());
        QCOMPARE(int(m_main->state().ProgPwdConfirmed), 0);
        QCOMPARE(int(m_main->state().OpenInProgress), 0);
        QCOMPARE(m_main->state().DataFilePath, saved);
        QCOMPARE(m_main->StatusPanels[2]->text(), saved);
        QCOMPARE(dialogs.texts(), QStringList{m_main->texts().messageString(49)});
    }

    void aThreeCharacterPasswordProtectsTheFile() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        passwords.then(QStringLiteral("aB3"));
        dialogs.answerFileName(dbf(QStringLiteral("locked.qvr")));
        m_main->spbSaveClick();
        const QByteArray file = test::ReadFile(dbf(QStringLiteral("locked.qvr")));
        const PasswordRecord record = recordOf(file);
        // Byte 0 of the record is 1 for a protected file. Bytes 1 to 8 fall between 1 and 99, and
        // the last byte holds the password length, here 3.
        QCOMPARE(int(record[0]), 1);
        for (int i = 1; i <= 8; ++i) QVERIFY(record[size_t(i)] >= 1 && record[size_t(i)] <= 99);
        QCOMPARE(file.mid(DataImage::PasswordRecordOffset + 15, 10), QByteArray(10, '\0'));  // p3..p7
        QCOMPARE(int(record[25]), 3);
        QCOMPARE(m_main->state().FilePasswordRecord, record);

        const QByteArray before = image().toByteArray();
        auto open = [&](const QString& password) {
            dialogs.clear();
            passwords.then(password);
            dialogs.answerFileName(dbf(QStringLiteral("locked.qvr")));
            // A refused open leaves the 0x77 in place, while a load replaces it with the file's
            // byte. This works only because the saved file's byte 100 is not 0x77.
            document().setByte(100, 0x77);  // tells a load from no load
            // With the flag cleared, no unsaved-changes question comes before the file request.
            document().setModified(false);
            m_main->spbOpenClick();
            return image().byte(100) != 0x77;
        };
        const QString wrong = m_main->texts().messageString(43);
        // Each wrong password, whatever its length or letter case, gets message 43 once and loads
        // nothing.
        QVERIFY(!open(QStringLiteral("aB4")));  // same length
        QCOMPARE(dialogs.texts(), QStringList{wrong});
        QVERIFY(!open(QStringLiteral("aB34")));  // another length
        QCOMPARE(dialogs.texts(), QStringList{wrong});
        QVERIFY(!open(QStringLiteral("ab3")));  // case counts
        QCOMPARE(dialogs.texts(), QStringList{wrong});
        QVERIFY(open(QStringLiteral("aB3")));
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(image().toByteArray(), file);
        // The dialog's caption is message 38 when opening and message 39 when saving.
        QCOMPARE(passwords.captions().last(), m_main->texts().messageString(38));
        Q_UNUSED(before);
    }

    void aFlagOtherThanOneOpensWithoutAPassword() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        QByteArray content = test::TestImage(2);
        // Only a record flag of exactly 1 asks for a password. A file with flag 2 loads byte for
        // byte, the flag byte included.
        content[DataImage::PasswordRecordOffset] = 2;
        QFile file(dbf(QStringLiteral("two.qvr")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        dialogs.answerFileName(file.fileName());
        m_main->spbOpenClick();
        QCOMPARE(passwords.asked(), 0);
        QCOMPARE(image().toByteArray(), content);
    }

    void savingOverAProtectedFileAsksItsPassword() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        // First save: the file written with password old1 becomes the existing, protected file for
        // the steps below.
        passwords.then(QStringLiteral("old1"));
        dialogs.answerFileName(dbf(QStringLiteral("site.qvr")));
        m_main->spbSaveClick();
        const QByteArray original = test::ReadFile(dbf(QStringLiteral("site.qvr")));

        // Cancel at the existing file's password: the file stays as it was.
        document().setByte(6000, 0x66);
        QVERIFY(document().isModified());
        dialogs.clear();
        // The answers are used in order: first the new file's password, then the password of the
        // protected file being replaced.
        passwords.then(QString());  // the new file is to have no password
        passwords.then(QString());  // and the old one's is not given
        dialogs.answerFileName(dbf(QStringLiteral("site.qvr")));
        dialogs.answer(Answer::Yes);  // replace it
        m_main->spbSaveClick();
        QCOMPARE(test::ReadFile(dbf(QStringLiteral("site.qvr"))), original);
        QVERIFY(document().isModified());
        // The replace question is message 8, the path and message 9, joined by single spaces.
        const QString question = m_main->texts().messageString(8) + QLatin1Char(' ') +
                                 dbf(QStringLiteral("site.qvr")) + QLatin1Char(' ') +
                                 m_main->texts().messageString(9);
        QCOMPARE(dialogs.texts().first(), question);
        // The last caption is message 39, so the code reuses the save caption when it asks for the
        // old file's password.
        QCOMPARE(passwords.captions().last(), m_main->texts().messageString(39));

        // No to the question: nothing is asked further and nothing written.
        dialogs.clear();
        const int asked = passwords.asked();
        passwords.then(QString());
        dialogs.answerFileName(dbf(QStringLiteral("site.qvr")));
        dialogs.answer(Answer::No);
        m_main->spbSaveClick();
        // Answering No to the replace question stops the save before the old file's password is
        // asked.
        QCOMPARE(passwords.asked(), asked + 1);  // only the new file's password
        QCOMPARE(test::ReadFile(dbf(QStringLiteral("site.qvr"))), original);

        // With its password it is replaced, now without protection.
        dialogs.clear();
        passwords.then(QString());
        // With old1 given, the save goes through. Because the new file's answer was empty, the
        // record written is all zero.
        passwords.then(QStringLiteral("old1"));
        dialogs.answerFileName(dbf(QStringLiteral("site.qvr")));
        dialogs.answer(Answer::Yes);
        m_main->spbSaveClick();
        const QByteArray replaced = test::ReadFile(dbf(QStringLiteral("site.qvr")));
        QCOMPARE(uint8_t(replaced[6000]), uint8_t(0x66));
        QCOMPARE(replaced.mid(DataImage::PasswordRecordOffset), QByteArray(26, '\0'));
        QVERIFY(!document().isModified());
    }

    void theStatusBarFollowsTheModifiedStateWithoutATimer() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        // The panel is updated directly from the document. The check makes sure no polling timer
        // named tmrEditFile exists.
        QVERIFY(!m_main->findChild<QTimer*>(QStringLiteral("tmrEditFile")));
        const QString started = dbf(QStringLiteral("test.qvr"));
        QLabel* panel = m_main->StatusPanels[2];
        QCOMPARE(panel->text(), started);

        // Each change shows at once, with no event or timer in between.
        const uint8_t held = image().byte(4000);
        // Writing the byte's current value must not mark the data modified.
        document().setByte(4000, held);  // the same value: nothing changes
        QCOMPARE(panel->text(), started);
        document().setByte(4000, uint8_t(held + 1));
        // For the bare path the star goes right before it. For the padded form after a save the
        // star replaces the leading space: "*" + " path " gives "* path ".
        QCOMPARE(panel->text(), QLatin1Char('*') + started);

        passwords.then(QString());
        dialogs.answerFileName(dbf(QStringLiteral("other.qvr")));
        m_main->spbSaveClick();
        const QString saved = QLatin1Char(' ') + dbf(QStringLiteral("other.qvr")) + QLatin1Char(' ');
        QCOMPARE(panel->text(), saved);

        // A command that marks the data modified without changing a byte shows too.
        document().setModified(true);
        QCOMPARE(panel->text(), QLatin1Char('*') + saved);

        dialogs.answer(Answer::No);  // discard
        dialogs.answerFileName(started);
        m_main->spbOpenClick();
        QCOMPARE(panel->text(), started);
    }

    void aFailedWriteLeavesTheOldFileAndTheCleanFlag() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        const QString path = dbf(QStringLiteral("kept.qvr"));
        passwords.then(QString());
        dialogs.answerFileName(path);
        m_main->spbSaveClick();
        const QByteArray original = test::ReadFile(path);

        document().setByte(7000, 0x70);
        QVERIFY(document().isModified());
        const QString panel = m_main->StatusPanels[2]->text();
        QCOMPARE(panel, QStringLiteral("* ") + path + QLatin1Char(' '));
        dialogs.clear();
        passwords.then(QString());
        dialogs.answerFileName(path);
        dialogs.answer(Answer::Yes);
        {
            // The folder is read-only only inside this block, so the save fails to write and the
            // files made later are not affected.
            test::ReadOnlyFolder readOnly(m_folder->path(QStringLiteral("dbf")));
            QVERIFY(readOnly.enforced());
            m_main->spbSaveClick();
        }
        QCOMPARE(test::ReadFile(path), original);
        QVERIFY(document().isModified());
        QCOMPARE(m_main->StatusPanels[2]->text(), panel);
        // Two messages appear: the replace question, then an error that starts with message 10 and
        // has Error severity.
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY(dialogs.texts().last().startsWith(m_main->texts().messageString(10)));
        QCOMPARE(dialogs.shown().last().severity, Severity::Error);
    }

    void aFileOfTheWrongSizeChangesNothing() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        const QString path = dbf(QStringLiteral("short.qvr"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is 71999 bytes, one short of 72000. The expected message shows the size with a
        // thousands separator, as "71,999".
        file.write(QByteArray(71999, '\x11'));
        file.close();
        const QByteArray before = image().toByteArray();
        const QString pathBefore = m_main->state().DataFilePath;
        // The gate flag still being 1 afterwards shows the refusal happens before any state is
        // reset. No password is asked either.
        m_main->state().ProgPwdConfirmed = 1;
        dialogs.answerFileName(path);
        m_main->spbOpenClick();
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().contains(QStringLiteral("71,999")),
                 qPrintable(dialogs.texts().first()));
        QCOMPARE(image().toByteArray(), before);
        QCOMPARE(m_main->state().DataFilePath, pathBefore);
        QCOMPARE(int(m_main->state().ProgPwdConfirmed), 1);
        QCOMPARE(passwords.asked(), 0);
    }

    void openWithUnsavedChangesAndYesStops() {
        test::ScriptedDialogs dialogs;
        document().setModified(true);
        // Yes to message 49 keeps the unsaved data, so no file name is ever asked for.
        dialogs.answer(Answer::Yes);
        m_main->spbOpenClick();
        QCOMPARE(dialogs.texts(), QStringList{m_main->texts().messageString(49)});
        QVERIFY(dialogs.fileRequests().isEmpty());
    }

    void aMissingFileIsReported() {
        test::ScriptedDialogs dialogs;
        const QByteArray before = image().toByteArray();
        dialogs.answerFileName(dbf(QStringLiteral("gone.qvr")));
        m_main->spbOpenClick();
        QCOMPARE(dialogs.shown().size(), 1);
        // A missing file gets one message starting with message 21, and the image stays as it was.
        QVERIFY(dialogs.texts().first().startsWith(m_main->texts().messageString(21)));
        QCOMPARE(image().toByteArray(), before);
    }

    // A file whose model has no entry in the model list is refused whole: the image, the receive
    // image, the file name in the status bar and in the next save, and the password record stay.
    void aFileOfAnUnlistedModelChangesNothing() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        const QByteArray before = image().toByteArray();
        const QByteArray stagingBefore = document().staging().toByteArray();
        const QString pathBefore = m_main->state().DataFilePath;
        const QString statusBefore = m_main->StatusPanels[2]->text();
        // A model 7 image is used because the test expects its model to have no entry in the model
        // list, while the window stays on model 2.
        const QString path = m_folder->write(QStringLiteral("dbf/other.qvr"), test::TestImage(7));
        dialogs.answerFileName(path);
        m_main->spbOpenClick();
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().contains(QStringLiteral("model 7")),
                 qPrintable(dialogs.texts().first()));
        QCOMPARE(image().toByteArray(), before);
        QCOMPARE(document().staging().toByteArray(), stagingBefore);
        QCOMPARE(m_main->state().DataFilePath, pathBefore);
        QCOMPARE(int(m_main->state().ModelCode), 2);
        QCOMPARE(m_main->StatusPanels[2]->text(), statusBefore);
        QVERIFY(!document().isModified());

        // The next save writes the data in force, not the refused file's.
        dialogs.clear();
        passwords.then(QString());
        dialogs.answerFileName(dbf(QStringLiteral("kept.qvr")));
        // The save writes the image still in force, byte for byte as before the refused open.
        m_main->spbSaveClick();
        QCOMPARE(test::ReadFile(dbf(QStringLiteral("kept.qvr"))), before);
    }

    // Inside the program folder a name is the same in any case: saving as "test" where "TEST.QVR"
    // is asks to replace that file and writes onto it; No leaves it, and no second file appears.
    void savingUnderANameInAnotherCaseReplacesThatFile() {
        test::ScriptedDialogs dialogs;
        PasswordAnswers passwords(dialogs);
        const QString existing =
            QDir(m_folder->path(QStringLiteral("dbf"))).filePath(QStringLiteral("TEST.QVR"));
        // Only the upper-case TEST.QVR exists from here on, so the lower-case name "test" can only
        // match it by ignoring case.
        QVERIFY(QFile::rename(dbf(QStringLiteral("test.qvr")), existing));
        document().setByte(5000, 0x77);

        passwords.then(QString());
        dialogs.answer(Answer::No);
        dialogs.answerFileName(QDir(m_folder->path(QStringLiteral("dbf"))).filePath(QStringLiteral("test")));
        m_main->spbSaveClick();
        // The only message is the replace question, and it names the existing upper-case file. No
        // answers it, so byte 5000 keeps the test image's value.
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().contains(existing), qPrintable(dialogs.texts().first()));
        QCOMPARE(uint8_t(test::ReadFile(existing)[5000]), uint8_t(test::TestImage(2)[5000]));

        dialogs.clear();
        passwords.then(QString());
        dialogs.answer(Answer::Yes);
        // A third spelling, "Test", is matched to the same file. Yes writes the 0x77 onto it.
        dialogs.answerFileName(QDir(m_folder->path(QStringLiteral("dbf"))).filePath(QStringLiteral("Test")));
        m_main->spbSaveClick();
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(uint8_t(test::ReadFile(existing)[5000]), uint8_t(0x77));
        // Only files whose names equal test.qvr when case is ignored are kept. Exactly one must
        // remain, still under its upper-case name.
        QStringList sameName = QDir(m_folder->path(QStringLiteral("dbf"))).entryList(QDir::Files);
        sameName.removeIf([](const QString& name) {
            return name.compare(QLatin1String("test.qvr"), Qt::CaseInsensitive) != 0;
        });
        QCOMPARE(sameName, QStringList{QStringLiteral("TEST.QVR")});
        QCOMPARE(m_main->state().DataFilePath, QLatin1Char(' ') + existing + QLatin1Char(' '));
    }

    // A pipe named as a data file is refused with a message at once, never opened for reading.
    void aPipeIsNotOpened() {
        test::ScriptedDialogs dialogs;
        const QString path = dbf(QStringLiteral("pipe.qvr"));
        // Opening a FIFO for reading blocks until a writer appears, so an open that did read it
        // would hang the test instead of failing it.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const QByteArray before = image().toByteArray();
        dialogs.answerFileName(path);
        m_main->spbOpenClick();
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.texts().first().contains(QStringLiteral("not a regular file")),
                 qPrintable(dialogs.texts().first()));
        QCOMPARE(image().toByteArray(), before);
    }

    // New runs the password gate and then the new-file wizard; cancelled, it changes nothing.
    void newCancelledChangesNothing() {
        test::ScriptedDialogs dialogs;
        const QByteArray before = image().toByteArray();
        m_main->spbNewClick();
        // The button is disabled while New runs. The QTRY below waits for the gate and the wizard
        // to finish.
        QVERIFY(!m_main->spbNew->isEnabled());
        QTRY_VERIFY(m_main->spbNew->isEnabled());
        // The password gate ran first (the fake exchange does not answer), then the wizard.
        auto& port = static_cast<test::FakeSerialPort&>(m_main->link().port());
        // The gate sends exactly one frame with the given bytes. The fake port never answers it,
        // and New still goes on to the wizard.
        QCOMPARE(port.sent(), QList<QByteArray>{QByteArray::fromHex("01FE0400FBFF0000")});
        // One dialog, the wizard, is shown and cancelled. No message appears.
        QCOMPARE(dialogs.dialogsShown(), 1);
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(m_main->spbNew->isEnabled());
        QCOMPARE(int(m_main->state().WizardActive), 0);
        QCOMPARE(image().toByteArray(), before);
        // The first status panel returns to UI string 4 after the cancelled New.
        QCOMPARE(m_main->StatusPanels[0]->text(), m_main->texts().uiString(4));
    }

    // A cancelled New gives the status bar back the data file's name as it was, with the "*" of data
    // modified before.
    void newCancelledShowsTheFileAsBefore_data() {
        QTest::addColumn<bool>("modified");
        QTest::newRow("clean") << false;
        QTest::newRow("modified") << true;
    }
    void newCancelledShowsTheFileAsBefore() {
        QFETCH(bool, modified);
        test::ScriptedDialogs dialogs;
        // Changing a byte, rather than only setting the flag, makes the panel show the star before
        // New starts.
        if (modified) document().setByte(4000, uint8_t(image().byte(4000) + 1));
        const QString started = dbf(QStringLiteral("test.qvr"));
        const QString shown = modified ? QLatin1Char('*') + started : started;
        QCOMPARE(m_main->StatusPanels[2]->text(), shown);
        m_main->spbNewClick();
        QTRY_VERIFY(m_main->spbNew->isEnabled());
        QCOMPARE(dialogs.dialogsShown(), 1);
        QCOMPARE(document().isModified(), modified);
        QCOMPARE(m_main->StatusPanels[2]->text(), shown);
    }
};

QTEST_MAIN(TestDataFileCommands)
#include "tst_datafilecommands.moc"
