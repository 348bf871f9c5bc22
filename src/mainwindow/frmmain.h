#pragma once

#include <QCoroTask>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/modelidentification.h"
#include "link/transfer.h"
#include "session/session.h"
#include "zones/extensiondirectory.h"
#include "zones/ui/pagerefresh.h"

class QComboBox;
class QFrame;
class QDialog;
class QMenu;
class QTimer;

namespace pabx {

struct DataFileRead;
class SystemPage;
class Zone300Page;
class Zone400Page1;
class Zone400Page2;
class KeyPadPage;
class StationPage;
class CoLinePage1;
class CoLinePage2;
class CodeGridsView;
class CoLineView;
class IsdnView;
class StationView;
class Zone400View;
class SpeedDialPage;
class SpeedDialView;
class Zone300View;
class KeyPadSource;
class TfrmProcess;
class ModemDialogue;
class ReportForm;

// The main window: it shows a session (the data, the model, the texts, the link) on its pages and
// wires the pages and commands to it. The session outlives the window; the logic the window runs
// lives in the session and in plain functions beside it.
class TfrmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(Session& session, QWidget* parent = nullptr);
    ~TfrmMain() override;

    Session& session() { return m_session; }
    MainState& state() { return m_state; }
    DataDocument& document() { return m_session.document(); }
    Model& model() { return m_model; }
    TextTable& texts() { return m_texts; }
    Link& link() { return m_link; }
    ReportDatabase& reports() { return m_reports; }

    // The start-up: run once when the window is first shown.
    void FormShow();
    // The close query: false when the window must stay open. Its question and its modem wait are
    // awaited, so the link goes on meanwhile.
    QCoro::Task<bool> FormCloseQuery();
    // Asks to close; the close query decides, and the window closes once the line is free.
    void spbExitClick();
    // True while a coroutine uses the line (the password read, the end of the session); the window
    // then takes no input.
    bool lineBusy() const { return m_lineBusy > 0; }
    // True once the close query has let the window go and the session has ended.
    bool closing() const { return m_closing; }

    // Opens the serial port of ComPortNumber at baudRate; a port that cannot be opened is reported
    // once and the program goes on without a link.
    bool openPort(int baudRate);

    // Puts the language file at path onto the window's pages (captions, titles, lists).
    void LoadMainFormLanguage(const QString& path);

    // The page refresh: every zone page made to agree with the data image and the model in force,
    // behind the wait box. The pages that come later put their sections into zoneSections.
    void RefreshAllZoneViews();
    ZoneRefreshSections zoneSections;
    // The extension directory of the last refresh.
    ExtensionDirectory& directory() { return m_directory; }
    // After a station edit that changes numbers, types or DSS masters: the directory and the station
    // lists again, and the key pad back on the key telephones.
    void RebuildStationLists();

    // Identifies the exchange model of the data image, puts its definition in force and shows it on the
    // System page. A model without an entry in the model list, or a definition that cannot be used, is
    // reported and leaves the model in force, ModelCode and the System page as they were: false then.
    bool IdentifyModel();
    // The two halves of it, so that an open can refuse a file before anything changes: the
    // identification of an image (nothing when it is refused, after the message), and putting one in
    // force.
    std::optional<Identification> identifyImage(const DataImage& image);
    void applyIdentification(Identification identification);
    // Shows or hides the zone controls and View-menu items by the model in force.
    void ApplyModelZoneVisibility();

    // Data files: the tool bar's New, Open and Save and the status bar's file name (frmmain_files.cpp).
    void spbNewClick();
    void spbOpenClick();
    void spbSaveClick();

    // The programming-password gate and the page tab that runs it (frmmain_gate.cpp). One read runs
    // at a time; a call while one runs returns at once.
    QCoro::Task<> ConfirmProgrammingPassword();
    void PageControl1Change();

    // A transfer with the exchange on the session's line, data and model (frmmain_transfer.cpp): the
    // progress box follows it, the window takes no input until it has returned, and its message is
    // shown then. Nothing starts while another transfer or the password read runs, or once the
    // program is ending (no outcome then). A close confirmed meanwhile aborts it as Disconnect does.
    using TransferStarter = std::function<QCoro::Task<TransferOutcome>(TransferContext, TransferEvents&)>;
    QCoro::Task<std::optional<TransferOutcome>> runTransfer(TransferStarter start);
    TransferEvents& transferEvents() { return m_transferEvents; }
    // Shows a dialog that starts line dialogues of its own (the transfer dialog, the new-file wizard)
    // and resolves with its result once it has closed. It is shown modeless, so that nothing stands
    // between the user and the progress box or this window's close box while its transfers run; this
    // window takes no input while it is open instead. While a line dialogue runs the dialog takes no
    // input either: its close box and Esc ask for the disconnection as the progress box's button does,
    // and it stays until the line is free. A close confirmed meanwhile closes it. A dialog that runs
    // its own steps (the loader) keeps its own buttons and close rules during them: ownInput.
    QCoro::Task<int> openLineDialog(QDialog& dialog, bool ownInput = false);
    bool transferRunning() const { return m_transferRunning; }
    TfrmProcess* frmProcess = nullptr;  // the progress box, kept for the window's life

    // Stand-in until the speed-dial table is built (frmmain_startup.cpp).
    void ShowSpeedDialTable();

    // Ends the program at once, without the closing question and without the end frame: a cancelled
    // login, a start-up file password not given, too many wrong programming passwords.
    void terminateProgram();
    bool terminated() const { return m_terminated; }

    // The system download as the window runs it (frmmain_downloads.cpp): a transfer like any other,
    // whose model question is asked over the window.
    QCoro::Task<std::optional<TransferOutcome>> runSystemDownload();
    // Shows a link state in both link-state pictures, imgStatus and imgConnStatus; an icon that cannot
    // be loaded is named in a message and the pictures stay as they were.
    void ShowLinkPicture(LinkPicture picture);

    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 9> TabSheets{};  // TabSheet1 .. TabSheet9
    // The same pages by their kind.
    SystemPage* systemPage = nullptr;      // TabSheet1
    Zone300Page* zone300Page = nullptr;    // TabSheet2
    Zone400Page1* zone400Page1 = nullptr;  // TabSheet3
    Zone400Page2* zone400Page2 = nullptr;  // TabSheet4
    KeyPadPage* keyPadPage = nullptr;      // TabSheet5
    StationPage* stationPage = nullptr;    // TabSheet6
    CoLinePage1* coLinePage1 = nullptr;    // TabSheet7
    CoLinePage2* coLinePage2 = nullptr;    // TabSheet8
    // The behaviour of the Zone400, station and CO line pages.
    Zone400View* zone400View = nullptr;
    CodeGridsView* codeGridsView = nullptr;
    StationView* stationView = nullptr;
    CoLineView* coLineView = nullptr;
    IsdnView* isdnView = nullptr;
    SpeedDialPage* speedDialPage = nullptr;  // TabSheet9
    // What the speed-dial and Zone300 pages do with the data.
    SpeedDialView* speedDialView = nullptr;
    Zone300View* zone300View = nullptr;

    // The tool bar's nineteen buttons, left to right.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* spbExit = nullptr;
    QToolButton* spbNew = nullptr;
    QToolButton* spbOpen = nullptr;
    QToolButton* spbSave = nullptr;
    QToolButton* spbLoader = nullptr;
    QToolButton* spbTimer = nullptr;
    QToolButton* spbSetting = nullptr;
    QToolButton* spbDownload = nullptr;  // the transfer command
    QToolButton* spbLock = nullptr;
    QToolButton* spbView = nullptr;  // drops down the View menu
    QToolButton* spbParams = nullptr;
    QToolButton* spbPrint = nullptr;  // drops down the print menu
    QToolButton* spbFirst = nullptr;
    QToolButton* spbPre = nullptr;
    QToolButton* spbNext = nullptr;
    QToolButton* spbLast = nullptr;
    QToolButton* spbManual = nullptr;
    QToolButton* spbMail = nullptr;
    QToolButton* spbAbout = nullptr;

    // Link indicators: the send and receive lamps (hidden while no transfer runs) and the link-state
    // picture.
    QFrame* pnlStatus = nullptr;
    QLabel* shpSend = nullptr;
    QLabel* shpRec = nullptr;
    QLabel* imgConnStatus = nullptr;
    std::array<QLabel*, 3> StatusPanels{};  // the three panels of StatusBar1

    // Key pad controls, bottom-left first: KeyImg[r][c] is img(r+1)(c+1), KeyCb[r][c] cb(r+1)(c+1).
    std::array<std::array<QLabel*, 8>, 8> KeyImg{};
    std::array<std::array<QComboBox*, 8>, 8> KeyCb{};

    void setStatus(int panel, const QString& text);

signals:
    // The last coroutine using the line has ended: a close confirmed meanwhile goes on.
    void lineIdle();

public:
    // --- Tool bar commands, record navigation, View menu and screen lock ---
    // A tool button by its object name (spbExit .. spbAbout); nullptr while the window has none.
    QToolButton* toolButton(const char* name) const;
    // Writes a tool command's status text and the button's hint into the first two status panels.
    void writeToolStatus(const char* button);
    // Copies the tool buttons' hints from the text table (the page refresh does this).
    void ShowToolButtonHints();
    // Gives one tool button its hint.
    static void ShowToolButtonHint(QToolButton& button, const QString& hint);

    void spbUploadClick();  // the transfer button spbDownload
    void spbMailClick();
    void spbManualClick();
    void spbViewClick();
    void spbPrintClick();
    void spbSettingClick();
    void spbLoaderClick();
    void spbTimerClick();
    void spbAboutClick();
    void btnExtDetailClick();
    void btnCODetailClick();
    void spbLockClick();
    void spbParamsClick();
    // The main window's hidden key chord; true when the key was taken as the chord.
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

    // The dialogs of later parts of the program, registered by them as they come; a command whose
    // dialog is not registered yet shows nothing. A dialog gets the session it works on and the window
    // to sit over.
    using DialogFactory = std::function<std::unique_ptr<QDialog>(Session&, QWidget* parent)>;
    using WindowFactory = std::function<QWidget*(Session&, QWidget* parent)>;
    struct DialogFactories {
        DialogFactory linkSettings;   // TfrmSetting
        DialogFactory loader;         // TfrmLoader
        DialogFactory clock;          // TfrmTmrSync
        DialogFactory zone309ExtNo;   // TfrmZone309ExtNo
        WindowFactory extensionList;  // frmExtDetail, kept
        WindowFactory coLineList;     // frmCODetail, kept
        // The rest of the transfer command: programming-password gate, system download, transfer
        // dialog; it works with the window's pages.
        std::function<void(TfrmMain&)> transfer;
        // Builds and previews the report of a print-menu item (named Z1002 .. ALLData1).
        std::function<void(TfrmMain&, const QString& item)> printReport;
    };
    DialogFactories dialogFactories;
    // The modem's dial and its status box (frmmain_link.cpp).
    ModemDialogue* modemDialogue = nullptr;

    void EnableRecordNavigation(bool enable);
    void TabSheet1Show();
    void TabSheet2Show();
    void TabSheet3Show();
    void TabSheet4Show();
    void TabSheet5Show();
    void TabSheet6Show();
    void TabSheet7Show();
    void TabSheet8Show();
    void TabSheet9Show();
    void spbFirstClick();
    void spbPreClick();
    void spbNextClick();
    void spbLastClick();

    // A print-menu item's request (Z1002 .. ALLData1): the report built from the data in force and shown
    // by show, the modal preview when none is given (frmmain_reports.cpp).
    void printReport(const QString& item, const std::function<void(const ReportForm&, QWidget*)>& show = {});

    QMenu* mnuView = nullptr;
    QMenu* mnuPrint = nullptr;   // its items run the reports
    QTimer* tmrFlash = nullptr;  // the caption flash; its interval can be shortened by tests
    // A View-menu jump to the item of that object name (Z1001 .. SpeedDialCode1).
    void jumpToZone(const QString& item);
    void FlashZoneCaption(int zone);
    void tmrFlashTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void fitFirstSize();
    // The close query and, when it lets the window go, the end of the session; true when closed.
    QCoro::Task<bool> closeQuery();
    // The end frame, the pause after it, and the port closed.
    QCoro::Task<> endSession();
    QCoro::Task<> newFile();
    QCoro::Task<> showPasswordDialog(std::array<uint8_t, 8> code);
    // Held by every coroutine that uses the line: while one is held the window's tool bar, pages and
    // status bar are disabled (the boxes and dialogs it opens are not); the last one let go re-enables
    // them and emits lineIdle.
    class LineBusy {
    public:
        explicit LineBusy(TfrmMain& window) : m_window(&window) { window.enterLine(); }
        ~LineBusy() {
            if (m_window) m_window->leaveLine();
        }
        LineBusy(const LineBusy&) = delete;
        LineBusy& operator=(const LineBusy&) = delete;

    private:
        QPointer<TfrmMain> m_window;
    };
    void enterLine();
    void leaveLine();
    // The window's own controls take input only while no line dialogue runs and no dialog of
    // openLineDialog is open; the open dialogs take none while a line dialogue runs.
    void applyInputHold();
    // An event meant for an open line dialog while a line dialogue runs: a close or Esc there is a
    // Disconnect; true when the event was taken.
    bool holdLineDialogEvent(QObject* watched, QEvent* event);
    QList<QPointer<QDialog>> m_lineDialogs;      // open through openLineDialog
    QList<QPointer<QDialog>> m_heldDialogs;      // those disabled for the line dialogue that runs
    QList<QPointer<QDialog>> m_ownInputDialogs;  // open ones that keep their own input
    void createToolBar();
    void createPages();
    void createProgressBox();
    // The lamps and the link-state pictures follow the line and the transfers.
    void followLinkIndicators();
    void bindKeyPad();
    // Gives the key pad page the program's data, texts and the way its edits reach the data.
    void attachKeyPad();
    void openReportDatabase();
    // The start-up data file named by the login: read, password-checked and identified as an open
    // is; false when it was not loaded (the image stays empty).
    bool loadStartUpDataFile();
    void watchUserPageChanges();
    void showUnreadableDataFile(const QString& path, const DataFileRead& read);
    void offerSaveBeforeEnd();
    // The new-file wizard, its downloads run as every transfer runs (frmmain_transferentry.cpp).
    QCoro::Task<> runNewFileWizard();
    // The firmware loader over the window, its steps holding the line as transfers do.
    QCoro::Task<> runLoader();
    // The loader while it exists: it unhooks itself from the session's receive handler as it goes,
    // so it goes before whatever owns the session after the window.
    QPointer<QDialog> m_loader;
    // The transfer command after its status texts: the programming-password gate, the system download
    // and the transfer dialog.
    QCoro::Task<> transferEntry();
    // The station page on its first port and station, as after a download.
    void showFirstStation();

    // The file name in the status bar, with a leading "*" while the data are modified; it follows the
    // document and the data file from the first load on.
    void showDataFileStatus();
    // The station page's extension digit boxes for a digit count.
    void showExtensionDigitBoxes(int count);
    ExtensionDirectory m_directory;
    // The views of the Zone400, station and CO line pages and their sections of the page refresh.
    void attachZonePages();
    QWidget* m_extensionList = nullptr;  // frmExtDetail, made once
    QWidget* m_coLineList = nullptr;     // frmCODetail, made once
    void followDataFile();

    Session& m_session;
    // The parts of the session the window's handlers use most.
    MainState& m_state;
    Model& m_model;
    TextTable& m_texts;
    SerialPort* m_port;
    Link& m_link;
    ReportDatabase& m_reports;
    std::unique_ptr<KeyPadSource> m_keyPadSource;
    bool m_followingDataFile = false;

    bool m_shown = false;
    bool m_inCloseQuery = false;
    bool m_closeConfirmed = false;  // the close query said yes: nothing new starts on the line
    bool m_closing = false;
    int m_lineBusy = 0;
    TransferEvents m_transferEvents;
    bool m_transferRunning = false;
    QString m_transferMessage;  // what the transfer that ended last has to say

    // Tool bar, navigation, View menu and lock.
    void connectToolCommands();
    // The link settings, the modem and the clock, as the tool bar opens them (frmmain_link.cpp).
    void registerLinkDialogs();
    // While a modem call is being set up the window takes no input.
    void setCallPending(bool pending);
    bool m_callPending = false;
    void createViewMenu();
    void createPrintMenu();
    void pageShown(int index);
    void stepRecord(const char* button, int step);
    void setLocked(bool locked);
    bool reLogin(int captionKey);
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_terminated = false;
    bool m_gateRunning = false;  // a programming-password read is under way
};

}  // namespace pabx
