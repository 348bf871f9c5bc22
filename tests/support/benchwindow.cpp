#include "benchwindow.h"

#include <QTest>
#include <QTextStream>

#include "mainwindow/frmmain.h"
#include "scripteddialogs.h"

namespace pabx::test {

namespace {
// Far longer than any start-up takes, even in the sanitizer build; a start-up that waits on a dialog
// nobody answers ends the benchmark instead of hanging it.
constexpr int kStartUpLimitMs = 30000;
}  // namespace

bool StartMainWindow(TfrmMain& main, const ScriptedDialogs& dialogs) {
    main.show();
    const bool ready = QTest::qWaitFor([&] { return main.link().port().isOpen(); }, kStartUpLimitMs);
    if (ready && dialogs.shown().isEmpty()) return true;
    QTextStream(stderr) << "the start-up did not get ready: " << dialogs.texts().join(QLatin1Char('|'))
                        << "\n";
    return false;
}

}  // namespace pabx::test
