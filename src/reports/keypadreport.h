#pragma once

#include <QString>
#include <cstdint>

#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// The text of a key in the key pad report: "ST:201", "CO:05", "FN:007", "SPD:100", "<kind>:None" for
// value 0 (and for a station key whose port has no number); any other kind "K<kind>:<value>".
QString KeyReportText(uint8_t kind, uint8_t value, const ExtensionDirectory& stations);

// The key pad report: every key-telephone group five keys to a row, then, where the model has DSS
// consoles (never model 9), after a page padding, every console group eight keys to a row.
void BuildKeyPadReport(ReportRows& rows, const ReportSource& source);

}  // namespace pabx
