#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <initializer_list>

#include "exchangememory.h"
#include "framereader.h"
#include "replyscheduler.h"
#include "simconfig.h"
#include "simlog.h"

namespace pabx::sim {

// The exchange's side of the programming line while its application runs: it takes the program's
// frames off the line, answers them from and into its memory, and strikes the faults a test asked
// for. Every start frame begins its transfer afresh, whatever was running; an end-of-session frame
// or a quiet line makes it idle.
class Exchange final : public QObject {
    Q_OBJECT
public:
    Exchange(ExchangeMemory& memory, SimConfig& config, SimState& state, LineLog& log,
             QObject* parent = nullptr);

    // Bytes from the line.
    void receive(const QByteArray& bytes);
    // Back to idle with nothing pending: the line dropped, or the application restarted.
    void reset(const QString& why);

signals:
    void write(const QByteArray& bytes);
    // The enter-loader frame was accepted and answered: restart into the boot loader.
    void enterLoader();
    // A fault asked the modem to drop the carrier instead of passing the answer on.
    void carrierLost();
    // A fault took the exchange's end of the line away.
    void lineGone();

private:
    enum class State { Idle, Sending, Zones, Upload };
    enum class Outcome { Sent, Nak, Silent, Joined };

    void handle(const LineFrame& f);
    void handleCommand(const LineFrame& f);
    void handleData(const LineFrame& f);
    void restart(State state, Transfer transfer, const QString& label = {});

    void startSending(Transfer t);
    void serve();
    void onAck();
    void finishSending();
    QByteArray frameAt(int index) const;

    void requestBlock(const LineFrame& f);
    void serveZone(int block, int generation);

    void startUpload(Transfer t);
    const QList<BlockRange>* uploadTable() const;

    void setClock(const LineFrame& f);
    void setSmdr(const LineFrame& f);
    void enterLoaderFrame(const LineFrame& f);

    QList<QByteArray> systemRecords();
    QList<SystemRecordLayout> defaultRecordLayout() const;

    Fault* strike(Transfer t, int step, std::initializer_list<FaultKind> kinds, bool anyStep = false);
    Outcome answer(Transfer t, int step, const QByteArray& frame, const QByteArray& following = {});
    void sendNak(const QString& why);

    ExchangeMemory& m_memory;
    SimConfig& m_config;
    SimState& m_state;
    LineLog& m_log;
    FrameReader m_reader;
    ReplyScheduler m_replies;
    QTimer m_partialTimer;
    QTimer m_idleTimer;

    State m_mode = State::Idle;
    Transfer m_transfer = Transfer::Any;
    int m_generation = 0;  // bumped by every restart, so that timers of an old transfer do nothing
    QList<QByteArray> m_records;
    int m_index = 0;
    int m_next = 0;
    int m_count = 0;
    bool m_nakPending = false;
    int m_expected = 0;
};

}  // namespace pabx::sim
