#pragma once

#include <QDialog>

#include "link/transfer.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace pabx {

struct TextTable;

// The progress box of a transfer: a gauge of the blocks done, the transfer's status line and the
// Disconnect button. It is modeless and stays on top while the main window is disabled, so its
// button is the one control that works during a transfer. It shows when a transfer begins, follows
// its progress and hides when the transfer has ended, whatever the outcome. Esc and the close box
// ask for the disconnection as the button does: the box stays until the transfer has unwound, so the
// button can always be reached while it runs.
class TfrmProcess final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProcess(const TextTable& texts, QWidget* parent = nullptr);

    // Follows the transfers that report through progress.
    void watch(TransferEvents& events);

    QProgressBar* PBar1 = nullptr;
    QLabel* lblProcess = nullptr;
    QGroupBox* gbStatus = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* spdDisconnect = nullptr;

    // True from the start of a transfer until its end.
    bool transferRunning() const { return m_running; }

signals:
    // The user asked the running transfer to stop (button, Esc or close box).
    void disconnectRequested();
    // The box has closed at a transfer's end: the transfer button may be used again.
    void closed();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
    void spdDisconnectClick();
    void transferStarted(int maximum);
    void transferProgress(int value, int maximum);
    void transferEnded();

    const TextTable& m_texts;
    bool m_running = false;
};

}  // namespace pabx
