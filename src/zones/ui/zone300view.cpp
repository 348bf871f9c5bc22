/*
 * Binds the Zone300 page's controls to the session's data image. refresh builds a Zone300Layout
 * from the current model and fills the password grid, relay and sensor lists, the three time
 * grids, the Zone307 options and the Zone310 text from the document's bytes. Each handler asks the
 * layout stored by the last refresh for the byte offset of the chosen entry and writes there. When
 * the layout gives no offset, nothing is written. The three time grids share one pair of handlers
 * through TimeGrid, which pairs a grid with its column combos and a layout member that maps each
 * cell to its byte.
 */
#include "zone300view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/datadocument.h"
#include "core/helpers.h"
#include "core/inifile.h"
#include "digitgridbinding.h"
#include "latin1validator.h"
#include "session/session.h"
#include "uitext/readpatterns.h"
#include "widgets/stringgrid.h"
#include "zone300page.h"

namespace pabx {

namespace {
// The relay and sensor lists: the language file's word and the number, "Relay.1", "Relay.2" ...
QStringList numberedItems(const IniFile& language, const QString& section, int count) {
    const QString caption =
        language.readString(section, QStringLiteral("ItemCaption"), QStringLiteral("Error"));
    // The lists start at 1, while the layout calls take the zero-based combo index, so list index
    // 0 is relay or sensor 1.
    return IndexList(caption + QLatin1Char('.'), 1, count);
}

void refill(QComboBox* combo, const QStringList& items) {
    // Clearing first makes a refresh replace the previous model's items instead of appending to
    // them.
    combo->clear();
    combo->addItems(items);
}
}  // namespace

Zone300View::Zone300View(Zone300Page& page, Session& session, QObject* parent)
    : QObject(parent), m_page(page), m_session(session) {
    // Both the view's own beeps and the ones forwarded from the password grid end in this single
    // application beep.
    connect(this, &Zone300View::beeped, this, [] { QApplication::beep(); });

    m_passwords = new DigitGridBinding(page.SG_301, session.document(), DigitChars::Password, this);
    // The mask reads document bytes 2 and 3 each time it is asked, so it follows edits made after
    // the binding was created.
    m_passwords->setMask([this](int row) {
        const DataDocument& d = m_session.document();
        return PasswordRowMasked(d.byte(2), d.byte(3), row);
    });
    // Signal-to-signal connection: the grid's beep is re-emitted as the view's beeped.
    connect(m_passwords, &DigitGridBinding::beeped, this, &Zone300View::beeped);

    // QComboBox::activated fires only on a user choice, not on setCurrentIndex, so the showByte
    // calls in refresh write nothing back.
    connect(page.CB_302Item, &QComboBox::activated, this, &Zone300View::CB_302ItemClick);
    connect(page.CB_302, &QComboBox::activated, this, &Zone300View::CB_302Change);
    connect(page.CB_303Item, &QComboBox::activated, this, &Zone300View::CB_303ItemClick);
    connect(page.CB_303HiLow, &QComboBox::activated, this, &Zone300View::CB_303HiLowClick);
    connect(page.CB_303, &QComboBox::activated, this, &Zone300View::CB_303Click);

    // Each TimeGrid lists its combos in column order, flags which columns hold an hour (columns 1
    // and 3 in the four-column grids), and names the layout member that gives a cell's byte.
    m_305 = {page.SG_305,
             {page.CB_305_1, page.CB_305_2, page.CB_305_3},
             {true, false, false},
             &Zone300Layout::alarmByte};
    m_306 = {page.SG_306,
             {page.CB_306SHour, page.CB_306SMin, page.CB_306EHour, page.CB_306EMin},
             {true, false, true, false},
             &Zone300Layout::time306Byte};
    m_308 = {page.SG_308,
             {page.CB_308SHour, page.CB_308SMin, page.CB_308EHour, page.CB_308EMin},
             {true, false, true, false},
             &Zone300Layout::time308Byte};
    // The lambdas keep pointers to the member grids, which live as long as the view, so the
    // captured pointers stay valid.
    for (const TimeGrid* grid : {&m_305, &m_306, &m_308}) {
        connect(grid->grid, &StringGrid::cellSelected, this, [this, grid] { selectTimeRow(*grid); });
        for (int c = 0; c < grid->combos.size(); ++c) {
            // Layout columns are 1-based, so combo c drives column c + 1.
            connect(grid->combos[c], &QComboBox::activated, this,
                    [this, grid, c](int index) { timeComboClick(*grid, c + 1, index); });
        }
    }

    connect(page.CB_307_1, &QComboBox::activated, this, &Zone300View::CB_307_1Click);
    const QList<QCheckBox*> checks{page.chk307_2, page.chk307_3, page.chk307_4, page.chk307_5};
    for (int k = 0; k < checks.size(); ++k) {
        // k + 2 makes chk307_2 report checkBox 2, as chk307Click expects.
        connect(checks[k], &QCheckBox::toggled, this,
                [this, k](bool checked) { chk307Click(k + 2, checked); });
    }
    connect(page.CB_307_6, &QComboBox::activated, this, &Zone300View::CB_307_6Click);
    connect(page.CB_307_7, &QComboBox::activated, this, &Zone300View::CB_307_7Click);
    connect(page.CB_307_8, &QComboBox::activated, this, &Zone300View::CB_307_8Click);

    page.mskZ310->setValidator(new Latin1Validator(page.mskZ310));
    // textChanged also fires on setText from refresh, which is why mskZ310Change checks
    // m_showingZone310.
    connect(page.mskZ310, &QLineEdit::textChanged, this, &Zone300View::mskZ310Change);
}

// The document is marked modified even when no byte is written. The write happens only with an
// offset and a value in 0..255, so index -1 from an emptied combo writes nothing.
void Zone300View::writeByte(std::optional<int> offset, int value) {
    m_session.document().setModified(true);
    if (offset && value >= 0 && value <= 0xFF) m_session.document().setByte(*offset, uint8_t(value));
}

// Reads bits lo..hi of the byte. A value past the end of the list, or a missing offset, clears the
// selection: for example, value 5 in a four-item list gives index -1.
void Zone300View::showByte(QComboBox* combo, std::optional<int> offset, int lo, int hi) {
    const int value = offset ? m_session.document().bitField(*offset, lo, hi) : -1;
    combo->setCurrentIndex(value < combo->count() ? value : -1);
}

// column is 1-based, matching the grid's data columns; column 0 holds the row titles.
QString Zone300View::timeCellText(const TimeGrid& grid, int row, int column) const {
    const std::optional<int> offset = (m_layout.*grid.byteAt)(row, column);
    if (!offset) return {};
    const uint8_t value = m_session.document().byte(*offset);
    return grid.hours[column - 1] ? HourText(value) : MinuteText(value);
}

void Zone300View::fillTimeGrid(const TimeGrid& grid, int rows) {
    // One extra row for the title row 0.
    grid.grid->setRowCount(rows + 1);
    // The combos show row 1, the cell selected at the end.
    for (int c = 1; c <= grid.combos.size(); ++c) showByte(grid.combos[c - 1], (m_layout.*grid.byteAt)(1, c));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= grid.combos.size(); ++c) grid.grid->setCells(c, r, timeCellText(grid, r, c));
    }
    grid.grid->setCurrentCell(1, 1);
}

void Zone300View::refresh(const IniFile& language) {
    const Model& model = m_session.model();
    // Every handler uses this layout until the next refresh, so it is rebuilt first, before any
    // control is filled from it.
    m_layout = Zone300LayoutOf(model, model.definition());
    m_refreshed = true;
    const Zone300Layout& l = m_layout;

    // Zone301.
    m_page.SG_301->setRowCount(l.passwords + 1);
    // One column of l.passwords entries, each PasswordWidth bytes from the start of Zone301.
    m_passwords->setColumns({{l.z301.start, Zone300Layout::PasswordWidth, l.passwords}});
    m_passwords->redraw();
    m_page.SG_301->setCurrentCell(1, 1);

    // Zone302 and Zone303.
    refill(m_page.CB_302, numberedItems(language, QStringLiteral("Zone302_RelayItem"), l.relays));
    // With no relays the list has no selection, relayByte(0) is empty and the item combo is
    // cleared too.
    m_page.CB_302->setCurrentIndex(l.relays > 0 ? 0 : -1);
    showByte(m_page.CB_302Item, l.relayByte(0));
    refill(m_page.CB_303, numberedItems(language, QStringLiteral("Zone303_SensorItem"), l.sensors));
    m_page.CB_303->setCurrentIndex(l.sensors > 0 ? 0 : -1);
    showByte(m_page.CB_303Item, l.sensorSelectByte(0));
    showByte(m_page.CB_303HiLow, l.sensorHighLowByte(0));

    // Zone305, with its row titles.
    fillTimeGrid(m_305, l.alarms);
    // Row titles go into column 0 after fillTimeGrid has set the row count.
    for (int r = 1; r <= l.alarms; ++r) {
        m_page.SG_305->setCells(
            0, r,
            language.readString(QStringLiteral("Zone305_AlarmItem"),
                                QStringLiteral("Item") + ThreeDigitText(r), QStringLiteral("Error")));
    }
    // Zone306.
    fillTimeGrid(m_306, l.rows306);

    // Zone307.
    const std::optional<int> options = l.optionsByte();
    // The low four bits feed CB_307_1; bits 4 to 7 of the same byte are the four check boxes
    // below.
    showByte(m_page.CB_307_1, options, 0, 3);
    // Without the options byte all four boxes are unchecked.
    const uint8_t flags = options ? m_session.document().byte(*options) : 0;
    // setChecked emits toggled only when the state changes; chk307Click then writes nothing while
    // OpenInProgress is set.
    m_page.chk307_5->setChecked(GetBitField(flags, 7, 7));
    m_page.chk307_4->setChecked(GetBitField(flags, 6, 6));
    m_page.chk307_3->setChecked(GetBitField(flags, 5, 5));
    m_page.chk307_2->setChecked(GetBitField(flags, 4, 4));
    showByte(m_page.CB_307_6, l.titleNoByte());
    const QString s307 = QStringLiteral("Zone307");
    const int polarityItems = language.readCount(s307, QStringLiteral("Zone307_7ItemCount"), 0);
    // With no Zone307_7ItemCount in the language file, the page's digit items are used instead.
    refill(m_page.CB_307_7, polarityItems > 0
                                ? NumberedList(language, QStringLiteral("Zone307_7Item"), polarityItems)
                                : Zone300Page::digitItems());
    showByte(m_page.CB_307_7, l.polarityByte());
    const uint8_t modelCode = m_session.state().ModelCode;
    // Model codes 3 and 17 take the Zone307_8Item list; every other code takes Zone307_8_1Item.
    if (modelCode == 3 || modelCode == 17) {
        refill(m_page.CB_307_8,
               NumberedList(language, QStringLiteral("Zone307_8Item"),
                            language.readCount(s307, QStringLiteral("Zone307_8ItemCount"), 0)));
    } else {
        refill(m_page.CB_307_8,
               NumberedList(language, QStringLiteral("Zone307_8_1Item"),
                            language.readCount(s307, QStringLiteral("Zone307_8_1ItemCount"), 0)));
    }
    // Only bits 0 to 2 select the item.
    showByte(m_page.CB_307_8, l.modemRs232Byte(), 0, 2);

    // Zone308; the Zone309 numbers follow it.
    fillTimeGrid(m_308, l.rows308);

    // Zone310.
    m_page.mskZ310->setMaxLength(std::max(l.zone310Length, 1));
    // Zero bytes read back as blanks: for example, bytes A, B, 0, 0 become "AB  ", which the loop
    // below cuts to "AB".
    const QString text = l.zone310Length > 0
                             ? Zone310Text(m_session.document().bytes(l.zone310Addr, l.zone310Length))
                             : QString();
    // Blanks at the end are no part of the text: the field shows the text, and typing goes on after it.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    // Showing the text writes nothing: the refresh runs with the model in force before an opened
    // file's own, and writing the text back would turn blanks into 0 wherever that model's Zone310
    // lies in the new data.
    m_showingZone310 = true;
    m_page.mskZ310->setText(text.left(end));
    m_showingZone310 = false;
}

void Zone300View::CB_302ItemClick(int index) {
    // The relay is the one selected in CB_302; the chosen item index is the byte's new value.
    writeByte(m_layout.relayByte(m_page.CB_302->currentIndex()), index);
}

void Zone300View::CB_302Change(int index) {
    m_session.document().setModified(true);
    // Switching relay only shows that relay's byte; it writes nothing.
    showByte(m_page.CB_302Item, m_layout.relayByte(index));
}

void Zone300View::CB_303ItemClick(int index) {
    writeByte(m_layout.sensorSelectByte(m_page.CB_303->currentIndex()), index);
}

void Zone300View::CB_303HiLowClick(int index) {
    writeByte(m_layout.sensorHighLowByte(m_page.CB_303->currentIndex()), index);
}

void Zone300View::CB_303Click(int index) {
    // Switching sensor only shows its two bytes.
    showByte(m_page.CB_303Item, m_layout.sensorSelectByte(index));
    showByte(m_page.CB_303HiLow, m_layout.sensorHighLowByte(index));
}

void Zone300View::selectTimeRow(const TimeGrid& grid) {
    const int row = grid.grid->Row();
    for (int c = 1; c <= grid.combos.size(); ++c) {
        QComboBox* combo = grid.combos[c - 1];
        // The cells hold HourText or MinuteText, so a match needs combo items with the same text.
        const QString text = grid.grid->Cells(c, row);
        // The last equal item wins; with none the list keeps its choice.
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i) == text) combo->setCurrentIndex(i);
        }
    }
}

void Zone300View::timeComboClick(const TimeGrid& grid, int column, int index) {
    const int row = grid.grid->Row();
    const std::optional<int> offset = (m_layout.*grid.byteAt)(row, column);
    writeByte(offset, index);
    // The cell changes only when a byte was written, keeping the grid in step with the data.
    if (offset && index >= 0) grid.grid->setCells(column, row, grid.combos[column - 1]->itemText(index));
}

void Zone300View::CB_307_1Click(int index) {
    m_session.document().setModified(true);
    // For example, index 5 sets bits 0..3 to 0101 and leaves bits 4..7 as they were.
    if (const auto offset = m_layout.optionsByte(); offset && index >= 0)
        m_session.document().setBitField(*offset, uint8_t(index), 0, 3);
}

void Zone300View::chk307Click(int checkBox, bool checked) {
    // Toggles caused while a file is being opened write nothing.
    if (m_session.state().OpenInProgress) return;
    m_session.document().setModified(true);
    const int bit = Zone307FlagBit(checkBox);
    if (const auto offset = m_layout.optionsByte())
        m_session.document().setBitField(*offset, checked ? 1 : 0, bit, bit);
}

void Zone300View::CB_307_6Click(int index) {
    writeByte(m_layout.titleNoByte(), index);
}

void Zone300View::CB_307_7Click(int index) {
    // As in chk307Click, choices made while a file is being opened write nothing.
    if (m_session.state().OpenInProgress) return;
    writeByte(m_layout.polarityByte(), index);
}

void Zone300View::CB_307_8Click(int index) {
    m_session.document().setModified(true);
    // Bits 0 to 2 take the index; the higher bits stay.
    if (const auto offset = m_layout.modemRs232Byte(); offset && index >= 0)
        m_session.document().setBitField(*offset, uint8_t(index), 0, 2);
}

void Zone300View::mskZ310Change(const QString& text) {
    if (!m_refreshed || m_showingZone310) return;  // no Zone310 known before the first refresh
    m_session.document().setModified(true);
    // The text becomes exactly zone310Length bytes: with length 4, "AB" gives A, B, 0, 0.
    const std::optional<QByteArray> bytes = Zone310Bytes(text, m_layout.zone310Length);
    // A character above 0xFF in the text refuses the whole edit, with a beep and no write.
    if (!bytes) {
        emit beeped();
        return;
    }
    // The array is empty only when the zone has no Zone310 bytes.
    if (!bytes->isEmpty()) m_session.document().setBytes(m_layout.zone310Addr, *bytes);
}

}  // namespace pabx
