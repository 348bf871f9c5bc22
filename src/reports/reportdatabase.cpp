/*
 * Wraps a private Qt SQLite connection that holds the cols scratch table. open sets up the
 * connection, turns on secure delete, creates the table and prepares the one insert that append
 * reuses. Any failed step records m_error, closes the file and removes the connection. exec,
 * clear, rows, begin and commit all use the named connection and return false or empty while it is
 * not open. reopen retries the last path.
 */
#include "reportdatabase.h"

#include <QDir>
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
    // This releases any previous insert query and connection first, so a second open starts from
    // nothing.
    close();
    m_path = path;
    {
        // The QSqlDatabase handle lives in this inner block so it is destroyed before
        // removeDatabase below. Qt warns about removing a connection that a handle still uses.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            m_error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // Secure delete first: every later delete overwrites what it removes.
            if (query.exec(QStringLiteral("pragma secure_delete = on")) &&
                query.exec(QStringLiteral(
                    "create table if not exists cols (fld1 text, fld2 text, fld3 text, fld4 text)"))) {
                m_insert = std::make_unique<QSqlQuery>(db);
                if (m_insert->prepare(
                        QStringLiteral("insert into cols (fld1, fld2, fld3, fld4) values (?, ?, ?, ?)"))) {
                    m_open = true;
                    m_error.clear();
                } else {
                    m_error = m_insert->lastError().text();
                    m_insert.reset();
                }
            } else {
                m_error = query.lastError().text();
            }
            // This runs after any failure once the file opened. The connection is then removed
            // below, and m_open stays false.
            if (!m_open) db.close();
        }
    }
    if (!m_open) QSqlDatabase::removeDatabase(m_connection);
    return m_open;
}

bool ReportDatabase::reopen() {
    if (m_open) return true;
    if (m_path.isEmpty()) {
        // An error left by an earlier failed open is kept rather than replaced.
        if (m_error.isEmpty()) m_error = QStringLiteral("The report database has not been opened.");
        return false;
    }
    return open(m_path);
}

QString ReportDatabase::failureMessage() const {
    if (m_path.isEmpty()) return m_error;
    return QStringLiteral("The report database %1 cannot be used: %2")
        .arg(QDir::toNativeSeparators(m_path), m_error);
}

void ReportDatabase::close() {
    // The prepared insert belongs to the connection, so it is destroyed before the connection is
    // removed.
    m_insert.reset();
    if (!QSqlDatabase::contains(m_connection)) return;
    {
        // Passing false fetches the handle without opening a closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

bool ReportDatabase::exec(const QString& statement) {
    if (!m_open) return false;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec(statement)) {
        m_error = query.lastError().text();
        return false;
    }
    return true;
}

bool ReportDatabase::clear() {
    return exec(QStringLiteral("delete from cols"));
}

bool ReportDatabase::append(const Row& row) {
    if (!m_open) return false;
    for (int i = 0; i < 4; ++i) {
        const QString& field = row[size_t(i)];
        // A null QString is bound as an empty string, so the marker row's blank fields are stored
        // as '' and not NULL.
        m_insert->bindValue(i, field.isNull() ? QStringLiteral("") : field);
    }
    if (!m_insert->exec()) {
        m_error = m_insert->lastError().text();
        return false;
    }
    return true;
}

std::vector<ReportDatabase::Row> ReportDatabase::rows() const {
    std::vector<Row> result;
    if (!m_open) return result;
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.setForwardOnly(true);
    // Rows come back by rowid, the order append inserted them. A failing query gives an empty
    // list.
    if (!query.exec(QStringLiteral("select fld1, fld2, fld3, fld4 from cols order by rowid"))) return result;
    while (query.next()) {
        result.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toString()});
    }
    return result;
}

bool ReportDatabase::begin() {
    // "begin immediate" takes the write lock at once, so a file another process is writing fails
    // here, not at the first insert.
    return exec(QStringLiteral("begin immediate"));
}

bool ReportDatabase::commit() {
    return exec(QStringLiteral("commit"));
}

void ReportDatabase::rollback() {
    // Keeps the error that led to the rollback. The rollback's own failure, such as no open
    // transaction, must not overwrite it.
    const QString keep = m_error;
    exec(QStringLiteral("rollback"));
    m_error = keep;
}

}  // namespace pabx
