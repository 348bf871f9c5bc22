#include "reportrequest.h"

namespace pabx {

namespace {

// A connection that failed is dropped, so that the next request opens the file again: SQLite keeps
// a connection whose file was replaced (by a folder, a copy, a new file) read-only for good, and only
// a new connection reaches what stands at the path now.
void Drop(ReportDatabase& database) {
    database.rollback();
    database.close();
}

}  // namespace

std::unique_ptr<ReportRequest> ReportRequest::begin(ReportDatabase& database, QString* error) {
    if (!database.reopen() || !database.begin() || !database.clear()) {
        if (error) *error = database.failureMessage();
        Drop(database);
        return nullptr;
    }
    return std::unique_ptr<ReportRequest>(new ReportRequest(database));
}

ReportRequest::~ReportRequest() {
    if (!m_done) abandon();
}

bool ReportRequest::appendRow(const ReportRowTexts& row) {
    if (!m_error.isEmpty() || m_done) return false;
    if (!m_database.append(row)) {
        m_error = m_database.failureMessage();
        return false;
    }
    return true;
}

bool ReportRequest::finish(QString* error) {
    if (m_done) return true;
    if (m_database.clear() && m_database.appendMarkerRow() && m_database.commit()) {
        m_done = true;
        return true;
    }
    if (error) *error = m_database.failureMessage();
    abandon();
    return false;
}

void ReportRequest::abandon() {
    m_done = true;
    m_database.rollback();
    if (!ResetReportTable(m_database)) Drop(m_database);
}

bool ResetReportTable(ReportDatabase& database) {
    if (!database.isOpen() || !database.begin()) return false;
    if (database.clear() && database.appendMarkerRow() && database.commit()) return true;
    database.rollback();
    return false;
}

}  // namespace pabx
