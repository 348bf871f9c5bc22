// The tool bar's commands: status texts and hints, the shell commands (mail, manual), the about box,
// the dialogs of the link, loader and clock, the detail lists and the main window's key chord.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <memory>
#include <optional>

#include "frmmain.h"
#include "link/ui/frmloader.h"
#include "reports/printitems.h"
#include "scopeguards.h"
#include "session/keychords.h"
#include "session/ui/aboutbox.h"
#include "toolbuttons.h"
#include "widgets/dialogservice.h"
#include "widgets/shellopener.h"

namespace pabx {

namespace {
// Shows a dialog of a later part of the program, when that part has registered it.
void runDialog(const TfrmMain::DialogFactory& factory, TfrmMain& main) {
    if (!factory) return;
    std::unique_ptr<QDialog> dialog = factory(main.session(), &main);
    if (dialog) DialogService::current().exec(*dialog);
}

void showKeptWindow(const TfrmMain::WindowFactory& factory, TfrmMain& main) {
    if (!factory) return;
    if (QWidget* window = factory(main.session(), &main)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}
}  // namespace

QToolButton* TfrmMain::toolButton(const char* name) const {
    return ToolBar1 ? ToolBar1->findChild<QToolButton*>(QLatin1String(name)) : nullptr;
}

void TfrmMain::writeToolStatus(const char* button) {
    const ToolButtonEntry* entry = ToolButtonEntryOf(QLatin1String(button));
    if (!entry) return;
    const QToolButton* b = toolButton(button);
    setStatus(0, TextOf(m_texts, entry->status));
    setStatus(1, b ? b->toolTip() : QString());
}

void TfrmMain::ShowToolButtonHints() {
    for (const ToolButtonEntry& entry : ToolButtonEntries()) {
        if (QToolButton* b = toolButton(entry.name)) ShowToolButtonHint(*b, TextOf(m_texts, entry.hint));
    }
}

void TfrmMain::ShowToolButtonHint(QToolButton& button, const QString& hint) {
    // The buttons show only pictures: the hint is what a button says it does, to the eye as its tool
    // tip and to assistive tools as its name (without a name of its own they would read the internal
    // short caption).
    button.setToolTip(hint);
    button.setAccessibleName(hint);
}

void TfrmMain::connectToolCommands() {
    const std::pair<const char*, void (TfrmMain::*)()> commands[] = {
        {"spbLoader", &TfrmMain::spbLoaderClick},   {"spbTimer", &TfrmMain::spbTimerClick},
        {"spbSetting", &TfrmMain::spbSettingClick}, {"spbDownload", &TfrmMain::spbUploadClick},
        {"spbLock", &TfrmMain::spbLockClick},       {"spbView", &TfrmMain::spbViewClick},
        {"spbParams", &TfrmMain::spbParamsClick},   {"spbPrint", &TfrmMain::spbPrintClick},
        {"spbFirst", &TfrmMain::spbFirstClick},     {"spbPre", &TfrmMain::spbPreClick},
        {"spbNext", &TfrmMain::spbNextClick},       {"spbLast", &TfrmMain::spbLastClick},
        {"spbManual", &TfrmMain::spbManualClick},   {"spbMail", &TfrmMain::spbMailClick},
        {"spbAbout", &TfrmMain::spbAboutClick},
    };
    for (const auto& [name, handler] : commands) {
        if (QToolButton* b = toolButton(name)) connect(b, &QToolButton::clicked, this, handler);
    }
    dialogFactories.loader = [this](Session& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        std::unique_ptr<TfrmLoader> loader = TfrmLoader::create(session, parent);
        if (!loader) return loader;
        // The window's link-state pictures follow the upgrade as they follow a transfer.
        connect(loader.get(), &TfrmLoader::pictureChanged, this, &TfrmMain::ShowLinkPicture);
        // A step of the dialogue holds the line as a transfer does: the window's close box asks the
        // closing question, and Yes stops the step and waits for it. The hold goes with the loader at
        // the latest.
        auto step = std::make_shared<std::optional<LineBusy>>();
        connect(loader.get(), &TfrmLoader::stepStarted, this, [this, step] { step->emplace(*this); });
        connect(loader.get(), &TfrmLoader::stepEnded, this, [step] { step->reset(); });
        connect(loader.get(), &QObject::destroyed, this, [step] { step->reset(); });
        return loader;
    };
    // The detail-list buttons of the station and CO line pages.
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("btnExtDetail")))
        connect(b, &QAbstractButton::clicked, this, &TfrmMain::btnExtDetailClick);
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("btnCODetail")))
        connect(b, &QAbstractButton::clicked, this, &TfrmMain::btnCODetailClick);
    createViewMenu();
    createPrintMenu();
    // The arrow part of each drop-down button opens its menu; the button part writes its status.
    for (const auto& [name, menu] : {std::pair{"spbView", mnuView}, std::pair{"spbPrint", mnuPrint}}) {
        if (QToolButton* b = toolButton(name)) {
            b->setMenu(menu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    if (PageControl1) connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmMain::pageShown);
    // The window sees every key before its controls, as its hidden chord must work wherever the focus
    // is; the filter also sees the pages appear (eventFilter).
    qApp->installEventFilter(this);
}

void TfrmMain::createPrintMenu() {
    dialogFactories.printReport = [](TfrmMain& window, const QString& item) { window.printReport(item); };
    mnuPrint = new QMenu(this);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    for (const PrintMenuItem& entry : PrintMenuItems()) {
        if (entry.item == PrintItem::Fac) mnuPrint->addSeparator()->setObjectName(QStringLiteral("N3"));
        if (entry.item == PrintItem::AllData) mnuPrint->addSeparator()->setObjectName(QStringLiteral("N4"));
        const QString itemName = QLatin1String(entry.name);
        QAction* item = mnuPrint->addAction(QLatin1String(entry.caption));
        item->setObjectName(itemName);
        connect(item, &QAction::triggered, this, [this, itemName] {
            if (dialogFactories.printReport) dialogFactories.printReport(*this, itemName);
        });
    }
    // An item is greyed only while no request is registered for it.
    connect(mnuPrint, &QMenu::aboutToShow, this, [this] {
        for (QAction* item : mnuPrint->actions()) item->setEnabled(bool(dialogFactories.printReport));
    });
}

void TfrmMain::spbUploadClick() {
    writeToolStatus("spbDownload");
    if (dialogFactories.transfer) dialogFactories.transfer(*this);
}

void TfrmMain::spbMailClick() {
    writeToolStatus("spbMail");
    OpenShellTarget(this, ShellTarget::Mail, QStringLiteral("mailto:") + m_state.MailAddress);
}

void TfrmMain::spbManualClick() {
    OpenShellTarget(this, ShellTarget::Manual, m_state.ManualFile,
                    m_session.programFolder().path(QStringLiteral("help")));
    writeToolStatus("spbManual");
}

void TfrmMain::spbViewClick() {
    writeToolStatus("spbView");
}

void TfrmMain::spbPrintClick() {
    writeToolStatus("spbPrint");
}

void TfrmMain::spbSettingClick() {
    writeToolStatus("spbSetting");
    runDialog(dialogFactories.linkSettings, *this);
}

void TfrmMain::spbLoaderClick() {
    writeToolStatus("spbLoader");
    QCoro::connect(runLoader(), this, [] {});
}

QCoro::Task<> TfrmMain::runLoader() {
    if (!dialogFactories.loader) co_return;
    // While the loader is open the receive handler hands the boot loader's replies to it.
    m_session.loader().LoaderMode = true;
    const std::unique_ptr<QDialog, DeleteLater> loader(dialogFactories.loader(m_session, this).release());
    m_loader = loader.get();
    if (loader) co_await openLineDialog(*loader, true);
    m_session.loader().LoaderMode = false;
}

void TfrmMain::spbTimerClick() {
    // Setting the exchange's clock is a change to the exchange: not from a locked screen.
    if (m_state.ScreenLocked) return;
    writeToolStatus("spbTimer");
    runDialog(dialogFactories.clock, *this);
}

void TfrmMain::spbAboutClick() {
    writeToolStatus("spbAbout");
    TAboutBox box(m_texts, m_state.VersionText, m_state.URLAddress, this);
    DialogService::current().exec(box);
}

void TfrmMain::btnExtDetailClick() {
    showKeptWindow(dialogFactories.extensionList, *this);
}

void TfrmMain::btnCODetailClick() {
    showKeptWindow(dialogFactories.coLineList, *this);
}

bool TfrmMain::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (KeyChordOf(key, modifiers) != KeyChord::Zone309) return false;
    // The Zone309 extension numbers change the data: not from a locked screen.
    if (!m_state.ScreenLocked) runDialog(dialogFactories.zone309ExtNo, *this);
    return true;
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The pages appearing (the window first shown, the screen unlocked) run the shown page's handler,
    // as a change of page does.
    if (event->type() == QEvent::Show && watched == PageControl1) pageShown(PageControl1->currentIndex());
    if (holdLineDialogEvent(watched, event)) return true;
    // While the line is busy the window takes no input, its chord included.
    if (event->type() == QEvent::KeyRelease && m_lineBusy == 0 && m_lineDialogs.isEmpty() &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && FormKeyUp(key->key(), key->modifiers())) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace pabx
