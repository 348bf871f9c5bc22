// bench_dialogs: from the command to the dialog on the screen, painted: the link settings, the modem
// status box, the clock, the transfer dialog (on the largest shipped model) and the new-file wizard,
// each built with the shipped English texts, shown and its first paint done. The figure is the
// slowest dialog's median; the target is under 100 ms.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/mainstate.h"
#include "core/modeldefinition.h"
#include "link/link.h"
#include "link/ui/frmmodemstatus.h"
#include "link/ui/frmsetting.h"
#include "link/ui/frmtmrsync.h"
#include "session/session.h"
#include "session/ui/frmnewfile.h"
#include "session/ui/frmupload.h"
#include "support/benchmark.h"
#include "support/fakeserialport.h"
#include "uitext/texttable.h"

using namespace pabx;

namespace {
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double openMs(const std::function<std::unique_ptr<QDialog>()>& make) {
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> dialog = make();
    dialog->show();
    dialog->repaint();
    QApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    dialog->hide();
    return ms;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = test::BenchRuns(50, 3);
    TextTable texts;
    LoadMessageStrings(texts, QStringLiteral(PABX_RUNTIME_SOURCE_DIR "/Init/English.ini"));
    MainState state;
    state.SavedBaudRate = 2400;
    test::FakeSerialPort port;
    Link link(port);
    Session session(std::make_unique<test::FakeSerialPort>());
    session.texts() = texts;
    session.model().definitionFile =
        std::make_shared<ModelDefinition>(QStringLiteral(PABX_RUNTIME_SOURCE_DIR "/define/qx2496.ini"));

    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"link settings",
         [&] {
             return std::make_unique<TfrmSetting>(link, state, texts,
                                                  QStringLiteral("/nonexistent/StartUp.ini"));
         }},
        {"modem status", [&] { return std::make_unique<TfrmModemStatus>(texts, 60000); }},
        {"clock", [&] { return std::make_unique<TfrmTmrSync>(link, texts); }},
        {"transfer dialog", [&] { return std::make_unique<TfrmUpload>(session, TfrmUpload::Hooks{}); }},
        {"new-file wizard", [&] { return std::make_unique<TfrmNewFile>(session, TfrmNewFile::Hooks{}); }},
    };
    double worst = 0;
    QTextStream out(stdout);
    for (const auto& [name, make] : dialogs) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) ms.push_back(openMs(make));
        const double m = median(ms);
        worst = std::max(worst, m);
        out << name << ": median " << m << " ms over " << runs << " openings\n";
    }
    out.flush();
    test::ReportFigure(QStringLiteral("bench_dialogs"), worst, QStringLiteral("ms"), QStringLiteral("<"),
                       100);
    return 0;
}
