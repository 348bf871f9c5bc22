#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "reportdatabase.h"
#include "reportrows.h"

namespace pabx {

// The report table's side of one print request: a transaction of its own that starts by emptying the
// table, takes the builders' rows, gives them to the preview and, however the request ends, leaves
// the table holding the marker row alone. A request that is not finished (a builder that failed, an
// error on the way) is rolled back and the table reset when the request object goes.
class ReportRequest final : public ReportRowWriter {
public:
    // Starts a request on the database (opening its file again when it is not open); nothing and a
    // message that names the file when it cannot, the connection then dropped for the next request.
    static std::unique_ptr<ReportRequest> begin(ReportDatabase& database, QString* error);
    ~ReportRequest() override;
    ReportRequest(const ReportRequest&) = delete;
    ReportRequest& operator=(const ReportRequest&) = delete;

    bool appendRow(const ReportRowTexts& row) override;
    // The rows appended so far, in order, as the table holds them.
    std::vector<ReportDatabase::Row> rows() const { return m_database.rows(); }
    // The message (naming the file) of the first row that could not be stored; empty while all were.
    QString error() const { return m_error; }

    // Ends the request: the table emptied, the marker row appended, all committed. False with a
    // message that names the file when that fails (the table is then reset as for an unfinished
    // request).
    bool finish(QString* error);

private:
    explicit ReportRequest(ReportDatabase& database) : m_database(database) {}
    void abandon();

    ReportDatabase& m_database;
    QString m_error;
    bool m_done = false;
};

// After a failed request: the table emptied and the marker row appended in a transaction of its own.
bool ResetReportTable(ReportDatabase& database);

}  // namespace pabx
