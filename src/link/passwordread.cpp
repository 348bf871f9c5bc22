#include "passwordread.h"

#include "core/mainstate.h"
#include "frames.h"
#include "link.h"

namespace pabx {

void ConfirmProgrammingPassword(Link& link, MainState& state, const QList<uint8_t>& zone301Blocks,
                                const PasswordReadHooks& hooks) {
    auto stopped = [&] { return hooks.stopped && hooks.stopped(); };
    const int count = int(zone301Blocks.size());
    for (int j = 0; j < count && j < int(state.TransferList.size()); ++j)
        state.TransferList[size_t(j)] = zone301Blocks[j];

    const int ticks = link.timing().replyWaitTicks;
    // A wait that ends on the last tick counts as run out, even when a chunk came with it.
    auto waitAnswered = [&] { return link.waitForReply(ticks) && link.TimerTicks < ticks; };

    link.SendControlFrame(ControlCode::StartSystemDownload);
    if (!waitAnswered() || stopped()) return;
    if (!FamilyHasProgPassword(FamilyLetters(link.ReceiveBuffer))) return;

    link.SendBlockRequest(state.TransferList[0]);
    const int k = 1;
    // Every data answer brings the dialog; the read ends at the first wait that runs out.
    while (link.GoOn != 0 && k <= count && !stopped()) {
        if (hooks.progress) hooks.progress(k);
        if (!waitAnswered() || stopped()) return;
        if (link.ClassifyReply() == ReplyClass::ReplyData && hooks.showDialog)
            hooks.showDialog(ProgPasswordBytes(link.ReceiveBuffer));
    }
}

}  // namespace pabx
