// How long the key pad takes to show another group: the choice of a group in CB_500_Group, which
// paints the 64 keys of a DSS console group, and the pad drawn on the screen. The two groups that
// take turns give every key another kind, so every key gets another list each time. The figure is
// the median of 50 changes, the target under 10 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "keypad/ui/keypadpage.h"
#include "keypadfixture.h"
#include "support/benchmark.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    pabx::test::KeyPadFixture source;
    for (int k = 0; k < 64; ++k) {
        source.setConsoleKey(0, k, uint8_t(k % 4), uint8_t(k));
        source.setConsoleKey(1, k, uint8_t((k + 1) % 4), uint8_t(k + 1));
    }
    pabx::KeyPadPage page;
    page.attach(&source);
    page.CB_KeyFunc->addItems(pabx::test::KeyPadFixture::functionNames());
    QStringList numbers;
    QList<uint8_t> ports;
    for (int row = 0; row < 200; ++row) {
        numbers.append(QString::number(200 + row));
        ports.append(uint8_t(row + 1));
    }
    page.setStationList(pabx::KeyStationList(numbers, ports));
    page.resize(900, 560);
    page.show();
    page.RefreshKeyPad();
    page.spdZ501Click();
    QCoreApplication::processEvents();

    const int runs = pabx::test::BenchRuns(50, 3);
    std::vector<double> ms;
    for (int run = 0; run < runs + 1; ++run) {
        const int group = (run + 1) % 2;
        QElapsedTimer timer;
        timer.start();
        page.CB_500_Group->setCurrentIndex(group);
        emit page.CB_500_Group->activated(group);
        page.pnlKeyPad->repaint();
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        if (run > 0) ms.push_back(elapsed);  // the first run builds the shared lists
        QCoreApplication::processEvents();
    }
    if (source.written.size() != 0 || page.cb[7][7]->count() == 0) return 2;

    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    QTextStream(stdout) << "CB_500_GroupClick + repaint of the pad, DSS console, 64 keys\n"
                        << "runs " << runs << ": min " << ms.front() << " ms, median " << median
                        << " ms, max " << ms.back() << " ms\n";
    pabx::test::ReportFigure(QStringLiteral("bench_keypad"), median, QStringLiteral("ms"),
                             QStringLiteral("<"), 10);
    return 0;
}
