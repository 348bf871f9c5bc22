// How long ALL Data takes for the largest shipped model (QX2496): from the print menu's choice to a
// finished PDF file, through the wait box, the nine builders over the report table and the paint of
// every page. The figure is the median of 5 requests, the target under 1.5 s.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "reportfixture.h"
#include "reports/ui/reportform.h"
#include "support/benchmark.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pabx::test::ReportFixture f;
    if (!f.open(QStringLiteral("QX2496.QVR"))) return 2;
    f.main->reports().open(f.folder.path(QStringLiteral("QVR.db")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("all.pdf"));
    int rows = 0;
    int pages = 0;
    f.main->dialogFactories.printReport = [&](pabx::TfrmMain& main, const QString& item) {
        main.printReport(item, [&](const pabx::ReportForm& form, QWidget*) {
            rows = int(form.rows().size());
            pages = form.pageCount();
            form.writePdf(pdf, nullptr);
        });
    };
    QAction* allData = f.main->mnuPrint->findChild<QAction*>(QStringLiteral("ALLData1"));

    const int runs = pabx::test::BenchRuns(5, 1);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QFile::remove(pdf);
        QElapsedTimer timer;
        timer.start();
        allData->trigger();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!QFileInfo(pdf).isFile() || f.main->reports().rows().size() != 1) return 2;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << "ALL Data of QX2496 from the menu to a PDF file: " << rows << " rows on " << pages
                        << " pages\nruns " << runs << ": min " << ms.front() << " ms, median " << median
                        << " ms, max " << ms.back() << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_reports"), median / 1000.0, QStringLiteral("s"),
                             QStringLiteral("<"), 1.5);
    return 0;
}
