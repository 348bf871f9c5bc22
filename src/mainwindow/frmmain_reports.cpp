// The print menu's requests: each builds its report from the data in force and previews it.
#include "frmmain.h"
#include "reports/ui/printrequest.h"
#include "reports/ui/windowpagetexts.h"

namespace pabx {

void TfrmMain::printReport(const QString& item,
                           const std::function<void(const ReportForm&, QWidget*)>& show) {
    const std::optional<PrintItem> request = PrintItemNamed(item);
    if (!request) return;
    // The station numbers and lists of the last page refresh, as the pages show them.
    const WindowPageTexts pages(*this);
    const ReportSource source{document().image(), m_model, m_texts, m_state, directory(), pages};
    PrintRequest print(m_reports, source, this);
    if (show) print.setShow(show);
    print.run(*request, MakeReportHeading(m_texts, pages.caption(QStringLiteral("lblType")),
                                          pages.caption(QStringLiteral("lblVersion")),
                                          m_session.dataFilePath(), m_state.VersionText));
}

}  // namespace pabx
