#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include "frmmodemstatus.h"
#include "link/modemresults.h"
#include "link/transfer.h"

class QWidget;

namespace pabx {

class Link;
class ReceiveHandler;
struct MainState;
struct TextTable;

// The modem's side of a link: the dial sequence that the link settings' OK runs in modem mode, the
// modem status box while the call is set up, its Disconnect and its time-out, and the end of the box
// when the modem reports how the call went (the receive handler says so; it also tells the user and
// sets the link's state). While a call is being set up the main window takes no input.
class ModemDialogue final : public QObject {
    Q_OBJECT
public:
    // window: the main window, which the status box and the messages sit over.
    ModemDialogue(Link& link, MainState& state, const TextTable& texts, ReceiveHandler& handler,
                  QString startUpFile, QWidget* window);
    ~ModemDialogue() override;

    // The dial: the port reopened, the modem set up, the user asked, and on Yes the number dialled
    // with the status box up. Resolves to false when nothing was dialled and the link settings should
    // stay open (a number with anything but dial characters, a port that cannot be opened); the
    // user's No resolves to true. over: the window the question sits over.
    QCoro::Task<bool> dial(QString number, int dialType, QWidget* over);

    // The status box while one exists.
    TfrmModemStatus* statusBox() const { return m_box; }

signals:
    // False while a call is being set up: the main window takes no input.
    void mainWindowInput(bool enabled);

private:
    void modemResult(ModemResult result);
    QCoro::Task<> spbDisconnectClick();
    QCoro::Task<> Timer1Timer();
    void destroyBox();
    QCoro::Task<> tell(QString text);

    Link& m_link;
    MainState& m_state;
    const TextTable& m_texts;
    QString m_startUpFile;
    QPointer<QWidget> m_window;
    QPointer<TfrmModemStatus> m_box;
};

}  // namespace pabx
