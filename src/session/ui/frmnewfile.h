#pragma once

#include <QCoroTask>
#include <QDialog>
#include <functional>
#include <optional>

#include "link/transfer.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pabx {

class Session;

// The new-file wizard: new data from the connected exchange in four steps, the system parameters,
// all parameters, the speed-dial table, and the set-up that makes them the program's data. Only the
// first step is gated: Next leaves it once the system parameters have been loaded. The window has no
// close box; Cancel (steps 0 to 2) and the set-up close it.
class TfrmNewFile final : public QDialog {
    Q_OBJECT
public:
    enum class Load { SystemParameters, AllParameters, SpeedDial };
    struct Hooks {
        // Runs a download the way the main window runs every transfer; nothing when it could not start.
        std::function<QCoro::Task<std::optional<TransferOutcome>>(Load load)> load;
        // Makes the loaded data the program's data: the system area taken in, the model identified
        // and every page refreshed.
        std::function<void()> setUpData;
    };

    TfrmNewFile(Session& session, Hooks hooks, QWidget* parent = nullptr);

    int WizardStep = 0;
    bool SysLoaded = false;

    QLabel* imgWizard = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QGroupBox* gpStep1 = nullptr;
    QPushButton* btnLoadSys = nullptr;
    QGroupBox* gpStep2 = nullptr;
    QPushButton* btnLoadAll = nullptr;
    QGroupBox* gpStep3 = nullptr;
    QPushButton* btnLoadSPD = nullptr;
    QGroupBox* gpStep4 = nullptr;
    QPushButton* btnSetupData = nullptr;

    void ShowStep(int step);
    void btnNextClick();
    void btnPreClick();
    void btnCancelClick();
    QCoro::Task<> btnLoadSysClick() { return loadStep(Load::SystemParameters, btnLoadSys, 20); }
    QCoro::Task<> btnLoadAllClick() { return loadStep(Load::AllParameters, btnLoadAll, 21); }
    QCoro::Task<> btnLoadSPDClick() { return loadStep(Load::SpeedDial, btnLoadSPD, 22); }
    QCoro::Task<> btnSetupDataClick();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    QCoro::Task<> loadStep(Load load, QPushButton* button, int successKey);
    QCoro::Task<> tell(QString text);

    Session& m_session;
    Hooks m_hooks;
    bool m_closing = false;  // only the wizard's own buttons close it
};

}  // namespace pabx
