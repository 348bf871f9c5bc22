#include "reportdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace pabx {

ReportDatabase::ReportDatabase()
    : m_connection(QStringLiteral("reports-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

ReportDatabase::~ReportDatabase() {
    close();
}

bool ReportDatabase::open(const QString& path) {
    close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            m_error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral(
                    "create table if not exists cols (fld1 text, fld2 text, fld3 text, fld4 text)"))) {
                m_open = true;
                m_error.clear();
            } else {
                m_error = query.lastError().text();
                db.close();
            }
        }
    }
    if (!m_open) QSqlDatabase::removeDatabase(m_connection);
    return m_open;
}

void ReportDatabase::close() {
    if (!QSqlDatabase::contains(m_connection)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

bool ReportDatabase::clear() {
    if (!m_open) return false;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec(QStringLiteral("delete from cols"))) {
        m_error = query.lastError().text();
        return false;
    }
    return true;
}

bool ReportDatabase::append(const Row& row) {
    if (!m_open) return false;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("insert into cols (fld1, fld2, fld3, fld4) values (?, ?, ?, ?)"));
    for (const QString& field : row) query.addBindValue(field.isNull() ? QStringLiteral("") : field);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    return true;
}

std::vector<ReportDatabase::Row> ReportDatabase::rows() const {
    std::vector<Row> result;
    if (!m_open) return result;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec(QStringLiteral("select fld1, fld2, fld3, fld4 from cols order by rowid"))) return result;
    while (query.next()) {
        result.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toString()});
    }
    return result;
}

}  // namespace pabx
