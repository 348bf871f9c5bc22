/*
 * Builds the Zone400 and FAC report rows from the page texts and the data image. Zone400Rows adds,
 * in order, the station matrices 400 and 401, the value matrices 402 and 405, and the password
 * tables 406 to 411. It takes offsets from the model's matrices, and row and column counts from
 * the page grids. BuildFacReport prints the FAC codes six to a row, under labels of their number
 * range.
 */
#include "zone400report.h"

#include "core/helpers.h"
#include "core/modeldefinition.h"
#include "zones/codetables.h"
#include "zones/digitgrid.h"
#include "zones/zone400matrices.h"

namespace pabx {

namespace {

// The digits of entry e of a digit table as the grids show them; empty for an entry the zone does not
// hold.
QString digitEntry(const ReportSource& source, const DigitTable& table, int entry) {
    // A negative entry, one past the table's end, or a table with no width gives an empty text.
    if (entry < 0 || entry >= table.entries || table.width <= 0) return QString();
    // Example: with base 40 and width 4, entry 2 starts at offset 48.
    const int offset = table.base + table.width * entry;
    if (!DataImage::inside(offset, table.width)) return QString();
    return ZoneDigitsText(source.image.bytes(offset, table.width));
}

class Zone400Rows {
public:
    Zone400Rows(ReportRows& rows, const ReportSource& source)
        : m_rows(rows),
          m_src(source),
          m_matrices(Zone400MatricesOf(source.model, source.model.definition())) {}

    void build() {
        m_rows.heading(m_src.message(34));
        stations("GB_400", "SG_400", m_matrices.z400);
        m_rows.blank();
        stations("GB_401", "SG_401", m_matrices.z401);
        m_rows.blank();
        values("GB_402", "SG_402", m_matrices.z402, true);
        m_rows.blank();
        values("GB_405", "SG_405", m_matrices.z405, false);
        m_rows.blank();
        passwords();
    }

private:
    QString heading() const { return ColumnMark() + m_src.message(37); }
    int rowCount(const char* grid) const { return m_src.pages.rowCount(ControlName(grid)); }
    int colCount(const char* grid) const { return m_src.pages.colCount(ControlName(grid)); }
    QString title(const char* grid, int row) const { return m_src.pages.cell(ControlName(grid), 0, row); }

    std::optional<uint8_t> value(const ByteMatrix& matrix, int row, int col) const {
        const std::optional<int> offset = matrix.cell(row, col);
        return offset ? m_src.byteAt(*offset) : std::nullopt;
    }

    // Zone400 and Zone401: the station of every cell, two blanks between them.
    void stations(const char* box, const char* grid, const ByteMatrix& matrix) {
        // The caption is cut to 36 characters.
        m_rows.add(m_src.pages.caption(ControlName(box)).left(36), heading());
        for (int r = 1; r < rowCount(grid); ++r) {
            QStringList cells;
            for (int c = 1; c < colCount(grid); ++c) {
                const std::optional<uint8_t> port = value(matrix, r, c);
                // The byte is a port number that the station list turns into its station text; a
                // cell the matrix lacks stays empty but keeps its separator.
                cells << (port ? m_src.stations.stationText(*port) : QString());
            }
            // Grid rows and columns start at 1, and the matrix is indexed with the same numbers.
            m_rows.add(title(grid, r), ColumnMark() + cells.join(QStringLiteral("  ")));
        }
    }

    // Zone402: every value led by a blank as a two-digit number; Zone405: the values as they are, the
    // first without a blank. A comma after every fifth value but the last.
    void values(const char* box, const char* grid, const ByteMatrix& matrix, bool twoDigits) {
        m_rows.add(m_src.pages.caption(ControlName(box)).left(36), heading());
        const int last = colCount(grid) - 1;
        for (int r = 1; r < rowCount(grid); ++r) {
            QString text;
            for (int c = 1; c <= last; ++c) {
                const std::optional<uint8_t> v = value(matrix, r, c);
                const QString number = v ? (twoDigits ? TwoDigitText(*v) : QString::number(*v)) : QString();
                // Example with seven columns: Zone402 gives " 01 02 03 04 05, 06 07" and Zone405
                // gives "1 2 3 4 5, 6 7".
                if (twoDigits || c > 1) text += QLatin1Char(' ');
                text += number;
                // No comma follows the last value, even when it is the fifth.
                if (c % 5 == 0 && c != last) text += QLatin1Char(',');
            }
            m_rows.add(title(grid, r), ColumnMark() + text);
        }
    }

    void passwords() {
        m_rows.add(
            m_src.pages.caption(QStringLiteral("GB_406411")).left(36),
            QStringLiteral("|        406                           407                    408        409"
                           "        410        411"));
        // Table c - 1 feeds grid column c; a grid column with no table prints only its separator.
        const QList<DigitTable> tables = PasswordTablesOf(m_src.model, m_src.model.definition());
        const int columns = m_src.pages.colCount(QStringLiteral("SG_406411"));
        for (int r = 1; r < rowCount("SG_406411"); ++r) {
            QString text = ColumnMark();
            for (int c = 1; c < columns; ++c) {
                // Eight spaces go between columns, to line up under the fixed heading text.
                if (c > 1) text += QStringLiteral("        ");
                // Grid row r shows entry r - 1 of the table.
                if (c - 1 < tables.size()) text += digitEntry(m_src, tables[c - 1], r - 1);
            }
            m_rows.add(title("SG_406411", r), text);
        }
    }

    ReportRows& m_rows;
    const ReportSource& m_src;
    Zone400Matrices m_matrices;
};

}  // namespace

void BuildZone400Report(ReportRows& rows, const ReportSource& source) {
    Zone400Rows(rows, source).build();
}

void BuildFacReport(ReportRows& rows, const ReportSource& source) {
    rows.heading(source.pages.caption(QStringLiteral("GB_403")).left(36), ColumnMark() + source.message(37));
    const FacCodes codes =
        FacCodesOf(source.model, source.model.definition(), source.image, source.state.ModelCode);
    // Row 0 of SG_403 is not counted, so a grid with no rows or only one gives no rows at all.
    const int count = source.pages.rowCount(QStringLiteral("SG_403")) - 1;
    int start = 1;
    QString text;
    for (int i = 1; i <= count; ++i) {
        text += digitEntry(source, codes.table, i - 1);
        // Example with 14 codes: rows "001~006" and "007~012", each of six codes three spaces
        // apart and ending in two spaces, then "013 ~ 014" for the rest.
        if (i % 6 == 0) {
            text += QStringLiteral("  ");
            rows.add(ThreeDigitText(start) + QLatin1Char('~') + ThreeDigitText(i), ColumnMark() + text);
            text.clear();
            start = i + 1;
        } else {
            text += QStringLiteral("   ");
        }
    }
    // The leftover group's label has spaces around the "~", and its text ends with three spaces.
    if (count % 6 != 0 && count > 0)
        rows.add(ThreeDigitText(start) + QStringLiteral(" ~ ") + ThreeDigitText(count), ColumnMark() + text);
}

}  // namespace pabx
