#pragma once

#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// The Zone100 report: the page's title, then one row per item of SG_100 with its caption cut before
// its last "(", the value after "|   " and the bracketed end of the item's English name.
void BuildZone100Report(ReportRows& rows, const ReportSource& source);
// The Zone200 report: the page's title, then one row per item of SG_200, the value after "|    ".
void BuildZone200Report(ReportRows& rows, const ReportSource& source);

}  // namespace pabx
