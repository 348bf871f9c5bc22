#pragma once

#include <QDialog>
#include <QString>

#include "core/filepassword.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pabx {

struct TextTable;

// What the data-file password dialog is asked for, and how it ended.
enum class FilePasswordTag {
    SetNew = 0,  // asked: a new password, with its confirmation
    Ask = 1,     // asked: the password of a file
    NewPasswordSet = 2,
    Cancelled = 3,
    PasswordEntered = 5,
};

// The data-file password dialog. Its Tag carries the request in (SetNew or Ask) and the outcome out
// (NewPasswordSet, PasswordEntered or Cancelled). The text of the last OK is kept in the caller's
// FilePasswordText; it is a secret and is never shown.
class TfrmCode final : public QDialog {
    Q_OBJECT
public:
    TfrmCode(const TextTable& texts, QString& filePasswordText, QWidget* parent = nullptr);

    FilePasswordTag Tag = FilePasswordTag::SetNew;

    QLabel* lblPrompt = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* edPassword = nullptr;
    QLabel* lblConfirm = nullptr;
    QLineEdit* edConfirm = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK, the default button
    QPushButton* BitBtn2 = nullptr;  // Cancel; Esc presses it

    // Shows or hides the confirmation line.
    void showConfirmation(bool shown);

    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TextTable& m_texts;
    QString& m_filePasswordText;
};

// Asks for the password of a protected record and compares it; false when it was not passed. A wrong
// password brings MessageString 043; so does a Cancel when the text of the last OK has another length
// than the stored password.
bool CheckFilePassword(QWidget* parent, const TextTable& texts, QString& filePasswordText,
                       const PasswordRecord& record, const QString& caption);

// Asks for a new file password with its confirmation; the dialog's outcome (NewPasswordSet or
// Cancelled).
FilePasswordTag AskNewFilePassword(QWidget* parent, const TextTable& texts, QString& filePasswordText,
                                   const QString& caption);

}  // namespace pabx
