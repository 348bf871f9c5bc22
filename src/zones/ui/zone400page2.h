#pragma once

#include <QComboBox>
#include <QGroupBox>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The second Zone400 page (TabSheet4): the Zone405 value matrix and the Zone406 to Zone411
// passwords.
class Zone400Page2 final : public TabPage {
    Q_OBJECT
public:
    explicit Zone400Page2(QWidget* parent = nullptr);

    QGroupBox* GB_405 = nullptr;
    StringGrid* SG_405 = nullptr;
    QComboBox* CB_405 = nullptr;

    QGroupBox* GB_406411 = nullptr;
    StringGrid* SG_406411 = nullptr;
};

}  // namespace pabx
