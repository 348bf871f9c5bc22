// How long a test waits for a simulated exchange: from starting the program to the first answer on
// its line, on the shipped model with the most blocks. Run by hand; the target is well under a second.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "support/deviceline.h"
#include "support/simulatedexchange.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDir runtime(QStringLiteral(PABX_RUNTIME_SOURCE_DIR));
    constexpr int kRuns = 20;
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        pabx::test::SimulatedExchange sim;
        sim.setModel(runtime.filePath(QStringLiteral("define/qx2496.ini")), runtime.filePath(QStringLiteral("dbf/QX2496.QVR")));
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
    QTextStream(stdout) << "exchange-sim start to first answer, runs " << kRuns << ": min " << ms.front()
                        << " ms, median " << ms[ms.size() / 2] << " ms, max " << ms.back()
                        << " ms (target: under 300 ms)\n";
    return ms[ms.size() / 2] < 300.0 ? 0 : 1;
}
