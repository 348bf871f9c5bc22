#pragma once

namespace pabx {

// Every tick, wait and pause of the serial line in one place, given to the link. The defaults are the
// exchange's own figures; tests shorten them.
struct LinkTiming {
    int tickMs = 1000;              // one tick of Timer1
    int replyWaitTicks = 6;         // a transfer's wait for the exchange's answer
    int closeWaitTicks = 3;         // the close query's wait on a modem link
    int endSessionPauseMs = 1000;   // after the end-of-session frame, before the port closes
    int readIntervalRs232Ms = 100;  // quiet time that ends a received chunk of text on a direct line
    int readIntervalModemMs = 300;  // the same through a modem
    int reopenPauseMs = 1000;       // between closing and reopening the port for a new speed

    // The downloads' pauses after acknowledging a block: all data, the speed-dial table.
    int downloadAllAckPauseMs = 100;
    int speedDialAckPauseMs = 200;

    // The uploads' pause after each all-data or speed-dial block, and their back-off before a block
    // the exchange refused goes again.
    int blockPauseMs = 200;
    int nakBackOffMs = 3000;

    // The link settings: a port change, the Disconnect, a modem's dial and its status box.
    int portChangePauseMs = 2000;      // between closing one port and opening another
    int hangUpPauseMs = 1000;          // after the modem's hang-up text, before the end-of-session frame
    int disconnectPauseMs = 2000;      // after that frame, and again between closing and reopening
    int dialReopenPauseMs = 3000;      // the modem's port closed before a dial
    int modemCommandPauseMs = 1000;    // after the port reopens and after each modem command
    int dialPauseMs = 1500;            // after the dial command, before the wait for the modem's result
    int modemStatusTimeoutMs = 60000;  // the modem status box gives up on the call

    // The read interval of a link mode: 1 is the modem, anything else the direct line.
    int readIntervalMs(int linkMode) const {
        return linkMode == 1 ? readIntervalModemMs : readIntervalRs232Ms;
    }
};

}  // namespace pabx
