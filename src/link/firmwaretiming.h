#pragma once

#include <array>

namespace pabx {

// Every pause and wait of the firmware upgrade, the boot loader's dialogue and the XMODEM sender, in
// one place. The defaults are the exchange's own figures; tests shorten them. A wait is counted in the
// link's ticks (LinkTiming::tickMs); a wait with a limit of N gives up after N + 1 ticks.
struct FirmwareTiming {
    // The sender.
    int packetPauseRs232Ms = 250;                        // after each packet on a direct line
    std::array<int, 3> packetPauseModemMs{550, 450, 0};  // on a modem link, by the loader's speed choice
    int packetWaitTicks = 6;                             // for the answer to a packet
    int packetAttempts = 6;                              // sends of one packet before the sender gives up
    int resendPauseMs = 2000;                            // before a packet is sent again
    int completeWaitLimit = 10;                          // for "Complete" after the end of the image

    // The dialogue.
    int enterWaitTicks = 6;            // for the exchange's answer to the enter-loader frame
    int typePauseMs = 200;             // before each typed character
    int slowTypePauseMs = 300;         // before each character of the upgrade after an erase
    int secondEscapePauseMs = 500;     // between the two escapes that stop the countdown
    int transferEscapePauseMs = 1000;  // after the escape that begins a transfer
    int xmodemStartPauseMs = 1000;     // from the boot loader's readiness to the first packet
    int countdownPromptLimit = 13;     // for the prompt after the first escape of the countdown
    int promptLimit = 6;               // for a prompt
    int upgradeLimit = 6;              // for the answer to the first upgrade
    int eraseLimit = 15;               // for the prompt after an erase
    int upgradeAfterEraseLimit = 10;   // for the answer to the upgrade after an erase
    int runWatchLimit = 3;             // watching for "Code not Exist" after run

    int packetPauseMs(bool modemLink, int loaderSpeedIndex) const {
        if (!modemLink) return packetPauseRs232Ms;
        const int i = loaderSpeedIndex - 1;
        return (i >= 0 && i < int(packetPauseModemMs.size())) ? packetPauseModemMs[size_t(i)]
                                                              : packetPauseModemMs[1];
    }
};

}  // namespace pabx
