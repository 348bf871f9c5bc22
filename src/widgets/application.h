#pragma once

#include <QApplication>

namespace pabx {

// The one place where failures raised inside event handlers are caught: the handler ends, its
// message is shown in a message box, and the program goes on. Nothing is thrown across Qt's event
// loop.
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows a failure's message; also used before the event loop runs.
    static void reportFailure(const QString& message);
};

}  // namespace pabx
