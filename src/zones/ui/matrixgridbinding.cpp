/*
 * Keeps a matrix grid, its combo box and the document's bytes in step. setCells shapes the grid
 * and installs the cell-to-byte function; from then on the grid's signals drive commit on typing,
 * a redraw and combo update on selection, a combo update on click and a redraw on leaving, and the
 * combo's activated signal drives comboChosen. m_filling mutes these reactions while the binding
 * itself changes the grid. m_kind decides how a byte becomes text and back: station ports through
 * the extension directory, values as decimal item indexes, CO lines as two digits.
 */
#include "matrixgridbinding.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include "core/datadocument.h"
#include "core/helpers.h"
#include "widgets/stringgrid.h"
#include "zones/bytematrix.h"
#include "zones/extensiondirectory.h"
#include "zones/matrixcells.h"

namespace pabx {

MatrixGridBinding::MatrixGridBinding(StringGrid* grid, QComboBox* combo, DataDocument& document,
                                     const ExtensionDirectory& directory, Kind kind, QObject* parent)
    : QObject(parent),
      m_grid(grid),
      m_combo(combo),
      m_document(document),
      m_directory(directory),
      m_kind(kind) {
    connect(grid, &StringGrid::editTextChanged, this, &MatrixGridBinding::commit);
    // Selecting a cell redraws every cell before the combo box follows it, so text left in a cell
    // by an unfinished entry is replaced by the stored data.
    connect(grid, &StringGrid::cellSelected, this, [this] {
        if (m_filling) return;
        redraw();
        showCurrentInCombo();
    });
    connect(grid, &StringGrid::cellClicked, this, [this] {
        if (!m_filling) showCurrentInCombo();
    });
    connect(grid, &StringGrid::exited, this, &MatrixGridBinding::redraw);
    connect(combo, &QComboBox::activated, this, &MatrixGridBinding::comboChosen);
}

void MatrixGridBinding::setCells(int rows, int columns, CellByte cellByte) {
    // Negative counts become 0, which leaves a grid of headings only.
    m_rows = std::max(0, rows);
    m_columns = std::max(0, columns);
    m_cellByte = std::move(cellByte);
    // m_filling is held while the grid is resized, so any selection signal the resize causes is
    // ignored.
    const QScopedValueRollback filling(m_filling, true);
    m_grid->setRowCount(m_rows + 1);
    m_grid->setColCount(m_columns + 1);
}

void MatrixGridBinding::setCells(const ByteMatrix& matrix) {
    // The matrix is captured by value, so the cell function keeps its own copy after the argument
    // is gone.
    setCells(matrix.rows, matrix.columns, [matrix](int row, int column) { return matrix.cell(row, column); });
}

void MatrixGridBinding::setTypedLengths(int minLength, int maxLength) {
    m_minLength = minLength;
    m_maxLength = maxLength;
}

QString MatrixGridBinding::cellText(int byte) const {
    switch (m_kind) {
        case Kind::Station:
            return m_directory.stationText(uint8_t(byte));
        case Kind::Value:
            return QString::number(byte);
        case Kind::CoLine:
            return TwoDigitText(byte);
    }
    return {};
}

int MatrixGridBinding::comboItemOf(int byte) const {
    // Station bytes are ports mapped to their list item; other kinds use the byte as the item. An
    // item the list does not hold, such as byte 12 in a list of 10, gives -1, no selection.
    const int item = m_kind == Kind::Station ? m_directory.itemOfPort(uint8_t(byte)) : byte;
    return item < m_combo->count() ? item : -1;
}

void MatrixGridBinding::redraw() {
    if (!m_cellByte) return;
    const DataImage& image = m_document.image();
    // Row 0 and column 0 are headings, so data cells run from 1; setCells takes the column first.
    // A cell with no byte is cleared.
    for (int r = 1; r <= m_rows; ++r) {
        for (int c = 1; c <= m_columns; ++c) {
            const std::optional<int> offset = m_cellByte(r, c);
            m_grid->setCells(c, r, offset ? cellText(image.byte(*offset)) : QString());
        }
    }
}

void MatrixGridBinding::selectFirstCell() {
    {
        const QScopedValueRollback filling(m_filling, true);
        // Only the selection is guarded; the combo box is updated after the guard ends, so it
        // shows cell (1, 1)'s value, or -1 when the grid has no data cells.
        if (m_rows > 0 && m_columns > 0) m_grid->setCurrentCell(1, 1);
    }
    showCurrentInCombo();
}

void MatrixGridBinding::showCurrentInCombo() {
    // With no cell function, or no byte for the current cell, the combo box shows nothing.
    const std::optional<int> offset = m_cellByte ? m_cellByte(m_grid->Row(), m_grid->Col()) : std::nullopt;
    m_combo->setCurrentIndex(offset ? comboItemOf(m_document.byte(*offset)) : -1);
}

void MatrixGridBinding::comboChosen(int item) {
    const int row = m_grid->Row();
    const int col = m_grid->Col();
    const std::optional<int> offset = m_cellByte ? m_cellByte(row, col) : std::nullopt;
    if (!offset || item < 0) return;
    // A station item becomes its port; a value above 0xFF cannot be stored in a byte and is
    // dropped before the document is marked modified.
    const int value = m_kind == Kind::Station ? m_directory.portOfItem(item) : item;
    if (value > 0xFF) return;
    m_document.setModified(true);
    m_document.setByte(*offset, uint8_t(value));
    // A station chosen without a number shows zeros as every cell of no station does.
    m_grid->setCells(col, row, cellText(value));
}

void MatrixGridBinding::commit(int col, int row, const QString& text) {
    if (m_filling || !m_cellByte) return;
    const std::optional<int> offset = m_cellByte(row, col);
    if (!offset) return;
    // The document is marked modified as soon as a cell with a byte is edited, even when the typed
    // text is not yet whole and nothing is stored.
    m_document.setModified(true);
    TypedCell typed;
    switch (m_kind) {
        case Kind::Station:
            typed = TypedStationCell(text, m_directory.DigitCount, m_directory);
            break;
        case Kind::Value:
            typed = TypedValueCell(text, m_minLength, m_maxLength, m_combo->count());
            break;
        case Kind::CoLine:
            typed = TypedCoCell(text, m_maxCo);
            break;
    }
    // Each part of the typed result is optional: the cell's text is corrected, the combo box moved
    // and the byte stored only when that part is present.
    if (typed.cellText) m_grid->setCells(col, row, *typed.cellText);
    if (typed.comboItem)
        m_combo->setCurrentIndex(*typed.comboItem < m_combo->count() ? *typed.comboItem : -1);
    if (typed.store) m_document.setByte(*offset, uint8_t(*typed.store));
}

}  // namespace pabx
