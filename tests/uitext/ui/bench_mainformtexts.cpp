// How long the shipped English file takes to load: the text table and the main window's texts
// together, measured while the start-up's login is open, as the login loads them. The login is then
// answered and the start-up runs to its end. The figure is the median, the target under 20 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "core/programfolder.h"
#include "mainwindow/frmmain.h"
#include "support/benchmark.h"
#include "support/benchwindow.h"
#include "support/pseudoterminal.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pabx::test::TestProgramFolder folder;
    pabx::test::PseudoTerminal line;
    if (!pabx::test::MapCom1(line.devicePath())) return 2;
    const QString english = pabx::ProgramFolder::current().path(QStringLiteral("Init\\English.ini"));
    pabx::Session session;
    pabx::TfrmMain main(session);

    const int runs = pabx::test::BenchRuns(30);
    std::vector<double> ms;
    const auto login = pabx::test::AnswerLogin(QString(), QString());
    pabx::test::ScriptedDialogs dialogs;
    dialogs.onDialog([&](QDialog& dialog) {
        if (!ms.empty()) return login(dialog);  // measured at the login already
        for (int run = 0; run < runs + 1; ++run) {
            QElapsedTimer timer;
            timer.start();
            pabx::LoadMessageStrings(main.texts(), english);
            main.LoadMainFormLanguage(english);
            const double elapsed = double(timer.nsecsElapsed()) / 1e6;
            if (run > 0) ms.push_back(elapsed);  // the first run warms the caches
            QCoreApplication::processEvents();
        }
        return login(dialog);
    });
    if (!pabx::test::StartMainWindow(main, dialogs) || ms.empty()) return 2;

    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << "LoadMessageStrings + LoadMainFormLanguage on " << english << "\n"
                        << "runs " << runs << ": min " << ms.front() << " ms, median " << median
                        << " ms, max " << ms.back() << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_mainformtexts"), median, QStringLiteral("ms"),
                             QStringLiteral("<"), 20);
    return 0;
}
