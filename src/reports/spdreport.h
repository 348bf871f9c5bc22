#pragma once

#include "reportrows.h"
#include "reportsource.h"

namespace pabx {

// The speed-dial report: one row per entry of SG_SPD, its CO line choice as a two-digit number, its
// number and its name.
void BuildSpdReport(ReportRows& rows, const ReportSource& source);

}  // namespace pabx
