#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pabx {

class IniFile;

struct LoginState;
struct MainState;
struct TextTable;

// The login and language dialog. At start-up it asks for the login name and password of
// Init\StartUp.ini and the language of the user interface; unlocking the screen and opening the
// settings show it again, with the language controls hidden, only to check the login. Its Tag is
// Passed after a passed check; Cancel leaves it NotPassed and sets LoginCancelled. The dialog does not
// close after a failed check.
class TfrmLanguage final : public QDialog {
    Q_OBJECT
public:
    TfrmLanguage(MainState& state, LoginState& login, TextTable& texts, QWidget* parent = nullptr);

    enum class Outcome { NotPassed, Passed };
    Outcome Tag = Outcome::NotPassed;

    // Applies a language file to the main window; run by a passed start-up login.
    void setLanguageApplier(std::function<void(const QString&)> apply) { m_applyLanguage = std::move(apply); }

    QLabel* imgLogo = nullptr;
    QLabel* lblUp = nullptr;
    QLabel* lblDown = nullptr;
    QLabel* lblLoginName = nullptr;
    QLabel* lblPWD = nullptr;
    QLabel* lblLang = nullptr;
    QLineEdit* mskLoginName = nullptr;
    QLineEdit* mskLoginPWD = nullptr;
    QComboBox* CBLang = nullptr;
    QPushButton* spbCancel = nullptr;
    QPushButton* spbLogin = nullptr;

    // The heading, drawn twice one pixel apart.
    void setHeading(const QString& text);

    void FormCreate();
    void CBLangClick();
    void spbLoginClick();
    void spbCancelClick();

    void reject() override;

private:
    void applyDialogTexts(const QString& languageFile);
    // The language file of a [LoginLanguageItemFile] entry, or empty (after saying why, once) when the
    // entry is missing or names no file of the folder Init: a missing entry is no file name.
    QString languageFileOf(const IniFile& startUp, const QString& key);
    // Shows the message once for each key (a file's path, or an entry of the start-up file).
    void tellOnce(const QString& key, const QString& message);
    void replaceLegacyPassword(const QString& typedPassword);

    bool m_startUpUsable = true;  // its own problem, if any, has been told instead of its entries'
    MainState& m_state;
    LoginState& m_login;
    TextTable& m_texts;
    std::function<void(const QString&)> m_applyLanguage;
};

// The path of a file named by the start-up file inside one of the program's folders; an empty text
// when the name is not a plain file name, so that nothing outside the folder is ever opened.
QString FileInProgramFolder(const QString& folder, const QString& name);

}  // namespace pabx
