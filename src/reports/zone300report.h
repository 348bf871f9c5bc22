#pragma once

#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// The Zone300 report: the programming passwords as the page shows them, the relays and sensors five
// to a group, the alarm and time items as two-digit numbers, the Zone307 settings and the Zone310 text.
void BuildZone300Report(ReportRows& rows, const ReportSource& source);

}  // namespace pabx
