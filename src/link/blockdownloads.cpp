/*
 * Runs the four block downloads through one coroutine, run, which each public function drives with
 * its own Plan. run sends a start frame, or for selected zones the first block request. It then
 * loops: wait for a reply, look up the expected slot with slotOf, classify the reply against it,
 * and store the block's bytes in the staging image. After the last block it copies the ranges from
 * rangesReachingData out of staging into the data. Any failure or abort returns before that copy,
 * so only staging holds partial blocks.
 */
#include "blockdownloads.h"

#include <optional>

#include "core/datadocument.h"
#include "core/model.h"
#include "link.h"
#include "replycheck.h"
#include "transferendings.h"
#include "uitext/texttable.h"

namespace pabx {

namespace {

// Start address of the range copied into the data for all-data and selected-zone downloads; the
// range ends just before the model's ZoneSPDNumber.
constexpr int kZoneRangeStart = 1250;

// The order matters: run indexes its start-code table with the first three kinds. SelectedZones
// has no start code and must stay last.
enum class Kind { AllData, SpeedDial, Fac, SelectedZones };

// A range of the image, [from, to] inclusive.
struct Range {
    int from = 0;
    // The default from > to marks an empty range, which the copy loop at the end of run skips.
    int to = -1;
};

struct Plan {
    Kind kind = Kind::AllData;
    // count only scales the gauge; blocks is how many blocks the loop stores before it stops. The
    // two differ for all data.
    int count = 0;       // the gauge's maximum
    int blocks = 0;      // blocks to receive
    QString status;      // the status line at the start
    int ackPauseMs = 0;  // after each acknowledgement
    bool lamps = true;   // the lamp panel, the send lamp and the downloading pictures
    TransferList list;   // selected zones only
};

// An entry failing this check gets no slot, so run answers the block with Nak and fails.
bool usable(const BlockEntry& entry) {
    return entry.Length >= 0 && entry.Length <= 255 && DataImage::inside(entry.Address, entry.Length);
}

// The table entry a received block i is stored under, and the block number it must carry.
struct Slot {
    BlockEntry entry;
    uint8_t number = 0;
};

// Returns the table entry for the i-th stored block and the block number it must carry. For fixed
// tables the number is i. Fac blocks carry i but are looked up at entry i + 1. For selected zones,
// with list.blocks {5, 9} and i = 1, the number is 9 and the entry is BlockTable[9].
std::optional<Slot> slotOf(const Plan& plan, const Model& model, int i) {
    const auto pick = [](const auto& table, int index) -> std::optional<BlockEntry> {
        if (index < 0 || index >= int(table.size())) return std::nullopt;
        return table[size_t(index)];
    };
    std::optional<BlockEntry> entry;
    int number = i;
    switch (plan.kind) {
        case Kind::AllData:
            entry = pick(model.BlockTable, i);
            break;
        case Kind::SpeedDial:
            entry = pick(model.SpeedDialBlockTable, i);
            break;
        case Kind::Fac:
            entry = pick(model.FacBlockTable, i + 1);  // its entries count from 1
            break;
        case Kind::SelectedZones:
            if (i < 0 || i >= plan.list.count()) return std::nullopt;
            number = plan.list.blocks[i];
            entry = pick(model.BlockTable, number);
            break;
    }
    // The number must fit the reply's one-byte block field.
    if (!entry || !usable(*entry) || number > 255) return std::nullopt;
    return Slot{*entry, uint8_t(number)};
}

// Clamped to the image; an inverted result stays empty and is skipped. For speed dial the range
// runs over twice the gap from ZoneSPDNumber to ZoneSPDName. With 4000 and 5000 that gives
// 4000..5999.
QList<Range> rangesReachingData(const Plan& plan, const Model& model) {
    const auto clamp = [](int from, int to) {
        return Range{std::max(from, 0), std::min(to, DataImage::Size - 1)};
    };
    switch (plan.kind) {
        case Kind::AllData:
        case Kind::SelectedZones:
            return {clamp(kZoneRangeStart, model.ZoneSPDNumber - 1)};
        case Kind::SpeedDial:
            return {clamp(model.ZoneSPDNumber,
                          model.ZoneSPDNumber + 2 * (model.ZoneSPDName - model.ZoneSPDNumber) - 1)};
        case Kind::Fac: {
            QList<Range> ranges;
            // Fac entries from 1 up to the number of blocks received, as long as the table has
            // them.
            for (int k = 1; k <= plan.blocks && k < int(model.FacBlockTable.size()); ++k) {
                const BlockEntry& e = model.FacBlockTable[size_t(k)];
                ranges.append(clamp(e.Address, e.Address + e.Length - 1));
            }
            return ranges;
        }
    }
    return {};
}

QCoro::Task<TransferOutcome> run(TransferContext c, TransferEvents& events, Plan plan) {
    Link& link = c.link;
    const int ticks = link.timing().replyWaitTicks;
    const bool zones = plan.kind == Kind::SelectedZones;

    const auto end = [&](TransferOutcome outcome, std::optional<LinkPicture> picture,
                         const QString& message) {
        if (picture && plan.lamps) events.pictureChanged(*picture);
        events.finished(outcome, message);
        return outcome;
    };
    const auto aborted = [&] { return EndAborted(link, events, c.texts); };
    const auto failed = [&] { return EndFailed(link, events, c.texts, plan.lamps); };

    link.clearAbort();
    events.started(plan.count, plan.lamps);
    if (!plan.status.isEmpty()) events.statusChanged(plan.status);
    events.progressChanged(0, plan.count);

    int i = 0;          // blocks stored
    int requested = 0;  // selected zones: entries asked for
    // Each entry's text shows while its block is awaited; the status line is left as it is for the
    // first.
    const auto request = [&](int entry) {
        if (entry > 0) events.statusChanged(plan.list.texts.value(entry));
        ++requested;
        return link.SendBlockRequest(plan.list.blocks[entry]);
    };
    bool sent = true;
    if (zones) {
        if (plan.list.count() == 0)
            co_return end(TransferOutcome::Failed, std::nullopt, c.texts.messageString(20));
        sent = request(0);
    } else {
        // Indexed by Kind: AllData, SpeedDial, Fac in enum order.
        static constexpr ControlCode kStart[] = {ControlCode::StartDownloadAll,
                                                 ControlCode::StartSpeedDialDownload,
                                                 ControlCode::StartFacDownload};
        sent = link.SendControlFrame(kStart[int(plan.kind)]);
    }
    // A frame the port would not take is not waited for: the download has failed.
    if (!sent) co_return failed();
    if (plan.lamps) events.pictureChanged(LinkPicture::Downloading);

    // Counts consecutive negative answers; a stored block resets it.
    int negativeAnswers = 0;
    for (;;) {
        if (plan.lamps) events.sending();
        if (zones) events.progressChanged(requested, plan.count);
        const bool answered = co_await link.waitForReply(ticks);
        // Abort is checked before the timeout, so an abort during the wait ends as aborted, not
        // failed.
        if (link.state().AbortRequested) co_return aborted();
        if (!answered) co_return failed();

        // The slot is looked up before classifying, so the reply is checked against the expected
        // block number and length.
        const std::optional<Slot> slot = slotOf(plan, c.model, i);
        if (!slot) {
            link.SendControlFrame(ControlCode::Nak);
            co_return failed();
        }
        const ReplyClass reply =
            ClassifyDownloadReply(link.ReceiveBuffer, {slot->number, slot->entry.Length});
        if (reply == ReplyClass::ReplyNak) {
            if (++negativeAnswers > kMaxNegativeAnswers) co_return failed();
            // The exchange sends the same block again: after an acknowledgement, or by itself after a
            // refused request.
            if (!zones) link.SendControlFrame(ControlCode::Ack);
            continue;
        }
        if (reply == ReplyClass::ReplyOther) {
            link.SendControlFrame(ControlCode::Nak);
            co_return failed();
        }
        negativeAnswers = 0;
        // The block's data starts at byte 7 of the received frame. It goes only to staging; the
        // data itself changes after the loop.
        c.document.staging().setBytes(slot->entry.Address, link.ReceiveBuffer.mid(7, slot->entry.Length));
        ++i;

        if (zones) {
            if (i >= plan.blocks) break;
            if (!request(i)) co_return failed();
            continue;
        }
        // The last block of all data is not acknowledged when it is the only one.
        const bool acknowledge = plan.kind == Kind::AllData ? i - 1 < plan.count - 1 : true;
        if (acknowledge) {
            events.progressChanged(i, plan.count);
            link.SendControlFrame(ControlCode::Ack);
            if (plan.ackPauseMs > 0) co_await link.pause(plan.ackPauseMs);
        }
        // Each stored all-data block marks the link up, even when the download later fails.
        if (plan.kind == Kind::AllData) link.setLinkUp(true);
        if (link.state().AbortRequested) co_return aborted();
        if (i >= plan.blocks) break;
    }

    // Reached only when every block was stored, so the data change all at once.
    for (const Range& r : rangesReachingData(plan, c.model))
        if (r.from <= r.to) c.document.copyFromStaging(r.from, r.to);
    if (zones) link.setLinkUp(true);
    co_return end(TransferOutcome::Succeeded, LinkPicture::Connected, QString());
}

}  // namespace

QCoro::Task<TransferOutcome> DownloadAllParameters(TransferContext c, TransferEvents& events) {
    Plan plan;
    plan.kind = Kind::AllData;
    plan.count = c.model.TotalBlock;
    // One block fewer than TotalBlock is received. With TotalBlock 10, blocks 0..8 are stored and
    // the gauge ends at 9 of 10. The floor of 1 keeps at least one wait even when TotalBlock is 0
    // or 1.
    plan.blocks = std::max(1, c.model.TotalBlock - 1);
    plan.status = c.texts.messageString(7);
    plan.ackPauseMs = c.link.timing().downloadAllAckPauseMs;
    return run(c, events, std::move(plan));
}

QCoro::Task<TransferOutcome> DownloadSpeedDial(TransferContext c, TransferEvents& events) {
    Plan plan;
    plan.kind = Kind::SpeedDial;
    plan.count = c.model.SPDBlockCount;
    // At least one block is awaited, even when the model gives none.
    plan.blocks = std::max(1, c.model.SPDBlockCount);
    plan.status = c.texts.messageString(23);
    plan.ackPauseMs = c.link.timing().speedDialAckPauseMs;
    return run(c, events, std::move(plan));
}

QCoro::Task<TransferOutcome> DownloadFacBlocks(TransferContext c, TransferEvents& events) {
    Plan plan;
    plan.kind = Kind::Fac;
    plan.count = c.model.FacBlockCount;
    plan.blocks = std::max(1, c.model.FacBlockCount);
    plan.status = c.texts.messageString(26);
    // No pictures, and no acknowledgement pause since ackPauseMs stays 0.
    plan.lamps = false;
    return run(c, events, std::move(plan));
}

QCoro::Task<TransferOutcome> DownloadSelectedZones(TransferContext c, TransferEvents& events,
                                                   TransferList list) {
    Plan plan;
    plan.kind = Kind::SelectedZones;
    // No status text and no pause; each entry shows its own text as it is requested. An empty list
    // fails in run before anything is sent.
    plan.count = list.count();
    plan.blocks = list.count();
    plan.list = std::move(list);
    return run(c, events, std::move(plan));
}

}  // namespace pabx
