/*
 * Two endings shared by transfers, each putting the link down, telling the windows through
 * TransferEvents and returning its outcome so a coroutine can co_return the call directly.
 */
#include "transferendings.h"

#include "link.h"
#include "uitext/texttable.h"

namespace pabx {

TransferOutcome EndAborted(Link& link, TransferEvents& events, const TextTable& texts) {
    // Unlike EndFailed, no EndSession frame is sent here.
    link.setLinkUp(false);
    events.pictureChanged(LinkPicture::Connected);
    events.finished(TransferOutcome::Aborted, texts.messageString(12));
    return TransferOutcome::Aborted;
}

TransferOutcome EndFailed(Link& link, TransferEvents& events, const TextTable& texts, bool pictures) {
    link.SendControlFrame(ControlCode::EndSession);
    link.setLinkUp(false);
    if (pictures) events.pictureChanged(LinkPicture::Disconnected);
    events.finished(TransferOutcome::Failed, texts.messageString(20));
    return TransferOutcome::Failed;
}

}  // namespace pabx
