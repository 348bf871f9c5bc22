// How long the program takes from its start to the main window ready on the shipped default data
// file: the main window built and shown, the login answered at once, the texts, the data file, the
// model, the page refresh, the report table and the serial port (a pseudo-terminal as COM1).
// bench_startup [runs]; the figure is the median of the runs after the first, the target under 500 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

#include "mainwindow/frmmain.h"
#include "support/benchmark.h"
#include "support/benchwindow.h"
#include "support/mainwindowfixture.h"
#include "support/pseudoterminal.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs =
        argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : pabx::test::BenchRuns(10);

    pabx::test::TestProgramFolder folder;  // the shipped program folder, copied
    pabx::test::PseudoTerminal line;
    if (!pabx::test::MapCom1(line.devicePath())) return 2;
    pabx::test::ScriptedDialogs dialogs;
    dialogs.onDialog(pabx::test::AnswerLogin(QString(), QString()));

    std::vector<double> ms;
    double first = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto main = pabx::test::NewMainWindow();
        if (!pabx::test::StartMainWindow(*main, dialogs)) return 2;
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        if (run == 0)
            first = elapsed;  // the first run, as the program meets it, warms the caches
        else
            ms.push_back(elapsed);
        main->document().setModified(false);
        main.reset();
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << "Start-up to the main window ready on the shipped default data (" << runs
                        << " runs):\n"
                        << "  median " << median << " ms, fastest " << ms.front() << " ms, slowest "
                        << ms.back() << " ms; the first, cold run " << first << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_startup"), median, QStringLiteral("ms"),
                             QStringLiteral("<"), 500);
    return 0;
}
