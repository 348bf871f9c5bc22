/*
 * Runs the exchange dialogue that fetches the programming password, and passes each data answer to
 * the window's dialog through the given hooks.
 */
#include "passwordread.h"

#include "frames.h"
#include "link.h"

namespace pabx {

namespace {
bool isStopped(const PasswordReadHooks& hooks) {
    // A missing stopped hook means the read is never stopped from outside.
    return hooks.stopped && hooks.stopped();
}
}  // namespace

QCoro::Task<> ConfirmProgrammingPassword(Link& link, std::array<uint8_t, 256>& transferList,
                                         QList<uint8_t> zone301Blocks, PasswordReadHooks hooks) {
    const int count = int(zone301Blocks.size());
    // At most 256 blocks are copied, and any beyond the size of the list are left out.
    for (int j = 0; j < count && j < int(transferList.size()); ++j)
        transferList[size_t(j)] = zone301Blocks[j];
    const int ticks = link.timing().replyWaitTicks;

    link.SendControlFrame(ControlCode::StartSystemDownload);
    if (!co_await link.waitForReply(ticks) || isStopped(hooks)) co_return;
    // The family is read from the identification answer, which is now in the link's receive
    // buffer.
    if (!FamilyHasProgPassword(FamilyLetters(link.ReceiveBuffer))) co_return;

    link.SendBlockRequest(transferList[0]);
    const int k = 1;
    // Every data answer brings the dialog; the read ends at the first wait that runs out.
    while (link.GoOn != 0 && k <= count && !isStopped(hooks)) {
        if (hooks.progress) hooks.progress(k);
        if (!co_await link.waitForReply(ticks) || isStopped(hooks)) co_return;
        // An answer of any other class shows nothing and goes straight on to the next wait.
        if (link.ClassifyReply() == ReplyClass::ReplyData && hooks.showDialog)
            co_await hooks.showDialog(ProgPasswordBytes(link.ReceiveBuffer));
    }
}

}  // namespace pabx
