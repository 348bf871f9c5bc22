#pragma once

#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// The CO line report: Zone600 to Zone608, then Zone609, the ISDN zones Zone610 to Zone613, Zone614 to
// Zone616 and Zone618 as the model has them.
void BuildZone600Report(ReportRows& rows, const ReportSource& source);

}  // namespace pabx
