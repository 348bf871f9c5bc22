#pragma once

#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// The Zone400 report: the Zone400, Zone401, Zone402 and Zone405 matrices and the Zone406 to Zone411
// passwords, one row per grid row (the force account codes have a report of their own).
void BuildZone400Report(ReportRows& rows, const ReportSource& source);

// The force account code report: the codes six to a row with their number ranges.
void BuildFacReport(ReportRows& rows, const ReportSource& source);

}  // namespace pabx
