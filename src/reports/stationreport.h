#pragma once

#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// The station report: for every port of the station list, the Zone502 to Zone509 settings, one block
// per zone in the station list's order.
void BuildZone500Report(ReportRows& rows, const ReportSource& source);

}  // namespace pabx
