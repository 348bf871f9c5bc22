#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <memory>

#include "core/mainstate.h"
#include "core/model.h"
#include "link/link.h"
#include "reports/reportdatabase.h"
#include "uitext/texttable.h"

class QComboBox;
class QFrame;

namespace pabx {

class SerialPort;
class SystemPage;
class Zone300Page;
class Zone400Page1;
class Zone400Page2;
class KeyPadPage;
class StationPage;
class CoLinePage1;
class CoLinePage2;
class SpeedDialPage;

// The main window. It owns the program's state (MainState, the model in force, the text table, the
// link and the report database) and its pages; the logic it runs lives in plain functions and classes
// beside it.
class TfrmMain final : public QMainWindow {
    Q_OBJECT
public:
    // Tests hand in their own port; the program uses the real serial port.
    explicit TfrmMain(std::unique_ptr<SerialPort> port = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    MainState& state() { return m_state; }
    Model& model() { return m_model; }
    TextTable& texts() { return m_texts; }
    Link& link() { return m_link; }
    ReportDatabase& reports() { return m_reports; }

    // The start-up: run once when the window is first shown.
    void FormShow();
    // The close query: false when the window must stay open.
    bool FormCloseQuery();
    void spbExitClick();

    // Opens the serial port of ComPortNumber at baudRate; a port that cannot be opened is reported
    // once and the program goes on without a link.
    bool openPort(int baudRate);

    // Puts the language file at path onto the window's pages (captions, titles, lists).
    void LoadMainFormLanguage(const QString& path);

    // Page refresh; grows with the zone pages.
    void RefreshAllZoneViews();

    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 9> TabSheets{};  // TabSheet1 .. TabSheet9
    // The same pages by their kind.
    SystemPage* systemPage = nullptr;        // TabSheet1
    Zone300Page* zone300Page = nullptr;      // TabSheet2
    Zone400Page1* zone400Page1 = nullptr;    // TabSheet3
    Zone400Page2* zone400Page2 = nullptr;    // TabSheet4
    KeyPadPage* keyPadPage = nullptr;        // TabSheet5
    StationPage* stationPage = nullptr;      // TabSheet6
    CoLinePage1* coLinePage1 = nullptr;      // TabSheet7
    CoLinePage2* coLinePage2 = nullptr;      // TabSheet8
    SpeedDialPage* speedDialPage = nullptr;  // TabSheet9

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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void finishClose();
    void endSession();
    void createToolBar();
    void createPages();
    void bindKeyPad();
    void openReportDatabase();

    MainState m_state;
    Model m_model;
    TextTable m_texts;
    std::unique_ptr<SerialPort> m_port;
    Link m_link;
    ReportDatabase m_reports;

    bool m_shown = false;
    bool m_inCloseQuery = false;
    bool m_closePending = false;  // confirmed while a wait was running; closes once it has unwound
    bool m_closing = false;
};

}  // namespace pabx
