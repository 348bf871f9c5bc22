/*
 * Declares the Zone300 page as a TabPage with only a constructor, so its widgets are public
 * pointers, null until the constructor builds them, for other classes to fill and read.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The Zone300 page (TabSheet2): passwords, relays, sensors, alarm and time tables, call records
// and the Zone310 text.
class Zone300Page final : public TabPage {
    Q_OBJECT
public:
    // Creates every widget below with its group box as parent and places the boxes on the page.
    explicit Zone300Page(QWidget* parent = nullptr);

    QGroupBox* GB_301 = nullptr;
    // Two columns, the second editable.
    StringGrid* SG_301 = nullptr;

    QGroupBox* GB_302 = nullptr;
    QComboBox* CB_302 = nullptr;      // relay
    QComboBox* CB_302Item = nullptr;  // its function

    QGroupBox* GB_303 = nullptr;
    QComboBox* CB_303 = nullptr;  // sensor
    QComboBox* CB_303Item = nullptr;
    QComboBox* CB_303HiLow = nullptr;

    QGroupBox* GB_305 = nullptr;
    // Caption column and three value columns, edited by the three boxes below.
    StringGrid* SG_305 = nullptr;
    QComboBox* CB_305_1 = nullptr;  // hour
    QComboBox* CB_305_2 = nullptr;  // minute
    QComboBox* CB_305_3 = nullptr;  // minutes 0 to 99

    QGroupBox* GB_306 = nullptr;
    // Caption column and four value columns, one for each start and end box.
    StringGrid* SG_306 = nullptr;
    QComboBox* CB_306SHour = nullptr;
    QComboBox* CB_306SMin = nullptr;
    QComboBox* CB_306EHour = nullptr;
    QComboBox* CB_306EMin = nullptr;

    QGroupBox* GB_307 = nullptr;
    QLabel* lbl307_1 = nullptr;
    QComboBox* CB_307_1 = nullptr;
    QCheckBox* chk307_2 = nullptr;
    QCheckBox* chk307_3 = nullptr;
    QCheckBox* chk307_4 = nullptr;
    QCheckBox* chk307_5 = nullptr;
    QLabel* lbl307_6 = nullptr;
    QComboBox* CB_307_6 = nullptr;
    QLabel* lbl307_7 = nullptr;
    QComboBox* CB_307_7 = nullptr;
    QLabel* lbl307_8 = nullptr;
    QComboBox* CB_307_8 = nullptr;

    QGroupBox* GB_308 = nullptr;
    StringGrid* SG_308 = nullptr;
    QComboBox* CB_308SHour = nullptr;
    QComboBox* CB_308SMin = nullptr;
    QComboBox* CB_308EHour = nullptr;
    QComboBox* CB_308EMin = nullptr;

    QGroupBox* GB_310 = nullptr;
    QLineEdit* mskZ310 = nullptr;  // 80 characters
};

}  // namespace pabx
