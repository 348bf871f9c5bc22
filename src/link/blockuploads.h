#pragma once

#include <QCoroTask>

#include "transfer.h"
#include "transferlist.h"

namespace pabx {

// The four uploads of blocks. Each opens with its own start frame and sends its blocks one at a
// time, each only after the exchange has accepted the one before (the first after it has accepted
// the start); the answer to the last block is awaited as well. Before the first block a time-out
// sends the upload's own start frame again and a negative answer is waited out, three times in all;
// a block is sent again after a time-out at once and after a negative answer after a back-off, three
// times. Anything but the negative answer accepts. A frame the port will not take ends the upload as
// a failure, with the end frame. With no blocks to send the start frame goes out and the upload has
// succeeded. The uploads only read the data: neither the data image nor its modified state change.
//
// All data: start code 05, entries 0 to TotalBlock - 1 of the block table, a pause after each.
QCoro::Task<TransferOutcome> UploadAllParameters(TransferContext context, TransferEvents& events);
// The speed-dial table: start code 09, SPDBlockCount entries of its table, a pause after each.
QCoro::Task<TransferOutcome> UploadSpeedDial(TransferContext context, TransferEvents& events);
// The force account codes: start code 0C, FacBlockCount blocks of the model's own table. A model
// with no such blocks is refused before anything is sent.
QCoro::Task<TransferOutcome> UploadFacBlocks(TransferContext context, TransferEvents& events);
// The listed blocks: start code 22, each entry's block, its status line shown once it is sent. The
// link is up after a success.
QCoro::Task<TransferOutcome> UploadSelectedZones(TransferContext context, TransferEvents& events,
                                                 TransferList list);

}  // namespace pabx
