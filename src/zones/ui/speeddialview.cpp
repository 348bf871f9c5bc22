/*
 * Connects the speed-dial page's grid and CO-line list to the data image and keeps them in step.
 * ShowSpeedDialTable must run first: it sets the record layout and the entry count that every
 * other handler checks rows against. Grid row r shows entry r - 1, because row 0 is the header.
 * Each entry has a number record, whose first byte is the route and whose following bytes hold the
 * digits, and it may also have a name record. Edits are written to the image at once, and a number
 * cell is redrawn from the image when the selection moves or the grid is left.
 */
#include "speeddialview.h"

#include <QApplication>
#include <QMouseEvent>

#include "core/datadocument.h"
#include "frmsetspdkey.h"
#include "session/session.h"
#include "speeddialpage.h"
#include "widgets/dialogservice.h"
#include "widgets/stringgrid.h"

namespace pabx {

using namespace speeddial;

SpeedDialView::SpeedDialView(SpeedDialPage& page, Session& session, QObject* parent)
    : QObject(parent), m_page(page), m_session(session) {
    // Edits arrive through the grid's own signals; the right mouse button instead reaches this
    // class through the viewport's event filter.
    StringGrid* grid = m_page.SG_SPD;
    connect(grid, &StringGrid::editTextChanged, this, &SpeedDialView::SG_SPDSetEditText);
    connect(grid, &StringGrid::cellSelected, this, &SpeedDialView::SG_SPDSelectCell);
    connect(grid, &StringGrid::exited, this, &SpeedDialView::SG_SPDExit);
    connect(m_page.CB_SPD, &QComboBox::activated, this, &SpeedDialView::CB_SPDClick);
    // Mouse events of a scrolling grid land on its viewport rather than on the grid itself, so the
    // filter is installed there.
    m_viewport = grid->viewport();
    m_viewport->installEventFilter(this);
    // Each beep a commit asks for is emitted as one beeped signal, and each signal becomes one
    // system beep.
    connect(this, &SpeedDialView::beeped, this, [] { QApplication::beep(); });
}

uint8_t SpeedDialView::routeOf(int row) const {
    // The route is the first byte of the entry's number record: for row 3 it is the first byte of
    // the record of entry 2.
    return m_session.document().byte(m_layout.numberRecord(row - 1));
}

QString SpeedDialView::routeText(uint8_t route) const {
    // A route with no item in the list (above the CO lines offered) shows nothing.
    return route < m_page.CB_SPD->count() ? m_page.CB_SPD->itemText(route) : QString();
}

QString SpeedDialView::numberText(int row) const {
    // The digits follow the route byte and take Digits / 2 bytes.
    return SpdNumberText(m_session.document().bytes(m_layout.numberRecord(row - 1) + 1, Digits / 2));
}

void SpeedDialView::showRoute(int row) {
    if (!isEntryRow(row)) return;
    const uint8_t route = routeOf(row);
    // A route with no item in the list clears the selection (index -1) instead of pointing at
    // another line.
    m_page.CB_SPD->setCurrentIndex(route < m_page.CB_SPD->count() ? route : -1);
}

void SpeedDialView::redrawNumber(int row) {
    // Column 2 is rewritten from the image, so it shows what was stored, not what was typed.
    if (isEntryRow(row)) m_page.SG_SPD->setCells(2, row, numberText(row));
}

void SpeedDialView::ShowSpeedDialTable() {
    const DataDocument& document = m_session.document();
    // The layout is worked out again on each fill, because the model and the table size in the
    // image may have changed.
    m_layout = SpeedDialLayoutOf(m_session.model(), document.image());
    const int n = m_layout.count;
    StringGrid* grid = m_page.SG_SPD;
    // Row 0 is the header, so n entries need n + 1 rows; with n = 0 only the header is left and
    // every row check fails.
    grid->setRowCount(n + 1);
    SPDCount = n;
    // Once the size is readable again, the warning may be given anew if it later becomes
    // unreadable.
    if (!m_layout.sizeUnknown) m_toldSizeUnknown = false;
    for (int e = 0; e < n; ++e) {
        const int row = e + 1;
        // Captions count from 100: entry 0 shows the caption followed by 100, and entry 5 the
        // caption followed by 105.
        grid->setCells(0, row, m_session.state().SpdRowCaption + QString::number(100 + e));
        grid->setCells(1, row, routeText(routeOf(row)));
        grid->setCells(2, row, numberText(row));
        grid->setCells(3, row,
                       m_layout.showNames
                           ? SpdNameText(document.bytes(m_layout.nameRecord(e) + 1, NameLength))
                           : QString());
    }
    // The edit position returns to the first entry's number cell, which the right-button editor
    // works on until another cell is selected.
    SpdEditRow = 1;
    SpdEditCol = 2;
    showRoute(1);

    // m_toldSizeUnknown keeps the warning from repeating on later fills while the size stays
    // unknown.
    if (m_layout.sizeUnknown && !m_toldSizeUnknown) {
        m_toldSizeUnknown = true;
        DialogService::current().warn(
            m_page.window(),
            QStringLiteral("The speed-dial table size (Zone225) of these data is %1, but only 0 to 9 name a "
                           "size. The speed-dial table shows no entries and nothing in it is changed until "
                           "the size is set on the System page.")
                .arg(m_layout.zone225));
    }
}

void SpeedDialView::SG_SPDSetEditText(int col, int row, const QString& text) {
    if (!isEntryRow(row)) return;
    DataDocument& document = m_session.document();
    // Kept so that this row's number can be redrawn from the image once the selection moves or the
    // grid is left.
    m_lastEditedRow = row;
    document.setModified(true);
    const int e = row - 1;
    StringGrid* grid = m_page.SG_SPD;
    if (col == 2 || col == 3) {
        // A commit normalises the text and, when the text can be stored, gives the bytes to write;
        // the name commit is also told whether the layout allows names to be edited.
        const SpdCommit commit =
            col == 2 ? CommitSpdNumber(text) : CommitSpdName(text, m_layout.editNames ? 1 : 0);
        // The cell is rewritten only when the normalised text differs from what was typed.
        if (commit.cellText != text) grid->setCells(col, row, commit.cellText);
        if (commit.bytes) {
            // Writing starts one byte past the record's start; in the number record that first
            // byte is the route.
            const int record = col == 2 ? m_layout.numberRecord(e) : m_layout.nameRecord(e);
            document.setBytes(record + 1, *commit.bytes);
        }
        for (int b = 0; b < commit.beeps; ++b) emit beeped();
        return;
    }
    // Text typed in any other column is not stored: the cell is set to the text CB_SPD currently
    // shows.
    grid->setCells(col, row, m_page.CB_SPD->currentText());
}

void SpeedDialView::CB_SPDClick(int index) {
    const int row = m_page.SG_SPD->Row();
    // An activation with no item, or with no entry row current, changes nothing.
    if (index < 0 || !isEntryRow(row)) return;
    m_session.document().setModified(true);
    // The item index is itself the route value, written as the first byte of the entry's number
    // record.
    m_session.document().setByte(m_layout.numberRecord(row - 1), uint8_t(index));
    m_page.SG_SPD->setCells(1, row, m_page.CB_SPD->itemText(index));
}

void SpeedDialView::SG_SPDSelectCell(int col, int row) {
    SpdEditRow = row;
    SpdEditCol = col;
    showRoute(row);
    // The last edited row is redrawn from the image, so a number typed there shows in its stored
    // form once the cursor moves on.
    redrawNumber(m_lastEditedRow);
}

void SpeedDialView::SG_SPDExit() {
    // Leaving the grid settles the last edited row the same way a new selection does.
    if (!isEntryRow(m_lastEditedRow)) return;
    showRoute(m_lastEditedRow);
    redrawNumber(m_lastEditedRow);
}

void SpeedDialView::SG_SPDMouseUp(Qt::MouseButton button) {
    if (button != Qt::RightButton || !isEntryRow(SpdEditRow)) return;
    StringGrid* grid = m_page.SG_SPD;
    // The editor starts from the text of the cell last selected, which is not always the cell
    // under the mouse.
    TfrmSetSPDKey editor(m_session.texts(), grid->Cells(SpdEditCol, SpdEditRow), m_page.window());
    DialogService::current().exec(editor);
    grid->setCells(SpdEditCol, SpdEditRow, editor.cellText());
    // Passing through SG_SPDSetEditText stores the bytes, normalises the cell and beeps just as
    // typed text would.
    SG_SPDSetEditText(SpdEditCol, SpdEditRow, grid->Cells(SpdEditCol, SpdEditRow));
}

bool SpeedDialView::eventFilter(QObject* watched, QEvent* event) {
    // The grid's viewport is compared as kept: while the page is taken down its events still come.
    if (watched != m_viewport) return QObject::eventFilter(watched, event);
    // Called only for the mouse event types below, so the cast always matches the event.
    const auto button = [event] { return static_cast<QMouseEvent*>(event)->button(); };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The right button leaves the current cell where it is: its editor works on the cell last
            // selected, whatever cell the mouse is over.
            if (button() == Qt::RightButton) return true;
            break;
        case QEvent::MouseButtonRelease:
            // A release of any button is passed on; SG_SPDMouseUp acts only on the right one.
            SG_SPDMouseUp(button());
            break;
        default:
            break;
    }
    // Only a right-button press or double-click is swallowed; every other event goes on to the
    // grid.
    return QObject::eventFilter(watched, event);
}

}  // namespace pabx
