// The firmware sender at the real pacing: a 32 KiB image through the simulated boot loader, whose
// line runs at 9600 baud both ways, with the 250 ms pause after each packet that the sender keeps.
// The figure is the wall time of the sender, from the first packet to the boot loader's "Complete",
// divided by its floor: the least time that the line and the pauses allow together. A packet's 133
// bytes (ten bits a byte at 9600 baud) and the boot loader's one-byte answer travel while the pause
// after the packet runs, so each packet takes the longer of the two; the end of the image and the
// boot loader's "Complete" then cross the line once. No sender can beat the floor: the figure is at
// least 1. Target: at most 1.05. In smoke mode the image holds four packets.
#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstring>

#include "link/firmwareimage.h"
#include "link/link.h"
#include "link/loaderwait.h"
#include "link/qtserialport.h"
#include "link/xmodempacket.h"
#include "link/xmodemsender.h"
#include "support/benchmark.h"
#include "support/simulatedexchange.h"
#include "support/smallmodel.h"

using namespace pabx;

namespace {
constexpr int kBaud = 9600;

struct Result {
    bool ready = false;
    XmodemOutcome outcome = XmodemOutcome::NothingToSend;
    double seconds = 0;
};

// To the boot loader's prompt and its readiness for the image, as the loader's dialogue goes, then
// the image, timed.
QCoro::Task<> upgrade(Link& link, QByteArray image, Result& result) {
    link.port().send(QByteArray(1, '\x1B'));
    const bool prompt = co_await WaitForLoader(
        link, [&link] { return LoaderTextIn(link.ReceiveBuffer, ">"); }, 6);
    if (!prompt) co_return;
    for (const char c : QByteArrayLiteral("upgrade\r")) {
        co_await link.pause(200);
        link.port().send(QByteArray(1, c));
    }
    const bool ready = co_await WaitForLoader(
        link, [&link] { return LoaderTextIn(link.ReceiveBuffer, "Start XModem Upgrade..."); }, 6);
    if (!ready) co_return;
    result.ready = true;
    co_await link.pause(1000);

    const FirmwareTiming timing;
    XmodemSender sender(link, timing);
    QElapsedTimer clock;
    clock.start();
    result.outcome = co_await sender.XmodemSend(image, timing.packetPauseRs232Ms);
    result.seconds = double(clock.nsecsElapsed()) / 1e9;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int size = test::BenchSmoke() ? (kSkippedTopBlocks + 4) * 128 : 32 * 1024;
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i) image[i] = char((i * 7 + i / 128) & 0xFF);
    const qint64 packets = XmodemPacketCount(size);

    QTemporaryDir dir;
    test::SmallModel model;
    test::SimulatedExchange sim;
    if (!model.write(dir.path())) return 2;
    sim.setModel(model.definitionPath, model.dataPath);
    sim.useQuickTiming();
    sim.setSection(QStringLiteral("timing"), {{QLatin1String("lineBaud"), kBaud}});
    sim.setSection(QStringLiteral("loader"), {{QLatin1String("guard"), QLatin1String("A55A1234")},
                                              {QLatin1String("eraseCode"), QLatin1String("20110628")},
                                              {QLatin1String("startInLoader"), true},
                                              {QLatin1String("countdownSeconds"), 60},
                                              {QLatin1String("countdownTickMs"), 1000},
                                              {QLatin1String("flashEmpty"), true},
                                              {QLatin1String("packetTimeoutMs"), 1000}});
    if (!sim.start(30000)) {
        QTextStream(stderr) << sim.errorString() << "\n";
        return 2;
    }
    QtSerialPort port;
    Link link(port);
    PortSettings settings;
    settings.device = sim.devicePath();
    settings.baudRate = kBaud;
    if (!link.open(settings)) {
        QTextStream(stderr) << port.errorString() << "\n";
        return 2;
    }

    Result result;
    QCoro::connect(upgrade(link, image, result), &app, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    if (!result.ready || result.outcome != XmodemOutcome::Complete) {
        QTextStream(stderr) << "the boot loader did not take the image ("
                            << (result.ready ? "sender" : "dialogue") << ")\n";
        return 2;
    }
    if (sim.firmware() != image.left(packets * 128)) {
        QTextStream(stderr) << "the boot loader received other bytes than the image's\n";
        return 2;
    }

    const auto onTheLine = [](qint64 bytes) { return double(bytes) * 10 / kBaud; };
    const double perPacketLine = onTheLine(xmodem::kPacketSize + 1);  // the packet and its answer
    const double pause = FirmwareTiming{}.packetPauseRs232Ms / 1000.0;
    const double ending = onTheLine(1 + qint64(std::strlen("Complete")));  // EOT, then "Complete"
    const double floor = double(packets) * std::max(perPacketLine, pause) + ending;
    const double ratio = result.seconds / floor;
    QTextStream(stdout) << packets << " packets of a " << size << "-byte image in " << result.seconds
                        << " s; floor " << floor << " s (a packet: " << perPacketLine * 1000
                        << " ms on the line during its " << pause * 1000 << " ms pause); "
                        << result.seconds / double(packets) * 1000 << " ms a packet\n";
    test::ReportFigure(QStringLiteral("bench_firmware"), ratio, QStringLiteral("x"), QStringLiteral("<="),
                       1.05);
    return 0;
}
