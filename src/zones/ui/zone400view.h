#pragma once

#include <QObject>

#include "zones/zone400matrices.h"

namespace pabx {

class ExtensionDirectory;
class MatrixGridBinding;
class Session;
class Zone400Page1;
class Zone400Page2;

// The Zone400 pages' four matrices: the station matrices Zone400 and Zone401 and the value matrices
// Zone402 and Zone405, each with the combo box beside it. Every edit is written at once, inside its
// matrix.
class Zone400View final : public QObject {
    Q_OBJECT
public:
    Zone400View(Zone400Page1& page1, Zone400Page2& page2, Session& session,
                const ExtensionDirectory& directory, QObject* parent = nullptr);

    // The page refresh's sections: Zone400, Zone401 and Zone402, then (after the force account codes)
    // Zone405.
    void showZone400();
    void showZone405();
    // After the station lists were rebuilt: the station matrices drawn again with the new numbers,
    // each on its first cell, its list on that cell's station.
    void showStationCells();

    const Zone400Matrices& matrices() const { return m_matrices; }

private:
    Zone400Page1& m_page1;
    Zone400Page2& m_page2;
    Session& m_session;
    const ExtensionDirectory& m_directory;
    Zone400Matrices m_matrices;
    MatrixGridBinding* m_400 = nullptr;
    MatrixGridBinding* m_401 = nullptr;
    MatrixGridBinding* m_402 = nullptr;
    MatrixGridBinding* m_405 = nullptr;
};

}  // namespace pabx
