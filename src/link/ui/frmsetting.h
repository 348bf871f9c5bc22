#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "link/transfer.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pabx {

class Link;
struct MainState;
struct TextTable;

// The link settings: the serial port (COM1 to COM8), its speed, the link mode (a direct RS232 line or
// a modem on that port) and, for the modem, the dial type and the telephone number. Every choice takes
// effect on the port at once; OK dials in modem mode, Disconnect hangs the line up. A port or speed
// that cannot be opened leaves the one in force as it was and says why. The choices are the session's
// (LinkMode, ComPortNumber, SavedBaudRate); what the main window shows of them is told by signals.
class TfrmSetting final : public QDialog {
    Q_OBJECT
public:
    // startUpFile: the start-up file whose [ComPort] section maps the port names to devices.
    TfrmSetting(Link& link, MainState& state, const TextTable& texts, QString startUpFile,
                QWidget* parent = nullptr);

    // The dial of a modem link, run by OK in modem mode; it resolves to false when the dialog must
    // stay open (the number was refused, the port could not be opened).
    using Dialer = std::function<QCoro::Task<bool>(QString number, int dialType)>;
    void setDialer(Dialer dialer) { m_dialer = std::move(dialer); }

    // True while a change of port or speed, the Disconnect or a dial runs: the dialog takes no input.
    bool busy() const { return m_busy; }
    // Whether a port or mode button is drawn raised: the mark of the current choice.
    static bool isRaised(const QToolButton* button);

    QGroupBox* gbComPort = nullptr;
    QComboBox* cbSpeed = nullptr;
    QLabel* lblSpeed = nullptr;
    std::array<QToolButton*, 8> spbCom{};  // spbCom1 .. spbCom8
    QGroupBox* gbMode = nullptr;
    QToolButton* spbRs232 = nullptr;
    QToolButton* spbModem = nullptr;
    QLabel* lblDialType = nullptr;
    QComboBox* cbDialType = nullptr;
    QLabel* lblTelNo = nullptr;
    QLineEdit* mskTelNo = nullptr;
    QPushButton* spbDisconnect = nullptr;
    QPushButton* spbCancel = nullptr;
    QPushButton* spbOK = nullptr;

    // The handlers, as the buttons run them; each resolves when its work on the port is done.
    QCoro::Task<> spbComClick(int number);
    QCoro::Task<> cbSpeedClick(int item);
    void spbRs232Click() { setLinkMode(0); }
    void spbModemClick() { setLinkMode(1); }
    QCoro::Task<> spbDisconnectClick();
    QCoro::Task<> spbOKClick();

signals:
    // The main window's port and mode labels.
    void portCaptionChanged(const QString& caption);
    void modeCaptionChanged(const QString& caption);
    // The firmware loader is offered only while the port runs at 9600 baud.
    void loaderAllowed(bool allowed);
    // The link mode changed: the receive handler looks for the modem's texts only in modem mode.
    void linkModeChanged(int mode);
    // The link-state pictures, of the mode in force.
    void linkPictureChanged(LinkPicture picture);

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
    void setLinkMode(int mode);
    void raisePort(int number);
    // Raises and checks the chosen button of a group; the others are drawn flat.
    void showChosen(QToolButton* chosen);
    void setBusy(bool busy);
    bool openPort(int number, int baudRate, const QString& afterwards);

    Link& m_link;
    MainState& m_state;
    const TextTable& m_texts;
    QString m_startUpFile;
    Dialer m_dialer;
    bool m_busy = false;
    bool m_showingChoice = false;
};

}  // namespace pabx
