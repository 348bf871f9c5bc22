#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <array>

#include "widgets/tabpage.h"

namespace pabx {

// The key pad page (TabSheet5, "KeyPad"): one key group of a key telephone or a DSS console on an
// 8 x 8 pad. The pad keeps its designed geometry: the key of row r (1 = bottom) and column c stands
// at a fixed place, and the key pad's layouts move and hide keys by those places.
class KeyPadPage final : public TabPage {
    Q_OBJECT
public:
    explicit KeyPadPage(QWidget* parent = nullptr);

    // Places on the pad, row and column from 0, row 0 at the bottom.
    static QRect imageGeometry(int row, int col) { return {12 + 88 * col, 408 - 48 * row, 80, 30}; }
    static QRect listGeometry(int row, int col) { return {37 + 88 * col, 412 - 48 * row, 51, 21}; }

    // The pictures of the four key kinds (80 x 30): station, CO line, function, speed dial.
    static QPixmap keyPicture(const QColor& colour, const QString& label);

    QFrame* pnlKeyPad = nullptr;
    QToolButton* spdZ500 = nullptr;  // key telephones
    QToolButton* spdZ501 = nullptr;  // DSS consoles, flat at first
    QComboBox* CB_500_Group = nullptr;
    QComboBox* CB_PHONETYPE = nullptr;
    QComboBox* CB_DSS_PHONE = nullptr;
    QComboBox* CB_KeyFunc = nullptr;
    QLabel* imgST = nullptr;
    QLabel* imgCO = nullptr;
    QLabel* imgSPD = nullptr;
    QLabel* imgFN = nullptr;
    // img11 .. img88 and cb11 .. cb88: [row][column], row 0 the bottom row.
    std::array<std::array<QLabel*, 8>, 8> img{};
    std::array<std::array<QComboBox*, 8>, 8> cb{};
    QComboBox* cboSTNo = nullptr;  // never shown: the station list that station keys copy
};

}  // namespace pabx
