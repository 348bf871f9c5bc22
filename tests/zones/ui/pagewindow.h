#pragma once

#include <QString>

#include "shownwindow.h"
#include "userinput.h"

namespace pabx::test {

// The main window with a shipped data file shown, its texts in English (put on again with the file's
// model in force, as a login after the start-up does), shown off screen so that its controls take
// keys and clicks; the data clean.
struct PageWindow final : ShownWindow {
    explicit PageWindow(const QString& dataFile);
};

}  // namespace pabx::test
