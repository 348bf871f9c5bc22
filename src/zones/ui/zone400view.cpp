/*
 * Binds the four matrix grids of the two Zone400 tabs to the session's document through
 * MatrixGridBinding objects, two of station kind and two of value kind. showZone400 rebuilds the
 * matrix layout from the current model and draws Zone400 to Zone402. showZone405 draws Zone405
 * from the matrices stored by the last showZone400, so it must follow it. showStationCells only
 * redraws the two station matrices.
 */
#include "zone400view.h"

#include "core/datadocument.h"
#include "core/inifile.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "matrixgridbinding.h"
#include "session/session.h"
#include "widgets/stringgrid.h"
#include "zone400page1.h"
#include "zone400page2.h"
#include "zones/extensiondirectory.h"

namespace pabx {

namespace {
// Column titles: the section's ColCaption followed by the column number; row titles likewise.
void titles(StringGrid* grid, const IniFile& language, const QString& section, int rows, int columns) {
    // The caption is read once and numbered per column: ColCaption "Col" with three columns gives
    // "Col1", "Col2" and "Col3" in row 0.
    const QString col = language.readString(section, QStringLiteral("ColCaption"), QStringLiteral("Error"));
    for (int c = 1; c <= columns; ++c) grid->setCells(c, 0, col + QString::number(c));
    // A negative row count, as for Zone405, leaves the row titles alone.
    if (rows < 0) return;
    const QString row = language.readString(section, QStringLiteral("RowCaption"), QStringLiteral("Error"));
    for (int r = 1; r <= rows; ++r) grid->setCells(0, r, row + QString::number(r));
}
}  // namespace

Zone400View::Zone400View(Zone400Page1& page1, Zone400Page2& page2, Session& session,
                         const ExtensionDirectory& directory, QObject* parent)
    : QObject(parent), m_page1(page1), m_page2(page2), m_session(session), m_directory(directory) {
    DataDocument& document = session.document();
    using Kind = MatrixGridBinding::Kind;
    m_400 = new MatrixGridBinding(page1.SG_400, page1.CB_400, document, directory, Kind::Station, this);
    m_401 = new MatrixGridBinding(page1.SG_401, page1.CB_401, document, directory, Kind::Station, this);
    m_402 = new MatrixGridBinding(page1.SG_402, page1.CB_402, document, directory, Kind::Value, this);
    m_405 = new MatrixGridBinding(page2.SG_405, page2.CB_405, document, directory, Kind::Value, this);
    for (StringGrid* grid : {page1.SG_400, page1.SG_401, page1.SG_402, page2.SG_405})
        grid->setCellsEditable(true);
}

void Zone400View::showZone400() {
    const Model& model = m_session.model();
    m_matrices = Zone400MatricesOf(model, model.definition());
    // The language file is opened anew on each call, from the path in the session state.
    const IniFile language(m_session.state().LanguageFile);
    // Each binding gets its matrix before it redraws, so the drawing uses the layout just
    // computed.
    for (auto [binding, matrix] : {std::pair{m_400, &m_matrices.z400}, std::pair{m_401, &m_matrices.z401},
                                   std::pair{m_402, &m_matrices.z402}}) {
        binding->setCells(*matrix);
        binding->redraw();
    }
    titles(m_page1.SG_402, language, QStringLiteral("Zone402"), m_matrices.z402.rows,
           m_matrices.z402.columns);
    // A Zone402 value is typed with as many digits as the extension numbers have, up to four.
    m_402->setTypedLengths(m_directory.DigitCount, 4);
    // The first cell is selected only after the titles and typed lengths are set.
    for (MatrixGridBinding* binding : {m_400, m_401, m_402}) binding->selectFirstCell();
}

void Zone400View::showStationCells() {
    for (MatrixGridBinding* binding : {m_400, m_401}) {
        binding->redraw();
        binding->selectFirstCell();
    }
}

void Zone400View::showZone405() {
    const IniFile language(m_session.state().LanguageFile);
    // Zone405 uses the matrices stored by the last showZone400 rather than computing its own.
    m_405->setCells(m_matrices.z405);
    m_405->redraw();
    titles(m_page2.SG_405, language, QStringLiteral("Zone405"), -1, m_matrices.z405.columns);
    m_405->setTypedLengths(1, 2);
    m_405->selectFirstCell();
}

}  // namespace pabx
