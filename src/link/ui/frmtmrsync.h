#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;

namespace pabx {

class Link;
struct TextTable;

// Sets the exchange's clock, to a date, time and day of the week the user enters or to the PC's
// clock, with one clock frame and one wait for the answer. It closes when the exchange has taken the
// setting and stays open for another try when it has not.
class TfrmTmrSync final : public QDialog {
    Q_OBJECT
public:
    // clock: the PC's clock (tests give their own).
    using Clock = std::function<QDateTime()>;
    TfrmTmrSync(Link& link, const TextTable& texts, QWidget* parent = nullptr, Clock clock = {});

    QLabel* lblNow = nullptr;
    QRadioButton* optManual = nullptr;
    QDateEdit* dtDate = nullptr;
    QTimeEdit* dtTime = nullptr;
    QLabel* lblDOW = nullptr;
    QComboBox* cboDOW = nullptr;
    QRadioButton* optPC = nullptr;
    QPushButton* btnManual = nullptr;
    QPushButton* btnCancel = nullptr;
    QTimer* tmrNow = nullptr;

    // The PC time of the last tick.
    const QDateTime& now() const { return m_now; }
    void tmrNowTimer();
    // Sends the setting; resolves when the exchange has answered or the wait has run out.
    QCoro::Task<> btnManualClick();
    bool sending() const { return m_sending; }

public slots:
    void reject() override;

private:
    Link& m_link;
    const TextTable& m_texts;
    Clock m_clock;
    QDateTime m_now;
    bool m_sending = false;
};

}  // namespace pabx
