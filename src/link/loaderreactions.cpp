/*
 * Sorts a chunk from the boot loader into the one reaction it calls for, and tells whether the
 * modem's result texts are still looked for in that chunk afterwards.
 */
#include "loaderreactions.h"

#include <array>
#include <utility>

#include "loaderwait.h"

namespace pabx {

LoaderReaction LoaderReactionOf(const QByteArray& chunk) {
    // Only a chunk of exactly one byte counts, so a longer text that begins with C, such as a
    // CONNECT line, falls through to the later checks.
    if (chunk.size() == 1 && chunk[0] == 'C') return LoaderReaction::ReceiverReady;
    if (LoaderTextIn(chunk, "Check Flash Empty at")) return LoaderReaction::FlashCheck;
    if (LoaderTextIn(chunk, "jump F000:0020")) return LoaderReaction::ApplicationStarted;
    if (LoaderTextIn(chunk, "secs, press 'esc' to exit...")) return LoaderReaction::Countdown;
    static const std::array<std::pair<const char*, LoaderReaction>, 5> errors{{
        {kFlashWriteErrorText, LoaderReaction::FlashWriteError},
        {"Code not Exist", LoaderReaction::CodeNotExist},
        {"Flash ID: 0000", LoaderReaction::NoFlashId},
        {"Flash Device or Sector Size Unknown", LoaderReaction::FlashUnknown},
        {"Flash Device Can't Be Upgraded", LoaderReaction::FlashCannotUpgrade},
    }};
    // The table is searched in its own order, and the first error text found wins.
    for (const auto& [text, reaction] : errors)
        if (LoaderTextIn(chunk, text)) return reaction;
    return LoaderReaction::None;
}

// Holds for no reaction, the countdown and a missing program; every other reaction keeps the chunk
// for the loader alone.
bool ModemReactionsFollow(LoaderReaction reaction) {
    return reaction == LoaderReaction::None || reaction == LoaderReaction::Countdown ||
           reaction == LoaderReaction::CodeNotExist;
}

}  // namespace pabx
