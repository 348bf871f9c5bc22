#include <QIcon>

#include "core/error.h"
#include "mainwindow/frmmain.h"
#include "session/session.h"
#include "widgets/application.h"

// The program entry: the application titled "PABX", the session, the main window showing it, and the
// message loop. A failure before the loop runs is shown in the error box and ends the program.
int main(int argc, char** argv) {
    pabx::Application app(argc, argv);
    pabx::Application::setApplicationName(QStringLiteral("pabx"));
    pabx::Application::setApplicationDisplayName(QStringLiteral("PABX"));
    try {
        pabx::Session session;
        pabx::TfrmMain frmMain(session);
        frmMain.show();
        return pabx::Application::exec();
    } catch (const pabx::Error& failure) {
        pabx::Application::reportFailure(failure.message());
    } catch (const std::exception& failure) {
        pabx::Application::reportFailure(QString::fromLocal8Bit(failure.what()));
    }
    return 0;
}
