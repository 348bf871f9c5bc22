/*
 * Builds the second Zone400 tab: the Zone405 box, with its list and grid, above the Zone406411
 * box, whose grid has no list. The two boxes share the height equally.
 */
#include "zone400page2.h"

#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

Zone400Page2::Zone400Page2(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    GB_405 = zoneBox(ZoneId::Z405, page);
    CB_405 = dropDownList(QStringLiteral("CB_405"), GB_405);
    SG_405 = makeGridGroup(GB_405, QStringLiteral("SG_405"), CB_405, 5, true);

    GB_406411 = zoneBox(ZoneId::Z406411, page);
    SG_406411 = makeGridGroup(GB_406411, QStringLiteral("SG_406411"), nullptr, 7, true);
    SG_406411->setDefaultColWidth(scaled(100));
    SG_406411->setColWidth(0, scaled(90));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(GB_405, 1);
    layout->addWidget(GB_406411, 1);
}

}  // namespace pabx
