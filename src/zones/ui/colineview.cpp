/*
 * Connects the two CO-line pages to the session's document. refresh recomputes the CO-line zone
 * places for the current model, then fills the five matrix grids through MatrixGridBinding and
 * fills the per-line lists. The chosen line is the index of CB_600CO, valid only below maxCo. The
 * Zone600/601 grid, the Zone604 to Zone616 lists and the name edit all follow that line. Edits go
 * straight into the document and mark it modified; a name holding a character the data cannot
 * store is refused with a beep.
 */
#include "colineview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "colinepage1.h"
#include "colinepage2.h"
#include "comboitem.h"
#include "core/datadocument.h"
#include "core/inifile.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "latin1validator.h"
#include "matrixgridbinding.h"
#include "session/session.h"
#include "widgets/stringgrid.h"
#include "zones/extensiondirectory.h"
#include "zones/zonenames.h"

namespace pabx {

namespace {
// Fills row 0 with the section's ColCaption plus the column number, "Error1", "Error2" and so on
// when the key is missing.
void columnTitles(StringGrid* grid, const IniFile& language, const char* section, int columns) {
    const QString text = language.readString(QString::fromLatin1(section), QStringLiteral("ColCaption"),
                                             QStringLiteral("Error"));
    for (int c = 1; c <= columns; ++c) grid->setCells(c, 0, text + QString::number(c));
}

// Fills column 0 the same way from RowCaption.
void rowTitles(StringGrid* grid, const IniFile& language, const char* section, int rows) {
    const QString text = language.readString(QString::fromLatin1(section), QStringLiteral("RowCaption"),
                                             QStringLiteral("Error"));
    for (int r = 1; r <= rows; ++r) grid->setCells(0, r, text + QString::number(r));
}
}  // namespace

CoLineView::CoLineView(CoLinePage1& page1, CoLinePage2& page2, Session& session,
                       const ExtensionDirectory& directory, QObject* parent)
    : QObject(parent), m_page1(page1), m_page2(page2), m_session(session), m_directory(directory) {
    DataDocument& document = session.document();
    using Kind = MatrixGridBinding::Kind;
    // The Zone600/601, Zone602 and Zone607 grids are Station kind; Zone603 and Zone608 are CoLine
    // kind.
    m_600601 =
        new MatrixGridBinding(page1.SG_600601, page1.CB_600601, document, directory, Kind::Station, this);
    m_602 = new MatrixGridBinding(page1.SG_602, page1.CB_602, document, directory, Kind::Station, this);
    m_603 = new MatrixGridBinding(page1.SG_603, page1.CB_603, document, directory, Kind::CoLine, this);
    m_607 = new MatrixGridBinding(page2.SG_607, page2.CB_607, document, directory, Kind::Station, this);
    m_608 = new MatrixGridBinding(page2.SG_608, page2.CB_608, document, directory, Kind::CoLine, this);
    for (StringGrid* grid : {page1.SG_600601, page1.SG_602, page1.SG_603, page2.SG_607, page2.SG_608})
        grid->setCellsEditable(true);

    connect(page1.CB_600CO, &QComboBox::activated, this, &CoLineView::CB_600COClick);
    // Each Zone604 list passes its own index k, so list k writes setting k of the chosen line.
    for (int k = 0; k < 8; ++k)
        connect(page1.CB_604[size_t(k)], &QComboBox::activated, this,
                [this, k](int item) { settingClick(CoSetting::Zone604, k, item); });
    const QList<QPair<QComboBox*, CoSetting>> singles{
        {page1.CB_605, CoSetting::Zone605}, {page1.CB_606, CoSetting::Zone606},
        {page1.CB_609, CoSetting::Zone609}, {page1.CB_612, CoSetting::Zone612},
        {page1.CB_613, CoSetting::Zone613}, {page1.CB_614, CoSetting::Zone614},
        {page1.CB_615, CoSetting::Zone615}, {page1.CB_616, CoSetting::Zone616}};
    // The single settings always write index 0 of their setting.
    for (const auto& [combo, setting] : singles)
        connect(combo, &QComboBox::activated, this,
                [this, setting](int item) { settingClick(setting, 0, item); });
    page1.mskCOName->setMaxLength(NameLength);
    // The NameLength limit and the validator act on typing before mskCONameKeyUp sees the text.
    page1.mskCOName->setValidator(new Latin1Validator(page1.mskCOName));
    // textEdited fires on user edits only, so the setText calls in showSettings do not write the
    // name back.
    connect(page1.mskCOName, &QLineEdit::textEdited, this, &CoLineView::mskCONameKeyUp);
}

int CoLineView::chosenLine() const {
    const int line = m_page1.CB_600CO->currentIndex();
    // An empty combo gives -1, and so does an index at or past maxCo.
    return line >= 0 && line < m_zones.maxCo ? line : -1;
}

std::optional<int> CoLineView::read(CoSetting setting, int line, int index) const {
    return ReadPlace(m_session.document().image(), m_zones.place(setting, line, index));
}

void CoLineView::refresh() {
    const Model& model = m_session.model();
    const ModelDefinition& definition = model.definition();
    // m_zones is rebuilt first, because every cell function and place below reads it.
    m_zones = CoLineZonesOf(model, definition, m_session.state().ModelCode);
    const IniFile language(m_session.state().LanguageFile);
    // Each refresh goes back to the first line.
    if (m_page1.CB_600CO->count() > 0) m_page1.CB_600CO->setCurrentIndex(0);

    // The chosen line's two rows of stations: row 1 Zone600, row 2 Zone601.
    m_600601->setCells(2, m_zones.stations, [this](int row, int column) {
        return m_zones.stationByte(row, chosenLine(), column);
    });
    m_600601->redraw();
    columnTitles(m_page1.SG_600601, language, "Zone600601", m_zones.stations);
    m_600601->selectFirstCell();

    // Each matrix gets its cells and the line count, then a redraw and its first cell selected, in
    // that order.
    const auto matrix = [&](MatrixGridBinding* binding, const ByteMatrix& m) {
        binding->setCells(m);
        binding->setMaxCo(m_zones.maxCo);
        binding->redraw();
        binding->selectFirstCell();
    };
    matrix(m_602, m_zones.z602);
    columnTitles(m_page1.SG_602, language, "Zone602", m_zones.z602.columns);
    matrix(m_603, m_zones.z603);
    columnTitles(m_page1.SG_603, language, "Zone603", m_zones.z603.columns);
    rowTitles(m_page1.SG_603, language, "Zone603", m_zones.z603.rows);
    showSettings();
    matrix(m_607, m_zones.z607);
    columnTitles(m_page2.SG_607, language, "Zone607", m_zones.z607.columns);
    rowTitles(m_page2.SG_607, language, "Zone607", m_zones.z607.rows);
    matrix(m_608, m_zones.z608);
    columnTitles(m_page2.SG_608, language, "Zone608", m_zones.z608.columns);
    rowTitles(m_page2.SG_608, language, "Zone608", m_zones.z608.rows);
}

void CoLineView::showSettings() {
    const int line = chosenLine();
    CoLinePage1& p = m_page1;
    // The eight Zone604 lists show setting k of the chosen line.
    for (int k = 0; k < 8; ++k) ShowStoredItem(p.CB_604[size_t(k)], read(CoSetting::Zone604, line, k));
    const std::optional<int> name = m_zones.nameBytes(line);
    // A line without a name place shows an empty name.
    p.mskCOName->setText(name ? NameText(m_session.document().bytes(*name, NameLength)) : QString());
    ShowStoredItem(p.CB_605, read(CoSetting::Zone605, line));
    ShowStoredItem(p.CB_606, read(CoSetting::Zone606, line));
    ShowStoredItem(p.CB_609, read(CoSetting::Zone609, line));
    // Zone612 and Zone613 come from showIsdnSettings, between Zone609 and Zone614.
    showIsdnSettings();
    ShowStoredItem(p.CB_614, read(CoSetting::Zone614, line));
    ShowStoredItem(p.CB_615, read(CoSetting::Zone615, line));
    ShowStoredItem(p.CB_616, read(CoSetting::Zone616, line));
}

void CoLineView::showStationCells() {
    // Only the Station-kind grids are redrawn; their cells stay as they were set.
    for (MatrixGridBinding* binding : {m_600601, m_602, m_607}) {
        binding->redraw();
        binding->selectFirstCell();
    }
}

void CoLineView::showIsdnSettings() {
    const int line = chosenLine();
    ShowStoredItem(m_page1.CB_612, read(CoSetting::Zone612, line));
    ShowStoredItem(m_page1.CB_613, read(CoSetting::Zone613, line));
}

void CoLineView::CB_600COClick() {
    // Without a valid line, nothing is redrawn.
    if (chosenLine() < 0) return;
    m_600601->redraw();
    m_600601->selectFirstCell();
    showSettings();
}

void CoLineView::settingClick(CoSetting setting, int index, int item) {
    const int line = chosenLine();
    // A negative item, meaning no entry, writes nothing.
    if (line < 0 || item < 0) return;
    // The document is marked modified, then the item index is written as the stored value.
    m_session.document().setModified(true);
    WritePlace(m_session.document(), m_zones.place(setting, line, index), item);
}

void CoLineView::mskCONameKeyUp() {
    const std::optional<int> offset = m_zones.nameBytes(chosenLine());
    // When the chosen line has no name place, the edit is ignored.
    if (!offset) return;
    const std::optional<QByteArray> bytes = NameBytes(m_page1.mskCOName->text());
    if (!bytes) {
        // A character the data cannot hold is refused: the name stays as stored.
        QApplication::beep();
        m_page1.mskCOName->setText(NameText(m_session.document().bytes(*offset, NameLength)));
        return;
    }
    // An accepted name marks the document modified and is written at the line's name offset.
    m_session.document().setModified(true);
    m_session.document().setBytes(*offset, *bytes);
}

// Builds the CO-line detail table: the button text as its caption, the two captions as headers,
// and one row for each CB_600CO entry, giving the line's text beside its stored name.
DetailRows CoLineView::coLineRows() const {
    const CoLinePage1& p = m_page1;
    DetailRows rows;
    rows.caption = p.btnCODetail->text();
    rows.okText = m_session.texts().HardWareSettingFormText[7];
    rows.headers = {p.lbl600CO->text(), p.lblCOName->text()};
    // Walks every combo entry, not only those below maxCo; an entry without a name place gets an
    // empty name.
    for (int i = 0; i < p.CB_600CO->count(); ++i) {
        const std::optional<int> name = m_zones.nameBytes(i);
        rows.rows << QStringList{p.CB_600CO->itemText(i),
                                 name ? NameText(m_session.document().bytes(*name, NameLength)) : QString()};
    }
    return rows;
}

}  // namespace pabx
