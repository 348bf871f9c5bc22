#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The System page (TabSheet1): the exchange's identification and the Zone100 and Zone200 system
// parameters.
class SystemPage final : public TabPage {
    Q_OBJECT
public:
    explicit SystemPage(QWidget* parent = nullptr);

    // Identification panel: the model's values follow the language file's captions.
    QFrame* PG1_SysInfo = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblPort = nullptr;
    QLabel* lblStation = nullptr;
    QLabel* lblMaxStation = nullptr;
    QLabel* lblMode = nullptr;
    QLabel* lblCO = nullptr;
    QLabel* lblMaxCO = nullptr;
    QLabel* imgProduct = nullptr;  // picture of the model
    QLabel* imgStatus = nullptr;   // link-state picture

    QGroupBox* GB_100 = nullptr;
    StringGrid* SG_100 = nullptr;
    QComboBox* CB_Z100 = nullptr;

    QGroupBox* GB_200 = nullptr;
    StringGrid* SG_200 = nullptr;
    QComboBox* CB_Z200 = nullptr;
};

}  // namespace pabx
