#pragma once

#include <QObject>
#include <array>

#include "detaillist.h"
#include "zones/colinezones.h"

class QComboBox;

namespace pabx {

class CoLinePage1;
class CoLinePage2;
class ExtensionDirectory;
class MatrixGridBinding;
class Session;

// The CO line pages' behaviour (without the ISDN entries): the chosen CO line's stations, settings and
// name, and the system-wide CO matrices, each edit written at once inside its zone. With no CO line
// (Max_CO 0) the per-line editors do nothing.
class CoLineView final : public QObject {
    Q_OBJECT
public:
    CoLineView(CoLinePage1& page1, CoLinePage2& page2, Session& session, const ExtensionDirectory& directory,
               QObject* parent = nullptr);

    // The CO part of the page refresh up to the ISDN entries, with CO line 1 chosen.
    void refresh();
    // Shows the CO line chosen in CB_600CO (CB_600COClick).
    void CB_600COClick();
    // After the station lists were rebuilt: the station matrices (the chosen CO line's stations, Zone602
    // and Zone607) drawn again with the new numbers, each on its first cell.
    void showStationCells();
    // CB_612 and CB_613 as stored for the chosen CO line.
    void showIsdnSettings();
    // The chosen CO line from 0; -1 for none.
    int chosenLine() const;
    const CoLineZones& zones() const { return m_zones; }

    void settingClick(CoSetting setting, int index, int item);
    void mskCONameKeyUp();
    // The CO line list's rows: every CO line with its name.
    DetailRows coLineRows() const;

private:
    void showSettings();
    std::optional<int> read(CoSetting setting, int line, int index = 0) const;

    CoLinePage1& m_page1;
    CoLinePage2& m_page2;
    Session& m_session;
    const ExtensionDirectory& m_directory;
    CoLineZones m_zones;
    MatrixGridBinding* m_600601 = nullptr;
    MatrixGridBinding* m_602 = nullptr;
    MatrixGridBinding* m_603 = nullptr;
    MatrixGridBinding* m_607 = nullptr;
    MatrixGridBinding* m_608 = nullptr;
};

}  // namespace pabx
