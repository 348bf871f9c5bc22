#include "reportfixture.h"

#include <QFile>

#include "reports/reportbuilders.h"
#include "reports/reportrequest.h"
#include "reports/ui/windowpagetexts.h"
#include "support/fakeserialport.h"
#include "uitext/texttable.h"

namespace pabx::test {

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

ReportFixture::ReportFixture()
    : session(std::make_unique<Session>(std::make_unique<FakeSerialPort>())),
      main(std::make_unique<TfrmMain>(*session)) {
    database.open(databasePath());
    database.appendMarkerRow();
}

ReportFixture::~ReportFixture() = default;

QString ReportFixture::databasePath() const {
    return folder.path(QStringLiteral("reports-test.db"));
}

bool ReportFixture::open(const QString& dataFile) {
    main->state().LanguageFile = folder.path(QStringLiteral("Init/English.ini"));
    main->document().replaceAll(readFile(folder.path(QStringLiteral("dbf/") + dataFile)));
    main->document().setModified(false);
    // As the program does it: the language applied at the login, then the data identified and shown.
    LoadMessageStrings(main->texts(), main->state().LanguageFile);
    main->LoadMainFormLanguage(main->state().LanguageFile);
    if (!main->IdentifyModel()) return false;
    main->RefreshAllZoneViews();
    return true;
}

std::vector<ReportDatabase::Row> ReportFixture::build(PrintItem item,
                                                      const std::function<void(int)>& progress) {
    QString error;
    auto request = ReportRequest::begin(database, &error);
    if (!request) return {};
    ExtensionDirectory stations;
    const StationLayout layout = StationLayout::of(main->model(), main->state().ModelCode);
    stations.build(main->document().image(), layout);
    stations.buildPortLabels(main->document().image(), layout);
    const WindowPageTexts pages(*main);
    const ReportSource source{
        main->document().image(), main->model(), main->texts(), main->state(), stations, pages};
    ReportRows rows(*request);
    BuildReport(item, rows, source, progress);
    std::vector<ReportDatabase::Row> result = request->rows();
    request->finish(&error);
    return result;
}

}  // namespace pabx::test
