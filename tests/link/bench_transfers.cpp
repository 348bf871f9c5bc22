// How close the transfers come to the line's own limit, and whether the window keeps running while
// they go. The largest shipped model's data travel to the simulated exchange on a pseudo-terminal
// and back, the simulator carrying every byte at the line's speed and answering at once, the link
// keeping the exchange's real pauses. For each transfer the figure is the wall time divided by the
// floor: the protocol's own pauses and the bytes on the line at that speed, the two overlapping where
// the line lets them (a block's bytes and its answer travel while the pause after it runs). Target
// 1.05 or less. A second figure is the longest gap between two runs of the event loop during the transfers,
// target under 50 ms. With PABX_BENCH_SMOKE the same runs carry only the first blocks.
#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

#include "core/datadocument.h"
#include "core/mainstate.h"
#include "core/model.h"
#include "core/modelloader.h"
#include "core/programfolder.h"
#include "link/blockdownloads.h"
#include "link/blockuploads.h"
#include "link/link.h"
#include "link/linktiming.h"
#include "link/qtserialport.h"
#include "link/transfer.h"
#include "support/benchmark.h"
#include "support/simulatedexchange.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

using namespace pabx;

namespace {

constexpr int kBaud = 9600;
constexpr int kFrameOverhead = 8;  // header, length and checksum around a block's data
constexpr int kControlFrame = 8;

// Ten bits a byte on the line.
double lineMs(int bytes) {
    return double(bytes) * 10.0 * 1000.0 / kBaud;
}

// The longest time the event loop took between two turns while it ran.
class LoopWatch final : public QObject {
public:
    LoopWatch() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = double(m_clock.nsecsElapsed()) / 1e6;
            m_longest = std::max(m_longest, now - m_last - m_timer.interval());
            m_last = now;
        });
    }
    void start() {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    double longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

TransferOutcome runOnLoop(QCoro::Task<TransferOutcome> task) {
    TransferOutcome result = TransferOutcome::Failed;
    QCoro::connect(std::move(task), qApp, [&result](TransferOutcome value) {
        result = value;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const test::TestProgramFolder folder;
    const QString dataPath = ProgramFolder::current().path(QStringLiteral("dbf\\QX2496.QVR"));
    QFile file(dataPath);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "cannot read " << dataPath << "\n";
        return 2;
    }
    const QByteArray image = file.readAll();
    ModelLoad load = LoadModel(QStringLiteral("qx2496.ini"), uint8_t(image[0]), uint8_t(image[2]));
    if (!load) {
        out << load.error << "\n";
        return 2;
    }
    Model model = *load.model;
    if (test::BenchSmoke()) model.TotalBlock = std::min(model.TotalBlock, 8);

    test::SimulatedExchange sim;
    sim.setModel(ProgramFolder::current().path(QStringLiteral("define\\qx2496.ini")), dataPath);
    sim.setSection(QStringLiteral("timing"), {{QLatin1String("replyDelayMs"), 0},
                                              {QLatin1String("replyGapMs"), 0},
                                              {QLatin1String("lineBaud"), kBaud}});
    if (!sim.start()) {
        out << "the simulated exchange did not start: " << sim.errorString() << "\n";
        return 2;
    }
    QtSerialPort port;
    Link link(port, LinkTiming{});
    if (!link.open(PortSettings{sim.devicePath(), kBaud, link.timing().readIntervalRs232Ms})) {
        out << "cannot open " << sim.devicePath() << "\n";
        return 2;
    }
    // Data that differ from the exchange's in every byte, so that each block shows where it lands.
    QByteArray uploaded = image;
    for (char& b : uploaded) b = char(uint8_t(b) ^ 0x5A);
    DataDocument document;
    document.replaceAll(uploaded);
    MainState state;
    const TextTable texts;
    TransferEvents events;
    const TransferContext context{link, document, model, state, texts};
    const LinkTiming& timing = link.timing();

    // Upload of all data: the start and its answer, then each block's bytes and its answer against
    // the pause that follows the block.
    double uploadFloor = lineMs(2 * kControlFrame);
    for (int k = 0; k < model.TotalBlock; ++k) {
        const int bytes = model.BlockTable[size_t(k)].Length + kFrameOverhead + kControlFrame;
        uploadFloor += std::max(double(timing.blockPauseMs), lineMs(bytes));
    }
    LoopWatch watch;
    QElapsedTimer clock;
    watch.start();
    clock.start();
    const TransferOutcome upload = runOnLoop(UploadAllParameters(context, events));
    const double uploadMs = double(clock.nsecsElapsed()) / 1e6;
    if (upload != TransferOutcome::Succeeded) {
        out << "the upload did not succeed\n";
        return 2;
    }
    const QByteArray memory = sim.memory();
    for (int k = 0; k < model.TotalBlock; ++k) {
        const BlockEntry& block = model.BlockTable[size_t(k)];
        if (memory.mid(block.Address, block.Length) != uploaded.mid(block.Address, block.Length)) {
            out << "block " << k << " did not reach the exchange's memory\n";
            return 2;
        }
    }

    // Download of all data, blocks 0 to TotalBlock - 2: the start, the first block, then each
    // acknowledgement and the next block against the pause after the acknowledgement, and the pause
    // after the last one.
    const int downloaded = std::max(1, model.TotalBlock - 1);
    double downloadFloor = lineMs(kControlFrame + model.BlockTable[0].Length + kFrameOverhead);
    for (int k = 1; k < downloaded; ++k) {
        const int bytes = kControlFrame + model.BlockTable[size_t(k)].Length + kFrameOverhead;
        downloadFloor += std::max(double(timing.downloadAllAckPauseMs), lineMs(bytes));
    }
    downloadFloor += timing.downloadAllAckPauseMs;
    document.replaceAll(image);
    document.resetStaging();
    clock.restart();
    const TransferOutcome download = runOnLoop(DownloadAllParameters(context, events));
    const double downloadMs = double(clock.nsecsElapsed()) / 1e6;
    watch.stop();
    if (download != TransferOutcome::Succeeded) {
        out << "the download did not succeed\n";
        return 2;
    }
    for (int k = 0; k < downloaded; ++k) {
        const BlockEntry& block = model.BlockTable[size_t(k)];
        if (document.staging().bytes(block.Address, block.Length) !=
            uploaded.mid(block.Address, block.Length)) {
            out << "block " << k << " did not come back from the exchange\n";
            return 2;
        }
    }

    out << "Transfers of QX2496.QVR (" << model.TotalBlock << " blocks) at " << kBaud
        << " baud with the exchange's pauses:\n"
        << "  all-data upload: " << uploadMs << " ms, floor " << uploadFloor << " ms\n"
        << "  all-data download: " << downloadMs << " ms, floor " << downloadFloor << " ms\n";
    out.flush();
    test::ReportFigure(QStringLiteral("bench_transfers/upload"), uploadMs / uploadFloor, QStringLiteral("x"),
                       QStringLiteral("<="), 1.05);
    test::ReportFigure(QStringLiteral("bench_transfers/download"), downloadMs / downloadFloor,
                       QStringLiteral("x"), QStringLiteral("<="), 1.05);
    test::ReportFigure(QStringLiteral("bench_transfers/loop-gap"), watch.longestMs(), QStringLiteral("ms"),
                       QStringLiteral("<"), 50);
    return 0;
}
