#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/frmmain.h"
#include "reports/printitems.h"
#include "reports/reportdatabase.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

namespace pabx::test {

// The main window over a shipped data file as an open leaves it (model identified, language applied,
// pages refreshed), and the report builders run on it into a report database of the test's own.
class ReportFixture final {
public:
    ReportFixture();
    ~ReportFixture();

    bool open(const QString& dataFile);
    // The rows a request builds, read back from the database before the request ends; afterwards the
    // table holds the marker row alone again.
    std::vector<ReportDatabase::Row> build(PrintItem item, const std::function<void(int)>& progress = {});
    // The path of the database file.
    QString databasePath() const;

    TestProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Session> session;
    std::unique_ptr<TfrmMain> main;
    ReportDatabase database;
};

// The first row of a report in English: its heading (ALL Data begins with Zone100's).
QString ReportHeading(PrintItem item);
// The section headings of ALL Data in their order; the DSS consoles' key section only on a model
// that has consoles.
QStringList AllDataHeadings(bool dssConsoles);

}  // namespace pabx::test
