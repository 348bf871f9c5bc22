/*
 * Prints the Zone600 part of the report by walking the CO-line zones from 600 to 618 in a fixed
 * order. Values are read from the data image at the places that CoLineZonesOf and IsdnEntriesOf
 * work out for the model. Titles, row counts and column counts come from the page grids and lists,
 * and whether a section is printed at all depends on whether its control is visible. Each section
 * adds a heading, then value rows with a left label and ColumnMark before the values, and usually
 * a closing blank row. CoLineRows keeps references to the rows and the source, so it lives only
 * for the one BuildZone600Report call.
 */
#include "colinereport.h"

#include "core/helpers.h"
#include "core/modeldefinition.h"
#include "zones/bitplace.h"
#include "zones/colinezones.h"
#include "zones/isdnentries.h"

namespace pabx {

namespace {

class CoLineRows {
public:
    // m_digits is the extension length read from Zone205, or 0 when the model has no Zone205 (its
    // address is negative). It sets the width of the zero filler and picks the wide layouts;
    // m_lines are the CO line labels the page's list shows.
    CoLineRows(ReportRows& rows, const ReportSource& source)
        : m_rows(rows),
          m_src(source),
          m_co(CoLineZonesOf(source.model, source.model.definition(), source.state.ModelCode)),
          m_isdn(IsdnEntriesOf(source.model, source.model.definition(), source.state.ModelCode)),
          m_lines(source.pages.items(QStringLiteral("CB_600CO"))),
          m_digits(source.model.Zone205Addr >= 0 ? source.byteOr0(source.model.Zone205Addr) : 0) {}

    // The sections are printed in zone order; the two Zone600/601 headings differ only in the
    // grid's column-0 cell for row 1 or 2.
    void build() {
        m_rows.heading(m_src.message(36));
        const QString values = m_src.message(37);
        const QString twelve(12, QLatin1Char(' '));
        heading(caption("GB_600601"), m_src.pages.cell(ControlName("SG_600601"), 0, 1) + twelve);
        stationLists(1);
        m_rows.blank();
        heading(caption("GB_600601"), m_src.pages.cell(ControlName("SG_600601"), 0, 2) + twelve);
        stationLists(2);
        m_rows.blank();
        heading(caption("GB_602"), values);
        joinedRows("SG_602", m_co.z602);
        m_rows.blank();
        heading(caption("GB_603"), values);
        splitAt21("SG_603", m_co.z603);
        m_rows.blank();
        // Zone604 gets its own heading because its rows end with the line name after the eight
        // values.
        m_rows.add(caption("GB_604").left(34),
                   ColumnMark() + values + QStringLiteral(" | ") + caption("lblCOName"));
        coSettings();
        m_rows.blank();
        coLineSection(caption("lbl605"), CoSetting::Zone605);
        coLineSection(caption("lbl606"), CoSetting::Zone606);
        heading(caption("GB_607"), values);
        plainRows("SG_607", m_co.z607);
        m_rows.blank();
        heading(caption("GB_608"), values);
        partsOf20("SG_608", m_co.z608);
        m_rows.blank();
        further();
    }

private:
    QString caption(const char* control) const { return m_src.pages.caption(ControlName(control)); }
    void heading(const QString& caption, const QString& subtitle) {
        // Captions are cut to 36 characters so that every heading's subtitle starts in the same
        // column.
        m_rows.add(caption.left(36), ColumnMark() + subtitle);
    }
    QString lineLabel(int index) const { return m_lines.value(index); }
    // A stored port as its extension number, zeros for none.
    QString stationText(std::optional<int> offset) const {
        // A missing place prints nothing. Port byte 0, or a port whose extension number is 0,
        // prints ZeroString(m_digits); for example, with three digits an empty port shows as zeros
        // three digits wide.
        if (!offset) return QString();
        const uint8_t port = m_src.byteOr0(*offset);
        const int number = port == 0 ? 0 : m_src.stations.ExtNo[port];
        return number == 0 ? ZeroString(m_digits) : QString::number(number);
    }
    QString cellValue(const ByteMatrix& matrix, int row, int col, bool station) const {
        const std::optional<int> offset = matrix.cell(row, col);
        if (station) return stationText(offset);
        // Values that are not stations print as two-digit text.
        return offset ? TwoDigitText(m_src.byteOr0(*offset)) : QString();
    }

    // Zone600 and Zone601: each CO line's stations, ten to a row with four-digit numbers.
    void stationLists(int row) {
        // s is the number of station columns, leaving out the title column 0.
        const int s = m_src.pages.colCount(ControlName("SG_600601")) - 1;
        const bool wide = m_digits > 3;
        for (int n = 1; n <= m_src.model.Max_CO; ++n) {
            QString text;
            for (int j = 1; j <= s; ++j) {
                text += QLatin1Char(' ') + stationText(m_co.stationByte(row, n - 1, j));
                // Narrow numbers get a comma after each fifth station except the last; wide ones
                // get one only after 5, 15, 25 and so on, because every tenth ends a row.
                if (j < s && ((wide && j % 5 == 0 && j % 10 != 0) || (!wide && j % 5 == 0)))
                    text += QLatin1Char(',');
                // With four-digit numbers each ten stations go out as their own row under the
                // line's label; for s of 20 that gives two labelled rows.
                if (wide && j % 10 == 0) {
                    m_rows.add(lineLabel(n - 1), ColumnMark() + text);
                    text.clear();
                }
            }
            // One more row always follows the loop. With wide numbers and s of 20 its text is
            // already empty, so it holds only the mark, unlabelled because s exceeds 10.
            const bool labelled = wide ? s <= 10 : s <= 20;
            m_rows.add(labelled ? lineLabel(n - 1) : QString(), ColumnMark() + text);
        }
    }

    void joinedRows(const char* grid, const ByteMatrix& matrix) {
        const int w = m_src.pages.colCount(ControlName(grid)) - 1;
        // Row 0 of each grid is its header, so the data rows start at 1, each titled by its
        // column-0 cell.
        for (int r = 1; r < m_src.pages.rowCount(ControlName(grid)); ++r) {
            QStringList cells;
            for (int c = 1; c <= w; ++c) cells << cellValue(matrix, r, c, true);
            m_rows.add(m_src.pages.cell(ControlName(grid), 0, r),
                       ColumnMark() + cells.join(QStringLiteral("  ")));
        }
    }

    void splitAt21(const char* grid, const ByteMatrix& matrix) {
        const int w = m_src.pages.colCount(ControlName(grid)) - 1;
        for (int r = 1; r < m_src.pages.rowCount(ControlName(grid)); ++r) {
            const QString title = m_src.pages.cell(ControlName(grid), 0, r);
            QString text;
            for (int c = 1; c <= w; ++c) {
                // Reaching column 21 sends the first twenty values out under the title plus "
                // (1~20)". The rest then go out under "(21~w)"; when w is 20 or fewer, the whole
                // row goes out under nine spaces instead.
                if (c == 21) {
                    m_rows.add(title + QStringLiteral(" (1~20)"), ColumnMark() + text);
                    text.clear();
                }
                text += cellValue(matrix, r, c, false) + QStringLiteral("  ");
                // A comma follows every fifth value inside each group of twenty (5, 10, 15, then
                // 25 and on), never at a group's end.
                if (c % 5 == 0 && c % 20 != 0) text += QLatin1Char(',');
            }
            const QString label =
                w > 20 ? QStringLiteral("          (21~%1)").arg(w) : QString(9, QLatin1Char(' '));
            m_rows.add(label, ColumnMark() + text);
        }
    }

    void coSettings() {
        for (int n = 1; n <= m_src.model.Max_CO; ++n) {
            QStringList values;
            // Each line has eight Zone604 settings; a place that ReadPlace cannot give prints as
            // an empty field.
            for (int k = 0; k < 8; ++k) {
                const std::optional<int> v = ReadPlace(m_src.image, m_co.place(CoSetting::Zone604, n - 1, k));
                values << (v ? QString::number(*v) : QString());
            }
            QString name;
            if (const std::optional<int> offset = m_co.nameBytes(n - 1);
                offset && DataImage::inside(*offset, 12))
                name = m_src.image.latin1Text(*offset, 12);
            m_rows.add(lineLabel(n - 1), ColumnMark() + values.join(QStringLiteral("  ")) +
                                             QString(5, QLatin1Char(' ')) + name);
        }
    }

    // One value per CO line, 40 to a row, a comma after every fifth but the last; the section ends
    // with a blank row.
    void coLineSection(const QString& title, CoSetting setting) {
        heading(title, m_src.message(37));
        const int maxCo = m_src.model.Max_CO;
        int start = 0;
        QString values;
        for (int k = 1; k <= maxCo; ++k) {
            const std::optional<int> v = ReadPlace(m_src.image, m_co.place(setting, k - 1));
            values += (v ? QString::number(*v) : QString()) + QLatin1Char(' ');
            if (k % 40 == 0) {
                m_rows.add(lineLabel(start) + QLatin1Char('~') + lineLabel(k - 1), ColumnMark() + values);
                start = k;
                values.clear();
            } else if (k % 5 == 0 && k != maxCo) {
                values += QLatin1Char(',');
            }
        }
        if (!values.isEmpty())
            m_rows.add(lineLabel(start) + QLatin1Char('~') + m_lines.value(m_lines.size() - 1),
                       ColumnMark() + values);
        m_rows.blank();
    }

    void plainRows(const char* grid, const ByteMatrix& matrix) {
        const int w = m_src.pages.colCount(ControlName(grid)) - 1;
        for (int r = 1; r < m_src.pages.rowCount(ControlName(grid)); ++r) {
            QString text;
            for (int c = 1; c <= w; ++c) text += cellValue(matrix, r, c, true) + QStringLiteral("  ");
            m_rows.add(m_src.pages.cell(ControlName(grid), 0, r), ColumnMark() + text);
        }
    }

    void partsOf20(const char* grid, const ByteMatrix& matrix) {
        const int w = m_src.pages.colCount(ControlName(grid)) - 1;
        for (int r = 1; r < m_src.pages.rowCount(ControlName(grid)); ++r) {
            const QString title = m_src.pages.cell(ControlName(grid), 0, r);
            QString text;
            int first = 1;
            for (int c = 1; c <= w; ++c) {
                text += cellValue(matrix, r, c, false) + QStringLiteral("  ");
                if (c % 5 == 0 && c % 20 != 0) text += QLatin1Char(',');
                if (c % 20 == 0) {
                    const QString label = first == 1 ? title + QStringLiteral(" (%1~%2)").arg(first).arg(c)
                                                     : QStringLiteral("          (%1~%2)").arg(first).arg(c);
                    m_rows.add(label, ColumnMark() + text);
                    first = c + 1;
                    text.clear();
                }
            }
            if (!text.isEmpty())
                m_rows.add(QStringLiteral("          (%1~%2)").arg(first).arg(w), ColumnMark() + text);
        }
    }

    // Zone609 to Zone618, as the model has them.
    void further() {
        // Model code 9 prints neither Zone609 nor the ISDN sections; Zones 614 to 618 depend only
        // on their controls being visible.
        const bool model9 = m_src.state.ModelCode == 9;
        if (!model9) {
            if (m_src.pages.visible(ControlName("lbl609")))
                coLineSection(caption("lbl609"), CoSetting::Zone609);
            if (m_src.model.definition().zoneSetting(QStringLiteral("ISDN"))) {
                isdnNumbers();
                stationEntries(caption("lbl611"), m_src.pages.items(ControlName("CB_610611No")), false);
                coLineSection(caption("lbl612"), CoSetting::Zone612);
                coLineSection(caption("lbl613"), CoSetting::Zone613);
            }
        }
        if (m_src.pages.visible(ControlName("lbl614"))) coLineSection(caption("lbl614"), CoSetting::Zone614);
        if (m_src.pages.visible(ControlName("lbl615"))) coLineSection(caption("lbl615"), CoSetting::Zone615);
        if (m_src.pages.visible(ControlName("lbl616"))) coLineSection(caption("lbl616"), CoSetting::Zone616);
        if (m_src.pages.visible(ControlName("GB_618")))
            stationEntries(caption("GB_618"), m_src.pages.items(ControlName("CB_618_No")), true);
    }

    // Zone610: three digits an entry, fifteen entries a row.
    void isdnNumbers() {
        heading(caption("lbl610"), m_src.message(37));
        const QStringList entries = m_src.pages.items(ControlName("CB_610611No"));
        const int n = int(entries.size());
        // digitOrder gives the page's box order, where box 0 is the extra digit, 1 the high digit
        // and 2 the low digit.
        const QList<int> order = m_isdn.digitOrder();
        int start = 0;
        QString values;
        for (int k = 1; k <= n; ++k) {
            // The digits in the order the page's boxes show them; a model without the extra digit
            // prints none.
            if (order.contains(0)) {
                for (int box : order) {
                    std::optional<BitPlace> place = box == 0   ? m_isdn.extraDigit(k - 1)
                                                    : box == 1 ? m_isdn.highDigit(k - 1)
                                                               : m_isdn.lowDigit(k - 1);
                    const std::optional<int> v = ReadPlace(m_src.image, place);
                    values += v ? QString::number(*v) : QString();
                }
                values += QStringLiteral("  ");
            }
            // Commas and row breaks still happen when no digits are printed, so the rows keep
            // their labels.
            if (k % 5 == 0 && k % 15 != 0) values += QLatin1Char(',');
            if (k % 15 == 0) {
                // For example, with 20 entries the rows are "1~15" and then "16~" plus the text of
                // the twentieth entry.
                m_rows.add(QStringLiteral("%1~%2").arg(k - 14).arg(k), ColumnMark() + values);
                start = k;
                values.clear();
            }
        }
        // When the count is a multiple of 15, the last row has already gone out.
        if (n % 15 != 0)
            m_rows.add(QStringLiteral("%1~%2").arg(start + 1).arg(entries.value(n - 1)),
                       ColumnMark() + values);
        m_rows.blank();
    }

    // Zone611 and Zone618: a station per entry, fifteen a row (ten with four-digit numbers).
    void stationEntries(const QString& title, const QStringList& entries, bool callBack) {
        heading(title, m_src.message(37));
        const int c = int(entries.size());
        // Four-digit numbers need room, so a row holds ten entries instead of fifteen.
        const int perRow = m_digits > 3 ? 10 : 15;
        int start = 0;
        QString values;
        for (int k = 1; k <= c; ++k) {
            values += stationText(callBack ? m_isdn.callBackByte(k - 1) : m_isdn.stationByte(k - 1)) +
                      QStringLiteral("  ");
            // No comma is added where a row ends or after the last entry.
            if (k % 5 == 0 && k % perRow != 0 && k != c) values += QLatin1Char(',');
            if (k % perRow == 0) {
                m_rows.add(QStringLiteral("%1 ~ %2").arg(start + 1).arg(k), ColumnMark() + values);
                start = k;
                values.clear();
            }
        }
        if (!values.isEmpty())
            m_rows.add(QStringLiteral("%1 ~ %2").arg(start + 1).arg(entries.value(c - 1)),
                       ColumnMark() + values);
        // Zone618's list ends without the blank row that Zone611's gets.
        if (!callBack) m_rows.blank();
    }

    ReportRows& m_rows;
    const ReportSource& m_src;
    // The byte places of the CO-line zones, worked out once for the model.
    CoLineZones m_co;
    // The ISDN entries' byte and bit places, worked out once for the model.
    IsdnEntries m_isdn;
    QStringList m_lines;
    int m_digits;
};

}  // namespace

// Appends all rows to the given rows in one pass.
void BuildZone600Report(ReportRows& rows, const ReportSource& source) {
    CoLineRows(rows, source).build();
}

}  // namespace pabx
