#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "core/datadocument.h"
#include "core/login.h"
#include "core/mainstate.h"
#include "core/model.h"
#include "core/programfolder.h"
#include "link/link.h"
#include "link/receivehandler.h"
#include "loaderstate.h"
#include "reports/reportdatabase.h"
#include "uitext/texttable.h"

namespace pabx {

class SerialPort;

// One run of the program without its windows: the data being edited (DataDocument), the model in
// force, the texts of the language file, the port and the link over it, the report database, the
// program folder, the login, the firmware loader's state and the flags the commands share
// (MainState). The main window shows it; the dialogs
// and commands work on it. Nothing here needs a screen.
class Session final : public QObject {
    Q_OBJECT
public:
    // Tests hand in their own port; the program uses the real serial port. The program folder is the
    // one in force when the session is made.
    explicit Session(std::unique_ptr<SerialPort> port = {}, QObject* parent = nullptr);
    ~Session() override;

    MainState& state() { return m_state; }
    const MainState& state() const { return m_state; }
    DataDocument& document() { return m_document; }
    const DataDocument& document() const { return m_document; }
    Model& model() { return m_model; }
    const Model& model() const { return m_model; }
    TextTable& texts() { return m_texts; }
    const TextTable& texts() const { return m_texts; }
    LoginState& login() { return m_login; }
    LoaderState& loader() { return m_loader; }
    SerialPort& port() { return *m_port; }
    Link& link() { return m_link; }
    // What the program does with every chunk besides ending a wait: the lamps, the modem's results.
    ReceiveHandler& receiveHandler() { return m_receiveHandler; }
    ReportDatabase& reports() { return m_reports; }
    const ProgramFolder& programFolder() const { return m_folder; }

    // The data file the data came from or were last saved to, as the status bar shows it.
    const QString& dataFilePath() const { return m_state.DataFilePath; }
    void setDataFilePath(const QString& path);

signals:
    void dataFileChanged(const QString& path);

private:
    ProgramFolder m_folder;
    MainState m_state;
    DataDocument m_document;
    Model m_model;
    TextTable m_texts;
    LoginState m_login;
    LoaderState m_loader;
    std::unique_ptr<SerialPort> m_port;
    Link m_link;
    ReceiveHandler m_receiveHandler;
    ReportDatabase m_reports;
};

}  // namespace pabx
