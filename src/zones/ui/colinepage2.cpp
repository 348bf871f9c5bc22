/*
 * Builds the widgets of the second CO-line page; like the first page, it only creates, names and
 * lays out widgets for a view to fill. The Zone607 and Zone608 grid groups sit side by side above
 * an ISDN box. That box holds the Zone610/611 settings and the Zone618 settings next to each
 * other, each picked by its own entry-number list.
 */
#include "colinepage2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

CoLinePage2::CoLinePage2(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    GB_607 = zoneBox(ZoneId::Z607, page);
    CB_607 = dropDownList(QStringLiteral("CB_607"), GB_607);
    SG_607 = makeGridGroup(GB_607, QStringLiteral("SG_607"), CB_607, 5, true);

    GB_608 = zoneBox(ZoneId::Z608, page);
    CB_608 = dropDownList(QStringLiteral("CB_608"), GB_608);
    SG_608 = makeGridGroup(GB_608, QStringLiteral("SG_608"), CB_608, 5, true);

    GB_ISDN = zoneBox(ZoneId::Isdn, page);
    GB_610611 = named<QGroupBox>(QStringLiteral("GB_610611"), GB_ISDN);
    {
        auto* layout = new QGridLayout(GB_610611);
        lbl610611No = captionLabel(QStringLiteral("lbl610611No"), GB_610611);
        // The entry list offers numberItems(1, 26).
        CB_610611No = dropDownList(QStringLiteral("CB_610611No"), GB_610611, numberItems(1, 26));
        lbl610 = captionLabel(QStringLiteral("lbl610"), GB_610611);
        // The three digit lists share one container, so together they fill the single cell beside
        // lbl610.
        digitSlots = named<QWidget>(QStringLiteral("pnl610Digits"), GB_610611);
        auto* digits = new QHBoxLayout(digitSlots);
        // Zero margins keep the lists in line with the widgets of the other rows.
        digits->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            CB_610[size_t(i)] =
                dropDownList(QStringLiteral("CB_610_%1").arg(i + 1), digitSlots, digitItems());
            // Each list offers the same digit items and needs only one character of room.
            CB_610[size_t(i)]->setMinimumContentsLength(1);
            digits->addWidget(CB_610[size_t(i)]);
        }
        // The stretch keeps the three lists packed at the left.
        digits->addStretch(1);
        lbl611 = captionLabel(QStringLiteral("lbl611"), GB_610611);
        CB_611 = dropDownList(QStringLiteral("CB_611"), GB_610611);
        CB_611->setMinimumContentsLength(10);
        layout->addWidget(lbl610611No, 0, 0);
        layout->addWidget(CB_610611No, 0, 1);
        layout->addWidget(lbl610, 1, 0);
        layout->addWidget(digitSlots, 1, 1);
        layout->addWidget(lbl611, 2, 0);
        layout->addWidget(CB_611, 2, 1);
        layout->setColumnStretch(0, 1);
    }
    // GB_618 is made inside GB_ISDN, beside GB_610611.
    GB_618 = zoneBox(ZoneId::Z618, GB_ISDN);
    {
        auto* layout = new QGridLayout(GB_618);
        lbl618_No = captionLabel(QStringLiteral("lbl618_No"), GB_618);
        CB_618_No = dropDownList(QStringLiteral("CB_618_No"), GB_618, numberItems(1, 26));
        lbl618 = captionLabel(QStringLiteral("lbl618"), GB_618);
        CB_618 = dropDownList(QStringLiteral("CB_618"), GB_618);
        CB_618->setMinimumContentsLength(10);
        layout->addWidget(lbl618_No, 0, 0);
        layout->addWidget(CB_618_No, 0, 1);
        layout->addWidget(lbl618, 1, 0);
        layout->addWidget(CB_618, 1, 1);
        layout->setColumnStretch(0, 1);
        // A stretch below row 1 keeps both rows at the top of the box.
        layout->setRowStretch(2, 1);
    }
    auto* isdn = new QHBoxLayout(GB_ISDN);
    isdn->addWidget(GB_610611, 1);
    isdn->addWidget(GB_618, 1);

    auto* grids = new QHBoxLayout;
    grids->addWidget(GB_607, 1);
    grids->addWidget(GB_608, 1);
    auto* layout = new QVBoxLayout(page);
    // The grids take the spare height; the ISDN box keeps its natural height.
    layout->addLayout(grids, 1);
    layout->addWidget(GB_ISDN);
}

}  // namespace pabx
