#pragma once

#include <QByteArray>
#include <QList>

namespace pabx {

// The result texts of a dial-up modem the receive handler reacts to.
enum class ModemResult { Connect, NoDialtone, NoCarrier, Busy, NoAnswer };

// The modem results a chunk holds, in the order the handler reacts to them: "CONNECT " (with its
// blank), "NO DIALTONE", "NO CARRIER", "BUSY", "NO ANSWER", each at most once, case as written. The
// chunk is read up to its first zero byte and never beyond its own bytes. A chunk that begins with a
// frame header (01 FE or 02 FD) is the exchange's data, whatever bytes it carries, and holds none.
QList<ModemResult> ModemResultsIn(const QByteArray& chunk);

}  // namespace pabx
