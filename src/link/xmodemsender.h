#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <optional>

#include "firmwareimage.h"
#include "firmwaretiming.h"

namespace pabx {

class Link;

// How a firmware transfer ended.
enum class XmodemOutcome {
    Complete,       // every packet accepted and the boot loader said "Complete"
    NothingToSend,  // the image holds no packet: nothing went out
    Cancelled,      // the user's cancel (the caller sends the cancel byte) or the link's abort
    Refused,        // one packet refused at every attempt: the cancel byte was sent
    NoAnswer,       // one packet unanswered at every attempt
    NotConfirmed,   // every packet accepted, but no "Complete" after the end of the image
    FlashError,     // the boot loader could not write its flash; it has left the transfer
    LineRefused,    // the port did not take a packet
};

// Sends a firmware image to the exchange's boot loader by XMODEM-CRC: 128-byte blocks, each packet
// answered before the next goes, the end of the image, and the boot loader's "Complete". The top of
// the image (kSkippedTopBlocks) is never sent. Nothing here shows anything: the loader window
// follows the signals.
class XmodemSender final : public QObject {
    Q_OBJECT
public:
    explicit XmodemSender(Link& link, const FirmwareTiming& timing = {}, QObject* parent = nullptr);

    // Sends blocks 0 to n - 1 of the image, n being XmodemPacketCount(image size, skippedBlocks),
    // pausing pauseMs after each packet before its answer is awaited (an answer that comes during the
    // pause counts). The first packet goes at once: the boot loader has said it is ready.
    QCoro::Task<XmodemOutcome> XmodemSend(QByteArray image, int pauseMs,
                                          int skippedBlocks = kSkippedTopBlocks);

    // The user's cancel: the running wait or pause ends at once and the sender stops there.
    void cancel();
    bool running() const { return m_running; }
    // Packets sent again in the last transfer.
    int errorCount() const { return m_errors; }

signals:
    // The transfer begins with this many packets.
    void started(int packets);
    // Packet index (from 0) is about to go out for the first time.
    void packetStarted(int index, int packets);
    // The boot loader took packet sent - 1: sent packets, sent * 128 bytes, are through.
    void packetAccepted(int sent, int packets);
    // Attempt number attempt of a packet failed and the packet goes again after the pause; errorCount
    // is the count of packets sent again, this one included.
    void resending(int attempt, int errorCount);
    // Every packet is through and the end of the image has gone out.
    void endOfImageSent();
    void finished(XmodemOutcome outcome);

private:
    enum class Answer { None, Accepted, Refused, FlashError, NotSent };

    QCoro::Task<XmodemOutcome> run(QByteArray image, int pauseMs, int skippedBlocks);
    QCoro::Task<Answer> sendPacket(const QByteArray& packet, int pauseMs);
    bool stopped() const;
    void onChunk(const QByteArray& chunk);

    Link& m_link;
    FirmwareTiming m_timing;
    bool m_running = false;
    bool m_cancelled = false;
    int m_errors = 0;
    // The first chunk since the packet went out: an answer during the pause counts.
    bool m_listening = false;
    std::optional<QByteArray> m_answer;
    bool m_complete = false;
};

}  // namespace pabx
