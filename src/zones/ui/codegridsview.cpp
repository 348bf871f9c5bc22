/*
 * Shows and edits the digit-string grids of the two Zone400 pages. The constructor ties each grid
 * to a DigitGridBinding over the session's document and forwards both bindings' beeps.
 * showFacCodes and showPasswords size the grids, title their rows and give the bindings their
 * columns; they must run before the grids show any data. After a code is committed in SG_403,
 * checkDuplicate compares it with every other row.
 */
#include "codegridsview.h"

#include <QCheckBox>

#include "core/datadocument.h"
#include "core/inifile.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "digitgridbinding.h"
#include "session/session.h"
#include "widgets/dialogservice.h"
#include "widgets/stringgrid.h"
#include "zone400page1.h"
#include "zone400page2.h"

namespace pabx {

namespace {
// Grids beyond this many rows are cut: a definition's count is no reason to build a huge grid.
constexpr int kMostRows = 9999;
}  // namespace

CodeGridsView::CodeGridsView(Zone400Page1& page1, Zone400Page2& page2, Session& session, QObject* parent)
    : QObject(parent), m_page1(page1), m_page2(page2), m_session(session) {
    // Both grids take typing in their cells, and both bindings accept code digits only.
    page1.SG_403->setCellsEditable(true);
    page2.SG_406411->setCellsEditable(true);
    m_codes = new DigitGridBinding(page1.SG_403, session.document(), DigitChars::Code, this);
    m_passwords = new DigitGridBinding(page2.SG_406411, session.document(), DigitChars::Code, this);
    connect(m_codes, &DigitGridBinding::beeped, this, &CodeGridsView::beeped);
    connect(m_passwords, &DigitGridBinding::beeped, this, &CodeGridsView::beeped);
    // Connected after the binding's commit: the check sees what the commit left in the cell.
    connect(page1.SG_403, &StringGrid::editTextChanged, this, &CodeGridsView::checkDuplicate);
}

void CodeGridsView::showFacCodes() {
    const Model& model = m_session.model();
    m_fac = FacCodesOf(model, model.definition(), m_session.document().image(), m_session.state().ModelCode);
    // m_fac.rows itself is capped, so facRows reports the rows that were actually built.
    m_fac.rows = std::min(m_fac.rows, kMostRows);
    StringGrid* grid = m_page1.SG_403;
    // One extra row holds the titles in row 0; data rows run 1..rows.
    grid->setRowCount(m_fac.rows + 1);
    const QString& title = m_session.state().Zone403RowCaption;
    for (int r = 1; r <= m_fac.rows; ++r) grid->setCells(0, r, title + QString::number(r));
    m_codes->setColumns({m_fac.table});
    m_codes->redraw();
    // An empty grid gets no current cell.
    if (m_fac.rows > 0) grid->setCurrentCell(1, 1);
}

void CodeGridsView::showPasswords() {
    const Model& model = m_session.model();
    const ModelDefinition& definition = model.definition();
    const int rows = std::min(PasswordRows(definition), kMostRows);
    StringGrid* grid = m_page2.SG_406411;
    grid->setRowCount(rows + 1);
    // The password row titles come from the language file's Zone406411 section, or "Error" when
    // the key is missing.
    const IniFile language(m_session.state().LanguageFile);
    const QString title = language.readString(QStringLiteral("Zone406411"), QStringLiteral("RowCaption"),
                                              QStringLiteral("Error"));
    for (int r = 1; r <= rows; ++r) grid->setCells(0, r, title + QString::number(r));
    // Each password zone becomes one column of the binding, with its own length.
    m_passwords->setColumns(PasswordTablesOf(model, definition));
    m_passwords->redraw();
    if (rows > 0) grid->setCurrentCell(1, 1);
}

void CodeGridsView::checkDuplicate(int col, int row, const QString& typed) {
    // Acts only on the code column, and only while the duplicate box is checked.
    if (col != 1 || !m_page1.chkDup->isChecked()) return;
    StringGrid* grid = m_page1.SG_403;
    const QString text = grid->Cells(1, row);
    QStringList shown;
    // Collects every data row's text, so that DuplicateFacRow can find another row holding the
    // same code.
    for (int r = 1; r < grid->RowCount(); ++r) shown << grid->Cells(1, r);
    const std::optional<int> other = DuplicateFacRow(shown, row, text);
    if (!other) return;
    // The codes stay written: the warning undoes nothing.
    grid->setCells(1, row, typed.left(8));
    // Before the message, the cell is set to the typed text cut to 8 characters. The message names
    // the other row by its row title, for example "Code3" when the caption is "Code".
    DialogService::current().inform(
        grid->window(), m_session.texts().messageString(31) + QLatin1Char(' ') + grid->Cells(0, *other));
}

}  // namespace pabx
