#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace pabx {

// Up and down buttons that step a position between a lower and an upper bound, without wrapping.
class UpDown final : public QWidget {
    Q_OBJECT
public:
    UpDown(int minimum, int maximum, QWidget* parent = nullptr);
    int position() const { return m_position; }
    void setPosition(int position);
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;

signals:
    void clicked();

private:
    int m_minimum;
    int m_maximum;
    int m_position;
};

// The ten remembered programming passwords: "Set" changes one entry of the working copy, "Apply"
// changes one and writes all ten. The passwords are never shown: the list says only whether an entry
// holds one.
class TfrmProgPWD final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgPWD(QWidget* parent = nullptr);

    // The working copy, entries 1 to 10 at 0 to 9; program-wide, as the entries set but not yet
    // applied belong to no one dialog.
    static std::array<QString, 10>& PwdSlot();

    QLabel* lblPWDList = nullptr;
    QListWidget* lstPWD = nullptr;
    QLineEdit* edPwdIdx = nullptr;
    UpDown* udPwdIdx = nullptr;
    QLineEdit* edPWD = nullptr;
    QLineEdit* edConfirm = nullptr;
    QPushButton* btnClear = nullptr;  // "Set"
    QPushButton* btnApply = nullptr;
    QPushButton* btnCancel = nullptr;

    // The list line of entry n with its state.
    static QString ListLine(int n, const QString& state);

    void FormShow();
    void FormActivate();
    void lstPWDClick();
    void udPwdIdxClick();
    void btnClearClick();
    void btnApplyClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedEntry() const;
    void setIdle();
    bool confirmationMatches();

    bool m_shownOnce = false;
};

}  // namespace pabx
