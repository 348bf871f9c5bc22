/*
 * Presents a sparse store of cell texts, keyed by grid column and row, through a table model whose
 * indexes skip the one title row and one title column that the headers show. Setters clamp the
 * counts and pass them to the model's reshape, which changes the counts between Qt's begin and end
 * calls, or resets the model when a header appears or vanishes. setCells stores a text and tells
 * the model, which repaints a body cell at once and batches header changes into one queued notice.
 * The delegate's editor writes each keystroke straight back through setCells, and eventFilter
 * paints the corner button with cell (0, 0).
 */
#include "stringgrid.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace pabx {

// The view's window onto the grid's cells: model row r is grid row r + (1 when the title row is
// the column header), and likewise for columns.
class StringGridModel final : public QAbstractTableModel {
public:
    explicit StringGridModel(StringGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // The title row lives in the horizontal header, not in the model: 5 grid rows with one
        // fixed row give 4 model rows.
        return parent.isValid() ? 0 : m_grid->m_rowCount - m_grid->headerRows();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_grid->m_colCount - m_grid->headerCols();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // Model indexes are turned back into grid coordinates before the cell store is read.
        const int col = index.column() + m_grid->headerCols();
        const int row = index.row() + m_grid->headerRows();
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return m_grid->Cells(col, row);
            case Qt::BackgroundRole:
                // Fixed rows and columns past the first stay in the body and get the headers'
                // button colour: with 3 fixed rows, grid rows 1 and 2 are body rows drawn this
                // way.
                if (isFixed(col, row)) return m_grid->palette().button();
                return {};
            default:
                return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const int col = index.column() + m_grid->headerCols();
        const int row = index.row() + m_grid->headerRows();
        // A fixed cell can be neither selected nor edited.
        if (isFixed(col, row)) return Qt::ItemIsEnabled;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_grid->m_editable) f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal)
            return m_grid->headerRows() ? m_grid->Cells(section + m_grid->headerCols(), 0) : QString();
        return m_grid->headerCols() ? m_grid->Cells(0, section + m_grid->headerRows()) : QString();
    }

    // A cell's text changed: repaint wherever it is shown.
    void cellChanged(int col, int row) {
        // Cells outside the present shape are stored but have nothing on screen to refresh.
        if (col >= m_grid->m_colCount || row >= m_grid->m_rowCount) return;
        const int hr = m_grid->headerRows();
        const int hc = m_grid->headerCols();
        // Both headers exist and the cell is (0, 0), which only the corner shows.
        if (row < hr && col < hc) {
            if (m_grid->m_corner) m_grid->m_corner->update();
        } else if (row < hr) {
            noteHeaderChange(m_changedColumns, col - hc);
        } else if (col < hc) {
            noteHeaderChange(m_changedRows, row - hr);
        } else {
            const QModelIndex at = index(row - hr, col - hc);
            // A body cell, fixed or not: a single-cell change, which the view also passes on to an
            // editor open on this cell.
            emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
        }
    }

    void reshape(int rows, int cols, int fixedRows, int fixedCols) {
        StringGrid& g = *m_grid;
        const int oldHr = g.headerRows();
        const int oldHc = g.headerCols();
        // A header exists only while a fixed row is in force and a body row remains: 1 row with 1
        // fixed row gives min(1, 0) = 0, so no title row.
        const int newHr = std::min(fixedRows, rows - 1) > 0 ? 1 : 0;
        const int newHc = std::min(fixedCols, cols - 1) > 0 ? 1 : 0;
        const bool fixedChanged = fixedRows != g.m_fixedRows || fixedCols != g.m_fixedCols;
        // Adding or dropping a header shifts every model index by one, so only a reset describes
        // it; the counts are set between its begin and end so the view never sees them half
        // changed.
        if (oldHr != newHr || oldHc != newHc) {
            beginResetModel();
            g.m_rowCount = rows;
            g.m_colCount = cols;
            g.m_fixedRows = fixedRows;
            g.m_fixedCols = fixedCols;
            endResetModel();
            return;
        }
        const int oldRows = g.m_rowCount - oldHr;
        const int newRows = rows - newHr;
        // With the headers unchanged, rows are added or taken at the end: 5 grid rows growing to 8
        // with a title row inserts model rows 4 to 6.
        if (newRows > oldRows) {
            beginInsertRows({}, oldRows, newRows - 1);
            g.m_rowCount = rows;
            endInsertRows();
        } else if (newRows < oldRows) {
            beginRemoveRows({}, newRows, oldRows - 1);
            g.m_rowCount = rows;
            endRemoveRows();
        }
        const int oldCols = g.m_colCount - oldHc;
        const int newCols = cols - newHc;
        if (newCols > oldCols) {
            beginInsertColumns({}, oldCols, newCols - 1);
            g.m_colCount = cols;
            endInsertColumns();
        } else if (newCols < oldCols) {
            beginRemoveColumns({}, newCols, oldCols - 1);
            g.m_colCount = cols;
            endRemoveColumns();
        }
        // The fixed counts are stored after the shape; a change to them refreshes every body cell,
        // as backgrounds and flags depend on them.
        g.m_fixedRows = fixedRows;
        g.m_fixedCols = fixedCols;
        if (fixedChanged && rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    // Titles are written a whole row or column at a time, and a header answers each change by
    // walking all its sections: the changes are told once, as one range, when the writing is over.
    struct Range {
        int first = -1;
        int last = -1;
    };
    // Widens the pending range to cover the section and queues a single call to tellHeaderChanges,
    // however many sections are written before it runs.
    void noteHeaderChange(Range& range, int section) {
        range.first = range.first < 0 ? section : std::min(range.first, section);
        range.last = std::max(range.last, section);
        if (m_headerChangeQueued) return;
        m_headerChangeQueued = true;
        QMetaObject::invokeMethod(this, &StringGridModel::tellHeaderChanges, Qt::QueuedConnection);
    }
    void tellHeaderChanges() {
        m_headerChangeQueued = false;
        const auto tell = [this](Range& range, Qt::Orientation orientation, int count) {
            // The grid may have shrunk since the change was noted, so the range is cut to the
            // present section count and dropped if nothing is left.
            const int last = std::min(range.last, count - 1);
            if (range.first >= 0 && range.first <= last)
                emit headerDataChanged(orientation, range.first, last);
            range = Range{};
        };
        tell(m_changedColumns, Qt::Horizontal, columnCount());
        tell(m_changedRows, Qt::Vertical, rowCount());
    }

    // Takes grid coordinates; a cell is fixed when its row or its column lies within the counts in
    // force.
    bool isFixed(int col, int row) const {
        return row < m_grid->effectiveFixedRows() || col < m_grid->effectiveFixedCols();
    }

    StringGrid* m_grid;
    Range m_changedColumns;
    Range m_changedRows;
    bool m_headerChangeQueued = false;
};

// Typing into a cell stores each change at once, as the zone pages check a cell on every change.
class StringGridDelegate final : public QStyledItemDelegate {
public:
    explicit StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        // The editor is tied to the grid cell it was made for; the QPointer keeps a late signal
        // from reaching a destroyed grid.
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const int col = index.column() + m_grid->headerCols();
        const int row = index.row() + m_grid->headerRows();
        QPointer<StringGrid> grid = m_grid;
        // textEdited fires for typing only, not for setText, so refreshing the editor does not
        // write the cell again.
        QObject::connect(editor, &QLineEdit::textEdited, editor, [grid, col, row](const QString& text) {
            if (grid) grid->editorTextEdited(col, row, text);
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* line = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Each stored keystroke comes back here through the cell's dataChanged; setting the same
        // text again would move the cursor to the end of the line, so only a different text is
        // written.
        if (line->text() != text) line->setText(text);
    }

    // Every change is already stored while it is typed.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    StringGrid* m_grid;
};

StringGrid::StringGrid(QWidget* parent) : QTableView(parent) {
    m_model = new StringGridModel(this);
    setModel(m_model);
    setItemDelegate(new StringGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing stays off until setCellsEditable, matching m_editable's default of false.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Headers only display titles: clicking them neither selects nor highlights.
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(8);
    // Row height follows the font, with 8 pixels of padding.
    setDefaultRowHeight(fontMetrics().height() + 8);

    // The corner shows cell (0, 0), as the title cells around it do.
    m_corner = findChild<QAbstractButton*>();
    // The view's first button child is taken as the corner; eventFilter answers its paint events.
    if (m_corner) {
        m_corner->installEventFilter(this);
    }

    // Model positions become grid positions before any signal leaves the grid.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            emit cellSelected(current.column() + headerCols(), current.row() + headerRows());
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit cellClicked(index.column() + headerCols(), index.row() + headerRows());
    });
    // A reset is the only way a header appears or vanishes, so visibility and widths are set
    // again; inserted columns need their stored widths too.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyHeaders();
        applyColumnWidths();
    });
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this] { applyColumnWidths(); });
    applyHeaders();
    applyColumnWidths();
}

StringGrid::~StringGrid() = default;

void StringGrid::setRowCount(int rows) {
    // An unchanged count does nothing, so no reshape and no signals.
    rows = std::max(rows, 1);
    if (rows != m_rowCount) m_model->reshape(rows, m_colCount, m_fixedRows, m_fixedCols);
}

void StringGrid::setColCount(int cols) {
    cols = std::max(cols, 1);
    if (cols != m_colCount) m_model->reshape(m_rowCount, cols, m_fixedRows, m_fixedCols);
}

void StringGrid::setFixedRows(int rows) {
    rows = std::max(rows, 0);
    if (rows != m_fixedRows) m_model->reshape(m_rowCount, m_colCount, rows, m_fixedCols);
}

void StringGrid::setFixedCols(int cols) {
    cols = std::max(cols, 0);
    if (cols != m_fixedCols) m_model->reshape(m_rowCount, m_colCount, m_fixedRows, cols);
}

QString StringGrid::Cells(int col, int row) const {
    // Keys pack the column into the high 32 bits and the row into the low ones; negative positions
    // have no key and read as empty.
    if (col < 0 || row < 0) return {};
    return m_cells.value(key(col, row));
}

void StringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || row < 0) return;
    auto it = m_cells.find(key(col, row));
    if (it == m_cells.end()) {
        // Writing empty text to a never-written cell stores nothing, since reading it already
        // gives empty text.
        if (text.isEmpty()) return;
        m_cells.insert(key(col, row), text);
    } else {
        // An unchanged text causes no repaint.
        if (*it == text) return;
        *it = text;
    }
    m_model->cellChanged(col, row);
}

void StringGrid::editorTextEdited(int col, int row, const QString& text) {
    // Stored before the signal, so handlers that read Cells see the new text.
    setCells(col, row, text);
    emit editTextChanged(col, row, text);
}

int StringGrid::Col() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + headerCols() : -1;
}

int StringGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + headerRows() : -1;
}

void StringGrid::setCurrentCell(int col, int row) {
    // A title position maps to a negative model row or column; the index is then invalid and the
    // call does nothing.
    const QModelIndex at = m_model->index(row - headerRows(), col - headerCols());
    if (at.isValid()) setCurrentIndex(at);
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0) return;
    // Widths are kept per grid column, even for columns not yet shown, and are applied when those
    // columns appear.
    m_colWidths.insert(col, std::max(width, 0));
    applyColumnWidths();
}

int StringGrid::colWidth(int col) const {
    return m_colWidths.value(col, m_defaultColWidth);
}

void StringGrid::setDefaultColWidth(int width) {
    m_defaultColWidth = std::max(width, 0);
    applyColumnWidths();
}

void StringGrid::setDefaultRowHeight(int height) {
    // The column header takes the same height as a body row, and neither drops below 8 pixels.
    verticalHeader()->setDefaultSectionSize(std::max(height, 8));
    horizontalHeader()->setFixedHeight(std::max(height, 8));
}

void StringGrid::setFontSize(int pointSize) {
    m_fontSize = pointSize;
    QFont f = QApplication::font(this);
    // A size of 0 or less keeps the application font for this widget.
    if (pointSize > 0) f.setPointSize(pointSize);
    setFont(f);
}

void StringGrid::setCellsEditable(bool editable) {
    m_editable = editable;
    setEditTriggers(editable ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed
                             : QAbstractItemView::NoEditTriggers);
    // Flags depend on m_editable, so every body cell is announced as changed and the view asks for
    // its flags again.
    if (m_model->rowCount() > 0 && m_model->columnCount() > 0)
        emit m_model->dataChanged(m_model->index(0, 0),
                                  m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1));
}

void StringGrid::setRowSelect(bool rowSelect) {
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void StringGrid::applyHeaders() {
    horizontalHeader()->setVisible(headerRows() > 0);
    verticalHeader()->setVisible(headerCols() > 0);
    if (m_corner) m_corner->update();
}

void StringGrid::applyColumnWidths() {
    // Every column takes the default width in one pass, and only the few columns with a width of
    // their own are sized one by one: sizing each column alone costs time in proportion to the
    // columns there are, which a grid of thousands of columns would feel squared.
    const int hc = headerCols();
    // Grid column 0's width sizes the row header; keys are grid columns, so with a title column
    // key 3 becomes view column 2 and key 0 is skipped below.
    if (hc) verticalHeader()->setFixedWidth(colWidth(0));
    horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
    const int shown = m_model->columnCount();
    for (auto it = m_colWidths.cbegin(); it != m_colWidths.cend(); ++it) {
        const int c = it.key() - hc;
        if (c >= 0 && c < shown) setColumnWidth(c, it.value());
    }
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // Moving into the grid's own cell editor is no exit.
    QWidget* now = QApplication::focusWidget();
    // Focus that moves into the cell editor, a child of the grid, is not an exit.
    if (now && (now == this || isAncestorOf(now))) return;
    emit exited();
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QPainter painter(m_corner);
        QStyleOptionHeader option;
        option.initFrom(m_corner);
        option.rect = m_corner->rect();
        // The corner is drawn by the style as a lone header section so it matches the headers
        // beside it; returning true keeps the button from painting over it.
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = Cells(0, 0);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.state |= QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace pabx
