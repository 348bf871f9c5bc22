#pragma once

#include <QHash>
#include <QTableView>
#include <algorithm>

namespace pabx {

class StringGridModel;

// A grid of texts in the manner the zone pages are written for: cells are addressed (column, row)
// from 0, including the title row and title column, and every cell ever written keeps its text
// whatever the grid's current shape, so titles written before a grid is sized show once it grows.
//
// The first fixed row is shown as the column header and the first fixed column as the row header,
// so titles stay in view while the grid scrolls; cell (0, 0) is drawn in the corner. A grid never
// has fewer than one row and one column, and always fewer fixed rows (columns) than rows (columns):
// a grid cut to one row shows that row as an ordinary row, and gets its title row back when it
// grows again.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    int RowCount() const { return m_rowCount; }
    int ColCount() const { return m_colCount; }
    // Counts below one are taken as one.
    void setRowCount(int rows);
    void setColCount(int cols);

    // The designed numbers of title rows and columns; in force up to one less than the count.
    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    // The numbers in force with the grid's present shape.
    int effectiveFixedRows() const { return std::min(m_fixedRows, m_rowCount - 1); }
    int effectiveFixedCols() const { return std::min(m_fixedCols, m_colCount - 1); }

    // The text of a cell, shown or not; empty for a cell never written.
    QString Cells(int col, int row) const;
    // Writes a cell; a cell outside the present shape keeps its text until the grid grows to it.
    // Negative positions are ignored.
    void setCells(int col, int row, const QString& text);

    // The current cell; (-1, -1) when there is none.
    int Col() const;
    int Row() const;
    void setCurrentCell(int col, int row);

    // Column width in pixels; the width of column 0 is the width of the title column.
    void setColWidth(int col, int width);
    int colWidth(int col) const;
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    // The point size of the grid's font; 0 gives the platform's default font. Row heights and
    // column widths stay as they are.
    void setFontSize(int pointSize);
    int fontSize() const { return m_fontSize; }

    // Cells may be typed into (otherwise the grid only selects).
    void setCellsEditable(bool editable);
    bool cellsEditable() const { return m_editable; }
    // Selection of whole rows rather than single cells.
    void setRowSelect(bool rowSelect);

signals:
    // The current cell moved to (col, row).
    void cellSelected(int col, int row);
    // A cell was clicked.
    void cellClicked(int col, int row);
    // The text of a cell being typed into changed; the cell already holds the new text.
    void editTextChanged(int col, int row, const QString& text);
    // The focus left the grid and its editor.
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class StringGridModel;
    friend class StringGridDelegate;
    static quint64 key(int col, int row) { return (quint64(uint32_t(col)) << 32) | uint32_t(row); }
    int headerRows() const { return effectiveFixedRows() > 0 ? 1 : 0; }
    int headerCols() const { return effectiveFixedCols() > 0 ? 1 : 0; }
    void reshape(int rows, int cols, int fixedRows, int fixedCols);
    void applyHeaders();
    void applyColumnWidths();
    void editorTextEdited(int col, int row, const QString& text);

    StringGridModel* m_model = nullptr;
    QHash<quint64, QString> m_cells;
    QHash<int, int> m_colWidths;
    int m_defaultColWidth = 64;
    int m_rowCount = 5;
    int m_colCount = 5;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_fontSize = 0;
    bool m_editable = false;
    QWidget* m_corner = nullptr;
};

}  // namespace pabx
