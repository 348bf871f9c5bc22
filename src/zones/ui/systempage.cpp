/*
 * Builds the System page's widgets and runs its Zone100 and Zone200 editors over the session's
 * data document. The constructor lays out an identification panel above two grids, each with a
 * combo box that edits the current row's value. attach must run before any show method or editor,
 * since they all go through the session pointer it stores. showZone100 and showZone200 rebuild the
 * zone layouts from the model and fill the grids with m_filling set, so the cell and edit handlers
 * return at once while cells are written. A row click loads the combo box; a choice or a typed
 * cell is written through writeValue and may call a hook, while the Zone226 pair row opens a
 * dialog whose apply callback stores both values.
 */
#include "systempage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "core/datadocument.h"
#include "core/model.h"
#include "frmz226.h"
#include "gridgroup.h"
#include "session/session.h"
#include "zones/extensiondirectory.h"
#include "zones/speeddial.h"

namespace pabx {

// Only widgets and layouts are made here; no signal is connected until attach has a session.
// Column 0 of each grid is the caption, column 1 the value, and the show methods fill rows from 1.
SystemPage::SystemPage(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    PG1_SysInfo = named<QFrame>(QStringLiteral("PG1_SysInfo"), page);
    PG1_SysInfo->setFrameShape(QFrame::StyledPanel);
    auto* info = new QGridLayout(PG1_SysInfo);
    lblType = captionLabel(QStringLiteral("lblType"), PG1_SysInfo);
    lblVersion = captionLabel(QStringLiteral("lblVersion"), PG1_SysInfo);
    lblPort = captionLabel(QStringLiteral("lblPort"), PG1_SysInfo);
    lblMode = captionLabel(QStringLiteral("lblMode"), PG1_SysInfo);
    lblStation = captionLabel(QStringLiteral("lblStation"), PG1_SysInfo);
    lblMaxStation = captionLabel(QStringLiteral("lblMaxStation"), PG1_SysInfo);
    lblCO = captionLabel(QStringLiteral("lblCO"), PG1_SysInfo);
    lblMaxCO = captionLabel(QStringLiteral("lblMaxCO"), PG1_SysInfo);
    imgProduct = named<QLabel>(QStringLiteral("imgProduct"), PG1_SysInfo);
    imgProduct->setMinimumSize(scaled(160), 90);
    imgProduct->setAlignment(Qt::AlignCenter);
    imgStatus = named<QLabel>(QStringLiteral("imgStatus"), PG1_SysInfo);
    imgStatus->setFixedSize(32, 32);
    info->addWidget(imgProduct, 0, 0, 4, 1);
    info->addWidget(lblType, 0, 1);
    info->addWidget(lblVersion, 1, 1);
    info->addWidget(lblPort, 2, 1);
    info->addWidget(lblMode, 3, 1);
    info->addWidget(lblStation, 0, 2);
    info->addWidget(lblMaxStation, 1, 2);
    info->addWidget(lblCO, 2, 2);
    info->addWidget(lblMaxCO, 3, 2);
    info->addWidget(imgStatus, 0, 3, 4, 1, Qt::AlignTop | Qt::AlignRight);
    info->setColumnStretch(1, 1);
    info->setColumnStretch(2, 1);

    GB_100 = zoneBox(ZoneId::Z100, page);
    auto* zone100 = new QVBoxLayout(GB_100);
    CB_Z100 = dropDownList(QStringLiteral("CB_Z100"), GB_100);
    SG_100 = named<StringGrid>(QStringLiteral("SG_100"), GB_100);
    SG_100->setColCount(2);
    // A starting size only: showZone100 sets the row count to the layout's rows plus one.
    SG_100->setRowCount(46);
    SG_100->setColWidth(0, scaled(240));
    SG_100->setColWidth(1, scaled(74));
    // Typed text in a cell reaches SG_100SetEditText; SG_200's cells are not editable and change
    // only through CB_Z200 or the pair dialog.
    SG_100->setCellsEditable(true);
    auto* z100Choice = new QHBoxLayout;
    z100Choice->addStretch(1);
    z100Choice->addWidget(CB_Z100);
    zone100->addLayout(z100Choice);
    zone100->addWidget(SG_100, 1);

    GB_200 = zoneBox(ZoneId::Z200, page);
    auto* zone200 = new QVBoxLayout(GB_200);
    CB_Z200 = named<QComboBox>(QStringLiteral("CB_Z200"), GB_200);
    CB_Z200->setEditable(true);
    // The text is editable, but only an item of the row's domain is ever a choice.
    CB_Z200->setInsertPolicy(QComboBox::NoInsert);
    CB_Z200->setMinimumWidth(scaled(200));
    SG_200 = named<StringGrid>(QStringLiteral("SG_200"), GB_200);
    SG_200->setColCount(2);
    SG_200->setRowCount(56);
    SG_200->setColWidth(0, scaled(160));
    SG_200->setColWidth(1, scaled(126));
    auto* z200Choice = new QHBoxLayout;
    z200Choice->addStretch(1);
    z200Choice->addWidget(CB_Z200);
    zone200->addLayout(z200Choice);
    zone200->addWidget(SG_200, 1);

    auto* zones = new QHBoxLayout;
    zones->addWidget(GB_100, 1);
    zones->addWidget(GB_200, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PG1_SysInfo);
    layout->addLayout(zones, 1);
}

}  // namespace pabx

namespace pabx {

// lineEdit() below is not null only because the constructor made CB_Z200 editable. Calling attach
// a second time would connect every signal again, so each editor would run twice per event.
void SystemPage::attach(Session& session, SystemPageHooks hooks) {
    m_session = &session;
    m_hooks = std::move(hooks);
    frmZ226 = new TfrmZ226(session.texts(), window());
    frmZ226->onApply = [this](int first, int second) { SetZone226Pair(first, second); };
    connect(SG_100, &StringGrid::cellSelected, this, [this] { SG_100Click(); });
    connect(SG_100, &StringGrid::editTextChanged, this, &SystemPage::SG_100SetEditText);
    connect(CB_Z100, &QComboBox::activated, this, &SystemPage::CB_Z100Click);
    connect(SG_200, &StringGrid::cellSelected, this, [this] { SG_200Click(); });
    connect(CB_Z200, &QComboBox::activated, this, &SystemPage::CB_Z200Click);
    connect(CB_Z200->lineEdit(), &QLineEdit::editingFinished, this, &SystemPage::CB_Z200EditingFinished);
}

// The value is cast to the place's width, keeping its low bits (300 into a byte would be 44),
// which is why CB_Z200Click checks the range before writing.
void SystemPage::writeValue(const SystemValuePlace& place, int value) {
    DataDocument& document = m_session->document();
    if (place.word)
        document.setWord(place.offset, uint16_t(value));
    else
        document.setByte(place.offset, uint8_t(value));
}

// emplace builds the layout anew from the model in force, so a model change between refreshes is
// picked up. A row with no value shows an empty cell. The combo box shows the first row's value,
// or nothing when it is absent or past the items (value 5 with 4 items gives -1). setCurrentCell
// runs while m_filling is still true, so SG_100Click does not run for it.
void SystemPage::showZone100() {
    const QScopedValueRollback filling(m_filling, true);
    m_zone100.emplace(m_session->model());
    const DataImage& image = m_session->document().image();
    SG_100->setRowCount(m_zone100->rows() + 1);
    for (int r = 1; r <= m_zone100->rows(); ++r) {
        const std::optional<int> value = m_zone100->value(image, r);
        SG_100->setCells(1, r, value ? QString::number(*value) : QString());
    }
    const std::optional<int> first = m_zone100->value(image, 1);
    CB_Z100->setCurrentIndex(first && *first < CB_Z100->count() ? *first : -1);
    if (m_zone100->rows() > 0) SG_100->setCurrentCell(1, 1);
}

// Same pattern as showZone100. With no rows the combo box is left empty, and rememberZone200Shown
// then records item -1 and an empty text.
void SystemPage::showZone200() {
    const QScopedValueRollback filling(m_filling, true);
    m_zone200.emplace(m_session->model());
    const DataImage& image = m_session->document().image();
    SG_200->setRowCount(m_zone200->rows() + 1);
    for (int r = 1; r <= m_zone200->rows(); ++r) SG_200->setCells(1, r, m_zone200->cellText(image, r));
    // The combo box offers the first row's domain, its value chosen.
    CB_Z200->clear();
    if (m_zone200->rows() > 0) {
        const Zone200Domain& domain = m_zone200->domain(1);
        CB_Z200->addItems(domain.choices());
        const std::optional<int> value = m_zone200->value(image, 1);
        CB_Z200->setCurrentIndex(value ? domain.choiceOf(*value) : -1);
        CB_Z200->lineEdit()->setCursorPosition(0);
    }
    rememberZone200Shown();
    SG_200->scrollToTop();
}

void SystemPage::rememberZone200Shown() {
    m_zone200ShownItem = CB_Z200->currentIndex();
    m_zone200ShownText = CB_Z200->currentText();
}

// An item index still inside the list is used first; otherwise the text is looked up among the
// items, and when no item has it, nothing is chosen and the text alone is put back.
void SystemPage::showZone200Remembered() {
    // Shown as the item that has the text, where there is one: a list whose text is not its current
    // item's would take that item up as a choice when it loses the focus.
    int item = m_zone200ShownItem < CB_Z200->count() ? m_zone200ShownItem : -1;
    if (item < 0) item = CB_Z200->findText(m_zone200ShownText);
    CB_Z200->setCurrentIndex(item);
    if (item < 0) CB_Z200->setEditText(m_zone200ShownText);
    CB_Z200->lineEdit()->setCursorPosition(0);
}

void SystemPage::CB_Z200EditingFinished() {
    // Enter on an item's text has chosen that item by now; any other text typed is no value of the row
    // and is taken back, so the list never shows what was not stored.
    if (m_filling || CB_Z200->currentText() == m_zone200ShownText) return;
    showZone200Remembered();
}

// A row outside the zone clears the combo box. A row whose cell is empty gets 0 written at once,
// so a chosen row always holds a stored value; the combo box then shows that value, or nothing
// when it is past the items.
void SystemPage::SG_100Click() {
    if (m_filling || !m_zone100) return;
    const int r = SG_100->Row();
    const std::optional<SystemValuePlace> place = m_zone100->place(r);
    if (!place) {
        CB_Z100->setCurrentIndex(-1);
        return;
    }
    if (SG_100->Cells(1, r).isEmpty()) {
        SG_100->setCells(1, r, QStringLiteral("0"));
        writeValue(*place, 0);
    }
    const int value = m_zone100->value(m_session->document().image(), r).value_or(0);
    CB_Z100->setCurrentIndex(value < CB_Z100->count() ? value : -1);
}

// No m_filling check is needed: activated comes only from a user's choice, not from
// setCurrentIndex. The item index is the value stored; -1, no item, writes nothing.
void SystemPage::CB_Z100Click(int item) {
    if (!m_zone100 || item < 0) return;
    const int r = SG_100->Row();
    const std::optional<SystemValuePlace> place = m_zone100->place(r);
    if (!place) return;
    SG_100->setCells(1, r, QString::number(item));
    writeValue(*place, item);
}

// Only column 1 holds values. Zone100TypedText decides from the typed text and the stored value
// what the cell shows and whether anything is stored; with no value to store the cell may be
// corrected but nothing is written and the combo box keeps its item.
void SystemPage::SG_100SetEditText(int col, int row, const QString& text) {
    if (m_filling || !m_zone100 || col != 1) return;
    const std::optional<SystemValuePlace> place = m_zone100->place(row);
    if (!place) {
        // A row beyond the zone holds nothing to edit.
        SG_100->setCells(1, row, QString());
        return;
    }
    const int stored = m_zone100->value(m_session->document().image(), row).value_or(0);
    const Zone100Entry entry = Zone100TypedText(text, stored);
    if (entry.cellText != text) SG_100->setCells(1, row, entry.cellText);
    if (!entry.store) return;
    CB_Z100->setCurrentIndex(*entry.store);
    writeValue(*place, *entry.store);
}

// Row 0 and no row are ignored. The pair row leaves the combo box alone and opens the dialog with
// choices sized by the speed-dial count and the stored pair chosen. Any other row loads its domain
// with no item chosen and the cell's text, so the box shows what the grid shows even when no item
// matches.
void SystemPage::SG_200Click() {
    if (m_filling || !m_zone200) return;
    const int r = SG_200->Row();
    if (r < 1) return;
    const DataImage& image = m_session->document().image();
    if (r == Zone200Layout::PairRow) {
        const std::optional<std::pair<int, int>> pair = m_zone200->pair(image);
        if (!pair) return;
        frmZ226->offer(Zone226Choices(SpeedDialCount(m_session->model(), image)), pair->first, pair->second);
        frmZ226->show();
        frmZ226->raise();
        return;
    }
    CB_Z200->clear();
    CB_Z200->addItems(m_zone200->domain(r).choices());
    CB_Z200->setCurrentIndex(-1);
    CB_Z200->setEditText(SG_200->Cells(1, r));
    CB_Z200->lineEdit()->setCursorPosition(0);  // a long choice shows from its start
    rememberZone200Shown();
    const Model& model = m_session->model();
    // The digit count is read only when the Zone205 address lies inside the image.
    if (m_hooks.showExtensionDigitBoxes && DataImage::inside(model.Zone205Addr))
        m_hooks.showExtensionDigitBoxes(image.byte(model.Zone205Addr));
}

// For a range domain the item is an offset: minValue 2 and item 1 give 3; otherwise the item is
// the value.
void SystemPage::CB_Z200Click(int item) {
    if (!m_zone200 || item < 0) return;
    const int r = SG_200->Row();
    const std::optional<SystemValuePlace> place = m_zone200->place(r);
    if (r == Zone200Layout::PairRow || !place) return;
    const Zone200Domain& domain = m_zone200->domain(r);
    const int value = domain.range ? domain.minValue + item : item;
    // A value the place cannot hold is never written cut down, and the exchange's extension numbers
    // have two, three or four digits: a refused choice leaves the row and the list as they were.
    const bool digits = r == Zone200Layout::ExtDigitsRow;
    // A byte place takes 0 to 255 and a word 0 to 65535; the digits row also needs 2 to 4, so item
    // 3 of a range starting at 2 (value 5) is refused and the previous display returns.
    if (value < 0 || value > (place->word ? 0xFFFF : 0xFF) || (digits && (value < 2 || value > 4))) {
        showZone200Remembered();
        return;
    }
    // The cell and the remembered state follow the accepted choice before anything is written, so
    // a later editingFinished does not undo it.
    SG_200->setCells(1, r, CB_Z200->itemText(item));
    rememberZone200Shown();
    DataDocument& document = m_session->document();
    if (digits) {
        const Model& model = m_session->model();
        // Which stations exist depends on both the model and the model code in the session state.
        const StationLayout stations = StationLayout::of(model, m_session->state().ModelCode);
        // Every station number in the Zone502 block is rewritten for the new digit count before
        // the count itself is stored, then the hook rebuilds the pages.
        for (const WordWrite& write :
             ExtensionDigitWrites(document.image(), stations, ZoneSpanOf(model, &Model::Zone502Block), value))
            document.setWord(write.offset, write.value);
        writeValue(*place, value);
        if (m_hooks.extensionDigitsChanged) m_hooks.extensionDigitsChanged();
        return;
    }
    writeValue(*place, value);
    if ((r == Zone200Layout::SpdSizeRow || r == Zone200Layout::SpdNamesRow) && m_hooks.speedDialTableChanged)
        m_hooks.speedDialTableChanged();
}

// Both places must exist or nothing is written: first goes to the pairPlace(false) place, second
// to pairPlace(true).
void SystemPage::SetZone226Pair(int first, int second) {
    if (!m_zone200) return;
    const std::optional<SystemValuePlace> from = m_zone200->pairPlace(false);
    const std::optional<SystemValuePlace> to = m_zone200->pairPlace(true);
    if (!from || !to) return;
    writeValue(*from, first);
    writeValue(*to, second);
    // The pair's own row shows it, whichever row is current now.
    SG_200->setCells(1, Zone200Layout::PairRow, Zone226Text(first, second));
}

}  // namespace pabx
