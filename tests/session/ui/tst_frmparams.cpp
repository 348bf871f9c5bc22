/*
 * Tests the parameters dialog against a StartUp.ini written into a fresh program folder before
 * each test, along with model .ini and .qvr files that fill its lists. Each dialog gets the login
 * state, a text table tagged T1: to T20:, a hash function that prefixes the typed password, and a
 * callback that counts programming-password openings. Tests change controls, press OK, Cancel or
 * Escape, then compare the file's bytes or its flattened entries, and the login state, with what
 * they expect. A read-only folder makes one write fail.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/inifile.h"
#include "core/login.h"
#include "session/ui/frmparams.h"
#include "support/readonlyfolder.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

using namespace pabx;

namespace {
// The leading comment line and the sections the dialog does not edit let tests see that a write
// keeps them. SelectItem is the number of languages and DefaultItem the chosen one counting from
// 1, so the dialog opens on index 0. Each LoginLanguageItemFile entry pairs a language file with
// its manual.
const QByteArray kStartUp =
    "; Installation settings of this PC\n"
    "[LoginParam]\n"
    "UID=admin\n"
    "PWD=stored-hash\n"
    "SelectItem=2\n"
    "DefaultItem=1\n"
    "[LoginLanguageItem]\n"
    "Item001=English\n"
    "Item002=Deutsch\n"
    "[LoginLanguageItemFile]\n"
    "Item001=English.ini,English.html\n"
    "Item002=German.ini,German.html\n"
    "[SystemParam]\n"
    "MailAddress=support@example.com\n"
    "URLAddress=https://www.example.com\n"
    "[DefaultIni]\n"
    "IniData=default.qvr\n"
    "IniDefine=model2.ini\n"
    "[PABXVersion]\n"
    "2=model2.ini,Model 2,model2.bmp\n"
    "[ComPort]\n"
    "COM1=/dev/ttyUSB0\n";

using Entries = QMap<QString, QString>;  // "section/key" -> value

// Flattens a file into section/key pairs, so a comparison ignores spacing, comments and the order
// of lines.
Entries entriesOf(const QString& path) {
    const IniFile ini(path);
    Entries result;
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.keys(section))
            result.insert(section + QLatin1Char('/') + key,
                          ini.readString(section, key, QStringLiteral("<none>")));
    }
    return result;
}

// A missing or unreadable file yields an empty array, so a before-and-after check would then
// compare two empty arrays.
QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the stored password visibly derived from the typed one; for example, s3cret is stored as
// hashed:s3cret.
QString fakeHash(const QString& typed) {
    return QStringLiteral("hashed:") + typed;
}
}  // namespace

class TestFrmParams : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // The dialog updates this login state on OK. init resets it, so any value a test sees
    // afterwards came from the file through the dialog.
    LoginState m_login;
    TextTable m_texts;
    // Counts the calls the programming-password button makes to its callback.
    int m_progPwdOpened = 0;

    QString startUpPath() const { return m_folder->path(QStringLiteral("Init/StartUp.ini")); }

    std::unique_ptr<TfrmParams> dialog() {
        return std::make_unique<TfrmParams>(m_login, m_texts, fakeHash,
                                            [this](QWidget*) { ++m_progPwdOpened; });
    }

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>(false);
        m_folder->write(QStringLiteral("Init/StartUp.ini"), kStartUp);
        // The define folder mixes letter cases and includes a .txt file. Only the two .ini names
        // are listed, upper-cased and sorted, so MODEL17.INI comes before MODEL2.INI.
        m_folder->write(QStringLiteral("define/model2.ini"), "");
        m_folder->write(QStringLiteral("define/Model17.INI"), "");
        m_folder->write(QStringLiteral("define/readme.txt"), "");
        m_folder->write(QStringLiteral("dbf/default.qvr"), "");
        m_folder->write(QStringLiteral("dbf/office.qvr"), "");
        m_login = LoginState{};
        m_texts = TextTable{};
        // Each label becomes T<k>: followed by the value it shows, for example T11:ENGLISH.
        for (int k = 1; k <= 20; ++k) m_texts.ParamsFormText[size_t(k)] = QStringLiteral("T%1:").arg(k);
        m_progPwdOpened = 0;
    }
    void cleanup() { m_folder.reset(); }

    void opensWithTheStartUpFileAndNeverShowsTheLogin() {
        auto d = dialog();
        QCOMPARE(d->windowTitle(), QStringLiteral("T1:"));
        // Language names are listed upper-cased, and DefaultItem=1 selects index 0.
        QCOMPARE(d->cbDefaultLang->count(), 2);
        QCOMPARE(d->cbDefaultLang->itemText(1), QStringLiteral("DEUTSCH"));
        QCOMPARE(d->cbDefaultLang->currentIndex(), 0);
        QCOMPARE(d->cbDefaultIni->count(), 2);
        QCOMPARE(d->cbDefaultIni->itemText(0), QStringLiteral("MODEL17.INI"));
        QCOMPARE(d->cbDefaultIni->itemText(1), QStringLiteral("MODEL2.INI"));
        QCOMPARE(d->cbDefaultIni->currentText(), QStringLiteral("MODEL2.INI"));
        QCOMPARE(d->cbDefaultQvr->count(), 2);
        QCOMPARE(d->cbDefaultQvr->currentText(), QStringLiteral("DEFAULT.QVR"));
        QCOMPARE(d->mskManual->text(), QStringLiteral("English.html"));
        QCOMPARE(d->mskLoginName->text(), QStringLiteral("admin"));
        // The stored login name is shown masked, the password field starts empty whatever is
        // stored, and the labels show both values as asterisks.
        QCOMPARE(d->mskLoginName->echoMode(), QLineEdit::Password);
        QVERIFY(d->mskPassword->text().isEmpty());
        QCOMPARE(d->lblDefaultLang->text(), QStringLiteral("T11:ENGLISH"));
        QCOMPARE(d->lblDefaultLoginName->text(), QStringLiteral("T14:********"));
        QCOMPARE(d->lblDefaultLoginPWD->text(), QStringLiteral("T15:********"));
        QCOMPARE(d->lblManual->text(), QStringLiteral("T20:English.html"));
        // The programming-password button stays hidden until the key chord.
        QVERIFY(d->btnPWD->isHidden());

        // Choosing the second language and calling the click handler takes the manual from that
        // language's file pair, German.html.
        d->cbDefaultLang->setCurrentIndex(1);
        d->cbDefaultLangClick();
        QCOMPARE(d->mskManual->text(), QStringLiteral("German.html"));
        QCOMPARE(d->lblManual->text(), QStringLiteral("T20:German.html"));
        QCOMPARE(d->lblDefaultLang->text(), QStringLiteral("T11:DEUTSCH"));
    }

    void missingFoldersGiveEmptyListsInAWholeDialog() {
        QVERIFY(QDir(m_folder->path(QStringLiteral("define"))).removeRecursively());
        QVERIFY(QDir(m_folder->path(QStringLiteral("dbf"))).removeRecursively());
        auto d = dialog();
        QCOMPARE(d->cbDefaultIni->count(), 0);
        QCOMPARE(d->cbDefaultQvr->count(), 0);
        // Everything after the listings is still filled.
        QCOMPARE(d->cbDefaultLang->count(), 2);
        // The current text still comes from the file, even though the list has no item to match
        // it.
        QCOMPARE(d->cbDefaultIni->currentText(), QStringLiteral("MODEL2.INI"));
        QCOMPARE(d->mskLoginName->text(), QStringLiteral("admin"));
        QCOMPARE(d->lblManual->text(), QStringLiteral("T20:English.html"));
    }

    void cancelLeavesTheFileByteIdentical() {
        const QByteArray before = contentsOf(startUpPath());
        test::ScriptedDialogs dialogs;
        // Set to the file's values so the later checks show that Cancel left them, not that they
        // were never set.
        m_login.UID = QStringLiteral("admin");
        m_login.PWD = QStringLiteral("stored-hash");
        auto d = dialog();
        d->cbDefaultLang->setCurrentIndex(1);
        d->cbDefaultLangClick();
        d->cbDefaultQvr->setCurrentText(QStringLiteral("OFFICE.QVR"));
        d->mskLoginName->setText(QStringLiteral("other"));
        d->mskPassword->setText(QStringLiteral("secret"));
        // Escape rejects the dialog after every control was changed, and neither the file bytes
        // nor the login state move.
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(contentsOf(startUpPath()), before);
        QCOMPARE(m_login.UID, QStringLiteral("admin"));
        QCOMPARE(m_login.PWD, QStringLiteral("stored-hash"));
    }

    void okWithoutChangesWritesNothing() {
        const QByteArray before = contentsOf(startUpPath());
        auto d = dialog();
        // With nothing changed, OK writes no byte, yet it still copies the file's login into
        // m_login, which init had emptied.
        d->btnOKClick();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(contentsOf(startUpPath()), before);
        QCOMPARE(m_login.UID, QStringLiteral("admin"));
        QCOMPARE(m_login.PWD, QStringLiteral("stored-hash"));
    }

    void okChangesOnlyTheKeysTheDialogOwns() {
        Entries expected = entriesOf(startUpPath());
        auto d = dialog();
        d->cbDefaultLang->setCurrentIndex(1);
        // Lower-case input is stored upper-case, and trailing blanks of the login name are
        // trimmed: Tech1 followed by three blanks is stored as Tech1.
        d->cbDefaultIni->setCurrentText(QStringLiteral("model17.ini"));
        d->cbDefaultQvr->setCurrentText(QStringLiteral("office.qvr"));
        d->mskLoginName->setText(QStringLiteral("Tech1   "));
        d->mskPassword->setText(QStringLiteral("s3cret"));
        d->btnOKClick();
        QCOMPARE(d->result(), int(QDialog::Accepted));

        // Language index 1 is stored counting from 1, as 2. Every key not set here, including
        // those in sections the dialog never shows, must equal its value before OK.
        expected[QStringLiteral("LoginParam/DefaultItem")] = QStringLiteral("2");
        expected[QStringLiteral("DefaultIni/IniDefine")] = QStringLiteral("MODEL17.INI");
        expected[QStringLiteral("DefaultIni/IniData")] = QStringLiteral("OFFICE.QVR");
        expected[QStringLiteral("LoginParam/UID")] = QStringLiteral("Tech1");
        expected[QStringLiteral("LoginParam/PWD")] = QStringLiteral("hashed:s3cret");
        QCOMPARE(entriesOf(startUpPath()), expected);
        QVERIFY(contentsOf(startUpPath()).startsWith("; Installation settings of this PC"));
        QCOMPARE(m_login.UID, QStringLiteral("Tech1"));
        QCOMPARE(m_login.PWD, QStringLiteral("hashed:s3cret"));
    }

    // A start-up file written by hand keeps its shape: only the lines of the keys set change.
    void okKeepsEveryOtherLineOfAHandWrittenFile() {
        // Spaces around =, the blank after admin, blank lines, comments and a last line without a
        // newline must all survive the write.
        const QByteArray handWritten =
            "; Installation settings of this PC\n"
            "\n"
            "[LoginParam]\n"
            "UID = admin \n"
            "PWD = stored-hash\n"
            "SelectItem = 2\n"
            "DefaultItem = 1\n"
            "\n"
            "; the languages offered\n"
            "[LoginLanguageItem]\n"
            "Item001 = English\n"
            "Item002 = Deutsch\n"
            "\n"
            "[LoginLanguageItemFile]\n"
            "Item001=English.ini,English.html\n"
            "Item002=German.ini,German.html\n"
            "\n"
            "[DefaultIni]\n"
            "IniData=default.qvr\n"
            "IniDefine=model2.ini\n"
            "; kept at the end";
        m_folder->write(QStringLiteral("Init/StartUp.ini"), handWritten);
        auto d = dialog();
        d->mskLoginName->setText(QStringLiteral("Tech1"));
        d->mskPassword->setText(QStringLiteral("s3cret"));
        d->btnOKClick();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // Only the two values change, and UID keeps the blank after its value. IniDefine stays
        // lower-case in the file, so the unchanged MODEL2.INI is not written back.
        QByteArray expected = handWritten;
        expected.replace("UID = admin \n", "UID = Tech1 \n");
        expected.replace("PWD = stored-hash\n", "PWD = hashed:s3cret\n");
        QCOMPARE(contentsOf(startUpPath()), expected);
    }

    // A language count of the largest integer lists no more than any count from an INI file gives.
    void aHugeLanguageCountIsCapped() {
        QByteArray content = kStartUp;
        // Only the SelectItem line changes; the rest of kStartUp is as in the other tests.
        content.replace("SelectItem=2", "SelectItem=2147483647");
        m_folder->write(QStringLiteral("Init/StartUp.ini"), content);
        auto d = dialog();
        QCOMPARE(d->cbDefaultLang->count(), IniFile::MaxCount);
        QCOMPARE(d->cbDefaultLang->itemText(1), QStringLiteral("DEUTSCH"));
    }

    void emptyPasswordKeepsItAndNoPasswordRemovesIt() {
        {
            // Each dialog lives in its own block, so it is destroyed before the file is read back.
            auto d = dialog();
            d->mskLoginName->setText(QStringLiteral("boss"));
            // The password field is left empty, so PWD keeps stored-hash both in the file and in
            // m_login.
            d->btnOKClick();
        }
        QCOMPARE(IniFile(startUpPath()).readString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), {}),
                 QStringLiteral("stored-hash"));
        QCOMPARE(m_login.PWD, QStringLiteral("stored-hash"));
        {
            auto d = dialog();
            // Checking No password disables the field and clears PWD on OK, while UID keeps the
            // boss written by the first dialog.
            d->chkNoPassword->setChecked(true);
            QVERIFY(!d->mskPassword->isEnabled());
            d->btnOKClick();
        }
        QCOMPARE(IniFile(startUpPath()).readString(QStringLiteral("LoginParam"), QStringLiteral("PWD"), {}),
                 QString());
        QCOMPARE(m_login.PWD, QString());
        QCOMPARE(m_login.UID, QStringLiteral("boss"));
    }

    void aFailedWriteIsReportedAndChangesNothing() {
        test::ScriptedDialogs dialogs;
        const QByteArray before = contentsOf(startUpPath());
        auto d = dialog();
        d->mskLoginName->setText(QStringLiteral("other"));
        {
            // The folder is read-only only inside this block, so cleanup can remove it afterwards.
            // enforced() makes the test fail, rather than pass vacuously, when the permission does
            // not take effect.
            test::ReadOnlyFolder readOnly(m_folder->path(QStringLiteral("Init")));
            QVERIFY(readOnly.enforced());
            d->btnOKClick();
        }
        // The failed write is not accepted and shows exactly one error message. It leaves the
        // bytes as they were and copies no login into m_login.
        QVERIFY(d->result() != QDialog::Accepted);
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().severity, Severity::Error);
        QCOMPARE(contentsOf(startUpPath()), before);
        QVERIFY(m_login.UID.isEmpty());
    }

    void missingKeysShowZeroAndNothingSelected() {
        // The file holds one language and none of DefaultItem, IniDefine, IniData, UID or a manual
        // entry.
        m_folder->write(QStringLiteral("Init/StartUp.ini"),
                        "[LoginParam]\nSelectItem=1\n[LoginLanguageItem]\nItem001=English\n");
        auto d = dialog();
        // Missing list keys read as 0, which becomes the combos' text, and with no DefaultItem no
        // language is selected.
        QCOMPARE(d->cbDefaultIni->currentText(), QStringLiteral("0"));
        QCOMPARE(d->cbDefaultQvr->currentText(), QStringLiteral("0"));
        QCOMPARE(d->cbDefaultLang->currentIndex(), -1);
        QVERIFY(d->mskManual->text().isEmpty());
        QVERIFY(d->mskLoginName->text().isEmpty());
    }

    void chordTogglesTheProgrammingPasswordButton() {
        auto d = dialog();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const auto chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
        // Ctrl+Alt without Shift is not the chord, so the button stays hidden.
        QTest::keyRelease(d->mskLoginName, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(d->btnPWD->isHidden());
        QTest::keyRelease(d->mskLoginName, Qt::Key_P, chord);
        QVERIFY(!d->btnPWD->isHidden());
        QTest::mouseClick(d->btnPWD, Qt::LeftButton);
        QCOMPARE(m_progPwdOpened, 1);
        // The same chord released on another control hides the button again. With Z instead of P,
        // the chord does not show it.
        QTest::keyRelease(d->cbDefaultQvr, Qt::Key_P, chord);
        QVERIFY(d->btnPWD->isHidden());
        QTest::keyRelease(d.get(), Qt::Key_Z, chord);
        QVERIFY(d->btnPWD->isHidden());
    }
};

QTEST_MAIN(TestFrmParams)
#include "tst_frmparams.moc"
