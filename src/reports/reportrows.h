#pragma once

#include <QString>
#include <array>

namespace pabx {

// One row of a report: four texts for the columns fld1 .. fld4; an empty text is a blank cell.
using ReportRowTexts = std::array<QString, 4>;

// Where a builder's rows go: the report table of a print request, or anything a test puts there.
class ReportRowWriter {
public:
    virtual ~ReportRowWriter() = default;
    // False when the row could not be stored; the writer then takes no more rows.
    virtual bool appendRow(const ReportRowTexts& row) = 0;
};

// The page sizes of the report form: the first page holds 52 detail rows, every later page 54. They
// are fixed, whatever the fonts, so that padding ends a section at the foot of a page.
constexpr int kFirstPageRows = 52;
constexpr int kPageRows = 54;

// PadReportPage: how many blank rows follow a section of n rows so that it ends at the foot of a
// page: 54 - (n mod 54) in the ALL Data report, else 52 - (n mod 52). A whole page of blank rows
// for a count that is already a multiple.
int PadReportPage(int n, bool allDataReport);

// The file name of a path: what follows its last "\" or "/"; empty when the path ends in one, the
// whole text when it holds none.
QString FileNameOfPath(const QString& path);

// What a builder appends through: the rows, the count of the section being built (ReportRow) and
// the page padding. Once a row could not be stored nothing more is appended and failed() says so;
// the builder runs on to its end, appending nothing.
class ReportRows final {
public:
    explicit ReportRows(ReportRowWriter& writer, bool allDataReport = false)
        : m_writer(writer), m_allData(allDataReport) {}

    // A section's heading: appended, and the section's count starts at start (1; 3 for Zone100).
    void heading(const QString& fld1, const QString& fld2 = QString(), int start = 1);
    // A further row of the section.
    void add(const QString& fld1, const QString& fld2 = QString(), const QString& fld3 = QString(),
             const QString& fld4 = QString());
    // A blank row of the section.
    void blank() { add(QString()); }
    // The blank rows that end the section at the foot of a page; the count stays as it is.
    void padPage();

    int reportRow() const { return m_reportRow; }
    int appended() const { return m_appended; }
    bool allDataReport() const { return m_allData; }
    void setAllDataReport(bool on) { m_allData = on; }
    bool failed() const { return m_failed; }

private:
    void write(const ReportRowTexts& row);

    ReportRowWriter& m_writer;
    bool m_allData;
    bool m_failed = false;
    int m_reportRow = 0;
    int m_appended = 0;
};

}  // namespace pabx
