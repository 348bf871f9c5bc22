#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace pabx::sim {

// The transactions of the line, as the exchange tells them apart. A fault names one of them (or any).
enum class Transfer {
    Any,
    System,             // identification and system records (start code 04)
    DownloadAll,        // 06
    DownloadSpeedDial,  // 0A
    DownloadFac,        // 0D
    DownloadZones,      // block requests (21)
    UploadAll,          // 05
    UploadSpeedDial,    // 09
    UploadFac,          // 0C
    UploadZones,        // 22
    Clock,              // 33
    EnterLoader,        // 32
    Xmodem,             // the boot loader's firmware receiver
    Loader,             // the boot loader's answers to what is typed at it
};

// Where the boot loader's dialogue can fall silent (a fault of transfer Loader names it in "at").
enum class LoaderStep {
    Countdown = 0,  // no countdown texts after the restart (the countdown still runs out)
    Prompt,         // no prompt after an escape
    Upgrade,        // no answer to "upgrade"
    Erase,          // the erase is done, but no prompt follows
    Complete,       // the end of the image acknowledged without "Complete"
    Run,            // nothing after "run" (the application starts or not, unsaid)
};

QString loaderStepName(LoaderStep step);
std::optional<LoaderStep> loaderStepFromName(const QString& name);

QString transferName(Transfer t);
std::optional<Transfer> transferFromName(const QString& name);

enum class FaultKind {
    Silence,      // no answer at all
    Nak,          // the exchange's negative answer instead of the block, record or acknowledgement
    Stray,        // a command frame that is neither data nor the negative answer
    Short,        // only the first half of the frame
    BadChecksum,  // the frame with its checksum off by one
    WrongBlock,   // a data frame carrying the next block number (complement kept right)
    Split,        // the frame in two chunks with a gap between them
    Joined,       // this frame and the next one in one chunk
    LateBlock,    // one more block or record after a download has ended
    NoCarrier,    // the modem loses the carrier instead of passing the answer on
    LineGone,     // the exchange's end of the line goes away instead of answering (a pulled cable)
    Model,        // the identification record carries another model number
    Family,       // the identification record carries other family letters
};

QString faultKindName(FaultKind k);
std::optional<FaultKind> faultKindFromName(const QString& name);

struct Fault {
    FaultKind kind = FaultKind::Silence;
    Transfer transfer = Transfer::Any;
    // The record (system download), block number on the line (downloads, uploads), packet index
    // counted from 0 (firmware receiver), the LoaderStep (boot loader) or 0 (clock, enter-loader)
    // where the fault strikes; -1 is the answer to an upload's start frame.
    int at = 0;
    int times = 1;       // how often it strikes; -1: every time
    int value = 0;       // Model: the model number to report
    QByteArray letters;  // Family: the two letters to report
    int fired = 0;

    bool spent() const { return times >= 0 && fired >= times; }
};

// A system record as the exchange sends it: type, part, and where its data lie in memory.
struct SystemRecordLayout {
    int type = 0;
    int part = 0;
    int offset = 0;
    int length = 0;
};

struct ModemConfig {
    bool enabled = false;
    // Outcome of each dial, in turn (the last one repeats): connect, busy, noAnswer, noDialtone,
    // noCarrier, silent.
    QStringList answers{QStringLiteral("connect")};
    int connectRate = 9600;
    int dialDelayMs = 500;
    bool echo = false;
    // A real modem passes "ATH0" through as data while it is connected; set this to hang up on it.
    bool hangUpOnAth = false;
};

struct LoaderConfig {
    QByteArray guard;   // the four guard bytes of the enter-loader frame; empty: never accepted
    QString eraseCode;  // the eight digits of the erase command; empty: never accepted
    bool startInLoader = false;
    int restartDelayMs = 300;  // from accepting the enter-loader frame to the first countdown text
    int countdownSeconds = 5;
    int countdownTickMs = 1000;
    bool applicationPresent = true;
    bool imageRuns = true;  // a received image holds a program that "run" starts
    bool flashEmpty = false;
    int flashChecks = 0;  // "Check Flash Empty at" texts before "Start XModem Upgrade..."
    int flashCheckIntervalMs = 500;
    int eraseMs = 1000;
    bool upgradeAnswersC = false;  // a lone "C" instead of the text after "upgrade"
    int pollIntervalMs = 3000;     // "C" polls until the first packet (0: none)
    int packetTimeoutMs = 1000;    // a packet not complete within this is dropped and refused
    // A flash fault reported to "upgrade": writeError (at packet writeErrorAt), noFlashId,
    // deviceUnknown, cannotUpgrade.
    QString flashError;
    int writeErrorAt = 0;
    bool echo = false;
};

struct TimingConfig {
    int replyDelayMs = 20;     // from the frame to its answer
    int replyGapMs = -1;       // least quiet time between two answers; -1: 150 ms, 400 ms with the modem
    int splitGapMs = 200;      // the gap inside a split frame
    int frameTimeoutMs = 500;  // an incomplete frame is dropped after this much quiet
    int idleTimeoutMs = 10000;
    int nakFollowUpMs = 1000;  // after a negative answer to a block request, the block follows by itself
    int lateBlockDelayMs = 300;
    // The line's speed in baud: bytes both ways take the time they take on a real line (ten bits a
    // byte). 0: they pass at once.
    int lineBaud = 0;
};

struct OutputConfig {
    QString deviceFile;
    QString memory;
    QString log;
    QString state;
    QString xmodem;
};

struct SimConfig {
    QString dataFile;
    QString modelFile;
    ModemConfig modem;
    LoaderConfig loader;
    TimingConfig timing;
    OutputConfig outputs;
    QList<Fault> faults;
    QList<SystemRecordLayout> systemRecords;  // empty: the layout follows the model
    bool exitOnStdinEof = false;

    int replyGapMs() const {
        return timing.replyGapMs >= 0 ? timing.replyGapMs : (modem.enabled ? 400 : 150);
    }
};

// Takes the keys of a JSON configuration into config; relative paths are taken from baseDir. An
// error names the key at fault.
std::optional<QString> applyJson(SimConfig& config, const QJsonObject& json, const QString& baseDir);
std::optional<QString> parseFault(const QJsonObject& json, Fault& fault);
std::optional<QString> parseFaults(const QJsonArray& json, QList<Fault>& faults);
// "A5 5A 01 02", "a55a0102" or "A5,5A,01,02".
std::optional<QByteArray> parseGuard(const QString& text);

}  // namespace pabx::sim
