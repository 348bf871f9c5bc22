#pragma once

#include <QDialog>
#include <functional>

#include "core/progpassword.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pabx {

struct MainState;

// Confirms the exchange's programming password before data travel to or from it. The ten remembered
// passwords are tried first and a matching one closes the dialog by itself; otherwise the user types
// it. The dialog cannot be closed until the password is confirmed, and the eleventh wrong entry ends
// the program. Its only outcome is ProgPwdConfirmed.
class TfrmGet301PWD final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGet301PWD(MainState& state, QWidget* parent = nullptr);

    // The password as the exchange holds it; written before the dialog is shown.
    ProgPasswordCode ExpectedPasswordCode{};

    // Entries made with OK since the last confirmed close, over every dialog of the run.
    static int& ProgPwdTries();

    // Run on the eleventh wrong entry: first the offer to save modified data, then, after the
    // message, the end of the program.
    void setEndingHooks(std::function<void()> offerSave, std::function<void()> endProgram);

    QLabel* lblPassword = nullptr;
    QLineEdit* edPWD = nullptr;
    QPushButton* btnOK = nullptr;

    bool MatchProgPassword(const QString& text) const;

    void FormActivate();
    void btnOKClick();
    bool FormCloseQuery();

    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MainState& m_state;
    std::function<void()> m_offerSave;
    std::function<void()> m_endProgram;
    bool m_ending = false;
};

}  // namespace pabx
