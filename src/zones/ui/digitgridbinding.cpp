/*
 * Keeps a digit grid and the document's bytes in step. Each edit is converted by CommitDigitText
 * and written straight into the document. When redraw-on-select is on, selecting a cell or leaving
 * the grid redraws every data cell from the stored bytes. Grid column c, counted from 1, maps to
 * m_columns[c - 1].
 */
#include "digitgridbinding.h"

#include "core/datadocument.h"
#include "widgets/stringgrid.h"

namespace pabx {

DigitGridBinding::DigitGridBinding(StringGrid* grid, DataDocument& document, DigitChars chars,
                                   QObject* parent)
    : QObject(parent), m_grid(grid), m_document(document), m_chars(chars) {
    connect(grid, &StringGrid::editTextChanged, this, &DigitGridBinding::commit);
    connect(grid, &StringGrid::cellSelected, this, [this] {
        if (m_redrawOnSelect) redraw();
    });
    connect(grid, &StringGrid::exited, this, [this] {
        if (m_redrawOnSelect) redraw();
    });
}

void DigitGridBinding::setColumns(const QList<Column>& columns) {
    m_columns = columns;
}

QString DigitGridBinding::cellText(int col, int row) const {
    const Column& column = m_columns[col - 1];
    if (m_masked && m_masked(row)) return PasswordMaskText();
    // Row r reads entry r - 1: with base 100 and width 4, row 3 reads bytes 108 to 111.
    return ZoneDigitsText(m_document.bytes(column.base + column.width * (row - 1), column.width));
}

void DigitGridBinding::redraw() {
    for (int c = 1; c <= m_columns.size(); ++c) {
        // The grid's row 0 is not data, and rows past the table's entries are left untouched.
        const int rows = std::min(m_columns[c - 1].entries, m_grid->RowCount() - 1);
        for (int r = 1; r <= rows; ++r) m_grid->setCells(c, r, cellText(c, r));
    }
}

void DigitGridBinding::commit(int col, int row, const QString& text) {
    if (col < 1 || col > m_columns.size()) return;
    const Column& column = m_columns[col - 1];
    // A row past the zone's entries has no bytes of its own.
    if (row < 1 || row > column.entries) return;
    // The mask text itself is no password: committing it would store eight codes 11.
    if (m_masked && m_masked(row) && text == PasswordMaskText()) return;

    // The document is marked modified even when every character is refused.
    m_document.setModified(true);
    const DigitCommit result = CommitDigitText(text, column.width, m_chars);
    if (result.cellText != text) m_grid->setCells(col, row, result.cellText);
    const int entry = column.base + column.width * (row - 1);
    for (int k = 0; k < result.codes.size(); ++k) {
        // Positions with no code keep their stored byte.
        if (result.codes[k]) m_document.setByte(entry + k, *result.codes[k]);
    }
    if (result.beep) emit beeped();
}

}  // namespace pabx
