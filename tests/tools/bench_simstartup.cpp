// How long a test waits for a simulated exchange: from starting the program to the first answer on
// its line, on the shipped model with the most blocks. The figure is the median, the target under
// 300 ms.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "support/benchmark.h"
#include "support/deviceline.h"
#include "support/simulatedexchange.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDir runtime(QStringLiteral(PABX_RUNTIME_SOURCE_DIR));
    const int runs = pabx::test::BenchRuns(20);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        pabx::test::SimulatedExchange sim;
        sim.setModel(runtime.filePath(QStringLiteral("define/qx2496.ini")),
                     runtime.filePath(QStringLiteral("dbf/QX2496.QVR")));
        sim.useQuickTiming();
        if (!sim.start()) {
            QTextStream(stderr) << sim.errorString() << "\n";
            return 2;
        }
        pabx::test::DeviceLine line(sim.devicePath());
        line.write(QByteArray::fromHex("01FE0400FBFF0000"));
        if (line.read(20).size() != 20) return 2;
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << "exchange-sim start to first answer, runs " << runs << ": min " << ms.front()
                        << " ms, median " << median << " ms, max " << ms.back() << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_simstartup"), median, QStringLiteral("ms"),
                             QStringLiteral("<"), 300);
    return 0;
}
