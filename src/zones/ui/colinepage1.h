#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

// The first CO line page (TabSheet7, "Zone600-1"): the settings of one CO line at a time and the
// system-wide matrices of Zone602 and Zone603.
class CoLinePage1 final : public TabPage {
    Q_OBJECT
public:
    explicit CoLinePage1(QWidget* parent = nullptr);

    QLabel* lbl600CO = nullptr;
    QComboBox* CB_600CO = nullptr;
    QLabel* lblCOName = nullptr;
    QLineEdit* mskCOName = nullptr;
    QPushButton* btnCODetail = nullptr;

    QGroupBox* GB_600601 = nullptr;
    StringGrid* SG_600601 = nullptr;
    QComboBox* CB_600601 = nullptr;

    QGroupBox* GB_602 = nullptr;
    StringGrid* SG_602 = nullptr;
    QComboBox* CB_602 = nullptr;

    QGroupBox* GB_603 = nullptr;
    StringGrid* SG_603 = nullptr;
    QComboBox* CB_603 = nullptr;

    QGroupBox* GB_604 = nullptr;
    std::array<QLabel*, 8> lbl604{};     // lbl604_1 .. lbl604_8
    std::array<QComboBox*, 8> CB_604{};  // CB_604_1 .. CB_604_8

    // The single settings of the chosen CO line.
    QGroupBox* GB_605505509 = nullptr;
    QLabel* lbl605 = nullptr;
    QComboBox* CB_605 = nullptr;
    QLabel* lbl606 = nullptr;
    QComboBox* CB_606 = nullptr;
    QLabel* lbl609 = nullptr;
    QComboBox* CB_609 = nullptr;
    QLabel* lbl612 = nullptr;
    QComboBox* CB_612 = nullptr;
    QLabel* lbl613 = nullptr;
    QComboBox* CB_613 = nullptr;
    QLabel* lbl614 = nullptr;
    QComboBox* CB_614 = nullptr;
    QLabel* lbl615 = nullptr;
    QComboBox* CB_615 = nullptr;
    QLabel* lbl616 = nullptr;
    QComboBox* CB_616 = nullptr;
};

}  // namespace pabx
