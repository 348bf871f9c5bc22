/*
 * Builds the first Zone400 tab: four zone group boxes in a two-by-two grid. Three boxes each hold
 * a drop-down list and a grid from makeGridGroup; the Zone403 box holds a check box above a grid
 * with no list.
 */
#include "zone400page1.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

Zone400Page1::Zone400Page1(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    GB_400 = zoneBox(ZoneId::Z400, page);
    CB_400 = dropDownList(QStringLiteral("CB_400"), GB_400);
    SG_400 = makeGridGroup(GB_400, QStringLiteral("SG_400"), CB_400, 5, true);

    GB_401 = zoneBox(ZoneId::Z401, page);
    CB_401 = dropDownList(QStringLiteral("CB_401"), GB_401);
    SG_401 = makeGridGroup(GB_401, QStringLiteral("SG_401"), CB_401, 5, true);

    GB_402 = zoneBox(ZoneId::Z402, page);
    CB_402 = dropDownList(QStringLiteral("CB_402"), GB_402);
    SG_402 = makeGridGroup(GB_402, QStringLiteral("SG_402"), CB_402, 5, true);

    GB_403 = zoneBox(ZoneId::Z403, page);
    chkDup = named<QCheckBox>(QStringLiteral("chkDup"), GB_403);
    SG_403 = makeGridGroup(GB_403, QStringLiteral("SG_403"), nullptr, 2, true);
    SG_403->setColWidth(1, scaled(90));
    // Index 0 puts chkDup above the grid; the cast relies on the box's layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(GB_403->layout())->insertWidget(0, chkDup);

    auto* layout = new QGridLayout(page);
    layout->addWidget(GB_400, 0, 0);
    layout->addWidget(GB_401, 0, 1);
    layout->addWidget(GB_402, 1, 0);
    layout->addWidget(GB_403, 1, 1);
    // Equal stretches share the page evenly between the four boxes.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 1);
}

}  // namespace pabx
