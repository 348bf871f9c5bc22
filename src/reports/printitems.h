#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace pabx {

// The ten print requests of the print menu.
enum class PrintItem { Z100, Z200, Z300, Z400, Z500, Z600, Fac, KeyPad, Spd, AllData };

// One item of the print menu: its object name and its fixed caption (no language file changes it).
struct PrintMenuItem {
    PrintItem item;
    const char* name;
    const char* caption;
};

// The items in the menu's order (the separators stand before FAC1 and before ALLData1).
std::span<const PrintMenuItem> PrintMenuItems();
std::optional<PrintItem> PrintItemNamed(const QString& name);

// Where a detail field stands across the band, in report units of 1/96 inch from the band's left edge.
// A field of width 0 prints nothing.
struct ReportField {
    int left = 0;
    int width = 0;
    bool operator==(const ReportField&) const = default;
};
using ReportColumns = std::array<ReportField, 4>;

// The column geometry of a request: the form's designed fields with the request's lefts and widths.
ReportColumns ColumnGeometry(PrintItem item);

// The report form's page: A4 portrait, 10 mm margins, bands 718 units wide.
namespace reportform {
constexpr int BandWidth = 718;
constexpr int TitleHeight = 39;
constexpr int ColumnHeaderHeight = 4;
constexpr int DetailHeight = 19;
constexpr int FooterHeight = 15;
constexpr double MarginMm = 10.0;
// The print job's name.
inline QString jobTitle() {
    return QStringLiteral("Corvane Quorvex Report");
}
}  // namespace reportform

// How many pages a report of rows detail rows takes (one at least: an empty report still prints),
// and which rows page p (from 0) holds: the first page 52, every later one 54.
int ReportPageCount(int rows);
struct PageRows {
    int first = 0;
    int count = 0;
};
PageRows ReportPageRows(int page, int rows);

}  // namespace pabx
