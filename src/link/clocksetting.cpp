#include "clocksetting.h"

#include "link.h"

namespace pabx {

QCoro::Task<bool> SendClockSetting(Link& link, ClockValues values) {
    // A new exchange with the exchange: a Disconnect of an earlier transfer does not end this wait.
    link.clearAbort();
    if (!link.SendFrame(BuildClockFrame(values))) co_return false;
    const bool answered = co_await link.waitForReply(link.timing().replyWaitTicks);
    co_return answered&& link.ClassifyReply() == ReplyClass::ReplyData;
}

}  // namespace pabx
