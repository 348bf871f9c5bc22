#pragma once

#include <QByteArray>

namespace pabx {

// What a chunk from the exchange's boot loader calls for while the firmware loader is open. One chunk
// calls for one reaction at most, found in this order: the lone "C", the flash check, the start of the
// program, the countdown, then the first of the error texts.
enum class LoaderReaction {
    None,
    ReceiverReady,       // exactly one byte, "C": its XMODEM receiver waits for the first packet
    FlashCheck,          // "Check Flash Empty at": the boot loader is still busy with the upgrade
    ApplicationStarted,  // "jump F000:0020": the countdown or "run" started the exchange's program
    Countdown,           // "secs, press 'esc' to exit...": the boot loader counts down
    FlashWriteError,     // "Flash Written Error"
    CodeNotExist,        // "Code not Exist": no program in the flash
    NoFlashId,           // "Flash ID: 0000"
    FlashUnknown,        // "Flash Device or Sector Size Unknown"
    FlashCannotUpgrade,  // "Flash Device Can't Be Upgraded"
};

// The boot loader's text when it could not write its flash; the XMODEM sender looks for it in the
// answer to a packet.
constexpr const char* kFlashWriteErrorText = "Flash Written Error";

LoaderReaction LoaderReactionOf(const QByteArray& chunk);

// Whether the modem's result texts are still looked for in a chunk after its loader reaction.
bool ModemReactionsFollow(LoaderReaction reaction);

}  // namespace pabx
