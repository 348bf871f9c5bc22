// The programming-password gate: the read of the exchange's password and the page tab that runs it.
#include <QEvent>
#include <QTabBar>
#include <QTimer>

#include "core/modeldefinition.h"
#include "frmmain.h"
#include "link/passwordread.h"
#include "scopeguards.h"
#include "session/ui/frmget301pwd.h"
#include "widgets/dialogservice.h"

namespace pabx {

namespace {
// Tells a page change the user made with the tabs (mouse, keys, wheel) from one the program made: the
// gate runs only on the user's.
class UserPageChangeWatch final : public QObject {
public:
    UserPageChangeWatch(QTabWidget* pages, std::function<void()> changed)
        : QObject(pages), m_changed(std::move(changed)) {
        pages->installEventFilter(this);
        pages->tabBar()->installEventFilter(this);
        connect(pages, &QTabWidget::currentChanged, this, [this] {
            if (!m_userInput) return;
            // Runs after the change has been made and its event handled, as the page's own change
            // handler would.
            QMetaObject::invokeMethod(
                this, [this] { m_changed(); }, Qt::QueuedConnection);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
            case QEvent::Wheel:
            case QEvent::Shortcut:
                m_userInput = true;
                QTimer::singleShot(0, this, [this] { m_userInput = false; });
                break;
            default:
                break;
        }
        return false;
    }

private:
    std::function<void()> m_changed;
    bool m_userInput = false;
};
}  // namespace

void TfrmMain::watchUserPageChanges() {
    new UserPageChangeWatch(PageControl1, [this] { PageControl1Change(); });
}

void TfrmMain::PageControl1Change() {
    if (!m_state.ProgPwdConfirmed && PageControl1->currentWidget() == TabSheets[1])
        QCoro::connect(ConfirmProgrammingPassword(), this, [] {});
}

QCoro::Task<> TfrmMain::ConfirmProgrammingPassword() {
    // One read at a time: a second switch to the Zone300 page while the first read waits is ignored.
    // Nothing new starts once the program is ending.
    if (m_gateRunning || m_terminated || m_closeConfirmed) co_return;
    const ScopedFlag running(m_gateRunning);
    LineBusy busy(*this);
    // A Disconnect left over from before must not make this read end at once and let the user pass.
    m_link.clearAbort();

    PasswordReadHooks hooks;
    hooks.showDialog = [this](std::array<uint8_t, 8> code) { return showPasswordDialog(code); };
    hooks.stopped = [this] { return m_terminated; };
    hooks.progress = [this](int) {
        if (shpRec) shpRec->hide();
        if (shpSend) shpSend->show();
    };
    // The Zone301 blocks of the model in force (none before a model is loaded).
    co_await pabx::ConfirmProgrammingPassword(
        m_link, m_state.TransferList, m_model.definition().transferBlocks(QStringLiteral("TransZone301")),
        std::move(hooks));
}

QCoro::Task<> TfrmMain::showPasswordDialog(std::array<uint8_t, 8> code) {
    const std::unique_ptr<TfrmGet301PWD, DeleteLater> dialog(new TfrmGet301PWD(m_state, this));
    dialog->ExpectedPasswordCode = code;
    dialog->setEndingHooks([this] { offerSaveBeforeEnd(); }, [this] { terminateProgram(); });
    co_await DialogService::current().open(*dialog);
}

void TfrmMain::offerSaveBeforeEnd() {
    if (!m_session.document().isModified()) return;
    if (DialogService::current().confirm(this, m_texts.messageString(60))) spbSaveClick();
}

}  // namespace pabx
