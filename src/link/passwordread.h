#pragma once

#include <QCoroTask>
#include <QList>
#include <array>
#include <cstdint>
#include <functional>

namespace pabx {

class Link;

// What the programming-password read needs from the window around it. Plain callbacks; the dialog's
// returns the coroutine that shows it, so the read goes on only once the dialog is closed.
struct PasswordReadHooks {
    // Shows the confirmation dialog with the password bytes the exchange sent.
    std::function<QCoro::Task<>(std::array<uint8_t, 8>)> showDialog;
    // True once the program is ending: the read stops at once.
    std::function<bool()> stopped;
    // The progress box's gauge while a block is awaited.
    std::function<void(int)> progress;
};

// Reads the programming password the exchange holds and hands it to the confirmation dialog: asks the
// exchange to identify itself, goes on only for the families that have such a password, requests the
// first Zone301 block and shows the dialog for every data answer, until a wait runs out or the user
// aborts. Nothing is shown when the exchange does not answer or belongs to another family. The Zone301
// blocks are written into transferList, which must outlive the read.
QCoro::Task<> ConfirmProgrammingPassword(Link& link, std::array<uint8_t, 256>& transferList,
                                         QList<uint8_t> zone301Blocks, PasswordReadHooks hooks);

}  // namespace pabx
