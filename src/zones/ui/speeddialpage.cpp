/*
 * Builds the speed-dial tab: the zone's group box holding the CB_SPD list above the editable
 * four-column SG_SPD grid, all placed in the page's content widget.
 */
#include "speeddialpage.h"

#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

SpeedDialPage::SpeedDialPage(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();
    GB_SPD = zoneBox(ZoneId::Spd, page);
    CB_SPD = dropDownList(QStringLiteral("CB_SPD"), GB_SPD);
    // The list is sized to hold at least eight characters, even before items are added.
    CB_SPD->setMinimumContentsLength(8);
    SG_SPD = makeGridGroup(GB_SPD, QStringLiteral("SG_SPD"), CB_SPD, 4, true);
    // These widths replace the default widths makeGridGroup gave all four columns.
    SG_SPD->setColWidth(0, scaled(100));
    SG_SPD->setColWidth(1, scaled(152));
    SG_SPD->setColWidth(2, scaled(256));
    SG_SPD->setColWidth(3, scaled(189));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(GB_SPD);
}

}  // namespace pabx
