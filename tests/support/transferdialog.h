#pragma once

#include <functional>

namespace pabx {
class TfrmMain;
class TfrmUpload;
}  // namespace pabx

namespace pabx::test {

class ScriptedDialogs;

// The transfer command as a user gives it: the window's transfer button, the transfer dialog worked
// by use while it is open and closed afterwards if use left it open. Whether the command ended (the
// button back and the line free) within timeoutMs.
bool RunTransferDialog(TfrmMain& main, ScriptedDialogs& dialogs, const std::function<void(TfrmUpload&)>& use,
                       int timeoutMs = 30000);

}  // namespace pabx::test
