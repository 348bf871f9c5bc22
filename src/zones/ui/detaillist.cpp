/*
 * Builds a non-modal, stay-on-top list window around a read-only string grid, with an OK button
 * that only hides it. Each time the window becomes visible it calls its source function and
 * rewrites the caption, the button text, the header row and the data rows from what the source
 * returns. The rows therefore show the data as it was at the moment of showing.
 */
#include "detaillist.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"

namespace pabx {

DetailList::DetailList(const QString& gridName, const QList<int>& columnWidths, const QSize& size,
                       Source source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_source(std::move(source)) {
    setModal(false);
    resize(TabPage::scaled(size.width()), TabPage::scaled(size.height()));
    m_grid = new StringGrid(this);
    m_grid->setObjectName(gridName);
    m_grid->setColCount(int(columnWidths.size()));
    // A single row is kept for the headers until the first fill.
    m_grid->setRowCount(1);
    for (int c = 0; c < columnWidths.size(); ++c) m_grid->setColWidth(c, TabPage::scaled(columnWidths[c]));
    m_grid->setCellsEditable(false);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &DetailList::btnOKClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
}

void DetailList::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void DetailList::FormShow() {
    if (!m_source) return;
    const DetailRows rows = m_source();
    setWindowTitle(rows.caption);
    btnOK->setText(rows.okText);
    // Row 0 holds the headers, so data row r goes to grid row r + 1; two rows of data make a
    // three-row grid.
    m_grid->setRowCount(int(rows.rows.size()) + 1);
    for (int c = 0; c < rows.headers.size(); ++c) m_grid->setCells(c, 0, rows.headers[c]);
    for (int r = 0; r < rows.rows.size(); ++r)
        for (int c = 0; c < rows.rows[r].size(); ++c) m_grid->setCells(c, r + 1, rows.rows[r][c]);
}

}  // namespace pabx
