#pragma once

#include <functional>

#include "printitems.h"
#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// Runs the builder of a print request, or for ALL Data all nine in order, each section after the
// first starting at the top of a page. progress is told 20, 30 .. 100 as the ALL Data sections
// are done.
void BuildReport(PrintItem item, ReportRows& rows, const ReportSource& source,
                 const std::function<void(int)>& progress = {});

}  // namespace pabx
