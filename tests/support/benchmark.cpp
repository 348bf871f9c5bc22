/*
 * Gives benchmarks their run count, prints their one result line, and names a device as COM1 in
 * the start-up file.
 */
#include "benchmark.h"

#include <QTextStream>

#include "core/inifile.h"
#include "core/programfolder.h"

namespace pabx::test {

bool BenchSmoke() {
    const QByteArray smoke = qgetenv("PABX_BENCH_SMOKE");
    // An unset or empty value, or exactly "0", means full runs; any other value, even "no", turns
    // smoke runs on.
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
    // The path is resolved in the program folder in force at the call, and the result of save is
    // what MapCom1 returns.
    IniFile startUp(ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini")));
    startUp.writeString(QStringLiteral("ComPort"), QStringLiteral("COM1"), device);
    return startUp.save();
}

}  // namespace pabx::test
