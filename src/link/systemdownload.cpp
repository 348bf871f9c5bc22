#include "systemdownload.h"

#include <optional>

#include "core/datadocument.h"
#include "core/inifile.h"
#include "core/mainstate.h"
#include "core/model.h"
#include "core/modelidentification.h"
#include "core/modelloader.h"
#include "core/startupfile.h"
#include "link.h"
#include "replycheck.h"
#include "systemrecords.h"
#include "transferendings.h"
#include "uitext/texttable.h"

namespace pabx {

namespace {

// The identification record carries its counts up to frame byte 18: data bytes 0 to 11.
constexpr int kIdentificationBytes = 12;
// The model list is read for model numbers up to this one here.
constexpr int kHighestDownloadModel = 21;

void putIdentification(DataImage& staging, const Model& model, const QByteArray& frame) {
    for (int j = 0; j < 6; ++j) {
        const int offset = model.MpuVerAddr + j;
        if (offset >= 0 && offset < SystemAreaEnd) staging.setByte(offset, uint8_t(frame[8 + j]));
    }
}

uint8_t byteOr0(const DataImage& image, int offset) {
    return DataImage::inside(offset) ? image.byte(offset) : 0;
}

}  // namespace

QCoro::Task<TransferOutcome> DownloadSystemParameters(TransferContext c, TransferEvents& events,
                                                      SystemDownloadHooks hooks) {
    Link& link = c.link;
    DataImage& staging = c.document.staging();
    const int ticks = link.timing().replyWaitTicks;

    const auto end = [&](TransferOutcome outcome, LinkPicture picture, const QString& message) {
        events.pictureChanged(picture);
        events.finished(outcome, message);
        return outcome;
    };
    // The exchange is left waiting for an acknowledgement that will not come: tell it the session is
    // over.
    const auto giveUp = [&](const QString& message) {
        link.SendControlFrame(ControlCode::EndSession);
        link.setLinkUp(false);
        return end(TransferOutcome::Failed, LinkPicture::Connected, message);
    };
    const auto timedOut = [&] {
        link.SendControlFrame(ControlCode::EndSession);
        link.setModemBusy(false);
        link.setLinkUp(false);
        return end(TransferOutcome::Failed, LinkPicture::Disconnected, c.texts.messageString(20));
    };

    link.clearAbort();
    int total = c.model.TotalBlock;
    events.started(total, true);
    events.statusChanged(c.texts.messageString(19));
    if (!link.SendControlFrame(ControlCode::StartSystemDownload)) co_return timedOut();
    events.pictureChanged(LinkPicture::Downloading);

    // The exchange's model, once its identification has arrived; put in force only at the end.
    std::optional<Model> staged;
    uint8_t stagedCode = 0;
    int i = 0;
    bool counted = false;
    int negativeAnswers = 0;
    for (;;) {
        events.sending();
        const bool answered = co_await link.waitForReply(ticks);
        if (link.state().AbortRequested) co_return EndAborted(link, events, c.texts);
        if (!answered) co_return timedOut();

        const QByteArray frame = link.ReceiveBuffer;
        const bool identification = frame.size() > 2 && frame[0] == 0x02 && frame[2] == 0;
        const ReplyClass reply = ClassifyDownloadReply(
            frame, {std::nullopt, std::nullopt, identification ? kIdentificationBytes : 0});
        if (reply == ReplyClass::ReplyNak) {
            // Refused before its first record: the exchange will not give its system parameters now.
            // Only a link known to be up (an earlier transfer, a modem's connection) and the new-file
            // wizard, which counts its link as up for each of its downloads, wait for the record.
            if (!counted && !link.state().LinkUp && !c.state.WizardActive) {
                link.SendControlFrame(ControlCode::Ack);
                link.setModemBusy(true);
                co_return end(TransferOutcome::Failed, LinkPicture::Connected, QString());
            }
            if (++negativeAnswers > kMaxNegativeAnswers) co_return giveUp(c.texts.messageString(20));
            link.SendControlFrame(ControlCode::Ack);
            continue;
        }
        if (reply == ReplyClass::ReplyOther) {
            link.SendControlFrame(ControlCode::Nak);
            link.setLinkUp(false);
            link.setModemBusy(true);
            co_return end(TransferOutcome::Failed, LinkPicture::Connected, QString());
        }
        negativeAnswers = 0;

        const Model& offsets = staged ? *staged : c.model;
        if (identification) {
            putIdentification(staging, offsets, frame);
            const int atInForce = c.model.MpuVerAddr;
            if (byteOr0(c.document.image(), atInForce) != byteOr0(staging, atInForce)) {
                const bool goOn = !hooks.askModel || co_await hooks.askModel(c.texts.messageString(28));
                if (link.state().AbortRequested) co_return EndAborted(link, events, c.texts);
                if (!goOn) {
                    link.SendControlFrame(ControlCode::EndSession);
                    co_return end(TransferOutcome::Declined, LinkPicture::Connected, QString());
                }
            }
            const uint8_t code = uint8_t(frame[8]);
            const QString startUpPath = StartUpFilePath();
            const std::optional<ModelEntry> entry =
                FindModelEntry(IniFile(startUpPath), code, kHighestDownloadModel);
            if (!entry) co_return giveUp(NoModelEntryMessage(code, startUpPath));
            // The family letter decides whether force account codes travel in a table of their own.
            ModelLoad load = LoadModel(entry->fileName, code, uint8_t(frame[10]));
            if (!load) co_return giveUp(load.error);
            staged = std::move(*load.model);
            stagedCode = code;
            // The identification belongs at the exchange's own model-number offset.
            putIdentification(staging, *staged, frame);
            StoreIdentificationCounts(staging, *staged, code, frame);
        } else {
            StoreSystemRecord(staging, offsets, staged ? stagedCode : c.state.ModelCode, frame);
        }

        if (!counted) {
            counted = true;
            total = byteOr0(staging, (staged ? *staged : c.model).SysTrfMaxAddr);
            i = 0;
        }
        ++i;
        if (i <= total) events.progressChanged(i, total);
        link.setLinkUp(true);
        link.SendControlFrame(ControlCode::Ack);
        if (i >= total) break;
    }

    if (staged) {
        c.model = std::move(*staged);
        c.state.ModelCode = stagedCode;
        c.state.ModelFileName = c.model.fileName;
    }
    if (!c.state.WizardActive) c.document.copyFromStaging(0, SystemAreaEnd - 1);
    link.setModemBusy(true);
    co_return end(TransferOutcome::Succeeded, LinkPicture::Connected, QString());
}

}  // namespace pabx
