// How soon a waiting coroutine sees the exchange's answer: from the reply leaving the far end of a
// pseudo-terminal to the coroutine that waits for it resuming, through the real serial port, the
// frame assembly and the link's wait. The figure is the median over 200 replies, the target under
// 5 ms (the quiet-line chunking alone cost the 100 ms read interval). A second line gives the whole
// round trip through the simulated exchange: request sent, its block frame back, the wait resumed.
#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "link/link.h"
#include "link/qtserialport.h"
#include "support/benchmark.h"
#include "support/pseudoterminal.h"
#include "support/simulatedexchange.h"
#include "support/smallmodel.h"

using namespace pabx;

namespace {
// A block frame as the exchange sends it: 128 data bytes.
QByteArray replyFrame() {
    QByteArray frame = QByteArray::fromHex("02FD05FA00FF80");
    unsigned sum = 0;
    for (int i = 0; i < 128; ++i) {
        frame.append(char(i));
        sum += unsigned(i);
    }
    return frame.append(char(sum & 0xFF));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// The far end writes the reply once the wait has begun; the clock starts as the bytes leave.
QCoro::Task<> oneWay(Link& link, test::PseudoTerminal& line, int runs, std::vector<double>& ms) {
    const QByteArray reply = replyFrame();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        QTimer::singleShot(0, &link, [&clock, &line, &reply] {
            clock.start();
            line.write(reply);
        });
        const bool answered = co_await link.waitForReply(6);
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        if (!answered || link.ReceiveBuffer != reply) co_return;
        ms.push_back(elapsed);
    }
}

// Block requests to the simulated exchange, each answered by its block frame.
QCoro::Task<> roundTrip(Link& link, int runs, std::vector<double>& ms) {
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        link.SendBlockRequest(uint8_t(run % 4));
        const bool answered = co_await link.waitForReply(6);
        const double elapsed = double(clock.nsecsElapsed()) / 1e6;
        if (!answered || link.ClassifyReply() != ReplyClass::ReplyData) co_return;
        ms.push_back(elapsed);
        co_await link.pause(5);  // the exchange keeps its answers apart
    }
}

// Runs the task on the application's own event loop until it ends.
void run(QCoro::Task<> task) {
    QCoro::connect(std::move(task), qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

bool openOn(Link& link, const QString& device) {
    PortSettings settings;
    settings.device = device;
    settings.baudRate = 9600;
    if (link.open(settings)) return true;
    QTextStream(stderr) << link.port().errorString() << "\n";
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = test::BenchRuns(200, 5);

    std::vector<double> ms;
    {
        test::PseudoTerminal line;
        QtSerialPort port;
        Link link(port);
        if (!line.isValid() || !openOn(link, line.devicePath())) return 2;
        run(oneWay(link, line, runs, ms));
    }
    if (int(ms.size()) != runs) {
        QTextStream(stderr) << "only " << ms.size() << " of " << runs << " replies were seen\n";
        return 2;
    }

    std::vector<double> trips;
    {
        QTemporaryDir dir;
        test::SmallModel model;
        test::SimulatedExchange sim;
        if (!model.write(dir.path())) return 2;
        sim.setModel(model.definitionPath, model.dataPath);
        sim.useQuickTiming();
        if (!sim.start()) {
            QTextStream(stderr) << sim.errorString() << "\n";
            return 2;
        }
        QtSerialPort port;
        Link link(port);
        if (!openOn(link, sim.devicePath())) return 2;
        run(roundTrip(link, runs, trips));
    }

    std::sort(ms.begin(), ms.end());
    QTextStream(stdout) << "reply to resumed wait, " << runs << " replies: min " << ms.front()
                        << " ms, median " << median(ms) << " ms, max " << ms.back() << " ms\n"
                        << "round trip through the simulated exchange, " << trips.size()
                        << " requests: median " << median(trips) << " ms\n";
    test::ReportFigure(QStringLiteral("bench_reply"), median(ms), QStringLiteral("ms"), QStringLiteral("<"),
                       5);
    return 0;
}
