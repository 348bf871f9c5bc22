/*
 * Builds the Zone300 page's widgets and lays them out; the file connects no signal and reads no
 * data. timeGrid puts a row of combo boxes above a whole-row-selecting grid, and the three time
 * tables are made with it. Passwords, relays, sensors and the Zone307 options stack on the left,
 * the time tables on the right, and the Zone310 text spans both columns below, with the right
 * column taking three parts of the spare width to the left's two.
 */
#include "zone300page.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

namespace {
// A group box whose grid is edited with the row of combo boxes above it.
StringGrid* timeGrid(const QString& name, QGroupBox* box, int cols, const QList<QComboBox*>& choices) {
    // The combo boxes sit left to right in the order given, held to the left by the stretch after
    // them. Column 0 is the caption column at 110 scaled pixels and every other column 62, so cols
    // 5 gives four value columns.
    auto* layout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    for (QComboBox* choice : choices) row->addWidget(choice);
    row->addStretch(1);
    layout->addLayout(row);
    auto* grid = TabPage::named<StringGrid>(name, box);
    grid->setColCount(cols);
    grid->setRowSelect(true);
    grid->setColWidth(0, TabPage::scaled(110));
    for (int c = 1; c < cols; ++c) grid->setColWidth(c, TabPage::scaled(62));
    layout->addWidget(grid, 1);
    return grid;
}
}  // namespace

Zone300Page::Zone300Page(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    GB_301 = zoneBox(ZoneId::Z301, page);
    {
        auto* layout = new QVBoxLayout(GB_301);
        SG_301 = named<StringGrid>(QStringLiteral("SG_301"), GB_301);
        // Unlike the time grids, SG_301's two columns take typed text in their cells.
        SG_301->setColCount(2);
        SG_301->setColWidth(0, scaled(130));
        SG_301->setColWidth(1, scaled(90));
        SG_301->setCellsEditable(true);
        layout->addWidget(SG_301);
    }

    GB_302 = zoneBox(ZoneId::Z302, page);
    {
        auto* layout = new QHBoxLayout(GB_302);
        CB_302 = dropDownList(QStringLiteral("CB_302"), GB_302);
        CB_302Item = dropDownList(QStringLiteral("CB_302Item"), GB_302);
        layout->addWidget(CB_302);
        layout->addWidget(CB_302Item, 1);
    }

    GB_303 = zoneBox(ZoneId::Z303, page);
    {
        auto* layout = new QHBoxLayout(GB_303);
        CB_303 = dropDownList(QStringLiteral("CB_303"), GB_303);
        CB_303Item = dropDownList(QStringLiteral("CB_303Item"), GB_303);
        // The only box in this zone given its items here, the two high/low levels.
        CB_303HiLow = dropDownList(QStringLiteral("CB_303HiLow"), GB_303,
                                   {QStringLiteral("0-High"), QStringLiteral("1-Low")});
        layout->addWidget(CB_303);
        layout->addWidget(CB_303Item, 1);
        layout->addWidget(CB_303HiLow);
    }

    GB_305 = zoneBox(ZoneId::Z305, page);
    CB_305_1 = dropDownList(QStringLiteral("CB_305_1"), GB_305);
    CB_305_2 = dropDownList(QStringLiteral("CB_305_2"), GB_305);
    CB_305_3 = dropDownList(QStringLiteral("CB_305_3"), GB_305);
    // Four columns: the caption and one column for each of the three combo boxes above.
    SG_305 = timeGrid(QStringLiteral("SG_305"), GB_305, 4, {CB_305_1, CB_305_2, CB_305_3});

    GB_306 = zoneBox(ZoneId::Z306, page);
    CB_306SHour = dropDownList(QStringLiteral("CB_306SHour"), GB_306);
    CB_306SMin = dropDownList(QStringLiteral("CB_306SMin"), GB_306);
    CB_306EHour = dropDownList(QStringLiteral("CB_306EHour"), GB_306);
    CB_306EMin = dropDownList(QStringLiteral("CB_306EMin"), GB_306);
    // Five columns: the caption, then start hour, start minute, end hour, end minute as the boxes
    // are ordered.
    SG_306 =
        timeGrid(QStringLiteral("SG_306"), GB_306, 5, {CB_306SHour, CB_306SMin, CB_306EHour, CB_306EMin});

    GB_308 = zoneBox(ZoneId::Z308, page);
    CB_308SHour = dropDownList(QStringLiteral("CB_308SHour"), GB_308);
    CB_308SMin = dropDownList(QStringLiteral("CB_308SMin"), GB_308);
    CB_308EHour = dropDownList(QStringLiteral("CB_308EHour"), GB_308);
    CB_308EMin = dropDownList(QStringLiteral("CB_308EMin"), GB_308);
    SG_308 =
        timeGrid(QStringLiteral("SG_308"), GB_308, 5, {CB_308SHour, CB_308SMin, CB_308EHour, CB_308EMin});

    GB_307 = zoneBox(ZoneId::Z307, page);
    {
        auto* layout = new QGridLayout(GB_307);
        lbl307_1 = captionLabel(QStringLiteral("lbl307_1"), GB_307);
        CB_307_1 = dropDownList(QStringLiteral("CB_307_1"), GB_307);
        chk307_2 = named<QCheckBox>(QStringLiteral("chk307_2"), GB_307);
        chk307_3 = named<QCheckBox>(QStringLiteral("chk307_3"), GB_307);
        chk307_4 = named<QCheckBox>(QStringLiteral("chk307_4"), GB_307);
        chk307_5 = named<QCheckBox>(QStringLiteral("chk307_5"), GB_307);
        lbl307_6 = captionLabel(QStringLiteral("lbl307_6"), GB_307);
        CB_307_6 = dropDownList(QStringLiteral("CB_307_6"), GB_307);
        lbl307_7 = captionLabel(QStringLiteral("lbl307_7"), GB_307);
        // The only box in Zone307 filled with digitItems.
        CB_307_7 = dropDownList(QStringLiteral("CB_307_7"), GB_307, digitItems());
        lbl307_8 = captionLabel(QStringLiteral("lbl307_8"), GB_307);
        CB_307_8 = dropDownList(QStringLiteral("CB_307_8"), GB_307);
        // Each caption and its box share a row; each check box spans both columns, and the stretch
        // on the row after the last pushes them all to the top.
        int row = 0;
        layout->addWidget(lbl307_1, row, 0);
        layout->addWidget(CB_307_1, row++, 1);
        for (QCheckBox* box : {chk307_2, chk307_3, chk307_4, chk307_5})
            layout->addWidget(box, row++, 0, 1, 2);
        layout->addWidget(lbl307_6, row, 0);
        layout->addWidget(CB_307_6, row++, 1);
        layout->addWidget(lbl307_7, row, 0);
        layout->addWidget(CB_307_7, row++, 1);
        layout->addWidget(lbl307_8, row, 0);
        layout->addWidget(CB_307_8, row++, 1);
        layout->setRowStretch(row, 1);
        layout->setColumnStretch(0, 1);
    }

    GB_310 = zoneBox(ZoneId::Z310, page);
    {
        auto* layout = new QHBoxLayout(GB_310);
        mskZ310 = named<QLineEdit>(QStringLiteral("mskZ310"), GB_310);
        mskZ310->setMaxLength(80);
        layout->addWidget(mskZ310);
    }

    // Passwords, relays, sensors and the call-record options on the left; the three time tables, each
    // as wide as all its columns, on the right.
    auto* left = new QVBoxLayout;
    left->addWidget(GB_301, 1);
    left->addWidget(GB_302);
    left->addWidget(GB_303);
    left->addWidget(GB_307);
    auto* right = new QVBoxLayout;
    // Stretch 1, 2, 1: SG_306 gets twice the spare height of each other table.
    right->addWidget(GB_305, 1);
    right->addWidget(GB_306, 2);
    right->addWidget(GB_308, 1);
    auto* layout = new QGridLayout(page);
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
    // The Zone310 text goes on row 1 across both columns; row 0 takes all the spare height.
    layout->addWidget(GB_310, 1, 0, 1, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(0, 1);
}

}  // namespace pabx
