/*
 * Turns each chunk the link has handled into signals: the receive lamp, then the loader's
 * reactions when they are set, then on a modem link the reactions to the modem's texts, which also
 * set the link's busy and up flags.
 */
#include "receivehandler.h"

#include "link.h"
#include "uitext/texttable.h"

namespace pabx {

ReceiveHandler::ReceiveHandler(Link& link, const TextTable& texts, QObject* parent)
    : QObject(parent), m_link(link), m_texts(texts) {
    // Direct: the reactions run before the wait this chunk ends goes on.
    connect(&m_link, &Link::chunkHandled, this, &ReceiveHandler::handle, Qt::DirectConnection);
}

void ReceiveHandler::handle(const QByteArray& chunk) {
    // This is emitted before any filtering, so even a chunk that the loader keeps for itself
    // lights the lamp.
    emit received();
    if (m_loaderReactions && !m_loaderReactions(chunk)) return;
    if (m_linkMode != 1) return;
    for (const ModemResult result : ModemResultsIn(chunk)) react(result);
}

void ReceiveHandler::react(ModemResult result) {
    emit modemResult(result);
    switch (result) {
        case ModemResult::Connect:
            emit message(m_texts.messageString(14) + QString::number(m_link.port().baudRate()));
            emit mainWindowEnabled();
            m_link.setLinkUp(true);
            emit pictureChanged(LinkPicture::Connected);
            // Returns here, so Connect skips the link-down steps that follow the switch.
            return;
        case ModemResult::NoDialtone:
            emit message(m_texts.messageString(15));
            m_link.setModemBusy(false);
            break;
        case ModemResult::NoCarrier:
            // A lost carrier is worded by what was going on: a busy modem, a requested abort, or
            // neither. In the last case the busy flag stays as it is.
            if (m_link.state().ModemBusy) {
                emit message(m_texts.HardWareSettingFormText.at(12));
                m_link.setModemBusy(false);
            } else if (m_link.state().AbortRequested) {
                emit message(m_texts.messageString(12));
                m_link.setModemBusy(false);
            } else {
                emit message(m_texts.messageString(16));
            }
            break;
        case ModemResult::Busy:
            emit message(m_texts.messageString(17));
            m_link.setModemBusy(false);
            break;
        case ModemResult::NoAnswer:
            emit message(m_texts.messageString(18));
            m_link.setModemBusy(false);
            break;
    }
    // Every result except Connect ends here: the link is down, and the main window takes input
    // again.
    m_link.setLinkUp(false);
    emit mainWindowEnabled();
}

}  // namespace pabx
