#pragma once

#include <QComboBox>
#include <QGroupBox>

#include "widgets/stringgrid.h"
#include "zones/zonecatalogue.h"

namespace pabx {

// The group box of a zone, named as the zone catalogue names it.
QGroupBox* zoneBox(ZoneId id, QWidget* parent);

// A zone group box of the common kind: a combo box above a grid, the combo box following the grid's
// current cell. Creates the three controls with their names and returns the grid.
StringGrid* makeGridGroup(QGroupBox* box, const QString& gridName, QComboBox* choice, int cols,
                          bool editable);

}  // namespace pabx
