#include "benchmark.h"

#include <QTest>
#include <QTextStream>

#include "core/inifile.h"
#include "core/mainwindow/frmmain.h"
#include "core/programfolder.h"
#include "scripteddialogs.h"

namespace pabx::test {

namespace {
// Far longer than any start-up takes, even in the sanitizer build; a start-up that waits on a dialog
// nobody answers ends the benchmark instead of hanging it.
constexpr int kStartUpLimitMs = 30000;
}  // namespace

bool BenchSmoke() {
    const QByteArray smoke = qgetenv("PABX_BENCH_SMOKE");
    return !smoke.isEmpty() && smoke != "0";
}

int BenchRuns(int fullRuns, int smokeRuns) {
    return BenchSmoke() ? smokeRuns : fullRuns;
}

void ReportFigure(const QString& name, double figure, const QString& unit, const QString& op, double target) {
    QTextStream(stdout) << "BENCH " << name << ' ' << QString::number(figure, 'f', 3) << ' ' << unit
                        << " target " << op << ' ' << QString::number(target) << Qt::endl;
}

bool MapCom1(const QString& device) {
    IniFile startUp(ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini")));
    startUp.writeString(QStringLiteral("ComPort"), QStringLiteral("COM1"), device);
    return startUp.save();
}

bool StartMainWindow(TfrmMain& main, const ScriptedDialogs& dialogs) {
    main.show();
    const bool ready = QTest::qWaitFor([&] { return main.link().port().isOpen(); }, kStartUpLimitMs);
    if (ready && dialogs.shown().isEmpty()) return true;
    QTextStream(stderr) << "the start-up did not get ready: " << dialogs.texts().join(QLatin1Char('|'))
                        << "\n";
    return false;
}

}  // namespace pabx::test
