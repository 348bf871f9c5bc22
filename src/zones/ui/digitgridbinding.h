#pragma once

#include <QList>
#include <QObject>
#include <functional>

#include "zones/codetables.h"
#include "zones/digitgrid.h"

namespace pabx {

class DataDocument;
class StringGrid;

// Ties a digit-string grid to the data: every change of a data cell's text is committed at once
// (CommitDigitText), and selecting a cell or leaving the grid draws every data cell again from the
// data image, so a cell always ends up showing what was stored. Data row r of column c shows entry
// r - 1 of that column's table. Rows beyond a column's entries (a grid larger than its zone) show
// nothing and write nothing.
class DigitGridBinding final : public QObject {
    Q_OBJECT
public:
    // A column shows one table: entry e in data row e + 1.
    using Column = DigitTable;

    DigitGridBinding(StringGrid* grid, DataDocument& document, DigitChars chars, QObject* parent = nullptr);

    // Columns 1, 2, ... of the grid.
    void setColumns(const QList<Column>& columns);
    const QList<Column>& columns() const { return m_columns; }
    // Rows shown as the mask text instead of their digits (the programming passwords).
    void setMask(std::function<bool(int row)> masked) { m_masked = std::move(masked); }
    // Whether selecting and leaving draw the cells again (the Zone309 numbers do not).
    void setRedrawOnSelect(bool redraw) { m_redrawOnSelect = redraw; }

    // Draws every data cell from the data image.
    void redraw();
    // The commit of a cell's new text (the grid's OnSetEditText).
    void commit(int col, int row, const QString& text);

signals:
    // A refused character or too long a text.
    void beeped();

private:
    QString cellText(int col, int row) const;

    StringGrid* m_grid;
    DataDocument& m_document;
    DigitChars m_chars;
    QList<Column> m_columns;
    std::function<bool(int)> m_masked;
    bool m_redrawOnSelect = true;
};

}  // namespace pabx
