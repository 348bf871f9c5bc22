// How long the shipped English file takes to load: the text table and the main window's texts
// together, as at the start-up login. Run by hand; the target is under 20 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "core/mainwindow/frmmain.h"
#include "core/programfolder.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pabx::test::TestProgramFolder folder;
    const QString english = pabx::ProgramFolder::current().path(QStringLiteral("Init\\English.ini"));
    pabx::TfrmMain main;
    main.model().Max_CO = 12;
    main.state().ModelCode = 2;
    main.show();  // at the login the window is up

    constexpr int kRuns = 30;
    std::vector<double> ms;
    for (int run = 0; run < kRuns + 1; ++run) {
        QElapsedTimer timer;
        timer.start();
        pabx::LoadMessageStrings(main.texts(), english);
        main.LoadMainFormLanguage(english);
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        if (run > 0) ms.push_back(elapsed);  // the first run warms the caches
        QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    QTextStream out(stdout);
    out << "LoadMessageStrings + LoadMainFormLanguage on " << english << "\n"
        << "runs " << kRuns << ": min " << ms.front() << " ms, median " << ms[ms.size() / 2] << " ms, max "
        << ms.back() << " ms (target: under 20 ms)\n";
    return ms[ms.size() / 2] < 20.0 ? 0 : 1;
}
