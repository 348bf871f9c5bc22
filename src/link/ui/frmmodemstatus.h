#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace pabx {

struct TextTable;

// The modem status box: shown, modeless, while a dialled call is being set up, with the progress
// text, the Disconnect button and the timer that gives up on the call. It only reports: the modem
// dialogue decides what a Disconnect or the time-out does. Esc and the close box ask for the
// Disconnect as the button does.
class TfrmModemStatus final : public QDialog {
    Q_OBJECT
public:
    TfrmModemStatus(const TextTable& texts, int timeoutMs, QWidget* parent = nullptr);

    QLabel* lblModemStatus = nullptr;
    QPushButton* spbDisconnect = nullptr;
    QTimer* Timer1 = nullptr;

signals:
    void disconnectRequested();
    // The call was not set up within the time-out.
    void timedOut();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace pabx
