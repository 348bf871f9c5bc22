#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pabx {

struct LoginState;
struct TextTable;

// The program settings: the default language, model definition and data file of the next start, and
// the login name and password. Only OK writes, and it writes to Init\StartUp.ini only the keys whose
// field the user changed; every other section, key and comment stays, and the file is replaced
// atomically. The stored password is never shown: the password field starts empty, and empty means
// "keep the password as it is".
class TfrmParams final : public QDialog {
    Q_OBJECT
public:
    // Turns a typed login password into the text stored in StartUp.ini.
    using PasswordHasher = std::function<QString(const QString&)>;
    // Opens the remembered programming passwords over the settings.
    using ProgPwdOpener = std::function<void(QWidget* owner)>;

    TfrmParams(LoginState& login, const TextTable& texts, PasswordHasher hashPassword,
               ProgPwdOpener openProgPwd, QWidget* owner = nullptr);

    void FormCreate();
    void btnOKClick();
    void cbDefaultLangClick();
    void cbDefaultIniClick();
    void cbDefaultQvrClick();
    void mskLoginNameExit();
    void mskPasswordExit();
    void mskManualExit();
    void btnPWDClick();
    // The settings' own key chord; true when the key was the chord.
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

    QGroupBox* gbLanguage = nullptr;
    QLabel* lblLang = nullptr;
    QComboBox* cbDefaultLang = nullptr;
    QGroupBox* gbIniFile = nullptr;
    QLabel* lblIniFile = nullptr;
    QComboBox* cbDefaultIni = nullptr;
    QLabel* lblIniQVR = nullptr;
    QComboBox* cbDefaultQvr = nullptr;
    QGroupBox* gbLoginParams = nullptr;
    QLabel* lblLoginName = nullptr;
    QLabel* lblLoginPWD = nullptr;
    QLineEdit* mskLoginName = nullptr;
    QLineEdit* mskPassword = nullptr;
    QCheckBox* chkNoPassword = nullptr;
    QGroupBox* gbHelp = nullptr;
    QLabel* lblUserManual = nullptr;
    QLineEdit* mskManual = nullptr;
    QGroupBox* gbDetail = nullptr;
    QLabel* lblDefaultLang = nullptr;
    QLabel* lblDefaultIniFile = nullptr;
    QLabel* lblDefaultQVR = nullptr;
    QLabel* lblDefaultLoginName = nullptr;
    QLabel* lblDefaultLoginPWD = nullptr;
    QLabel* lblManual = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnPWD = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString text(int key) const;
    QString manualOf(int position) const;
    QString startUpPath() const;

    LoginState& m_login;
    const TextTable& m_texts;
    PasswordHasher m_hashPassword;
    ProgPwdOpener m_openProgPwd;

    // What the fields showed when the dialog opened: OK writes only what differs from it.
    int m_shownLanguage = -1;
    QString m_shownIni;
    QString m_shownQvr;
    QString m_shownLoginName;
};

}  // namespace pabx
