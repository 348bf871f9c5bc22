// The link's own dialogs as the tool bar opens them: the link settings, wired to what the main window
// shows of the line (the port and mode labels and the firmware loader's button), and the clock.
#include <QLabel>

#include "frmmain.h"
#include "link/ui/frmsetting.h"
#include "link/ui/frmtmrsync.h"
#include "zones/ui/systempage.h"

namespace pabx {

void TfrmMain::registerLinkDialogs() {
    dialogFactories.linkSettings = [this](Session& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        auto dialog = std::make_unique<TfrmSetting>(
            session.link(), session.state(), session.texts(),
            session.programFolder().path(QStringLiteral("Init\\StartUp.ini")), parent);
        connect(dialog.get(), &TfrmSetting::portCaptionChanged, this, [this](const QString& caption) {
            if (systemPage && systemPage->lblPort) systemPage->lblPort->setText(caption);
        });
        connect(dialog.get(), &TfrmSetting::modeCaptionChanged, this, [this](const QString& caption) {
            if (systemPage && systemPage->lblMode) systemPage->lblMode->setText(caption);
        });
        connect(dialog.get(), &TfrmSetting::loaderAllowed, this, [this](bool allowed) {
            if (spbLoader) spbLoader->setEnabled(allowed);
        });
        return dialog;
    };
    dialogFactories.clock = [](Session& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<TfrmTmrSync>(session.link(), session.texts(), parent);
    };
}

}  // namespace pabx
