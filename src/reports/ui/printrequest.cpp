/*
 * Runs one print request from the wait box to the preview. It opens a report request on the
 * database, fills it through BuildReport, lays the stored rows out in a ReportForm and shows it,
 * then finishes the request. MakeReportHeading fills the texts that the form prints around the
 * rows.
 */
#include "printrequest.h"

#include <QDateTime>
#include <QLocale>
#include <optional>

#include "reports/reportbuilders.h"
#include "reports/reportrequest.h"
#include "widgets/dialogservice.h"
#include "widgets/frmmsg.h"

namespace pabx {

bool PrintRequest::run(PrintItem item, const ReportHeading& heading) {
    // The box is held in an optional so the fail path and the show step can close it before any
    // dialog opens.
    std::optional<WaitBox> wait;
    // ALL Data shows its gauge at 10 from the start and moves it after every section.
    wait.emplace(m_source.message(3), m_source.message(32), m_parent, item == PrintItem::AllData ? 10 : -1);
    auto fail = [&](const QString& message) {
        wait.reset();
        DialogService::current().error(m_parent, message);
        return false;
    };

    QString error;
    std::unique_ptr<ReportRequest> request = ReportRequest::begin(m_database, &error);
    if (!request) return fail(error);

    ReportRows rows(*request);
    // The builder reports its progress through this callback, which moves the wait box's gauge.
    BuildReport(item, rows, m_source, [&wait](int progress) { wait->setProgress(progress); });
    // A row that could not be stored ends the request: the table goes back to the marker row.
    if (rows.failed()) return fail(request->error());

    const ReportForm form(heading, ColumnGeometry(item), request->rows());
    // The wait box is closed before the form is shown, because the preview is modal.
    wait.reset();
    if (m_show) {
        m_show(form, m_parent);
    } else {
        form.preview(m_parent);
    }
    // Finish runs only after the preview or the show callback has returned. If it fails, the error
    // is told and the result is false, although the report was already shown.
    if (!request->finish(&error)) {
        DialogService::current().error(m_parent, error);
        return false;
    }
    return true;
}

ReportHeading MakeReportHeading(const TextTable& texts, const QString& typeCaption,
                                const QString& versionCaption, const QString& dataFilePath,
                                const QString& versionText) {
    ReportHeading heading;
    heading.title = texts.AboutFormText[2];
    heading.version = typeCaption + QStringLiteral("  ") + versionCaption + QStringLiteral("  ");
    heading.fileName =
        FileNameOfPath(dataFilePath) + QStringLiteral("  ") + texts.AboutFormText[3] + versionText;
    heading.footer = texts.AboutFormText[2];
    // The date and time are taken when the heading is made, in the default locale's short format.
    heading.dateTime = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    return heading;
}

}  // namespace pabx
