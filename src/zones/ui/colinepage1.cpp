/*
 * Builds the widgets of the first CO-line page and lays them out; it reads and writes no data. A
 * header row picks the line and edits its name. The left column stacks the Zone600/601, Zone602
 * and Zone603 grid groups, each grid with its own drop-down list. The right column holds the eight
 * Zone604 lists above the single settings Zone605 to Zone616. Each widget gets an object name, and
 * the public pointers let CoLineView fill and connect the widgets after construction.
 */
#include "colinepage1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

CoLinePage1::CoLinePage1(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    lbl600CO = captionLabel(QStringLiteral("lbl600CO"), page);
    CB_600CO = dropDownList(QStringLiteral("CB_600CO"), page);
    // Leaves room for six characters of line text.
    CB_600CO->setMinimumContentsLength(6);
    lblCOName = captionLabel(QStringLiteral("lblCOName"), page);
    mskCOName = named<QLineEdit>(QStringLiteral("mskCOName"), page);
    // The limit here is twelve characters; CoLineView sets it again to NameLength.
    mskCOName->setMaxLength(12);
    lblCOName->setBuddy(mskCOName);  // the edit is known by its caption, to assistive tools as well
    btnCODetail = named<QPushButton>(QStringLiteral("btnCODetail"), page);
    auto* header = new QHBoxLayout;
    header->addWidget(lbl600CO);
    header->addWidget(CB_600CO);
    header->addSpacing(12);
    header->addWidget(lblCOName);
    header->addWidget(mskCOName);
    // The stretch pushes the detail button to the right edge.
    header->addStretch(1);
    header->addWidget(btnCODetail);

    GB_600601 = zoneBox(ZoneId::Z600, page);
    CB_600601 = dropDownList(QStringLiteral("CB_600601"), GB_600601);
    // The grid group holds the grid together with its list, CB_600601.
    SG_600601 = makeGridGroup(GB_600601, QStringLiteral("SG_600601"), CB_600601, 5, true);

    GB_602 = zoneBox(ZoneId::Z602, page);
    CB_602 = dropDownList(QStringLiteral("CB_602"), GB_602);
    SG_602 = makeGridGroup(GB_602, QStringLiteral("SG_602"), CB_602, 5, true);

    GB_603 = zoneBox(ZoneId::Z603, page);
    CB_603 = dropDownList(QStringLiteral("CB_603"), GB_603);
    SG_603 = makeGridGroup(GB_603, QStringLiteral("SG_603"), CB_603, 5, true);

    GB_604 = zoneBox(ZoneId::Z604, page);
    {
        auto* layout = new QGridLayout(GB_604);
        // Eight label and list pairs, numbered 1..8 in their object names, with pair i on grid row
        // i.
        for (int i = 0; i < 8; ++i) {
            lbl604[size_t(i)] = captionLabel(QStringLiteral("lbl604_%1").arg(i + 1), GB_604);
            CB_604[size_t(i)] = dropDownList(QStringLiteral("CB_604_%1").arg(i + 1), GB_604);
            CB_604[size_t(i)]->setMinimumContentsLength(10);
            layout->addWidget(lbl604[size_t(i)], i, 0);
            layout->addWidget(CB_604[size_t(i)], i, 1);
        }
        // The label column takes the spare width.
        layout->setColumnStretch(0, 1);
    }

    GB_605505509 = named<QGroupBox>(QStringLiteral("GB_605505509"), page);
    {
        auto* layout = new QGridLayout(GB_605505509);
        int row = 0;
        // row is captured by reference and incremented, so each call puts its label and list on
        // the next grid row and the call order is the order on screen. Names are built from the
        // zone, for example "lbl605" and "CB_605".
        auto single = [&](const QString& zone, QLabel*& label, QComboBox*& list) {
            label = captionLabel(QStringLiteral("lbl") + zone, GB_605505509);
            list = dropDownList(QStringLiteral("CB_") + zone, GB_605505509);
            list->setMinimumContentsLength(10);
            layout->addWidget(label, row, 0);
            layout->addWidget(list, row++, 1);
        };
        single(QStringLiteral("605"), lbl605, CB_605);
        single(QStringLiteral("606"), lbl606, CB_606);
        single(QStringLiteral("609"), lbl609, CB_609);
        single(QStringLiteral("612"), lbl612, CB_612);
        single(QStringLiteral("613"), lbl613, CB_613);
        single(QStringLiteral("614"), lbl614, CB_614);
        single(QStringLiteral("615"), lbl615, CB_615);
        single(QStringLiteral("616"), lbl616, CB_616);
        layout->setColumnStretch(0, 1);
        // A stretch below the last used row keeps the settings at the top of the box.
        layout->setRowStretch(row, 1);
    }

    auto* grids = new QVBoxLayout;
    grids->addWidget(GB_600601, 1);
    grids->addWidget(GB_602, 1);
    grids->addWidget(GB_603, 1);
    auto* settings = new QVBoxLayout;
    settings->addWidget(GB_604);
    settings->addWidget(GB_605505509, 1);
    auto* body = new QHBoxLayout;
    // The grids get three parts of the width and the settings two.
    body->addLayout(grids, 3);
    body->addLayout(settings, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(header);
    // The body takes any extra height; the header keeps its natural height.
    layout->addLayout(body, 1);
}

}  // namespace pabx
