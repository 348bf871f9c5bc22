// How long showing another port on the station page and another CO line on the CO line page takes on
// the largest shipped model (QX-2496), painting included: the figure is the slower median of the two,
// the target under 10 ms. bench_zoneswitch [runs]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "mainwindow/frmmain.h"
#include "session/session.h"
#include "shownpages.h"
#include "support/benchmark.h"
#include "support/testprogramfolder.h"
#include "zones/ui/colinepage1.h"
#include "zones/ui/stationpage.h"

namespace {
// The median time of choosing each item of the list in turn, runs times over: the new values set and
// the page painted (into a picture, as the window is not shown).
double medianSwitch(QWidget* page, QComboBox* list, int runs) {
    page->resize(800, 700);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        for (int item = 0; item < list->count(); ++item) {
            QElapsedTimer timer;
            timer.start();
            list->setCurrentIndex(item);
            emit list->activated(item);
            page->grab();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs =
        argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : pabx::test::BenchRuns(5, 1);

    pabx::test::TestProgramFolder folder;
    pabx::Session session;
    pabx::TfrmMain main(session);
    if (!pabx::test::ShowDataFile(main, folder, QStringLiteral("QX2496.QVR"))) return 2;

    const double port = medianSwitch(main.stationPage, main.stationPage->CB_Port, runs);
    const double line = medianSwitch(main.coLinePage1, main.coLinePage1->CB_600CO, runs);
    QTextStream(stdout) << "Showing another port / CO line on the QX-2496 data file (" << runs << " runs):\n"
                        << "  port median " << port << " ms, CO line median " << line << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_zoneswitch"), std::max(port, line), QStringLiteral("ms"),
                             QStringLiteral("<"), 10);
    return 0;
}
