#include "mainwindowfixture.h"

#include "link/serialport.h"
#include "session/session.h"

namespace pabx::test {

std::unique_ptr<TfrmMain> NewMainWindow(std::unique_ptr<SerialPort> port) {
    auto* session = new Session(std::move(port));
    auto main = std::make_unique<TfrmMain>(*session);
    // A child is deleted after the window's own destructor has run, so the session outlives the
    // window's use of it.
    session->setParent(main.get());
    return main;
}

}  // namespace pabx::test
