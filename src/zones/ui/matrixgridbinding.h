#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QComboBox;

namespace pabx {

struct ByteMatrix;
class DataDocument;
class ExtensionDirectory;
class StringGrid;

// Ties a matrix grid of one byte per cell to the data and to the combo box beside it, by the rules
// every such grid of the zone pages shares: the combo box follows the current cell, choosing an item
// stores it in the current cell, a typed text is checked on every change and stored when it is
// whole, and selecting a cell or leaving the grid draws every cell again from the data image. A cell
// without a byte (a grid larger than its zone) shows nothing and stores nothing.
class MatrixGridBinding final : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        Station,  // a port: shown as its extension number, typed as one, chosen among the stations
        Value,    // the index of an item of the combo box, shown in decimal
        CoLine,   // a CO line number, shown with two digits
    };
    // The byte of the cell in row and column (both from 1), or none.
    using CellByte = std::function<std::optional<int>(int row, int column)>;

    MatrixGridBinding(StringGrid* grid, QComboBox* combo, DataDocument& document,
                      const ExtensionDirectory& directory, Kind kind, QObject* parent = nullptr);

    // The cells and the data rows and columns the grid gets: the grid is shaped rows + 1 by columns + 1.
    void setCells(int rows, int columns, CellByte cellByte);
    // The cells of a byte matrix, the grid shaped to the matrix.
    void setCells(const ByteMatrix& matrix);
    // Value cells: how many characters a typed text needs and may have.
    void setTypedLengths(int minLength, int maxLength);
    // CO line cells: the highest CO line number.
    void setMaxCo(int maxCo) { m_maxCo = maxCo; }

    // Draws every data cell from the data image.
    void redraw();
    // Makes cell (1, 1) current and lets the combo box show its value.
    void selectFirstCell();
    // The grid's OnClick: the combo box shows the current cell's value.
    void showCurrentInCombo();
    // The combo box's OnClick: its item into the current cell.
    void comboChosen(int item);
    // The grid's OnSetEditText.
    void commit(int col, int row, const QString& text);

private:
    QString cellText(int byte) const;
    int comboItemOf(int byte) const;

    StringGrid* m_grid;
    QComboBox* m_combo;
    DataDocument& m_document;
    const ExtensionDirectory& m_directory;
    Kind m_kind;
    CellByte m_cellByte;
    int m_rows = 0;
    int m_columns = 0;
    int m_minLength = 1;
    int m_maxLength = 2;
    int m_maxCo = 0;
    bool m_filling = false;
};

}  // namespace pabx
