// The screen lock and the program settings, both behind the login of the start-up file when one is set.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/inifile.h"
#include "core/login.h"
#include "core/programfolder.h"
#include "frmmain.h"
#include "link/loadersettings.h"
#include "session/ui/frmlanguage.h"
#include "session/ui/frmparams.h"
#include "session/ui/frmprogpwd.h"
#include "widgets/dialogservice.h"

namespace pabx {

namespace {
// The login as the start-up file holds it now: a re-login compares with the file, not with what was
// read when the program started.
bool loginIsSet(const ProgramFolder& folder) {
    const IniFile startUp(folder.path(QStringLiteral("Init\\StartUp.ini")));
    const QString section = QStringLiteral("LoginParam");
    return LoginIsRequired(startUp.readString(section, QStringLiteral("UID"), QString()),
                           startUp.readString(section, QStringLiteral("PWD"), QString()));
}

void openProgPwd(QWidget* owner) {
    TfrmProgPWD dialog(owner);
    DialogService::current().exec(dialog);
}

constexpr int kLockCaption = 13;    // UIString 013: the unlock login's caption
constexpr int kParamsCaption = 17;  // UIString 017: the settings login's caption
}  // namespace

void TfrmMain::setLocked(bool locked) {
    // Everything that reads or changes the data, the exchange or the settings; the clock too, since
    // setting it changes the exchange. Only the lock button stays.
    for (const char* name : {"spbExit", "spbNew", "spbOpen", "spbSave", "spbLoader", "spbTimer", "spbSetting",
                             "spbDownload", "spbParams", "spbPrint", "spbFirst", "spbPre", "spbNext",
                             "spbLast", "spbView", "spbManual", "spbMail", "spbAbout"}) {
        QToolButton* b = toolButton(name);
        if (!b) continue;
        if (locked) {
            b->setEnabled(false);
        } else if (qstrcmp(name, "spbLoader") == 0) {
            // The boot loader speaks only at 9600 baud.
            b->setEnabled(m_link.port().baudRate() == kLoaderBaudRate);
        } else {
            b->setEnabled(true);
        }
    }
    if (auto* picture = findChild<QWidget*>(QStringLiteral("imgConnStatus"))) picture->setVisible(!locked);
    // Showing the pages again runs the shown page's handler (eventFilter).
    PageControl1->setVisible(!locked);
}

bool TfrmMain::reLogin(int captionKey) {
    // The login dialog re-reads the start-up file as it is built, so the check is against the login
    // that holds now; only the name and password are asked.
    TfrmLanguage login(m_state, m_session.login(), m_texts, this);
    login.setWindowTitle(m_texts.uiString(captionKey));
    login.setHeading(m_texts.LoginFormText[2]);
    login.lblLoginName->setText(m_texts.LoginFormText[3]);
    login.lblPWD->setText(m_texts.LoginFormText[4]);
    login.spbCancel->setText(m_texts.LoginFormText[6]);
    login.spbLogin->setText(m_texts.LoginFormText[7]);
    login.lblLang->hide();
    login.CBLang->hide();
    DialogService::current().exec(login);
    return login.Tag == TfrmLanguage::Outcome::Passed;
}

void TfrmMain::spbLockClick() {
    writeToolStatus("spbLock");
    m_state.ScreenLocked = !m_state.ScreenLocked;
    if (m_state.ScreenLocked) {
        m_session.login().UnlockLogin = true;
        setLocked(true);
        return;
    }
    if (loginIsSet(m_session.programFolder()) && !reLogin(kLockCaption)) {
        m_state.ScreenLocked = true;  // a cancelled login leaves the screen locked
        return;
    }
    setLocked(false);
    const QWidget* page = PageControl1->currentWidget();
    EnableRecordNavigation(page == TabSheets[5] || page == TabSheets[6]);
}

void TfrmMain::spbParamsClick() {
    writeToolStatus("spbParams");
    if (loginIsSet(m_session.programFolder())) {
        m_session.login().ParamsLogin = true;
        if (!reLogin(kParamsCaption)) return;
    }
    TfrmParams params(
        m_session.login(), m_texts, [](const QString& typed) { return HashLoginPassword(typed); },
        openProgPwd, this);
    DialogService::current().exec(params);
}

}  // namespace pabx
