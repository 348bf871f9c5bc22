#pragma once

#include <QObject>
#include <functional>

#include "detaillist.h"
#include "zones/stationzones.h"

class QComboBox;

namespace pabx {

class ExtensionDirectory;
class Session;
class StationPage;

// What the station page's editors set off beyond the page.
struct StationViewHooks {
    // RebuildStationLists: the directory and the station lists again after a number, a type or a DSS
    // master changed; it returns the key pad to the key telephones.
    std::function<void()> rebuildStationLists;
    // Whether the model has DSS consoles (spdZ501 is not hidden).
    std::function<bool()> dssConsoles;
};

// The station page's behaviour: its section of the page refresh, the display of one port
// (ShowStationSettings) and the editors of every control. The shown port is always the one of the
// row chosen in CB_Port. Showing a port writes nothing: the check boxes and radio buttons it sets
// run no editor.
class StationView final : public QObject {
    Q_OBJECT
public:
    StationView(StationPage& page, Session& session, ExtensionDirectory& directory,
                QObject* parent = nullptr);
    void setHooks(StationViewHooks hooks) { m_hooks = std::move(hooks); }

    // The station-page section of the page refresh, after the port lists: the DSS groups and the port
    // of the first row. facRows: the data rows of the force-account-code grid.
    void refresh(int facRows);
    void ShowStationSettings();
    // The port shown: the port of CB_Port's row; 0 for none.
    int shownPort() const;
    const StationZones& zones() const { return m_zones; }

    void CB_PortClick();
    void CB_STNoClick();
    void CB_502_STNo1Click();
    void CB_502_STTypeClick();
    void cboDSSClick(int item);
    void mskSTNameKeyUp();
    void opt508Enter(int button);  // 1 or 2
    void opt508Click(int button);
    void CB_508_1Click(int item);
    void CB_508_2Click(int item);
    void SG_509Click();
    void CB_509Click(int item);
    // Opens the inheritance dialog for the shown port and writes its settings into the checked ports.
    void btnInheritClick();
    // The extension list's rows: every row of CB_Port with its number and station name.
    DetailRows extensionRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPort(bool refresh);
    void showDigits(int number, const DigitBoxVisibility& visible);
    void showHotLine(int kind, int target);
    void fillZone509(int column);
    // Writes one setting of the shown port, marking the data modified.
    void writeSetting(StationSetting setting, int index, int value);
    // A nibble group (Zone503, Zone504) from its eight boxes.
    void writeGroup(StationSetting setting, const std::array<QComboBox*, 8>& boxes);
    // After an edit that changes the directory: lists again, the same row chosen, the port shown.
    void rebuildAndShow();
    std::optional<int> read(StationSetting setting, int port, int index = 0) const;
    bool dssConsoles() const { return m_hooks.dssConsoles && m_hooks.dssConsoles(); }
    bool speedDialHotLine() const;
    QString nameOf(int port) const;

    StationPage& m_page;
    Session& m_session;
    ExtensionDirectory& m_directory;
    StationViewHooks m_hooks;
    StationZones m_zones;
    std::optional<std::pair<int, int>> m_509Bounds;
    bool m_showing = false;  // a port is being shown: the controls' editors do not run
};

}  // namespace pabx
