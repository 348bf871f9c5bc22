#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

#include "link/transfer.h"
#include "link/transferlist.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace pabx {

class Session;

// The transfer dialog: what travels between the program and the exchange, and which way. All data,
// the speed-dial table, the force account codes (on models that keep them apart), the SMDR code typed
// here, or any set of zones, by group or one by one. The check boxes follow a table of rules, run on
// every change of a box, by the user or by another rule. Upload asks first and then closes; Download
// stays open and, after a download that succeeded, brings the pages in line with the new data.
class TfrmUpload final : public QDialog {
    Q_OBJECT
public:
    // What the dialog hands to the main window to run, the way it runs every transfer (the progress
    // box follows it, the window takes no input meanwhile); nothing when it could not start.
    enum class Choice { AllData, SpeedDial, ForceAccountCodes, Zones };
    struct Hooks {
        std::function<QCoro::Task<std::optional<TransferOutcome>>(Choice choice, bool upload,
                                                                  TransferList list)>
            transfer;
        // The pages after a download.
        std::function<void()> RefreshAllZoneViews;
        std::function<void()> ShowSpeedDialTable;
        // The station page back on its first port and station, its type handler run.
        std::function<void()> showFirstStation;
    };

    TfrmUpload(Session& session, Hooks hooks, QWidget* parent = nullptr);

    QGroupBox* GB_Zone = nullptr;
    QCheckBox* chkSPD = nullptr;
    QCheckBox* chkAll = nullptr;
    QCheckBox* chkFAC = nullptr;
    QCheckBox* chkZ100 = nullptr;
    QCheckBox* chkZ200 = nullptr;
    QCheckBox* chkZ300 = nullptr;
    QCheckBox* chkZ400 = nullptr;
    QCheckBox* chkZ500 = nullptr;
    QCheckBox* chkZ600 = nullptr;
    QCheckBox* chkSMDR = nullptr;
    QLineEdit* mskSMDR = nullptr;
    QGroupBox* GBDetail = nullptr;
    QPushButton* spbCancel = nullptr;
    QPushButton* spbUpload = nullptr;
    QPushButton* spbDownload = nullptr;

    // A zone's own box by its number: detail(301) is chk301. Nullptr for a number without one.
    QCheckBox* detail(int zone) const { return m_details.value(zone, nullptr); }
    // The zone boxes as the transfer list reads them.
    TransferChoices choices() const;

    // The buttons' handlers; each resolves when its transfer (if any) has returned.
    QCoro::Task<> spbUploadClick();
    QCoro::Task<> spbDownloadClick();
    // The hidden chord, released anywhere in the dialog, shows chk309 for the dialog's life.
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormActivate();
    bool facModel() const;
    // The model keeps Zone403 in the force-account-code table of its own: chk403 is never set by the
    // groups there.
    bool fac403Apart() const;

    void chkAllClick(bool checked);
    void chkSPDClick(bool checked);
    void chkFACClick(bool checked);
    void chkZ100Click(bool checked);
    void chkZ200Click(bool checked);
    void chkZ300Click(bool checked);
    void chkZ400Click(bool checked);
    void chkZ500Click(bool checked);
    void chkZ600Click(bool checked);
    void chkSMDRClick(bool checked);
    void mskSMDRKeyUp();

    QList<QCheckBox*> groups() const;
    void setChecked(std::initializer_list<int> zones, bool checked);
    void endOfGroupRule();

    // The zones chosen, as a list of blocks; nothing (after saying why) when none is chosen or the list
    // is too long for one transfer.
    QCoro::Task<std::optional<TransferList>> transferList(QString directionText);
    QCoro::Task<bool> transfer(Choice choice, bool upload, TransferList list = {});

    Session& m_session;
    Hooks m_hooks;
    QHash<int, QCheckBox*> m_details;
};

}  // namespace pabx
