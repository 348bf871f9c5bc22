#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace pabx {

class Link;
struct MainState;

// What the programming-password read needs from the window around it.
struct PasswordReadHooks {
    // Shows the confirmation dialog with the password bytes the exchange sent.
    std::function<void(const std::array<uint8_t, 8>&)> showDialog;
    // True once the program is ending: the read stops at once.
    std::function<bool()> stopped;
    // The progress box's gauge while a block is awaited.
    std::function<void(int)> progress;
};

// Reads the programming password the exchange holds and hands it to the confirmation dialog: asks the
// exchange to identify itself, goes on only for the families that have such a password, requests the
// first Zone301 block and shows the dialog for every data answer, until a wait runs out. Nothing is
// shown when the exchange does not answer or belongs to another family. The Zone301 blocks are written
// into TransferList.
void ConfirmProgrammingPassword(Link& link, MainState& state, const QList<uint8_t>& zone301Blocks,
                                const PasswordReadHooks& hooks);

}  // namespace pabx
