#pragma once

#include <QString>
#include <functional>

#include "reportform.h"
#include "reports/printitems.h"
#include "reports/reportdatabase.h"
#include "reports/reportsource.h"

class QWidget;

namespace pabx {

// One print request: the wait box, the report table emptied in a transaction of its own, the
// request's builder (or all nine for ALL Data, with the gauge), the preview, and the table left with
// the marker row alone however the request ends. A failure (no report database, a row that cannot be
// stored) is told with the database file's name and the database's message, the wait box gone and no
// preview.
class PrintRequest final {
public:
    // What shows the finished report; the modal preview unless a test or a benchmark puts another.
    using Show = std::function<void(const ReportForm& form, QWidget* parent)>;

    PrintRequest(ReportDatabase& database, const ReportSource& source, QWidget* parent)
        : m_database(database), m_source(source), m_parent(parent) {}

    void setShow(Show show) { m_show = std::move(show); }

    // Runs the request; true when the report was built and shown.
    bool run(PrintItem item, const ReportHeading& heading);

private:
    ReportDatabase& m_database;
    const ReportSource& m_source;
    QWidget* m_parent;
    Show m_show;
};

// The heading texts of a report: the product name (AboutForm 002), the model's type and version
// captions, the data file's name with the program's version.
ReportHeading MakeReportHeading(const TextTable& texts, const QString& typeCaption,
                                const QString& versionCaption, const QString& dataFilePath,
                                const QString& versionText);

}  // namespace pabx
