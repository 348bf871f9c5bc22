#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <array>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The second CO line page (TabSheet8, "Zone600-2"): the Zone607 and Zone608 matrices and the ISDN
// entries of Zone610, Zone611 and Zone618.
class CoLinePage2 final : public TabPage {
    Q_OBJECT
public:
    explicit CoLinePage2(QWidget* parent = nullptr);

    QGroupBox* GB_607 = nullptr;
    StringGrid* SG_607 = nullptr;
    QComboBox* CB_607 = nullptr;

    QGroupBox* GB_608 = nullptr;
    StringGrid* SG_608 = nullptr;
    QComboBox* CB_608 = nullptr;

    QGroupBox* GB_ISDN = nullptr;
    QGroupBox* GB_610611 = nullptr;
    QLabel* lbl610611No = nullptr;
    QComboBox* CB_610611No = nullptr;  // entry number 1 .. 26
    QLabel* lbl610 = nullptr;
    // The digit boxes sit in three slots; the page refresh orders them by model.
    QWidget* digitSlots = nullptr;
    std::array<QComboBox*, 3> CB_610{};  // CB_610_1 .. CB_610_3
    QLabel* lbl611 = nullptr;
    QComboBox* CB_611 = nullptr;

    QGroupBox* GB_618 = nullptr;
    QLabel* lbl618_No = nullptr;
    QComboBox* CB_618_No = nullptr;  // entry number 1 .. 26
    QLabel* lbl618 = nullptr;
    QComboBox* CB_618 = nullptr;
};

}  // namespace pabx
