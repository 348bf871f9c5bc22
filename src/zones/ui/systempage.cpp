#include "systempage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

SystemPage::SystemPage(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    PG1_SysInfo = named<QFrame>(QStringLiteral("PG1_SysInfo"), page);
    PG1_SysInfo->setFrameShape(QFrame::StyledPanel);
    auto* info = new QGridLayout(PG1_SysInfo);
    lblType = captionLabel(QStringLiteral("lblType"), PG1_SysInfo);
    lblVersion = captionLabel(QStringLiteral("lblVersion"), PG1_SysInfo);
    lblPort = captionLabel(QStringLiteral("lblPort"), PG1_SysInfo);
    lblMode = captionLabel(QStringLiteral("lblMode"), PG1_SysInfo);
    lblStation = captionLabel(QStringLiteral("lblStation"), PG1_SysInfo);
    lblMaxStation = captionLabel(QStringLiteral("lblMaxStation"), PG1_SysInfo);
    lblCO = captionLabel(QStringLiteral("lblCO"), PG1_SysInfo);
    lblMaxCO = captionLabel(QStringLiteral("lblMaxCO"), PG1_SysInfo);
    imgProduct = named<QLabel>(QStringLiteral("imgProduct"), PG1_SysInfo);
    imgProduct->setMinimumSize(scaled(160), 90);
    imgProduct->setAlignment(Qt::AlignCenter);
    imgStatus = named<QLabel>(QStringLiteral("imgStatus"), PG1_SysInfo);
    imgStatus->setFixedSize(32, 32);
    info->addWidget(imgProduct, 0, 0, 4, 1);
    info->addWidget(lblType, 0, 1);
    info->addWidget(lblVersion, 1, 1);
    info->addWidget(lblPort, 2, 1);
    info->addWidget(lblMode, 3, 1);
    info->addWidget(lblStation, 0, 2);
    info->addWidget(lblMaxStation, 1, 2);
    info->addWidget(lblCO, 2, 2);
    info->addWidget(lblMaxCO, 3, 2);
    info->addWidget(imgStatus, 0, 3, 4, 1, Qt::AlignTop | Qt::AlignRight);
    info->setColumnStretch(1, 1);
    info->setColumnStretch(2, 1);

    GB_100 = zoneBox(ZoneId::Z100, page);
    auto* zone100 = new QVBoxLayout(GB_100);
    CB_Z100 = dropDownList(QStringLiteral("CB_Z100"), GB_100);
    SG_100 = named<StringGrid>(QStringLiteral("SG_100"), GB_100);
    SG_100->setColCount(2);
    SG_100->setRowCount(46);
    SG_100->setColWidth(0, scaled(240));
    SG_100->setColWidth(1, scaled(74));
    SG_100->setCellsEditable(true);
    auto* z100Choice = new QHBoxLayout;
    z100Choice->addStretch(1);
    z100Choice->addWidget(CB_Z100);
    zone100->addLayout(z100Choice);
    zone100->addWidget(SG_100, 1);

    GB_200 = zoneBox(ZoneId::Z200, page);
    auto* zone200 = new QVBoxLayout(GB_200);
    CB_Z200 = named<QComboBox>(QStringLiteral("CB_Z200"), GB_200);
    CB_Z200->setEditable(true);
    CB_Z200->setMinimumWidth(scaled(126));
    SG_200 = named<StringGrid>(QStringLiteral("SG_200"), GB_200);
    SG_200->setColCount(2);
    SG_200->setRowCount(56);
    SG_200->setColWidth(0, scaled(195));
    SG_200->setColWidth(1, scaled(126));
    auto* z200Choice = new QHBoxLayout;
    z200Choice->addStretch(1);
    z200Choice->addWidget(CB_Z200);
    zone200->addLayout(z200Choice);
    zone200->addWidget(SG_200, 1);

    auto* zones = new QHBoxLayout;
    zones->addWidget(GB_100, 1);
    zones->addWidget(GB_200, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PG1_SysInfo);
    layout->addLayout(zones, 1);
}

}  // namespace pabx
