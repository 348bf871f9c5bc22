#include "reportrequest.h"

namespace pabx {

std::unique_ptr<ReportRequest> ReportRequest::begin(ReportDatabase& database, QString* error) {
    if (!database.reopen() || !database.begin()) {
        if (error) *error = database.errorString();
        return nullptr;
    }
    if (!database.clear()) {
        if (error) *error = database.errorString();
        database.rollback();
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
        m_error = m_database.errorString();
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
    if (error) *error = m_database.errorString();
    abandon();
    return false;
}

void ReportRequest::abandon() {
    m_done = true;
    m_database.rollback();
    ResetReportTable(m_database);
}

bool ResetReportTable(ReportDatabase& database) {
    if (!database.isOpen() || !database.begin()) return false;
    if (database.clear() && database.appendMarkerRow() && database.commit()) return true;
    database.rollback();
    return false;
}

}  // namespace pabx
