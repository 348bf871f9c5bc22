#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

namespace pabx {

// The wait box: a small window that asks the user to wait while the program does a long piece of work
// (the page refresh, the reports). It has no buttons and no close box, stays above the program's
// other windows and lives only while its creator works.
class TfrmMsg final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMsg(QWidget* parent = nullptr);

    QLabel* lblMsg = nullptr;
    QProgressBar* proBar = nullptr;  // hidden unless a creator shows progress

protected:
    // Only the creator closes the box: Escape and the window manager's close are refused.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The wait box and the busy cursor for one piece of work: shown and painted when made, both gone when
// it ends, whether the work ends normally or by an error. The work runs no event loop, so what the box
// shows is painted here, before the work starts, and by setProgress as the gauge advances.
class WaitBox final {
public:
    // With a progress of 0 to 100 the gauge is shown at it from the first paint on; without, it stays
    // hidden.
    WaitBox(const QString& caption, const QString& message, QWidget* parent = nullptr, int progress = -1);
    ~WaitBox();
    WaitBox(const WaitBox&) = delete;
    WaitBox& operator=(const WaitBox&) = delete;

    TfrmMsg* box() const { return m_box; }
    // The gauge at a new progress, painted at once.
    void setProgress(int progress);

private:
    TfrmMsg* m_box = nullptr;
};

}  // namespace pabx
