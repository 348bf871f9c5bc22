// How long the page refresh takes on the largest shipped model (QX-2496: 127 stations, 24 CO lines):
// every page made to agree with the data image behind the wait box.
// bench_refresh [runs]; the figure is the median of the runs, the target under 50 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "mainwindow/frmmain.h"
#include "session/session.h"
#include "shownpages.h"
#include "support/benchmark.h"
#include "support/testprogramfolder.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs =
        argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : pabx::test::BenchRuns(20, 2);

    pabx::test::TestProgramFolder folder;
    pabx::Session session;
    pabx::TfrmMain main(session);
    if (!pabx::test::ShowDataFile(main, folder, QStringLiteral("QX2496.QVR"))) return 2;

    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        main.RefreshAllZoneViews();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << "Page refresh on the QX-2496 data file (" << runs << " runs):\n"
                        << "  median " << median << " ms, fastest " << ms.front() << " ms, slowest "
                        << ms.back() << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_refresh"), median, QStringLiteral("ms"),
                             QStringLiteral("<"), 50);
    return 0;
}
