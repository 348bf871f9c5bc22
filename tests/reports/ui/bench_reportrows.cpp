// How long the ALL Data rows of the largest shipped model (QX2496) take to go into the report table:
// one request's transaction, every row appended with its bound parameters, the table emptied again.
// The figure is the median of 5 runs, the target under 100 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "reportfixture.h"
#include "reports/reportrequest.h"
#include "support/benchmark.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pabx::test::ReportFixture f;
    if (!f.open(QStringLiteral("QX2496.QVR"))) return 2;
    const std::vector<pabx::ReportDatabase::Row> rows = f.build(pabx::PrintItem::AllData);
    if (rows.empty()) return 2;

    const int runs = pabx::test::BenchRuns(5, 1);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        auto request = pabx::ReportRequest::begin(f.database, &error);
        if (!request) return 2;
        for (const auto& row : rows)
            if (!request->appendRow(row)) return 2;
        if (!request->finish(&error)) return 2;
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << "ALL Data rows of QX2496 appended to the report table: " << rows.size()
                        << " rows\nruns " << runs << ": min " << ms.front() << " ms, median " << median
                        << " ms, max " << ms.back() << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_reportrows"), median, QStringLiteral("ms"),
                             QStringLiteral("<"), 100);
    return 0;
}
