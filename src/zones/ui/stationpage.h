#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The station page (TabSheet6, "Zone500"): the settings of one port at a time, Zone502 to Zone509.
class StationPage final : public TabPage {
    Q_OBJECT
public:
    explicit StationPage(QWidget* parent = nullptr);

    QLabel* lbl502PortNo = nullptr;
    QComboBox* CB_Port = nullptr;
    QLabel* lbl502STNo = nullptr;
    QComboBox* CB_STNo = nullptr;
    QLabel* lblSTName = nullptr;
    QLineEdit* mskSTName = nullptr;
    QPushButton* btnExtDetail = nullptr;
    QPushButton* btnInherit = nullptr;

    QGroupBox* GB_502 = nullptr;
    std::array<QComboBox*, 4> CB_502_STNo{};  // CB_502_STNo1 .. CB_502_STNo4: the extension digits
    QComboBox* cboDSS = nullptr;              // master of a DSS console, shown instead of the digits
    QLabel* lbl502_2 = nullptr;
    QComboBox* CB_502_STType = nullptr;
    QCheckBox* chk502_3 = nullptr;  // never shown: carries the caption of lbl502_3
    QLabel* lbl502_3 = nullptr;
    QComboBox* CB_DssGP = nullptr;
    QLabel* lbl502_4 = nullptr;
    QComboBox* CB_502_4 = nullptr;
    QLabel* lbl502_5 = nullptr;
    QComboBox* CB_SLTType = nullptr;
    QLabel* lbl502_6 = nullptr;
    QComboBox* CB_CIDMSG = nullptr;
    QCheckBox* chk502_7 = nullptr;  // never shown: carries the caption of lbl502_7
    QLabel* lbl502_7 = nullptr;
    QComboBox* CB_CallRes = nullptr;

    QGroupBox* GB_503 = nullptr;
    std::array<QLabel*, 8> lbl503{};     // lbl503_1 .. lbl503_8
    std::array<QComboBox*, 8> CB_503{};  // CB_503_1 .. CB_503_8

    QGroupBox* GB_504 = nullptr;
    std::array<QLabel*, 8> lbl504{};
    std::array<QComboBox*, 8> CB_504{};

    QGroupBox* GB_505 = nullptr;
    std::array<QCheckBox*, 8> chk505{};  // chk505_1 .. chk505_8
    QGroupBox* GB_506 = nullptr;
    std::array<QCheckBox*, 8> chk506{};

    QGroupBox* GB_507 = nullptr;
    QLabel* lbl507_1 = nullptr;
    QComboBox* CB_507_1 = nullptr;
    QLabel* lbl507_2 = nullptr;
    QComboBox* CB_507_2 = nullptr;

    QGroupBox* GB_508 = nullptr;
    QRadioButton* opt508_1 = nullptr;
    QComboBox* CB_508_1 = nullptr;
    QRadioButton* opt508_2 = nullptr;
    QComboBox* CB_508_2 = nullptr;

    QGroupBox* GB_509 = nullptr;
    StringGrid* SG_509 = nullptr;
    QComboBox* CB_509 = nullptr;
};

}  // namespace pabx
