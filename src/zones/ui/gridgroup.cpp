/*
 * Builds the common zone group box. zoneBox names a group box after the zone's catalogue caption,
 * and makeGridGroup fills a box with an optional combo row above a grid that takes the remaining
 * height.
 */
#include "gridgroup.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "widgets/tabpage.h"

namespace pabx {

QGroupBox* zoneBox(ZoneId id, QWidget* parent) {
    return TabPage::named<QGroupBox>(QLatin1String(Zone(id).caption), parent);
}

StringGrid* makeGridGroup(QGroupBox* box, const QString& gridName, QComboBox* choice, int cols,
                          bool editable) {
    auto* layout = new QVBoxLayout(box);
    // The combo box sits in a row of its own with a stretch after it, so it keeps its natural
    // width instead of spanning the box.
    if (choice) {
        auto* row = new QHBoxLayout;
        row->addWidget(choice);
        row->addStretch(1);
        layout->addLayout(row);
    }
    auto* grid = TabPage::named<StringGrid>(gridName, box);
    grid->setColCount(cols);
    grid->setCellsEditable(editable);
    grid->setDefaultColWidth(TabPage::scaled(48));
    // Column 0 is set after the default width, so it alone is wider than the data columns.
    grid->setColWidth(0, TabPage::scaled(90));
    layout->addWidget(grid, 1);
    return grid;
}

}  // namespace pabx
