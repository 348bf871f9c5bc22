#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QSqlQuery;

namespace pabx {

// The scratch table the reports are built in: SQLite file "QVR.db" in the program folder, table
// "cols" with four text columns fld1..fld4. Rows are only ever inserted with bound parameters, and
// SQLite's secure delete is on, so a deleted row (a password, an account code) is overwritten on
// disk, not just unlinked.
class ReportDatabase final {
public:
    using Row = std::array<QString, 4>;

    ReportDatabase();
    ~ReportDatabase();
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    // Opens (and creates when missing) the database file and its table. False with errorString()
    // when it cannot. The path is kept, so that a later request can try the file again.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }
    // The last failure as the user is told it: the database file's path and the database's words.
    QString failureMessage() const;
    // Opens the file of the last open() again when it is not open; true when it is open.
    bool reopen();

    bool clear();
    bool append(const Row& row);
    // The row ("QVR", "", "", "") that stands in the table between reports.
    static Row markerRow() { return {QStringLiteral("QVR"), QString(), QString(), QString()}; }
    bool appendMarkerRow() { return append(markerRow()); }
    // The rows in the order they were appended ("select * from cols").
    std::vector<Row> rows() const;

    // One transaction around a print request.
    bool begin();
    bool commit();
    void rollback();

private:
    bool exec(const QString& statement);

    QString m_connection;
    QString m_path;
    QString m_error;
    bool m_open = false;
    std::unique_ptr<QSqlQuery> m_insert;  // prepared once per connection
};

}  // namespace pabx
