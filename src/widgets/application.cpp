/*
 * Every event goes through a try block, so a failure thrown by a handler ends only that event. Its
 * message goes to the current dialog service, or to the log if showing it fails too.
 */
#include "application.h"

#include "core/error.h"
#include "dialogservice.h"

namespace pabx {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& failure) {
        reportFailure(failure.message());
    } catch (const std::exception& failure) {
        reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        reportFailure(QStringLiteral("An unexpected failure ended the last command."));
    }
    // Reached only after a catch: the failed event counts as unhandled.
    return false;
}

void Application::reportFailure(const QString& message) {
    // The box runs its own loop; a failure inside it must not escape either.
    try {
        DialogService::current().error(activeWindow(), message);
    } catch (...) {
        qCritical("%s", qPrintable(message));
    }
}

}  // namespace pabx
