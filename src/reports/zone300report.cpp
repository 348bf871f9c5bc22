/*
 * Builds the Zone300 report rows from the page texts and the data image, with Zone300Rows doing
 * the work for one call. The layout made from the model's definition gives each item's byte
 * offset, or none for an item the model lacks. The item's value is then read from the image and
 * formatted. build adds the sections in a fixed order, Zone301 to Zone310, with blank rows between
 * them. Row captions come from the page grids, and the relay and sensor counts come from their
 * combo boxes.
 */
#include "zone300report.h"

#include "core/helpers.h"
#include "core/modeldefinition.h"
#include "zones/digitgrid.h"
#include "zones/zone300layout.h"

namespace pabx {

namespace {

// The object lives for one build call and writes straight into the caller's ReportRows.
class Zone300Rows {
public:
    Zone300Rows(ReportRows& rows, const ReportSource& source)
        : m_rows(rows), m_src(source), m_layout(Zone300LayoutOf(source.model, source.model.definition())) {}

    void build() {
        const QString mark = ColumnMark();
        // The column heading shared by the section title rows.
        const QString heading = mark + m_src.message(37);
        m_rows.heading(m_src.message(33));

        m_rows.add(caption("GB_301"), heading);
        // Grid rows start at 1, and each row's password is looked up by the same row number.
        for (int r = 1; r < rowCount("SG_301"); ++r) m_rows.add(cell("SG_301", r), mark + password(r));
        m_rows.blank();

        // The caption is cut to 35 characters so it stays inside its column.
        m_rows.add(caption("GB_302").left(35), mark + relayText());
        m_rows.blank();

        m_rows.add(caption("GB_303").left(35), mark + sensorText(false));
        m_rows.add(QString(), mark + sensorText(true));
        m_rows.blank();

        m_rows.add(caption("GB_305"), heading);
        for (int r = 1; r < rowCount("SG_305"); ++r) {
            // Each alarm row prints three bytes as "aa  :  bb  ;  cc"; a column the layout lacks
            // prints nothing between the separators.
            auto T = [&](int column) { return number(m_layout.alarmByte(r, column)); };
            m_rows.add(cell("SG_305", r),
                       mark + T(1) + QStringLiteral("  :  ") + T(2) + QStringLiteral("  ;  ") + T(3));
        }
        m_rows.blank();

        m_rows.add(caption("GB_306"), heading);
        for (int r = 1; r < rowCount("SG_306"); ++r)
            m_rows.add(cell("SG_306", r), mark + timeRange(r, false));
        m_rows.blank();

        zone307(heading);
        m_rows.blank();
        m_rows.blank();

        // Unlike the other section titles, the GB_308 caption is printed after the column mark.
        m_rows.add(mark + caption("GB_308"), heading);
        for (int r = 1; r < rowCount("SG_308"); ++r) m_rows.add(cell("SG_308", r), mark + timeRange(r, true));
        m_rows.blank();

        m_rows.add(caption("GB_310"), mark + zone310Text());
    }

private:
    QString caption(const char* control) const { return m_src.pages.caption(ControlName(control)); }
    int rowCount(const char* grid) const { return m_src.pages.rowCount(ControlName(grid)); }
    QString cell(const char* grid, int row) const { return m_src.pages.cell(ControlName(grid), 0, row); }

    // A byte as a two-digit number; nothing for a place the zone does not hold.
    QString number(std::optional<int> offset) const {
        if (!offset) return QString();
        // A missing offset or a byte outside the image gives an empty text, never a zero.
        const std::optional<uint8_t> value = m_src.byteAt(*offset);
        return value ? TwoDigitText(*value) : QString();
    }

    // The password as the page shows it: its digits, or the mask where the family hides them.
    QString password(int row) const {
        const std::optional<int> entry = m_layout.passwordEntry(row);
        // The whole PasswordWidth-byte entry must lie inside the image, or the row is empty.
        if (!entry || !DataImage::inside(*entry, Zone300Layout::PasswordWidth)) return QString();
        // Whether a row is masked is decided from the bytes at offsets 2 and 3 together with the
        // row number.
        if (PasswordRowMasked(m_src.byteOr0(2), m_src.byteOr0(3), row)) return PasswordMaskText();
        return ZoneDigitsText(m_src.image.bytes(*entry, Zone300Layout::PasswordWidth));
    }

    // Numbers followed by ",  " after every fifth and by "   " after the others, the last one included.
    static QString grouped(const QStringList& numbers) {
        QString text;
        for (int k = 0; k < numbers.size(); ++k)
            text += numbers[k] + ((k + 1) % 5 == 0 ? QStringLiteral(",  ") : QStringLiteral("   "));
        return text;
    }

    QString relayText() const {
        QStringList numbers;
        // The number of relays is the number of items in the CB_302 combo box, not a count taken
        // from the layout.
        const int relays = int(m_src.pages.items(QStringLiteral("CB_302")).size());
        for (int n = 0; n < relays; ++n) numbers << number(m_layout.relayByte(n));
        return grouped(numbers);
    }

    QString sensorText(bool highLow) const {
        QStringList numbers;
        const int sensors = int(m_src.pages.items(QStringLiteral("CB_303")).size());
        for (int k = 0; k < sensors; ++k)
            numbers << number(highLow ? m_layout.sensorHighLowByte(k) : m_layout.sensorSelectByte(k));
        return grouped(numbers);
    }

    QString timeRange(int row, bool rest) const {
        auto T = [&](int column) {
            return number(rest ? m_layout.time308Byte(row, column) : m_layout.time306Byte(row, column));
        };
        // Example: bytes 8, 30, 17 and 0 give "08 : 30   to   17 :  00".
        return T(1) + QStringLiteral(" : ") + T(2) + QStringLiteral("   to   ") + T(3) +
               QStringLiteral(" :  ") + T(4);
    }

    // The text a Zone307 list shows for the value at a place: the item of that number, empty when the
    // list has none.
    QString listText(const char* combo, std::optional<int> offset, int lo, int hi) const {
        if (!offset || !DataImage::inside(*offset)) return QString();
        // The bits lo to hi of the byte are the index into the combo's items; QStringList::value
        // gives an empty text for an index past the end.
        const int value = m_src.image.bitField(*offset, lo, hi);
        return m_src.pages.items(ControlName(combo)).value(value);
    }

    void zone307(const QString& heading) {
        const QString mark = ColumnMark();
        m_rows.add(caption("GB_307").left(36), heading);
        m_rows.add(caption("lbl307_1"), mark + listText("CB_307_1", m_layout.optionsByte(), 0, 3));
        const std::optional<int> options = m_layout.optionsByte();
        // Boxes 2 to 5 each read one flag bit of the options byte; a missing or outside byte
        // prints "|  0".
        for (int box = 2; box <= 5; ++box) {
            const bool checked =
                options && DataImage::inside(*options) &&
                m_src.image.bitField(*options, Zone307FlagBit(box), Zone307FlagBit(box)) != 0;
            m_rows.add(caption(qPrintable(QStringLiteral("chk307_%1").arg(box))),
                       checked ? QStringLiteral("|  1") : QStringLiteral("|  0"));
        }
        m_rows.add(caption("lbl307_6"), mark + listText("CB_307_6", m_layout.titleNoByte(), 0, 7));
        m_rows.add(caption("lbl307_7"), mark + listText("CB_307_7", m_layout.polarityByte(), 0, 7));
        // The eighth item prints the chosen item's index: -1 when the value names none.
        int index = -1;
        const std::optional<int> modem = m_layout.modemRs232Byte();
        if (modem && DataImage::inside(*modem)) {
            const int value = m_src.image.bitField(*modem, 0, 2);
            // A value at or past the item count leaves the index at -1.
            if (value < m_src.pages.items(QStringLiteral("CB_307_8")).size()) index = value;
        }
        m_rows.add(caption("lbl307_8"), mark + QString::number(index));
    }

    QString zone310Text() const {
        // A model with no Zone310 text prints an empty column.
        if (m_layout.zone310Length <= 0) return QString();
        return Zone310Text(m_src.image.bytes(m_layout.zone310Addr, m_layout.zone310Length));
    }

    ReportRows& m_rows;
    const ReportSource& m_src;
    Zone300Layout m_layout;
};

}  // namespace

void BuildZone300Report(ReportRows& rows, const ReportSource& source) {
    Zone300Rows(rows, source).build();
}

}  // namespace pabx
