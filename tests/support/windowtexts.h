#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace pabx::test {

// Which grid cells a text walk takes: those of the grid's present shape, or every cell it holds
// (also those stored beyond the shape, which show once the grid grows), named with their place.
enum class GridCells { Shown, Held };

// Every caption, list item and grid cell of the controls under root, each with the control's name.
QList<QPair<QString, QString>> WidgetTexts(QWidget& root, GridCells cells);

}  // namespace pabx::test
