#pragma once

#include <QString>
#include <vector>

#include "reports/printitems.h"
#include "reports/reportrows.h"

class QPrinter;
class QWidget;

namespace pabx {

// The texts of the report's title band and footer.
struct ReportHeading {
    QString title;     // qrTitle: the product name
    QString version;   // qrVer: model type and version captions
    QString fileName;  // qrFileName: the data file's name and the program's version
    QString footer;    // qrFoot: the product name again
    QString dateTime;  // the footer's date and time, in the locale's short form
};

// TfrmReport: the rows of one request laid out on A4 pages under the title band (first page only),
// the column header, one detail band per row and the page footer with the date and the page number.
// One paint routine serves the preview, the printer and PDF files, in report units of 1/96 inch.
class ReportForm final {
public:
    ReportForm(ReportHeading heading, ReportColumns columns, std::vector<ReportRowTexts> rows);

    int pageCount() const { return ReportPageCount(int(m_rows.size())); }
    const std::vector<ReportRowTexts>& rows() const { return m_rows; }

    // Sets a printer up for the form: A4 portrait, 10 mm margins, the job's name.
    static void setUpPrinter(QPrinter& printer);
    // Paints every page onto a printer that is set up for the form.
    void paint(QPrinter& printer) const;
    // Writes the report as a PDF file; false with a message when the file cannot be written.
    bool writePdf(const QString& path, QString* error) const;
    // The preview, modal; the user prints from it.
    void preview(QWidget* parent) const;

private:
    ReportHeading m_heading;
    ReportColumns m_columns;
    std::vector<ReportRowTexts> m_rows;
};

}  // namespace pabx
