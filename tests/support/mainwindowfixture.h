#pragma once

#include <memory>

#include "mainwindow/frmmain.h"

namespace pabx {
class SerialPort;
}

namespace pabx::test {

// A main window made as the program makes it: a session first (with the test's port, else the real
// serial port), then the window on it. The session is kept by the window and goes with it.
std::unique_ptr<TfrmMain> NewMainWindow(std::unique_ptr<SerialPort> port = {});

}  // namespace pabx::test
