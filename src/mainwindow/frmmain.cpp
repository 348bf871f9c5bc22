#include "frmmain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCoroSignal>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "core/helpers.h"
#include "core/inifile.h"
#include "core/programfolder.h"
#include "keypad/keystationlist.h"
#include "keypad/ui/keypadpage.h"
#include "link/comportmap.h"
#include "link/ui/portopening.h"
#include "uitext/texttable.h"
#include "uitext/ui/mainformlanguage.h"
#include "widgets/dialogservice.h"
#include "widgets/frmmsg.h"
#include "widgets/plaintext.h"
#include "widgets/tabbaraccessible.h"
#include "zones/extensiondirectory.h"
#include "zones/ui/colinepage1.h"
#include "zones/ui/colinepage2.h"
#include "zones/ui/frmzone309extno.h"
#include "zones/ui/modelview.h"
#include "zones/ui/speeddialpage.h"
#include "zones/ui/speeddialview.h"
#include "zones/ui/stationpage.h"
#include "zones/ui/systempage.h"
#include "zones/ui/zone300page.h"
#include "zones/ui/zone300view.h"
#include "zones/ui/zone400page1.h"
#include "zones/ui/zone400page2.h"
#include "zones/zonevisibility.h"

namespace pabx {

namespace {
// The page tabs carry fixed captions.
const char* const kPageCaptions[9] = {"System",  "Zone300",   "Zone400-1", "Zone400-2", "KeyPad",
                                      "Zone500", "Zone600-1", "Zone600-2", "SPD"};

// A picture for a tool button: the desktop theme's, else one of the style's own.
QIcon toolIcon(const QStyle* style, const char* themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), style->standardIcon(fallback));
}

// A small drawn picture where neither the theme nor the style has one that fits.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x40, 0x60), 2));
    draw(painter);
    return QIcon(picture);
}

QLabel* lamp(const QString& name, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(14, 14);
    label->setStyleSheet(
        QStringLiteral("background:%1; border:1px solid #404040; border-radius:7px;").arg(colour.name()));
    return label;
}
}  // namespace

TfrmMain::TfrmMain(Session& session, QWidget* parent)
    : QMainWindow(parent),
      m_session(session),
      m_state(session.state()),
      m_model(session.model()),
      m_texts(session.texts()),
      m_port(&session.port()),
      m_link(session.link()),
      m_reports(session.reports()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("QVR"));
    // Before the page tabs exist, so that assistive tools are told which page is shown.
    InstallTabBarAccessibility();

    createToolBar();
    createPages();
    createProgressBox();
    followLinkIndicators();

    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(this);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        statusBar()->addWidget(StatusPanels[i], i == 2 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    ShowTextsPlain(*this);
    fitFirstSize();

    // Constructor defaults that differ from zero.
    m_state.ModelCode = 7;
    m_state.ComPortNumber = 1;
    m_session.loader().LoaderSpeedIndex = 2;
    m_state.ProgPwdConfirmed = false;
    bindKeyPad();
    attachKeyPad();

    connect(&m_session.document(), &DataDocument::modifiedChanged, this, &TfrmMain::showDataFileStatus);
    connect(&m_session, &Session::dataFileChanged, this, &TfrmMain::showDataFileStatus);
    connect(spbNew, &QToolButton::clicked, this, &TfrmMain::spbNewClick);
    connect(spbOpen, &QToolButton::clicked, this, &TfrmMain::spbOpenClick);
    connect(spbSave, &QToolButton::clicked, this, &TfrmMain::spbSaveClick);
    watchUserPageChanges();

    m_state.VersionText = GetFileVersionText(QCoreApplication::applicationFilePath());

    connectToolCommands();
    registerLinkDialogs();
    FormCreate();
}

TfrmMain::~TfrmMain() {
    delete m_loader.data();
    FormDestroy();
}

void TfrmMain::fitFirstSize() {
    // The window's own size where the screen it opens on has room for it; on a smaller screen it
    // takes the screen's free area, frame included, rather than running off its edges.
    const QSize design(1180, 800);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        resize(design);
        return;
    }
    const QSize available = screen->availableGeometry().size();
    if (design.width() <= available.width() && design.height() <= available.height()) {
        resize(design);
        return;
    }
    // Room for a window frame until the window manager gives the real one.
    const QSize frame(16, 48);
    resize(design.boundedTo(available - frame).expandedTo(minimumSizeHint()));
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::createToolBar() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setIconSize(QSize(24, 24));
    const QStyle* st = style();
    auto button = [this](const char* name, const QIcon& icon) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(icon);
        b->setText(QString::fromLatin1(name).mid(3));
        b->setAutoRaise(true);
        ToolBar1->addWidget(b);
        return b;
    };
    spbExit = button("spbExit", st->standardIcon(QStyle::SP_DialogCloseButton));
    spbExit->setText(QStringLiteral("Exit"));
    ShowToolButtonHint(*spbExit, QStringLiteral("Exit"));
    connect(spbExit, &QToolButton::clicked, this, &TfrmMain::spbExitClick);
    ToolBar1->addSeparator();
    spbNew = button("spbNew", toolIcon(st, "document-new", QStyle::SP_FileIcon));
    spbOpen = button("spbOpen", toolIcon(st, "document-open", QStyle::SP_DialogOpenButton));
    spbSave = button("spbSave", toolIcon(st, "document-save", QStyle::SP_DialogSaveButton));
    ToolBar1->addSeparator();
    spbLoader = button("spbLoader", toolIcon(st, "system-software-update", QStyle::SP_ArrowUp));
    spbLoader->setEnabled(false);  // only at 9600 baud
    spbTimer = button("spbTimer", drawnIcon([](QPainter& p) {
                          p.drawEllipse(QRectF(3, 3, 18, 18));
                          p.drawLine(QPointF(12, 12), QPointF(12, 6));
                          p.drawLine(QPointF(12, 12), QPointF(16, 14));
                      }));
    ToolBar1->addSeparator();
    spbSetting = button("spbSetting", toolIcon(st, "preferences-system", QStyle::SP_ComputerIcon));
    spbDownload = button("spbDownload", toolIcon(st, "network-transmit-receive", QStyle::SP_DriveNetIcon));
    spbLock = button("spbLock", drawnIcon([](QPainter& p) {
                         p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
                         p.drawLine(QPointF(7, 9), QPointF(7, 11));
                         p.drawLine(QPointF(17, 9), QPointF(17, 11));
                         p.fillRect(QRectF(5, 11, 14, 10), QColor(0xd0, 0xa0, 0x30));
                         p.drawRect(QRectF(5, 11, 14, 10));
                     }));
    spbView = button("spbView", toolIcon(st, "edit-find", QStyle::SP_FileDialogContentsView));
    spbView->setPopupMode(QToolButton::MenuButtonPopup);
    spbParams = button("spbParams", toolIcon(st, "preferences-other", QStyle::SP_FileDialogDetailedView));
    spbPrint = button("spbPrint", toolIcon(st, "document-print", QStyle::SP_FileDialogInfoView));
    spbPrint->setPopupMode(QToolButton::MenuButtonPopup);
    ToolBar1->addSeparator();
    spbFirst = button("spbFirst", toolIcon(st, "go-first", QStyle::SP_MediaSkipBackward));
    spbPre = button("spbPre", toolIcon(st, "go-previous", QStyle::SP_ArrowLeft));
    spbNext = button("spbNext", toolIcon(st, "go-next", QStyle::SP_ArrowRight));
    spbLast = button("spbLast", toolIcon(st, "go-last", QStyle::SP_MediaSkipForward));
    ToolBar1->addSeparator();
    spbManual = button("spbManual", toolIcon(st, "help-contents", QStyle::SP_DialogHelpButton));
    spbMail = button("spbMail", drawnIcon([](QPainter& p) {
                         p.fillRect(QRectF(3, 6, 18, 13), Qt::white);
                         p.drawRect(QRectF(3, 6, 18, 13));
                         p.drawPolyline(QPolygonF({QPointF(3, 6), QPointF(12, 14), QPointF(21, 6)}));
                     }));
    spbAbout = button("spbAbout", toolIcon(st, "help-about", QStyle::SP_MessageBoxInformation));

    // The link indicators stand at the right end of the tool bar.
    auto* spacer = new QWidget(ToolBar1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(spacer);
    // The tool bar governs the visibility of its own items, so the lamp panel sits in a holder of
    // its own and can be shown and hidden directly.
    auto* indicators = new QWidget(ToolBar1);
    auto* indicatorLayout = new QHBoxLayout(indicators);
    indicatorLayout->setContentsMargins(0, 0, 0, 0);
    pnlStatus = new QFrame(indicators);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    auto* lamps = new QHBoxLayout(pnlStatus);
    lamps->setContentsMargins(4, 0, 4, 0);
    shpSend = lamp(QStringLiteral("shpSend"), QColor(0xe0, 0x40, 0x30), pnlStatus);
    shpRec = lamp(QStringLiteral("shpRec"), QColor(0x30, 0xc0, 0x40), pnlStatus);
    lamps->addWidget(shpSend);
    lamps->addWidget(shpRec);
    pnlStatus->hide();
    imgConnStatus = new QLabel(indicators);
    imgConnStatus->setObjectName(QStringLiteral("imgConnStatus"));
    imgConnStatus->setFixedSize(32, 32);
    indicatorLayout->addWidget(pnlStatus);
    indicatorLayout->addWidget(imgConnStatus);
    ToolBar1->addWidget(indicators);
}

void TfrmMain::createPages() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    systemPage = new SystemPage(PageControl1);
    zone300Page = new Zone300Page(PageControl1);
    zone400Page1 = new Zone400Page1(PageControl1);
    zone400Page2 = new Zone400Page2(PageControl1);
    keyPadPage = new KeyPadPage(PageControl1);
    stationPage = new StationPage(PageControl1);
    coLinePage1 = new CoLinePage1(PageControl1);
    coLinePage2 = new CoLinePage2(PageControl1);
    speedDialPage = new SpeedDialPage(PageControl1);
    const std::array<QWidget*, 9> pages{systemPage,  zone300Page, zone400Page1, zone400Page2, keyPadPage,
                                        stationPage, coLinePage1, coLinePage2,  speedDialPage};
    for (int i = 0; i < 9; ++i) {
        QWidget* page = pages[size_t(i)];
        page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        TabSheets[size_t(i)] = page;
        PageControl1->addTab(page, QString::fromLatin1(kPageCaptions[i]));
    }
    setCentralWidget(PageControl1);

    SystemPageHooks hooks;
    hooks.extensionDigitsChanged = [this] {
        m_state.ExtDigitsChanged = true;
        RefreshAllZoneViews();
    };
    hooks.speedDialTableChanged = [this] { ShowSpeedDialTable(); };
    hooks.showExtensionDigitBoxes = [this](int count) { showExtensionDigitBoxes(count); };
    systemPage->attach(m_session, std::move(hooks));
    attachZonePages();

    speedDialView = new SpeedDialView(*speedDialPage, m_session, this);
    zone300View = new Zone300View(*zone300Page, m_session, this);
    zoneSections.zone300 = [this] { zone300View->refresh(IniFile(m_state.LanguageFile)); };
    // The Zone309 numbers lie where the last page refresh found them: before the first refresh the
    // chord opens nothing (a locked screen does not reach the factory).
    dialogFactories.zone309ExtNo = [this](Session& session, QWidget* parent) -> std::unique_ptr<QDialog> {
        if (!zone300View->refreshed()) return {};
        QStringList stations;
        for (int l = 0; l < stationPage->CB_Port->count(); ++l) stations << stationPage->CB_Port->itemText(l);
        return std::make_unique<TfrmZone309ExtNo>(session, zone300View->layout(), stations, parent);
    };
}

void TfrmMain::showExtensionDigitBoxes(int count) {
    // 4 digits show all four boxes, 3 the last three, 2 the last two, any other count none.
    const int first = count >= 2 && count <= 4 ? 4 - count : 4;
    for (int i = 0; i < 4; ++i) stationPage->CB_502_STNo[size_t(i)]->setVisible(i >= first);
}

void TfrmMain::bindKeyPad() {
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const QString digits = QStringLiteral("%1%2").arg(r + 1).arg(c + 1);
            KeyImg[size_t(r)][size_t(c)] = findChild<QLabel*>(QStringLiteral("img") + digits);
            KeyCb[size_t(r)][size_t(c)] = findChild<QComboBox*>(QStringLiteral("cb") + digits);
        }
    }
}

void TfrmMain::FormCreate() {
    PageControl1->setCurrentWidget(TabSheets[0]);
}

void TfrmMain::FormDestroy() {
    // A request that failed may have dropped the connection: the file is opened again for the row.
    if (!m_session.login().LoginCancelled && m_state.ReportDatabaseOpened && m_reports.reopen())
        m_reports.appendMarkerRow();
    m_reports.close();
}

void TfrmMain::setStatus(int panel, const QString& text) {
    if (panel >= 0 && panel < int(StatusPanels.size())) StatusPanels[size_t(panel)]->setText(text);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // The start-up runs once the window is up, inside the event loop, so that a failure in it is
        // reported like any other handler's.
        QMetaObject::invokeMethod(this, &TfrmMain::FormShow, Qt::QueuedConnection);
    }
}

void TfrmMain::openReportDatabase() {
    const QString path = m_session.programFolder().path(QStringLiteral("QVR.db"));
    if (!m_reports.open(path) || !m_reports.clear() || !m_reports.appendMarkerRow()) {
        const QString message = m_reports.failureMessage();
        m_reports.close();
        DialogService::current().error(this, message);
        return;
    }
    m_state.ReportDatabaseOpened = true;
}

bool TfrmMain::openPort(int baudRate) {
    return OpenComPort(m_link, m_state, m_session.programFolder().path(QStringLiteral("Init\\StartUp.ini")),
                       m_state.ComPortNumber, baudRate, this, m_texts.messageString(55));
}

void TfrmMain::LoadMainFormLanguage(const QString& path) {
    pabx::LoadMainFormLanguage(*this, m_state, m_texts, m_model, m_session.document().image(), path);
}

void TfrmMain::RefreshAllZoneViews() {
    // The busy cursor and the wait box stay until the refresh ends, however it ends.
    const WaitBox wait(windowTitle(), m_texts.messageString(30), this);
    ApplyModelZoneVisibility();
    LoadMessageStrings(m_texts, m_state.LanguageFile);
    ShowToolButtonHints();
    setStatus(0, m_texts.uiString(36));
    setStatus(1, m_texts.uiString(37));
    const QString& path = m_session.dataFilePath();
    setStatus(2, document().isModified() ? QLatin1Char('*') + path : path);
    if (auto* duplicates = findChild<QCheckBox*>(QStringLiteral("chkDup")))
        duplicates->setText(m_texts.uiString(41));
    if (auto* inherit = findChild<QPushButton*>(QStringLiteral("btnInherit")))
        inherit->setText(m_texts.uiString(42));

    // The lists several pages share: CO lines, then the stations of the extension directory.
    const DataImage& image = document().image();
    const StationLayout stations = StationLayout::of(m_model, m_state.ModelCode);
    m_directory.build(image, stations);
    const IniFile language(m_state.LanguageFile);
    ShowCoLists(
        this, m_model.Max_CO, m_state.CBZero,
        language.readString(QStringLiteral("SPD"), QStringLiteral("COZero"), QStringLiteral("Error")));
    ShowStationLists(this, m_directory, m_state.CBZero);
    keyPadPage->setStationList(KeyStationList::of(m_directory));

    // The zone sections in their order.
    systemPage->showZone100();
    systemPage->showZone200();
    const auto run = [](const std::function<void()>& section) {
        if (section) section();
    };
    run(zoneSections.zone300);
    run(zoneSections.zone400);
    run(zoneSections.zone403);
    run(zoneSections.zone405);
    run(zoneSections.zone406411);
    m_directory.buildPortLabels(image, stations);
    ShowPortLists(this, m_directory, StationListForm::FullBuild);
    keyPadPage->RefreshKeyPad();
    run(zoneSections.stationPage);
    run(zoneSections.coLinePages);
    run(zoneSections.isdnEntries);
}

bool TfrmMain::IdentifyModel() {
    std::optional<Identification> identification = identifyImage(m_session.document().image());
    if (!identification) return false;
    applyIdentification(std::move(*identification));
    return true;
}

std::optional<Identification> TfrmMain::identifyImage(const DataImage& image) {
    IdentifyContext context;
    context.languageFile = m_state.LanguageFile;
    context.linkMode = m_state.LinkMode;
    context.portName = ComPortName(m_state.ComPortNumber);
    IdentifyResult result = IdentifyModelFromImage(image, m_model, context);
    if (!result) {
        DialogService::current().error(this, result.error);
        return std::nullopt;
    }
    return std::move(result.identification);
}

void TfrmMain::applyIdentification(Identification id) {
    m_state.ModelCode = id.modelCode;
    m_state.ModelFileName = id.modelFileName;
    m_state.ProductPicture = id.productPicture;
    m_state.ComPortCaption = id.comPortCaption;
    m_state.ModeCaption = id.modeCaption;
    m_model = std::move(id.model);
    ShowPhoneTypes(this, m_model.PhoneTypeNames);
    // A missing or unreadable picture only leaves the picture empty.
    ShowSystemPage(this, id.page);
}

void TfrmMain::ApplyModelZoneVisibility() {
    ApplyZoneVisibility(this, ModelZoneVisibility(m_model.definition()));
}

void TfrmMain::enterLine() {
    if (m_lineBusy++ > 0) return;
    applyInputHold();
}

void TfrmMain::leaveLine() {
    if (--m_lineBusy > 0) return;
    applyInputHold();
    emit lineIdle();
}

void TfrmMain::applyInputHold() {
    // Ruling out user input by disabling, not by filtering events: the window still paints, and the
    // boxes it opens (the closing question, the progress box) stay usable.
    const bool free = m_lineBusy == 0 && m_lineDialogs.isEmpty();
    ToolBar1->setEnabled(free);
    centralWidget()->setEnabled(free);
    statusBar()->setEnabled(free);
    if (m_lineBusy > 0) {
        for (const QPointer<QDialog>& dialog : std::as_const(m_lineDialogs)) {
            if (!dialog || !dialog->isEnabled() || m_heldDialogs.contains(dialog) ||
                m_ownInputDialogs.contains(dialog))
                continue;
            dialog->setEnabled(false);
            m_heldDialogs.append(dialog);
        }
    } else {
        // Only what the hold disabled: a dialog that disabled itself around its transfer enables
        // itself again when the transfer has returned to it.
        for (const QPointer<QDialog>& dialog : std::exchange(m_heldDialogs, {}))
            if (dialog) dialog->setEnabled(true);
    }
}

QCoro::Task<int> TfrmMain::openLineDialog(QDialog& dialog, bool ownInput) {
    const QPointer<QDialog> shown(&dialog);
    m_lineDialogs.append(shown);
    if (ownInput) m_ownInputDialogs.append(shown);
    applyInputHold();
    const int result = co_await DialogService::current().show(dialog);
    for (QList<QPointer<QDialog>>* list : {&m_lineDialogs, &m_ownInputDialogs}) {
        list->removeAll(shown);
        list->removeAll(nullptr);
    }
    applyInputHold();
    co_return result;
}

bool TfrmMain::holdLineDialogEvent(QObject* watched, QEvent* event) {
    if (m_lineBusy == 0 || !watched->isWidgetType()) return false;
    const bool close = event->type() == QEvent::Close;
    const bool escape =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (!close && !escape) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (!m_lineDialogs.contains(window) || m_ownInputDialogs.contains(window)) return false;
    // The line dialogue stops as Disconnect stops it; the dialog stays until it has unwound.
    event->ignore();
    m_link.abort();
    return true;
}

QCoro::Task<bool> TfrmMain::FormCloseQuery() {
    if (m_state.ScreenLocked) co_return false;
    DialogService& dialogs = DialogService::current();
    if (m_session.document().isModified()) {
        if (co_await dialogs.askYesNo(this, m_texts.messageString(49))) co_return false;
    } else if (!co_await dialogs.askYesNo(this, m_texts.messageString(5))) {
        if (m_state.LinkMode == 1) {
            LineBusy busy(*this);
            co_await m_link.waitForReply(m_link.timing().closeWaitTicks);
        }
        co_return false;
    }
    co_return true;
}

QCoro::Task<> TfrmMain::endSession() {
    LineBusy busy(*this);
    // The end of the session goes out with its own timing, whatever was aborted before.
    m_link.clearAbort();
    m_link.SendControlFrame(ControlCode::EndSession);
    co_await m_link.pause(m_link.timing().endSessionPauseMs);
    m_port->close();
}

QCoro::Task<bool> TfrmMain::closeQuery() {
    m_inCloseQuery = true;
    const bool canClose = co_await FormCloseQuery();
    m_inCloseQuery = false;
    if (!canClose) co_return false;
    m_closeConfirmed = true;
    if (m_lineBusy > 0) {
        // A read is waiting for the exchange: stop it as Disconnect does and close once it has
        // unwound, so nothing it still holds is freed under it. The abort takes effect from the
        // event loop, after this coroutine is already listening.
        m_link.abort();
        co_await qCoro(this, &TfrmMain::lineIdle);
    }
    co_await endSession();
    // The dialogs that were open over the window close with it; whoever awaits them goes on.
    for (const QPointer<QDialog>& dialog : std::as_const(m_lineDialogs))
        if (dialog) dialog->done(QDialog::Rejected);
    m_closing = true;
    close();
    QCoreApplication::quit();
    co_return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_inCloseQuery || m_closeConfirmed) return;
    QCoro::connect(closeQuery(), this, [] {});
}

void TfrmMain::spbExitClick() {
    if (m_inCloseQuery || m_closeConfirmed || m_closing) return;
    QCoro::connect(closeQuery(), this, [this](bool closed) {
        if (closed) return;
        setStatus(0, m_texts.uiString(2));
        setStatus(1, spbExit->toolTip());
    });
}

}  // namespace pabx
