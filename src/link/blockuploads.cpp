#include "blockuploads.h"

#include <functional>

#include "core/datadocument.h"
#include "core/model.h"
#include "frames.h"
#include "link.h"
#include "transferendings.h"
#include "uitext/texttable.h"

namespace pabx {

namespace {

// Before the first block the start is tried this many more times; each block is sent this many
// more times.
constexpr int kRetries = 3;

struct Plan {
    ControlCode start = ControlCode::StartUploadAll;
    int count = 0;
    QString status;  // the status line at the start (empty: left as it was)
    // The lamp panel, the send lamp and the uploading pictures (all but the force account codes).
    bool lamps = true;
    // The send lamp before every wait (all data), else only before the first wait for each block.
    bool lampsEveryWait = false;
    bool pauseAfterBlock = true;
    // The frame of the n-th block sent; empty when the table has no such entry.
    std::function<QByteArray(int)> frame;
    QStringList blockTexts;  // selected zones: the status line of each entry once it is sent
};

QCoro::Task<TransferOutcome> run(TransferContext c, TransferEvents& events, Plan plan) {
    Link& link = c.link;
    const LinkTiming& timing = link.timing();
    const bool zones = plan.start == ControlCode::StartZoneUpload;

    const auto aborted = [&] { return EndAborted(link, events, c.texts); };
    const auto failed = [&] { return EndFailed(link, events, c.texts, plan.lamps); };
    const auto succeeded = [&] {
        if (plan.lamps) events.pictureChanged(LinkPicture::Connected);
        if (zones) link.setLinkUp(true);
        events.finished(TransferOutcome::Succeeded, QString());
        return TransferOutcome::Succeeded;
    };
    // A block frame the table cannot give, or one the port will not take, is a failed send.
    const auto sendBlock = [&](int n) { return link.SendFrame(plan.frame(n)); };
    const int blockPauseMs = plan.pauseAfterBlock ? timing.blockPauseMs : 0;

    link.clearAbort();
    events.started(plan.count, plan.lamps);
    if (!plan.status.isEmpty()) events.statusChanged(plan.status);
    events.progressChanged(0, plan.count);

    if (!link.SendControlFrame(plan.start)) co_return failed();
    if (plan.lamps) events.pictureChanged(LinkPicture::Uploading);
    if (plan.count == 0) co_return succeeded();

    int startRetries = 0;
    int blockRetries = 0;
    int last = -1;  // the block most recently sent; -1 while the start is awaited
    bool firstWait = true;
    for (;;) {
        if (plan.lamps && (plan.lampsEveryWait || firstWait)) events.sending();
        firstWait = false;
        const bool answered = co_await link.waitForReply(timing.replyWaitTicks);
        if (link.state().AbortRequested) co_return aborted();

        if (!answered || link.ClassifyReply() == ReplyClass::ReplyNak) {
            const bool timedOut = !answered;
            if (last < 0) {
                if (startRetries >= kRetries) co_return failed();
                ++startRetries;
                // A start not answered at all goes out again, the upload's own; a refused one is
                // waited out.
                if (timedOut && !link.SendControlFrame(plan.start)) co_return failed();
                continue;
            }
            if (blockRetries >= kRetries) co_return failed();
            ++blockRetries;
            if (!timedOut) {
                co_await link.pause(timing.nakBackOffMs);
                if (link.state().AbortRequested) co_return aborted();
            }
            if (!sendBlock(last)) co_return failed();
            co_await link.pause(blockPauseMs);
            continue;
        }

        // Anything but the negative answer accepts the start or the block just sent; the answer to
        // the last block ends the upload.
        if (last == plan.count - 1) co_return succeeded();
        ++last;
        blockRetries = 0;
        firstWait = true;
        if (!sendBlock(last)) co_return failed();
        events.progressChanged(last + 1, plan.count);
        if (zones) events.statusChanged(plan.blockTexts.value(last));
        // A reply that comes during the pause is held for the wait after it.
        co_await link.pause(blockPauseMs);
    }
}

}  // namespace

QCoro::Task<TransferOutcome> UploadAllParameters(TransferContext c, TransferEvents& events) {
    const DataImage& image = c.document.image();
    const Model& model = c.model;
    Plan plan;
    plan.start = ControlCode::StartUploadAll;
    plan.count = model.TotalBlock;
    plan.status = c.texts.messageString(6);
    plan.lampsEveryWait = true;
    plan.frame = [&image, &model](int n) { return BuildAllDataBlockFrame(image, model, n); };
    co_return co_await run(c, events, std::move(plan));
}

QCoro::Task<TransferOutcome> UploadSpeedDial(TransferContext c, TransferEvents& events) {
    const DataImage& image = c.document.image();
    const Model& model = c.model;
    Plan plan;
    plan.start = ControlCode::StartSpeedDialUpload;
    plan.count = model.SPDBlockCount;
    plan.status = c.texts.messageString(22);
    plan.frame = [&image, &model](int n) { return BuildSpeedDialBlockFrame(image, model, n); };
    co_return co_await run(c, events, std::move(plan));
}

QCoro::Task<TransferOutcome> UploadFacBlocks(TransferContext c, TransferEvents& events) {
    const DataImage& image = c.document.image();
    const Model& model = c.model;
    if (model.FacBlockCount <= 0) {
        events.finished(TransferOutcome::Failed, c.texts.messageString(50));
        co_return TransferOutcome::Failed;
    }
    Plan plan;
    plan.start = ControlCode::StartFacUpload;
    plan.count = model.FacBlockCount;
    plan.status = c.texts.messageString(27);
    plan.lamps = false;
    plan.pauseAfterBlock = false;
    plan.frame = [&image, &model](int n) { return BuildFacBlockFrame(image, model, n); };
    co_return co_await run(c, events, std::move(plan));
}

QCoro::Task<TransferOutcome> UploadSelectedZones(TransferContext c, TransferEvents& events,
                                                 TransferList list) {
    const DataImage& image = c.document.image();
    const Model& model = c.model;
    Plan plan;
    plan.start = ControlCode::StartZoneUpload;
    plan.count = list.count();
    plan.pauseAfterBlock = false;
    plan.frame = [&image, &model, blocks = list.blocks](int n) {
        return n < blocks.size() ? BuildZoneBlockFrame(image, model, blocks[n]) : QByteArray();
    };
    plan.blockTexts = std::move(list.texts);
    co_return co_await run(c, events, std::move(plan));
}

}  // namespace pabx
