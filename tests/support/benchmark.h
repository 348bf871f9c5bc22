#pragma once

#include <QString>

namespace pabx::test {

// What every benchmark shares: how many runs it makes and the one line that gives its figure.
//
// With PABX_BENCH_SMOKE set (and not 0) a benchmark makes its smoke runs only: the same code paths,
// just fewer times, so that the test runs can check that it still ends and gives a figure.
bool BenchSmoke();
int BenchRuns(int fullRuns, int smokeRuns = 1);

// Prints "BENCH <name> <figure> <unit> target <op> <value>", the line scripts/bench.sh reads. A
// benchmark prints it once, when it measured; whether the figure meets the target is the script's
// question, so a benchmark ends with 0 either way and with another code only when it could not run.
// A benchmark that measures several things prints one line for each, named <benchmark>/<part>.
void ReportFigure(const QString& name, double figure, const QString& unit, const QString& op, double target);

// Names device as COM1 in the start-up file of the program folder in force.
bool MapCom1(const QString& device);

}  // namespace pabx::test
