/*
 * Simulates the exchange's side of the serial protocol: raw bytes go through receive into
 * m_reader, which yields frames that handle logs and passes to handleCommand or handleData.
 * Command frames start a transfer through restart, which sets the mode and the transfer kind,
 * cancels pending replies and bumps a generation counter that delayed callbacks check before
 * acting. Downloads send one frame per Ack from the program; uploads check each data block and
 * store it in ExchangeMemory. Single frames set the clock or the SMDR code, or ask for the boot
 * loader. Every reply passes through answer, where configured faults can silence, damage, split,
 * join or refuse it before m_replies writes it out.
 */
#include "exchange.h"

#include <QDate>
#include <QJsonObject>
#include <algorithm>

#include "linebytes.h"

namespace pabx::sim {

namespace {

// System records carry bytes of the first 1,250 bytes of memory only: the program keeps no more of them.
constexpr int kSystemAreaEnd = 1250;

QString transferText(Transfer t) {
    return transferName(t);
}

}  // namespace

Exchange::Exchange(ExchangeMemory& memory, SimConfig& config, SimState& state, LineLog& log, QObject* parent)
    : QObject(parent),
      m_memory(memory),
      m_config(config),
      m_state(state),
      m_log(log),
      m_replies([this](const QByteArray& b) { emit write(b); }, this) {
    // m_replies turns each queued reply into a write signal and is given the configured reply
    // delay and gap before any frame is sent.
    m_replies.setTiming(config.timing.replyDelayMs, config.replyGapMs());
    m_partialTimer.setSingleShot(true);
    // When bytes of an unfinished frame sit in the reader for frameTimeoutMs without more
    // arriving, flush hands whatever it holds to handle, so they are logged and, in an upload,
    // refused.
    connect(&m_partialTimer, &QTimer::timeout, this, [this] {
        for (const LineFrame& f : m_reader.flush()) handle(f);
    });
    m_idleTimer.setSingleShot(true);
    // Restarted by each command or data frame, this timer drops any running transfer after
    // idleTimeoutMs without one; text and partial frames do not restart it.
    connect(&m_idleTimer, &QTimer::timeout, this, [this] {
        if (m_mode != State::Idle) reset(QStringLiteral("idle time-out"));
    });
}

void Exchange::receive(const QByteArray& bytes) {
    for (const LineFrame& f : m_reader.feed(bytes)) handle(f);
    // Each chunk restarts the partial timer while bytes are pending and stops it once the reader
    // holds no unfinished frame.
    if (m_reader.pending())
        m_partialTimer.start(m_config.timing.frameTimeoutMs);
    else
        m_partialTimer.stop();
}

void Exchange::reset(const QString& why) {
    // Logs only when something was actually running, so a repeated reset while already idle stays
    // quiet.
    if (m_mode != State::Idle || m_replies.busy()) m_log.note(QStringLiteral("idle: %1").arg(why));
    m_mode = State::Idle;
    m_transfer = Transfer::Any;
    ++m_generation;
    m_replies.cancel();
    m_reader.clear();
    m_partialTimer.stop();
    m_idleTimer.stop();
}

void Exchange::handle(const LineFrame& f) {
    switch (f.kind) {
        case LineFrame::Kind::Text:
            m_log.rx(QStringLiteral("rx-text"), f.bytes);
            return;
        case LineFrame::Kind::Partial:
            m_log.rx(QStringLiteral("rx-partial"), f.bytes);
            // A cut-off data frame during an upload is refused at once; other partial frames are
            // only logged.
            if (m_mode == State::Upload && uint8_t(f.bytes[0]) == kDataKind)
                sendNak(QStringLiteral("incomplete block"));
            return;
        case LineFrame::Kind::Command:
        case LineFrame::Kind::Data:
            break;
    }
    m_log.rx(f.good() ? QStringLiteral("rx") : QStringLiteral("rx-bad"), f.bytes);
    if (m_config.timing.idleTimeoutMs > 0) m_idleTimer.start(m_config.timing.idleTimeoutMs);
    if (f.kind == LineFrame::Kind::Command)
        handleCommand(f);
    else
        handleData(f);
}

// Called at the start of every transfer or single frame. Bumping the generation stops pending zone
// follow-ups and loader restarts of the old transfer, and m_replies is cancelled. Clearing
// m_nakPending keeps an Ack from the old transfer from repeating a block of the new one.
void Exchange::restart(State state, Transfer transfer, const QString& label) {
    if (m_mode != State::Idle) m_log.note(QStringLiteral("%1 abandoned").arg(transferText(m_transfer)));
    ++m_generation;
    m_replies.cancel();
    m_mode = state;
    m_transfer = transfer;
    m_nakPending = false;
    m_log.note(QStringLiteral("%1 begins").arg(label.isEmpty() ? transferText(transfer) : label));
}

void Exchange::handleCommand(const LineFrame& f) {
    if (!f.headerOk) {
        m_log.note(QStringLiteral("command frame with a broken header ignored"));
        return;
    }
    // Most codes act only on a plain frame, with no payload and a good checksum; block-request,
    // SMDR, clock and loader frames carry a payload and check it themselves. Ack and Nak count
    // only while a download is being sent.
    const bool plain = f.payload.isEmpty() && f.checksumOk;
    switch (f.code) {
        case 0x02:  // Ack
            if (plain && m_mode == State::Sending) onAck();
            return;
        case 0x03:  // Nak: the program gives the transfer up
            if (plain && m_mode == State::Sending)
                reset(QStringLiteral("the program refused the last frame"));
            return;
        case 0x07:
            if (plain) reset(QStringLiteral("end of session"));
            return;
        case 0x04:
            if (plain) startSending(Transfer::System);
            return;
        case 0x06:
            if (plain) startSending(Transfer::DownloadAll);
            return;
        case 0x0A:
            if (plain) startSending(Transfer::DownloadSpeedDial);
            return;
        case 0x0D:
            if (plain) startSending(Transfer::DownloadFac);
            return;
        case 0x05:
            if (plain) startUpload(Transfer::UploadAll);
            return;
        case 0x09:
            if (plain) startUpload(Transfer::UploadSpeedDial);
            return;
        case 0x0C:
            if (plain) startUpload(Transfer::UploadFac);
            return;
        case 0x22:
            if (plain) startUpload(Transfer::UploadZones);
            return;
        case 0x21:
            requestBlock(f);
            return;
        case 0x2C:
            setSmdr(f);
            return;
        case 0x33:
            setClock(f);
            return;
        case 0x32:
            enterLoaderFrame(f);
            return;
        default:
            m_log.note(
                QStringLiteral("unknown control code %1 ignored").arg(f.code, 2, 16, QLatin1Char('0')));
            return;
    }
}

// ---- faults ----

Fault* Exchange::strike(Transfer t, int step, std::initializer_list<FaultKind> kinds, bool anyStep) {
    // Fires the first unspent fault that matches: its transfer is Any or t, its step equals step
    // unless anyStep is set, and its kind is one of kinds. Its fired count is raised before it is
    // returned.
    for (Fault& f : m_config.faults) {
        if (f.spent()) continue;
        if (f.transfer != Transfer::Any && f.transfer != t) continue;
        if (!anyStep && f.at != step) continue;
        if (std::find(kinds.begin(), kinds.end(), f.kind) == kinds.end()) continue;
        ++f.fired;
        m_log.note(QStringLiteral("fault %1 at %2 %3").arg(faultKindName(f.kind), transferText(t)).arg(step));
        return &f;
    }
    return nullptr;
}

Exchange::Outcome Exchange::answer(Transfer t, int step, const QByteArray& frame,
                                   const QByteArray& following) {
    // At most one fault acts on a reply. Without one, the frame goes out unchanged as Sent; the
    // outcome tells callers whether the program gets the frame, a refusal or nothing.
    Fault* f = strike(t, step,
                      {FaultKind::Silence, FaultKind::Nak, FaultKind::Stray, FaultKind::Short,
                       FaultKind::BadChecksum, FaultKind::WrongBlock, FaultKind::Split, FaultKind::Joined,
                       FaultKind::NoCarrier, FaultKind::LineGone});
    if (!f) {
        m_replies.send(frame);
        return Outcome::Sent;
    }
    switch (f->kind) {
        case FaultKind::Silence:
            return Outcome::Silent;
        case FaultKind::Nak:
            sendNak(QStringLiteral("fault"));
            return Outcome::Nak;
        case FaultKind::Stray:
            m_replies.send(commandFrame(0x05));
            return Outcome::Sent;
        case FaultKind::Short:
            // Only the first half goes out, at least one byte: a 9-byte frame is sent as its first
            // 4 bytes.
            m_replies.send(frame.left(std::max<qsizetype>(1, frame.size() / 2)));
            return Outcome::Sent;
        case FaultKind::BadChecksum: {
            QByteArray bad = frame;
            // The last byte is raised by one, with 0xFF wrapping to 0x00.
            bad[bad.size() - 1] = char(uint8_t(bad.back()) + 1);
            m_replies.send(bad);
            return Outcome::Sent;
        }
        case FaultKind::WrongBlock: {
            QByteArray wrong = frame;
            // Only data frames are changed: byte 2 is raised by one and byte 3 set to its
            // complement, so the pair still agrees; block 4 becomes 5 with 0xFA beside it.
            if (uint8_t(wrong[0]) == kDataKind) {
                wrong[2] = char(uint8_t(wrong[2]) + 1);
                wrong[3] = char(uint8_t(~uint8_t(wrong[2])));
            }
            m_replies.send(wrong);
            return Outcome::Sent;
        }
        case FaultKind::Split: {
            const qsizetype half = std::max<qsizetype>(1, frame.size() / 2);
            // The two halves go out as separate pieces, the second splitGapMs after the first.
            m_replies.send({ReplyScheduler::Piece{frame.left(half), 0},
                            ReplyScheduler::Piece{frame.mid(half), m_config.timing.splitGapMs}});
            return Outcome::Sent;
        }
        case FaultKind::Joined:
            // Two frames in one write: the current and the next one, or the current frame twice
            // when there is no next. Joined tells serve that the next frame was already sent, so
            // the following Ack skips it.
            m_replies.send(frame + (following.isEmpty() ? frame : following));
            return following.isEmpty() ? Outcome::Sent : Outcome::Joined;
        case FaultKind::NoCarrier:
            // Carrier loss and line loss send nothing; only the signal is raised.
            emit carrierLost();
            return Outcome::Silent;
        case FaultKind::LineGone:
            emit lineGone();
            return Outcome::Silent;
        default:
            m_replies.send(frame);
            return Outcome::Sent;
    }
}

// Every refusal is counted in nakReplies and goes out without passing through answer, so no fault
// acts on it.
void Exchange::sendNak(const QString& why) {
    m_log.note(QStringLiteral("negative answer: %1").arg(why));
    ++m_state.nakReplies;
    m_replies.send(commandFrame(kNak));
}

// ---- system records and block downloads ----

QList<SystemRecordLayout> Exchange::defaultRecordLayout() const {
    // Where each record type lands in the program's copy depends on the model; the exchange sends,
    // for each type, the bytes of its own memory that the program will put in the same place.
    const SystemOffsets& o = m_memory.offsets();
    // Models 20 and 21 use their own arrangement of record types; each case returns Place{0, 0}
    // where a type has no place for the model.
    const int m = m_memory.modelNumber();
    const int maxSt = m_memory.image().byte(o.maxSt);
    const bool big = m == 20 || m == 21;
    struct Place {
        int offset;
        int length;
    };
    auto place = [&](int type) -> Place {
        switch (type) {
            case 1:
                return {o.stType + 1, 128};
            case 2:
                return big ? Place{o.stType + 97, 128} : Place{o.stSlot + 1, 128};
            case 3:
                return big ? Place{o.stSlot + 1, 128} : Place{0, 0};
            case 4:
                if (big) return {o.stSlot + 97, 128};
                if (m == 10 || m == 11) return {0, 0};
                return {o.stNdx, 128};
            case 5:
                if (m == 15 || m == 16 || m == 18 || m == 19 || big) return {0, 0};
                if (m == 13 || m == 14) return {o.stNdx, maxSt};
                return {o.stType + 129, 127};
            case 6:
                if (m == 19) return {o.stType + 67, 128};
                if (big) return {0, 0};
                return {o.stSlot + 129, 127};
            case 7:
                if (m == 19) return {o.stSlot + 67, 128};
                if (big) return {0, 0};
                return {o.stNdx + 128, 128};
            case 8:
                return big ? Place{o.stNdx, 128} : Place{o.ipuCardIns, 128};
            case 9:
                if (m == 19) return {o.stNdx + maxSt, 128};
                if (big) return {o.stNdx + 96, 128};
                return {o.stPos + 1, 128};
            case 10:
                return m == 19 ? Place{0, 0} : Place{o.stPos + 129, 127};
            default:
                return {0, 0};
        }
    };
    QList<SystemRecordLayout> layout;
    for (int type = 1; type <= 10; ++type) {
        Place p = place(type);
        // Each record is cut so it ends by kSystemAreaEnd and has a length of 0 to 255: offset
        // 1200 with length 128 gives 50 bytes, and an offset past 1250 gives 0. Types with no
        // place still appear, with length 0.
        p.length = std::clamp(std::min(p.length, kSystemAreaEnd - p.offset), 0, 255);
        layout.append({type, 0, p.offset, p.length});
    }
    return layout;
}

QList<QByteArray> Exchange::systemRecords() {
    const SystemOffsets& o = m_memory.offsets();
    const DataImage& image = m_memory.image();
    const QList<SystemRecordLayout> specs =
        m_config.systemRecords.isEmpty() ? defaultRecordLayout() : m_config.systemRecords;
    // The count includes the identification frame and is capped at 255 because it goes out in one
    // byte; ten layouts give 11.
    const int count = std::min<int>(255, 1 + int(specs.size()));

    // Identification frame: byte 0 stays zero, bytes 1 to 6 copy memory at mpuVer (zero where that
    // is outside the image), byte 7 is the record count, and bytes 8 to 11 copy four totals.
    QByteArray id(12, '\0');
    for (int i = 0; i < 6; ++i)
        id[1 + i] = char(DataImage::inside(o.mpuVer + i) ? image.byte(o.mpuVer + i) : 0);
    id[7] = char(count);
    id[8] = char(image.byte(o.stTotal));
    id[9] = char(image.byte(o.tkTotal));
    id[10] = char(image.byte(o.maxSt));
    id[11] = char(image.byte(o.maxTk));
    // Model and Family faults alter the identification whatever step they name: the model byte
    // takes the fault's value, and bytes 3 and 4 take its two letters.
    if (Fault* f = strike(Transfer::System, 0, {FaultKind::Model}, true)) id[1] = char(f->value);
    if (Fault* f = strike(Transfer::System, 0, {FaultKind::Family}, true)) {
        id[3] = f->letters[0];
        id[4] = f->letters[1];
    }

    QList<QByteArray> records{dataFrame(0, id, 0)};
    for (int i = 0; i + 1 < count; ++i) {
        const SystemRecordLayout& s = specs[i];
        // A layout reaching outside the image sends an empty record of its type.
        const int length = DataImage::inside(s.offset, s.length) ? s.length : 0;
        records.append(dataFrame(uint8_t(s.type), image.bytes(s.offset, length), uint8_t(s.part)));
    }
    return records;
}

QByteArray Exchange::frameAt(int index) const {
    // System records are built once by startSending; other transfers read their block table each
    // time a frame is asked for.
    if (m_transfer == Transfer::System) return m_records.value(index);
    const QList<BlockRange>& table = m_transfer == Transfer::DownloadAll         ? m_memory.blocks()
                                     : m_transfer == Transfer::DownloadSpeedDial ? m_memory.speedDialBlocks()
                                                                                 : m_memory.facBlocks();
    // An index past the table gives an empty frame.
    if (index < 0 || index >= table.size()) return {};
    return dataFrame(uint8_t(index), m_memory.read(table[index]));
}

void Exchange::startSending(Transfer t) {
    restart(State::Sending, t);
    m_index = 0;
    switch (t) {
        case Transfer::System:
            m_records = systemRecords();
            m_count = int(m_records.size());
            break;
        case Transfer::DownloadAll: {
            // The program takes every block of the map but the last one.
            const int total = int(m_memory.blocks().size());
            // A map of 40 blocks gives 39 frames; a map of one block still sends that block.
            m_count = total <= 1 ? total : total - 1;
            break;
        }
        case Transfer::DownloadSpeedDial:
            m_count = int(m_memory.speedDialBlocks().size());
            break;
        default:
            m_count = int(m_memory.facBlocks().size());
            break;
    }
    // With nothing to send, the program gets a refusal and the exchange returns to idle at once.
    if (m_count == 0) {
        sendNak(QStringLiteral("nothing to send"));
        m_mode = State::Idle;
        return;
    }
    serve();
}

void Exchange::serve() {
    // The next frame is fetched only so that a Joined fault can send it together with this one.
    const QByteArray following = m_index + 1 < m_count ? frameAt(m_index + 1) : QByteArray();
    const Outcome o = answer(m_transfer, m_index, frameAt(m_index), following);
    // After a Nak outcome the next Ack repeats this index. After Joined it skips the frame already
    // sent: index 3 joined with 4 makes the next Ack serve 5.
    m_nakPending = o == Outcome::Nak;
    m_next = o == Outcome::Joined ? m_index + 2 : m_index + 1;
}

void Exchange::onAck() {
    if (m_nakPending) {
        serve();  // the program acknowledged the negative answer: the same block again
        return;
    }
    m_index = m_next;
    // Once the index reaches m_count the transfer ends; any later Ack is ignored because the mode
    // is no longer Sending.
    if (m_index >= m_count)
        finishSending();
    else
        serve();
}

void Exchange::finishSending() {
    m_log.note(QStringLiteral("%1 complete").arg(transferText(m_transfer)));
    const Transfer t = m_transfer;
    m_mode = State::Idle;
    // A LateBlock fault sends one more frame lateBlockDelayMs after the end: for a full download
    // it is the block that was left out, otherwise the last frame again.
    if (!strike(t, 0, {FaultKind::LateBlock}, true)) return;
    QByteArray late;
    if (t == Transfer::DownloadAll && m_count < m_memory.blocks().size())
        late = dataFrame(uint8_t(m_count), m_memory.read(m_memory.blocks()[m_count]));
    else
        late = frameAt(m_count - 1);
    m_replies.send(QList<ReplyScheduler::Piece>{{late, 0}}, m_config.timing.lateBlockDelayMs);
}

// ---- block requests ----

void Exchange::requestBlock(const LineFrame& f) {
    // The first request switches to zones mode, and later requests in that mode do not restart it,
    // so a follow-up still pending for an earlier block keeps its generation and is still sent.
    if (m_mode != State::Zones) restart(State::Zones, Transfer::DownloadZones);
    // The payload is one byte, the block number, so only blocks 0 to 255 of the map can be asked
    // for.
    if (f.payload.size() != 1 || !f.checksumOk) {
        sendNak(QStringLiteral("block request malformed"));
        return;
    }
    const int block = uint8_t(f.payload[0]);
    if (block >= m_memory.blocks().size()) {
        sendNak(QStringLiteral("block %1 is not in the block map").arg(block));
        return;
    }
    serveZone(block, m_generation);
}

void Exchange::serveZone(int block, int generation) {
    // A later restart or reset changes the generation and ends any chain of follow-ups; each
    // follow-up passes through answer again, so another fault can strike it.
    if (generation != m_generation) return;
    const Outcome o = answer(Transfer::DownloadZones, block,
                             dataFrame(uint8_t(block), m_memory.read(m_memory.blocks()[block])));
    // The program waits again after a negative answer without asking: the block follows by itself.
    if (o == Outcome::Nak)
        QTimer::singleShot(m_config.timing.nakFollowUpMs, this,
                           [this, block, generation] { serveZone(block, generation); });
}

// ---- uploads ----

const QList<BlockRange>* Exchange::uploadTable() const {
    // Only the four upload kinds have a table; handleData reaches this only in Upload mode, which
    // only startUpload sets, always with one of them.
    switch (m_transfer) {
        case Transfer::UploadAll:
        case Transfer::UploadZones:
            return &m_memory.blocks();
        case Transfer::UploadSpeedDial:
            return &m_memory.speedDialBlocks();
        case Transfer::UploadFac:
            return &m_memory.facBlocks();
        default:
            return nullptr;
    }
}

void Exchange::startUpload(Transfer t) {
    restart(State::Upload, t);
    m_expected = 0;
    // The opening Ack passes through answer at step -1, so a fault can target the start of an
    // upload apart from its blocks.
    answer(t, -1, commandFrame(kAck));
}

void Exchange::handleData(const LineFrame& f) {
    if (m_mode != State::Upload) {
        m_log.note(QStringLiteral("data frame outside an upload ignored"));
        return;
    }
    const QList<BlockRange>& table = *uploadTable();
    const int number = f.code;
    QString fault;
    // Checks run in order, and the first failure is refused: header, checksum, block in the table,
    // order, then exact length. Outside zone uploads a block must be the expected one or the one
    // before it: with 3 expected, block 2 again is stored again and 3 stays expected.
    if (!f.headerOk)
        fault = QStringLiteral("header bytes wrong");
    else if (!f.checksumOk)
        fault = QStringLiteral("checksum wrong");
    else if (number >= table.size())
        fault = QStringLiteral("block %1 is not in the table").arg(number);
    else if (m_transfer != Transfer::UploadZones && number != m_expected && number != m_expected - 1)
        fault = QStringLiteral("block %1 out of order, %2 expected").arg(number).arg(m_expected);
    else if (f.payload.size() != table[number].length)
        fault = QStringLiteral("block %1 carries %2 bytes, %3 expected")
                    .arg(number)
                    .arg(f.payload.size())
                    .arg(table[number].length);
    if (!fault.isEmpty()) {
        sendNak(fault);
        return;
    }
    const Outcome o = answer(m_transfer, number, commandFrame(kAck));
    // A refused or unanswered Ack leaves the block unstored and m_expected unchanged.
    if (o == Outcome::Nak || o == Outcome::Silent) {
        m_log.note(QStringLiteral("block %1 not stored").arg(number));
        return;
    }
    m_memory.write(table[number], f.payload);
    ++m_state.uploadBlocks;
    // m_expected follows the last stored block; in a zone upload it does not limit which blocks
    // are accepted.
    m_expected = number + 1;
    // The end is only logged: the mode stays Upload until a later command or the idle timer resets
    // it.
    if (m_transfer != Transfer::UploadZones && m_expected == table.size())
        m_log.note(QStringLiteral("%1 complete").arg(transferText(m_transfer)));
}

// ---- single frames ----

void Exchange::setClock(const LineFrame& f) {
    // Any running transfer is dropped before the frame is checked, even when the frame is then
    // refused.
    restart(State::Idle, Transfer::Clock);
    const QByteArray& p = f.payload;
    // Payload: a zero byte, then second, minute, hour, day, month, the year counted from 2000, and
    // the day of week.
    if (p.size() != 8 || p[0] != 0 || !f.checksumOk) {
        sendNak(QStringLiteral("clock frame malformed"));
        return;
    }
    auto v = [&](int i) { return int(uint8_t(p[i])); };
    const int year = 2000 + v(6);
    QJsonObject clock{{QLatin1String("second"), v(1)}, {QLatin1String("minute"), v(2)},
                      {QLatin1String("hour"), v(3)},   {QLatin1String("day"), v(4)},
                      {QLatin1String("month"), v(5)},  {QLatin1String("yearByte"), v(6)},
                      {QLatin1String("year"), year},   {QLatin1String("dayOfWeek"), v(7)}};
    clock.insert(QLatin1String("text"), QStringLiteral("%1-%2-%3 %4:%5:%6")
                                            .arg(year, 4, 10, QLatin1Char('0'))
                                            .arg(v(5), 2, 10, QLatin1Char('0'))
                                            .arg(v(4), 2, 10, QLatin1Char('0'))
                                            .arg(v(3), 2, 10, QLatin1Char('0'))
                                            .arg(v(2), 2, 10, QLatin1Char('0'))
                                            .arg(v(1), 2, 10, QLatin1Char('0')));
    m_state.clock = clock;
    ++m_state.clockSettings;
    m_log.note(QStringLiteral("clock set to %1, day of week %2")
                   .arg(clock.value(QLatin1String("text")).toString())
                   .arg(v(7)));
    // The reply is an empty data frame numbered 0, sent through answer so faults can act on it.
    answer(Transfer::Clock, 0, dataFrame(0, {}));
}

void Exchange::setSmdr(const LineFrame& f) {
    restart(State::Idle, Transfer::Any, QStringLiteral("SMDR setting"));
    const QByteArray& p = f.payload;
    // Payload: zero, 0xFA, eight coded bytes, zero.
    if (p.size() != 11 || p[0] != 0 || uint8_t(p[1]) != 0xFA || p[10] != 0 || !f.checksumOk) {
        sendNak(QStringLiteral("SMDR frame malformed"));
        return;
    }
    const QByteArray coded = p.mid(2, 8);
    QByteArray stored;
    // Coded bytes 1 to 9 become those digits, 0x0A becomes '0', and other bytes are stored as they
    // are: coded 01 0A 03 gives the characters 1, 0, 3.
    for (char c : coded) {
        const uint8_t b = uint8_t(c);
        if (b == 0x0A)
            stored.append('0');
        else if (b >= 1 && b <= 9)
            stored.append(char('0' + b));
        else
            stored.append(c);
    }
    // On success no reply is sent; the decoded text goes to memory and the coded bytes go to
    // SimState.
    m_memory.image().setBytes(m_memory.smdrAddress(), stored);
    m_state.smdrCoded = coded;
    m_log.note(QStringLiteral("SMDR code set"));
}

void Exchange::enterLoaderFrame(const LineFrame& f) {
    restart(State::Idle, Transfer::EnterLoader);
    const QByteArray& p = f.payload;
    if (p.size() != 5 || p[0] != 0 || !f.checksumOk) {
        sendNak(QStringLiteral("enter-loader frame malformed"));
        return;
    }
    // Unless exactly four guard bytes are configured, every request is refused.
    if (m_config.loader.guard.size() != 4) {
        sendNak(QStringLiteral("no guard bytes configured: the boot loader is never entered"));
        return;
    }
    if (p.mid(1, 4) != m_config.loader.guard) {
        sendNak(QStringLiteral("guard bytes do not match"));
        return;
    }
    // If the Ack is refused or unanswered by a fault, the loader is not entered.
    const Outcome o = answer(Transfer::EnterLoader, 0, commandFrame(kAck));
    if (o == Outcome::Nak || o == Outcome::Silent) return;
    const int generation = m_generation;
    // The loader starts after restartDelayMs unless another frame has restarted the exchange
    // meanwhile.
    QTimer::singleShot(m_config.loader.restartDelayMs, this, [this, generation] {
        if (generation == m_generation) emit enterLoader();
    });
}

}  // namespace pabx::sim
