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

// The wait box and the busy cursor for one piece of work: shown when made, both gone when it ends,
// whether the work ends normally or by an error.
class WaitBox final {
public:
    WaitBox(const QString& caption, const QString& message, QWidget* parent = nullptr);
    ~WaitBox();
    WaitBox(const WaitBox&) = delete;
    WaitBox& operator=(const WaitBox&) = delete;

    TfrmMsg* box() const { return m_box; }

private:
    TfrmMsg* m_box = nullptr;
};

}  // namespace pabx
