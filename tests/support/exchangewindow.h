#pragma once

#include <QJsonArray>
#include <QString>
#include <functional>
#include <memory>

#include "mainwindow/frmmain.h"
#include "support/simulatedexchange.h"
#include "support/testprogramfolder.h"

namespace pabx {
struct LinkTiming;
struct Model;
}  // namespace pabx

namespace pabx::test {

class ScriptedDialogs;

// The main window started as the program starts it against the simulated exchange on COM1, in a
// program folder of its own with the shipped files. The members are declared so that the window
// goes first, then the exchange, then the folder.
struct ExchangeWindow final {
    TestProgramFolder folder;
    std::unique_ptr<SimulatedExchange> sim;
    std::unique_ptr<TfrmMain> main;

    // Starts the exchange on the shipped model named (its definition and data file from the folder),
    // with the faults and a minute's idle wait, and maps it to COM1; then the window, the login
    // answered with empty texts and its link on the timing given, and waits until the start-up has
    // opened the port and ready holds for the model in force. The dialogs' texts are cleared then.
    void start(ScriptedDialogs& dialogs, const QString& exchange, const QJsonArray& faults,
               const LinkTiming& timing, const std::function<bool(const Model&)>& ready);
};

}  // namespace pabx::test
