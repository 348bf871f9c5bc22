// How long the program takes from its start to the main window ready on the shipped default data
// file: the main window built and shown, the login answered at once, the texts, the data file, the
// model, the page refresh, the report table and the serial port (a pseudo-terminal as COM1). Run by
// hand: bench_startup [runs]; the target is under 500 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "core/inifile.h"
#include "core/mainwindow/frmmain.h"
#include "core/programfolder.h"
#include "support/pseudoterminal.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;

    pabx::test::TestProgramFolder folder;  // the shipped program folder, copied
    pabx::test::PseudoTerminal line;
    {
        pabx::IniFile startUp(pabx::ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini")));
        startUp.writeString(QStringLiteral("ComPort"), QStringLiteral("COM1"), line.devicePath());
        if (!startUp.save()) return 2;
    }
    pabx::test::ScriptedDialogs dialogs;
    dialogs.onDialog(pabx::test::AnswerLogin(QString(), QString()));

    std::vector<double> ms;
    double first = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto main = std::make_unique<pabx::TfrmMain>();
        main->show();
        const bool ready = QTest::qWaitFor([&] { return main->link().port().isOpen(); }, 10000);
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        if (!ready || !dialogs.shown().isEmpty()) {
            out << "the start-up did not get ready: " << dialogs.texts().join(QLatin1Char('|')) << "\n";
            return 1;
        }
        if (run == 0)
            first = elapsed;  // the first run, as the program meets it, warms the caches
        else
            ms.push_back(elapsed);
        main->state().CleanFlag = 1;
        main.reset();
    }
    std::sort(ms.begin(), ms.end());
    out << "Start-up to the main window ready on the shipped default data (" << runs << " runs):\n"
        << "  median " << ms[ms.size() / 2] << " ms, fastest " << ms.front() << " ms, slowest " << ms.back()
        << " ms; the first, cold run " << first << " ms (target: under 500 ms)\n";
    return 0;
}
