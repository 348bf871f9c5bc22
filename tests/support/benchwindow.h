#pragma once

namespace pabx {
class TfrmMain;
}

namespace pabx::test {

class ScriptedDialogs;

// Shows the main window and waits until its start-up has opened the port, the last of its steps;
// dialogs answers the login on the way. False, with what was shown printed, when the start-up stopped
// short or showed a message.
bool StartMainWindow(TfrmMain& main, const ScriptedDialogs& dialogs);

}  // namespace pabx::test
