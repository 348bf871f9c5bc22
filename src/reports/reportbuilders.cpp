/*
 * Dispatches a print request to its report builder. builderOf maps each single request to its
 * function. BuildReport runs that one builder, or expands ALL Data into the nine sections of
 * kAllData. While ALL Data runs, the rows object is put into ALL Data paging, each section but the
 * last is padded to the foot of a page, and progress is reported after each section.
 */
#include "reportbuilders.h"

#include <array>

#include "colinereport.h"
#include "keypadreport.h"
#include "spdreport.h"
#include "stationreport.h"
#include "systemreports.h"
#include "zone300report.h"
#include "zone400report.h"

namespace pabx {

namespace {

using Builder = void (*)(ReportRows&, const ReportSource&);

Builder builderOf(PrintItem item) {
    switch (item) {
        case PrintItem::Z100:
            return BuildZone100Report;
        case PrintItem::Z200:
            return BuildZone200Report;
        case PrintItem::Z300:
            return BuildZone300Report;
        case PrintItem::Z400:
            return BuildZone400Report;
        case PrintItem::Z500:
            return BuildZone500Report;
        case PrintItem::Z600:
            return BuildZone600Report;
        case PrintItem::Fac:
            return BuildFacReport;
        case PrintItem::KeyPad:
            return BuildKeyPadReport;
        case PrintItem::Spd:
            return BuildSpdReport;
        case PrintItem::AllData:
            break;
    }
    // AllData and any value outside the enum yield null, and BuildReport then appends nothing for
    // it.
    return nullptr;
}

// The sections of ALL Data, in their order.
constexpr std::array<PrintItem, 9> kAllData{PrintItem::Z100, PrintItem::Z200,   PrintItem::Z300,
                                            PrintItem::Z400, PrintItem::Z500,   PrintItem::Z600,
                                            PrintItem::Fac,  PrintItem::KeyPad, PrintItem::Spd};

}  // namespace

void BuildReport(PrintItem item, ReportRows& rows, const ReportSource& source,
                 const std::function<void(int)>& progress) {
    if (item != PrintItem::AllData) {
        if (Builder build = builderOf(item)) build(rows, source);
        return;
    }
    // While this is on, padPage fills to 54-row pages instead of 52.
    rows.setAllDataReport(true);
    for (size_t i = 0; i < kAllData.size(); ++i) {
        if (Builder build = builderOf(kAllData[i])) {
            build(rows, source);
            // No padding follows the last section, so the report does not end in a page of blanks.
            if (i + 1 < kAllData.size()) rows.padPage();
        }
        // i runs from 0 to 8, giving 20, 30 .. 100.
        if (progress) progress(20 + 10 * int(i));
    }
    // Reset so that later use of the same rows object pads by the first-page size again.
    rows.setAllDataReport(false);
}

}  // namespace pabx
