// The start-up: run once, when the main window is first shown.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "core/datafile.h"
#include "core/filepassword.h"
#include "core/startupfile.h"
#include "frmmain.h"
#include "link/loadersettings.h"
#include "session/datafilecommands.h"
#include "session/ui/frmcode.h"
#include "session/ui/frmlanguage.h"
#include "uitext/texttable.h"
#include "widgets/dialogservice.h"
#include "zones/ui/speeddialview.h"

namespace pabx {

namespace {
// The port's speed as the program starts; the link settings change it later.
constexpr int kStartUpBaudRate = 2400;
}  // namespace

void TfrmMain::FormShow() {
    m_model.Max_CO = 12;
    m_state.ModelCode = 2;
    m_port->close();

    {
        TfrmLanguage login(m_state, m_session.login(), m_texts, this);
        login.setLanguageApplier([this](const QString& file) { LoadMainFormLanguage(file); });
        DialogService::current().exec(login);
    }
    if (m_session.login().LoginCancelled) {
        terminateProgram();
        return;
    }

    QGuiApplication::setApplicationDisplayName(LoadMessageStrings(m_texts, m_state.LanguageFile));

    // The data file is the start-up's first choice, not a condition of the rest: without it (missing,
    // refused, or of a model that is not listed) the window runs with an empty image, and the port,
    // the report database and the status bar's file name are ready for the file the user opens next.
    const bool loaded = loadStartUpDataFile();
    if (m_terminated) return;
    if (!loaded) m_session.setDataFilePath(QString());
    m_session.document().setModified(false);
    followDataFile();

    openReportDatabase();
    if (!m_state.ReportDatabaseOpened) return;
    m_state.SavedBaudRate = kStartUpBaudRate;
    if (!openPort(kStartUpBaudRate)) return;
    spbLoader->setEnabled(m_port->baudRate() == kLoaderBaudRate);
}

bool TfrmMain::loadStartUpDataFile() {
    if (m_state.DataFilePath.isEmpty()) {
        // The start-up file names none; when the start-up file itself was missing or broken the
        // user has been told that already.
        const QString startUp = StartUpFilePath();
        if (!m_state.FileProblemsTold.contains(startUp))
            DialogService::current().error(
                this, m_texts.messageString(21) +
                          QStringLiteral("\n\nThe start-up file %1 names no data file of the folder dbf "
                                         "([DefaultIni] IniData).")
                              .arg(QDir::toNativeSeparators(startUp)));
        return false;
    }
    const DataFileRead read = ReadDataFile(m_state.DataFilePath);
    if (!read.ok()) {
        showUnreadableDataFile(m_state.DataFilePath, read);
        return false;
    }
    const PasswordRecord record = read.passwordRecord();
    if (IsFilePasswordProtected(record) &&
        !CheckFilePassword(this, m_texts, m_state.FilePasswordText, record, m_texts.messageString(38))) {
        terminateProgram();
        return false;
    }
    DataImage image;
    image.assign(read.bytes);
    std::optional<Identification> identification = identifyImage(image);
    if (!identification) return false;

    AcceptDataFile(m_session, read);
    applyIdentification(std::move(*identification));
    RefreshAllZoneViews();
    ShowSpeedDialTable();
    return true;
}

void TfrmMain::ShowSpeedDialTable() {
    speedDialView->ShowSpeedDialTable();
}

void TfrmMain::terminateProgram() {
    m_terminated = true;
    // Closing now goes without the question and without the end frame.
    m_closing = true;
    hide();
    QCoreApplication::quit();
}

}  // namespace pabx
