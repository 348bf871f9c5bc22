#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace pabx {

// The scratch table the reports are built in: SQLite file "QVR.db" in the program folder, table
// "cols" with four text columns fld1..fld4. Rows are only ever inserted with bound parameters.
class ReportDatabase final {
public:
    using Row = std::array<QString, 4>;

    ReportDatabase();
    ~ReportDatabase();
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    // Opens (and creates when missing) the database file and its table. False with errorString()
    // when it cannot.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_open; }
    QString errorString() const { return m_error; }

    bool clear();
    bool append(const Row& row);
    // The row ("QVR", "", "", "") that stands in the table between reports.
    bool appendMarkerRow() { return append({QStringLiteral("QVR"), QString(), QString(), QString()}); }
    std::vector<Row> rows() const;

private:
    QString m_connection;
    QString m_error;
    bool m_open = false;
};

}  // namespace pabx
