#pragma once

#include <QComboBox>
#include <QGroupBox>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The speed-dial page (TabSheet9, "SPD"): the system speed-dial table.
class SpeedDialPage final : public TabPage {
    Q_OBJECT
public:
    explicit SpeedDialPage(QWidget* parent = nullptr);

    QGroupBox* GB_SPD = nullptr;
    StringGrid* SG_SPD = nullptr;
    QComboBox* CB_SPD = nullptr;  // CO line of the entry
};

}  // namespace pabx
