#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include "modemresults.h"
#include "transfer.h"

namespace pabx {

class Link;
struct TextTable;

// What the program does with every chunk the exchange, its boot loader or a modem sends, besides
// ending the wait that the link ends itself: the receive lamp; while the firmware loader is open, the
// loader's reactions; on a modem link, the reactions to the modem's result texts, which set the
// link's state and tell the user. The windows listen to the signals; nothing here shows anything.
class ReceiveHandler final : public QObject {
    Q_OBJECT
public:
    ReceiveHandler(Link& link, const TextTable& texts, QObject* parent = nullptr);

    // 0: a direct line; 1: through a modem, whose result texts are reacted to.
    void setLinkMode(int mode) { m_linkMode = mode; }
    // While the firmware loader is open, every chunk goes to its reactions first; they return false
    // when the chunk is theirs alone, true when the modem reactions follow.
    void setLoaderReactions(std::function<bool(const QByteArray&)> reactions) {
        m_loaderReactions = std::move(reactions);
    }

signals:
    // A chunk arrived: the receive lamp on, the send lamp off.
    void received();
    // The modem said this; the modem status box closes on any of them.
    void modemResult(ModemResult result);
    // A text for the user, in a message box.
    void message(const QString& text);
    // The main window takes input again.
    void mainWindowEnabled();
    void pictureChanged(LinkPicture picture);

private:
    void handle(const QByteArray& chunk);
    void react(ModemResult result);

    Link& m_link;
    const TextTable& m_texts;
    int m_linkMode = 0;
    std::function<bool(const QByteArray&)> m_loaderReactions;
};

}  // namespace pabx
