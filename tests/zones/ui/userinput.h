#pragma once

#include <QString>

class QWidget;

namespace pabx {
class StringGrid;
}

namespace pabx::test {

// Types text into a cell of a grid as a user does: the cell's editor opened, its text replaced key by
// key.
void TypeIntoCell(StringGrid* grid, int col, int row, const QString& text);
// Replaces the whole text of the open cell editor at once, as a paste does.
void PasteIntoCell(StringGrid* grid, int col, int row, const QString& text);
// Chooses item index of a drop-down list with the keyboard, as a user does.
void ChooseItem(QWidget* combo, int index);

}  // namespace pabx::test
