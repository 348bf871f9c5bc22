// How long identifying a shipped data file takes: the model list, both loaders over the definition
// and the System page texts, and then the same through the main window (labels and product picture).
// bench_identify [data file in dbf]; the figure is the first of the two medians, the target under 5 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/modelidentification.h"
#include "core/programfolder.h"
#include "mainwindow/frmmain.h"
#include "support/benchmark.h"
#include "support/testprogramfolder.h"

namespace {
double medianMs(int runs, const std::function<void()>& step) {
    std::vector<double> ms;
    for (int run = 0; run < runs + 1; ++run) {
        QElapsedTimer timer;
        timer.start();
        step();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        if (run > 0) ms.push_back(elapsed);  // the first run warms the caches
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pabx::test::TestProgramFolder folder;
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("QX2496.QVR");
    QFile file(pabx::ProgramFolder::current().path(QStringLiteral("dbf\\") + name));
    QTextStream out(stdout);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "cannot read " << file.fileName() << "\n";
        return 2;
    }
    pabx::Session session;
    pabx::TfrmMain main(session);
    main.state().LanguageFile = pabx::ProgramFolder::current().path(QStringLiteral("Init\\English.ini"));
    main.document().replaceAll(file.readAll());
    if (!main.IdentifyModel()) return 2;

    pabx::IdentifyContext context;
    context.languageFile = main.state().LanguageFile;
    context.portName = QStringLiteral("COM1");
    bool ok = true;
    const int runs = pabx::test::BenchRuns(50);
    const double pure = medianMs(runs, [&] {
        ok = ok && pabx::IdentifyModelFromImage(main.document().image(), main.model(), context);
    });
    const double whole = medianMs(runs, [&] { ok = ok && main.IdentifyModel(); });
    out << "Identification of " << file.fileName() << " (model " << main.state().ModelCode << ", "
        << main.state().ModelFileName << "), median of " << runs << " runs:\n"
        << "  model list, both loaders and the System page texts: " << pure << " ms\n"
        << "  the same through the main window, with labels and picture: " << whole << " ms\n";
    out.flush();
    if (!ok) return 2;
    pabx::test::ReportFigure(QStringLiteral("bench_identify"), pure, QStringLiteral("ms"),
                             QStringLiteral("<"), 5);
    return 0;
}
