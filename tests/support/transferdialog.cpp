/*
 * Clicks the main window's transfer button with a dialog handler installed, then waits until the
 * button is enabled again and the line is free, and finally removes the handler.
 */
#include "transferdialog.h"

#include <QTest>
#include <QToolButton>

#include "mainwindow/frmmain.h"
#include "session/ui/frmupload.h"
#include "support/scripteddialogs.h"

namespace pabx::test {

bool RunTransferDialog(TfrmMain& main, ScriptedDialogs& dialogs, const std::function<void(TfrmUpload&)>& use,
                       int timeoutMs) {
    dialogs.onDialog([&](QDialog& dialog) {
        if (auto* upload = qobject_cast<TfrmUpload*>(&dialog)) {
            use(*upload);
            if (upload->isVisible()) upload->reject();
        }
        return int(QDialog::Rejected);
    });
    main.toolButton("spbDownload")->click();
    const bool ended = QTest::qWaitFor(
        [&main] { return main.toolButton("spbDownload")->isEnabled() && !main.lineBusy(); }, timeoutMs);
    // Cleared because the handler holds use by reference, and use ends with this call.
    dialogs.onDialog({});
    return ended;
}

}  // namespace pabx::test
