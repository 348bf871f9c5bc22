#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The first Zone400 page (TabSheet3): the station matrices of Zone400 and Zone401, the Zone402
// value matrix and the force account codes of Zone403.
class Zone400Page1 final : public TabPage {
    Q_OBJECT
public:
    explicit Zone400Page1(QWidget* parent = nullptr);

    QGroupBox* GB_400 = nullptr;
    StringGrid* SG_400 = nullptr;
    QComboBox* CB_400 = nullptr;

    QGroupBox* GB_401 = nullptr;
    StringGrid* SG_401 = nullptr;
    QComboBox* CB_401 = nullptr;

    QGroupBox* GB_402 = nullptr;
    StringGrid* SG_402 = nullptr;
    QComboBox* CB_402 = nullptr;

    QGroupBox* GB_403 = nullptr;
    StringGrid* SG_403 = nullptr;
    QCheckBox* chkDup = nullptr;  // duplicate warning
};

}  // namespace pabx
