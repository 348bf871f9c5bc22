#pragma once

#include <QCoroTask>

#include "transfer.h"
#include "transferlist.h"

namespace pabx {

// The four downloads of blocks after the exchange has been identified. Every block is checked
// against the one asked for (its number, length and checksum) and stored into the receive image at
// the place its table gives it; the data change only when the whole download has succeeded, when the
// received range is copied over. A failure or an abort leaves the data and their modified state as
// they were; the receive image keeps what arrived.
//
// All data: start code 06, blocks 0 to TotalBlock - 2, each acknowledged and followed by a pause;
// the zone range (1250 up to the speed-dial numbers) reaches the data.
QCoro::Task<TransferOutcome> DownloadAllParameters(TransferContext context, TransferEvents& events);
// The speed-dial table: start code 0A, SPDBlockCount blocks; the speed-dial numbers and names reach
// the data.
QCoro::Task<TransferOutcome> DownloadSpeedDial(TransferContext context, TransferEvents& events);
// The force account codes: start code 0D, FacBlockCount blocks of the model's own table; each
// block's range reaches the data.
QCoro::Task<TransferOutcome> DownloadFacBlocks(TransferContext context, TransferEvents& events);
// The listed blocks, each asked for by its own request; the zone range reaches the data. An empty
// list sends nothing and fails.
QCoro::Task<TransferOutcome> DownloadSelectedZones(TransferContext context, TransferEvents& events,
                                                   TransferList list);

}  // namespace pabx
