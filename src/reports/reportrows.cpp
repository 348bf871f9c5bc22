/*
 * ReportRows forwards each row to its writer until the first failed append, then silently drops
 * the rest. It keeps two counts. appended counts stored rows. reportRow counts a section's rows
 * for page padding; heading resets it, add raises it, and padding leaves it unchanged.
 */
#include "reportrows.h"

namespace pabx {

int PadReportPage(int n, bool allDataReport) {
    const int page = allDataReport ? kPageRows : kFirstPageRows;
    // The double modulo keeps rest within 0..page-1, even for negative n. With n = 60 outside ALL
    // Data, rest is 8 and the pad is 44 rows.
    const int rest = ((n % page) + page) % page;
    return page - rest;
}

QString FileNameOfPath(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? path : path.mid(slash + 1);
}

void ReportRows::write(const ReportRowTexts& row) {
    if (m_failed) return;
    if (!m_writer.appendRow(row)) {
        m_failed = true;
        return;
    }
    ++m_appended;
}

void ReportRows::heading(const QString& fld1, const QString& fld2, int start) {
    write({fld1, fld2, QString(), QString()});
    m_reportRow = start;
}

void ReportRows::add(const QString& fld1, const QString& fld2, const QString& fld3, const QString& fld4) {
    write({fld1, fld2, fld3, fld4});
    ++m_reportRow;
}

void ReportRows::padPage() {
    const int count = PadReportPage(m_reportRow, m_allData);
    // Padding rows go straight to write, so reportRow is left unchanged.
    for (int i = 0; i < count; ++i) write({});
}

}  // namespace pabx
