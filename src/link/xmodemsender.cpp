/*
 * Sends an image over the link by XMODEM-CRC as a coroutine. XmodemSend resets the per-transfer
 * state and runs the packet loop. onChunk, fed by the link's chunkHandled signal, keeps the first
 * reply to the current packet and notes the loader's "Complete". sendPacket turns that reply into
 * an Answer, and run resends up to the timing's attempt count, then sends EOT and waits for
 * "Complete". A cancel goes through the link's abort so that a running pause or wait ends at once.
 */
#include "xmodemsender.h"

#include "link.h"
#include "loaderreactions.h"
#include "loaderwait.h"
#include "xmodempacket.h"

namespace pabx {

namespace {
constexpr const char* kComplete = "Complete";
}  // namespace

XmodemSender::XmodemSender(Link& link, const FirmwareTiming& timing, QObject* parent)
    : QObject(parent), m_link(link), m_timing(timing) {
    connect(&m_link, &Link::chunkHandled, this, &XmodemSender::onChunk);
}

void XmodemSender::onChunk(const QByteArray& chunk) {
    // Chunks outside a transfer are dropped. Only the first chunk after a packet is its answer,
    // but "Complete" counts in any chunk.
    if (!m_running) return;
    if (m_listening && !m_answer) m_answer = chunk;
    if (LoaderTextIn(chunk, kComplete)) m_complete = true;
}

void XmodemSender::cancel() {
    // A second cancel, or one with nothing running, does nothing.
    if (!m_running || m_cancelled) return;
    m_cancelled = true;
    m_link.abort();
}

bool XmodemSender::stopped() const {
    // This is also true when something else aborted the link.
    return m_cancelled || m_link.state().AbortRequested;
}

QCoro::Task<XmodemOutcome> XmodemSender::XmodemSend(QByteArray image, int pauseMs, int skippedBlocks) {
    m_running = true;
    m_cancelled = false;
    m_errors = 0;
    m_complete = false;
    // An abort left from earlier would otherwise stop the transfer before its first packet.
    m_link.clearAbort();
    const XmodemOutcome outcome = co_await run(std::move(image), pauseMs, skippedBlocks);
    m_listening = false;
    m_running = false;
    // The cancel borrowed the link's abort to end the wait at once; the line is the loader's again.
    if (m_cancelled) m_link.clearAbort();
    emit finished(outcome);
    co_return outcome;
}

QCoro::Task<XmodemOutcome> XmodemSender::run(QByteArray image, int pauseMs, int skippedBlocks) {
    const qint64 count = XmodemPacketCount(image.size(), skippedBlocks);
    if (count <= 0) co_return XmodemOutcome::NothingToSend;
    const int packets = int(count);
    emit started(packets);

    uint8_t blockNumber = 0;
    for (int k = 0; k < packets; ++k) {
        if (stopped()) co_return XmodemOutcome::Cancelled;
        ++blockNumber;  // 1, 2, ... 255, 0, 1 ...
        emit packetStarted(k, packets);
        const QByteArray packet = BuildXmodemPacket(blockNumber, XmodemBlock(image, k));
        for (int attempt = 1;; ++attempt) {
            const Answer answer = co_await sendPacket(packet, pauseMs);
            if (stopped()) co_return XmodemOutcome::Cancelled;
            if (answer == Answer::Accepted) {
                emit packetAccepted(k + 1, packets);
                break;
            }
            // The boot loader has left the transfer for its prompt: a packet sent now would be typed
            // at the prompt.
            if (answer == Answer::FlashError) co_return XmodemOutcome::FlashError;
            if (answer == Answer::NotSent) co_return XmodemOutcome::LineRefused;
            // Example: with packetAttempts of 3, failed attempts 1 and 2 are resent after the
            // pause, and a third failure ends the transfer; if that last answer was a refusal, CAN
            // goes out first.
            if (attempt >= m_timing.packetAttempts) {
                if (answer == Answer::Refused) {
                    m_link.port().send(QByteArray(1, xmodem::kCan));
                    co_return XmodemOutcome::Refused;
                }
                co_return XmodemOutcome::NoAnswer;
            }
            // This counts resends over the whole transfer, not per packet.
            ++m_errors;
            emit resending(attempt, m_errors);
            co_await m_link.pause(m_timing.resendPauseMs);
            if (stopped()) co_return XmodemOutcome::Cancelled;
        }
    }

    // This is cleared so that a "Complete" seen during the packets cannot confirm the end before
    // EOT has gone out.
    m_complete = false;
    if (!m_link.port().send(QByteArray(1, xmodem::kEot))) co_return XmodemOutcome::LineRefused;
    emit endOfImageSent();
    const bool confirmed = co_await WaitForLoader(
        m_link, [this] { return m_complete; }, m_timing.completeWaitLimit);
    if (stopped()) co_return XmodemOutcome::Cancelled;
    co_return confirmed ? XmodemOutcome::Complete : XmodemOutcome::NotConfirmed;
}

QCoro::Task<XmodemSender::Answer> XmodemSender::sendPacket(const QByteArray& packet, int pauseMs) {
    // The reset keeps an earlier packet's answer from counting for this one. Listening starts
    // before the send, so a reply that arrives during the send is kept.
    m_answer.reset();
    m_listening = true;
    if (!m_link.port().send(packet)) {
        m_listening = false;
        co_return Answer::NotSent;
    }
    co_await m_link.pause(pauseMs);
    // The reply wait runs only when the pause brought no answer and nothing has stopped the
    // transfer.
    if (!m_answer && !stopped()) co_await m_link.waitForReply(m_timing.packetWaitTicks);
    m_listening = false;
    if (!m_answer) co_return Answer::None;
    // The flash error text is checked first. After that only the first byte counts: ACK or 'C'
    // accepts, and anything else, an empty chunk included, refuses.
    if (LoaderTextIn(*m_answer, kFlashWriteErrorText)) co_return Answer::FlashError;
    const char first = m_answer->isEmpty() ? char(0) : m_answer->at(0);
    co_return (first == xmodem::kAck || first == xmodem::kCrcReady) ? Answer::Accepted : Answer::Refused;
}

}  // namespace pabx
