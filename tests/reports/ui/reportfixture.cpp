/*
 * Sets up a test window over a shipped data file and runs the report builders into a report
 * database of the test's own. The constructor makes a session over a fake serial port, the main
 * window over that session, and the database seeded with its marker row. open() loads a data file
 * the way the program does after login. build() runs one report inside a single request and reads
 * the rows back before the request ends. ReportHeading and AllDataHeadings give the English
 * headings the tests expect.
 */
#include "reportfixture.h"

#include <QFile>

#include "reports/reportbuilders.h"
#include "reports/reportrequest.h"
#include "reports/ui/windowpagetexts.h"
#include "support/fakeserialport.h"
#include "support/filebytes.h"
#include "uitext/texttable.h"

namespace pabx::test {

// session is declared before main, so it is built first and main can take *session.
ReportFixture::ReportFixture()
    : session(std::make_unique<Session>(std::make_unique<FakeSerialPort>())),
      main(std::make_unique<TfrmMain>(*session)) {
    database.open(databasePath());
    // The marker row is appended once here. Every later request must leave the table holding this
    // row alone, and the tests compare against exactly that.
    database.appendMarkerRow();
}

ReportFixture::~ReportFixture() = default;

QString ReportFixture::databasePath() const {
    return folder.path(QStringLiteral("reports-test.db"));
}

bool ReportFixture::open(const QString& dataFile) {
    main->state().LanguageFile = folder.path(QStringLiteral("Init/English.ini"));
    main->document().replaceAll(ReadFile(folder.path(QStringLiteral("dbf/") + dataFile)));
    // Clearing the modified flag keeps the freshly loaded data from counting as an unsaved edit.
    main->document().setModified(false);
    // As the program does it: the language applied at the login, then the data identified and shown.
    LoadMessageStrings(main->texts(), main->state().LanguageFile);
    main->LoadMainFormLanguage(main->state().LanguageFile);
    // If the model is not identified, open() fails before the zone views are refreshed.
    if (!main->IdentifyModel()) return false;
    main->RefreshAllZoneViews();
    return true;
}

std::vector<ReportDatabase::Row> ReportFixture::build(PrintItem item,
                                                      const std::function<void(int)>& progress) {
    QString error;
    auto request = ReportRequest::begin(database, &error);
    // An empty vector means the request could not begin; the benchmark treats an empty result as a
    // failure.
    if (!request) return {};
    ExtensionDirectory stations;
    const StationLayout layout = StationLayout::of(main->model(), main->state().ModelCode);
    stations.build(main->document().image(), layout);
    stations.buildPortLabels(main->document().image(), layout);
    const WindowPageTexts pages(*main);
    // The builders read the document image, model, texts, state, the station directory just built
    // and the window's page texts, all gathered into one source.
    const ReportSource source{
        main->document().image(), main->model(), main->texts(), main->state(), stations, pages};
    ReportRows rows(*request);
    BuildReport(item, rows, source, progress);
    // The rows are copied before finish(), because finish() empties the table back to the marker
    // row. Any error from finish() is not reported.
    std::vector<ReportDatabase::Row> result = request->rows();
    request->finish(&error);
    return result;
}

QString ReportHeading(PrintItem item) {
    switch (item) {
        case PrintItem::Z100:
        // ALL Data opens with the Zone 100 section, so its first row is the same heading.
        case PrintItem::AllData:
            return QStringLiteral("Zone 100: System timers");
        case PrintItem::Z200:
            return QStringLiteral("Zone 200: System features");
        case PrintItem::Z300:
            return QStringLiteral("Zone 300 settings");
        case PrintItem::Z400:
            return QStringLiteral("Zone 400 settings");
        case PrintItem::Z500:
            return QStringLiteral("Zone 500 station settings");
        case PrintItem::Z600:
            return QStringLiteral("Zone 600 CO line settings");
        case PrintItem::Fac:
            return QStringLiteral("Zone 403: Forced account codes");
        case PrintItem::KeyPad:
            return QStringLiteral("Zone 500 Key Group Assignment(For KP)");
        case PrintItem::Spd:
            return QStringLiteral("System speed dial");
    }
    // This is reached only for a value outside the listed items.
    return {};
}

QStringList AllDataHeadings(bool dssConsoles) {
    QStringList headings;
    for (PrintItem item : {PrintItem::Z100, PrintItem::Z200, PrintItem::Z300, PrintItem::Z400,
                           PrintItem::Z500, PrintItem::Z600, PrintItem::Fac, PrintItem::KeyPad})
        headings << ReportHeading(item);
    // The DSS key section sits between the key-pad section and the speed dial, and only when
    // consoles exist.
    if (dssConsoles) headings << QStringLiteral("Zone 501 Key Group Assignment(For DSS)");
    headings << ReportHeading(PrintItem::Spd);
    return headings;
}

}  // namespace pabx::test
