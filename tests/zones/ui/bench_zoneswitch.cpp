// How long showing another port on the station page and another CO line on the CO line page takes on
// the largest shipped model (QX-2496): every control of the page set from the data image, as a choice
// in the list or a record button does. One figure each, the median over every port or CO line, the
// target under 10 ms; the time the whole page then takes to paint (into a picture, as the window is not
// shown) is printed beside it. bench_zoneswitch [runs]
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
double median(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Switch {
    double show = 0;   // the controls set
    double paint = 0;  // the page painted afterwards
};

// Chooses each item of the list in turn, runs times over.
Switch measure(QWidget* page, QComboBox* list, int runs) {
    page->resize(800, 700);
    std::vector<double> show;
    std::vector<double> paint;
    for (int run = 0; run < runs; ++run) {
        for (int item = 0; item < list->count(); ++item) {
            QElapsedTimer timer;
            timer.start();
            list->setCurrentIndex(item);
            emit list->activated(item);
            show.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            page->grab();
            paint.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    return {median(show), median(paint)};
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

    const Switch port = measure(main.stationPage, main.stationPage->CB_Port, runs);
    const Switch line = measure(main.coLinePage1, main.coLinePage1->CB_600CO, runs);
    QTextStream(stdout) << "Showing another port / CO line on the QX-2496 data file (" << runs << " runs):\n"
                        << "  port median " << port.show << " ms, then the page painted in " << port.paint
                        << " ms\n"
                        << "  CO line median " << line.show << " ms, then the page painted in " << line.paint
                        << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_zoneswitch/port"), port.show, QStringLiteral("ms"),
                             QStringLiteral("<"), 10);
    pabx::test::ReportFigure(QStringLiteral("bench_zoneswitch/coline"), line.show, QStringLiteral("ms"),
                             QStringLiteral("<"), 10);
    return 0;
}
