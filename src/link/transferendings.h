#pragma once

#include "transfer.h"

namespace pabx {

class Link;
struct TextTable;

// How often the exchange may refuse one block or record before a download gives up: without a bound
// an exchange that refuses for ever would keep the download going for ever.
constexpr int kMaxNegativeAnswers = 3;

// The user's Disconnect ends a transfer: the link is down, the connected pictures come back (even
// for a transfer that shows none while it runs) and MessageString 012 is told.
TransferOutcome EndAborted(Link& link, TransferEvents& events, const TextTable& texts);
// A block transfer has failed: the exchange is told the session is over, the link is down, the
// disconnected pictures are shown when the transfer shows pictures, and MessageString 020 is told.
TransferOutcome EndFailed(Link& link, TransferEvents& events, const TextTable& texts, bool pictures);

}  // namespace pabx
