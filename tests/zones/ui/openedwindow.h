#pragma once

#include <QString>

#include "shownwindow.h"
#include "userinput.h"

namespace pabx::test {

// The main window with a shipped data file opened by the Open command, its texts in English, shown
// off screen so that its controls take keys and clicks.
struct OpenedWindow final : ShownWindow {
    // edit: a change to the program folder's files before the window is made (a definition edited).
    explicit OpenedWindow(const QString& dataFile,
                          const std::function<void(const TestProgramFolder&)>& edit = {});
    // Opens another data file of the program folder.
    void open(const QString& dataFile);
};

}  // namespace pabx::test
