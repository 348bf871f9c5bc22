#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

#include "transfer.h"

namespace pabx {

struct SystemDownloadHooks {
    // Asks the model question (MessageString 028, Yes and No); resumes true to go on with the
    // exchange's model. The dialog service answers it in the program, tests answer it themselves.
    std::function<QCoro::Task<bool>(QString)> askModel;
};

// Asks the exchange who it is and fetches its system parameters (start code 04). The first record
// identifies the exchange: when its model differs from the data's, the user is asked whether to go
// on; the exchange's model definition is loaded into a model of its own, and the records that follow
// are stored at that model's offsets, only inside the system area of the receive image. The
// exchange's negative answer before the first record ends the download at once, acknowledged and
// without a message of its own, unless the link is up or the new-file wizard runs it.
//
// Only a download that succeeded changes anything: the exchange's model is put in force (ModelCode
// and ModelFileName with it) and, outside the new-file wizard, the system area reaches the data. A
// declined model question ends the session with the exchange; it, a failure and an abort leave the
// model in force, the data and their modified state as they were. The receive image keeps whatever
// arrived.
QCoro::Task<TransferOutcome> DownloadSystemParameters(TransferContext context, TransferEvents& events,
                                                      SystemDownloadHooks hooks);

}  // namespace pabx
