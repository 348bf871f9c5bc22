/*
 * Holds the print menu's fixed table and the report form's column and page arithmetic.
 * PrintItemNamed maps a menu object name to its request. ColumnGeometry starts from the designed
 * four fields and overrides the lefts and widths each request needs. ReportPageCount and
 * ReportPageRows split the detail rows into pages of kFirstPageRows and then kPageRows.
 */
#include "printitems.h"

#include <algorithm>

#include "reportrows.h"

namespace pabx {

namespace {

constexpr std::array<PrintMenuItem, 10> kItems{{
    {PrintItem::Z100, "Z1002", "Z100"},
    {PrintItem::Z200, "Z2002", "Z200"},
    {PrintItem::Z300, "Z3002", "Z300"},
    {PrintItem::Z400, "Z4003", "Z400 (None FAC)"},
    {PrintItem::Z500, "Z5002", "Z500 (None Key Pad)"},
    {PrintItem::Z600, "Z6003", "Z600"},
    {PrintItem::Fac, "FAC1", "FAC"},
    {PrintItem::KeyPad, "KeyPad2", "Key Pad"},
    {PrintItem::Spd, "SPD1", "SPD"},
    {PrintItem::AllData, "ALLData1", "ALL Data"},
}};

// The form as designed: fld1 at 2, fld2 at 548, fld3 at 672, fld4 at 692, each 21 wide.
constexpr ReportColumns kDesigned{{{2, 21}, {548, 21}, {672, 21}, {692, 21}}};

}  // namespace

std::span<const PrintMenuItem> PrintMenuItems() {
    return kItems;
}

std::optional<PrintItem> PrintItemNamed(const QString& name) {
    for (const PrintMenuItem& entry : kItems) {
        // The match is exact and case-sensitive; any other name yields nullopt.
        if (name == QLatin1String(entry.name)) return entry.item;
    }
    return std::nullopt;
}

ReportColumns ColumnGeometry(PrintItem item) {
    ReportColumns c = kDesigned;
    // fld1 keeps its designed left of 2 and takes a new width, and fld2 is replaced whole. fld3
    // and fld4 change only in the parts given; the designed value stands for any nullopt.
    auto set = [&c](int fld1Width, ReportField fld2, std::optional<int> fld3Left,
                    std::optional<int> fld3Width, std::optional<int> fld4Left, std::optional<int> fld4Width) {
        c[0].width = fld1Width;
        c[1] = fld2;
        if (fld3Left) c[2].left = *fld3Left;
        if (fld3Width) c[2].width = *fld3Width;
        if (fld4Left) c[3].left = *fld4Left;
        if (fld4Width) c[3].width = *fld4Width;
    };
    constexpr std::nullopt_t designed = std::nullopt;
    switch (item) {
        case PrintItem::Z100:
            set(610, {625, 40}, 570, 40, 610, 50);
            break;
        case PrintItem::Z200:
            set(610, {625, 89}, 550, 89, designed, designed);
            break;
        case PrintItem::Z300:
            set(238, {250, 486}, designed, 486, designed, 486);
            break;
        case PrintItem::Z400:
        case PrintItem::Z500:
        case PrintItem::Fac:
        case PrintItem::Spd:
            set(238, {250, 486}, designed, 0, designed, 0);
            break;
        case PrintItem::Z600:
            set(220, {230, 486}, designed, 0, designed, 0);
            break;
        case PrintItem::KeyPad:
            set(200, {207, 516}, designed, 0, designed, 0);
            break;
        case PrintItem::AllData:
            set(220, {230, 486}, 550, 40, 590, 50);
            break;
    }
    return c;
}

int ReportPageCount(int rows) {
    if (rows <= kFirstPageRows) return 1;
    // Ceiling division over the later pages: 52 rows gives 1 page, 53 gives 2, 106 gives 2 and 107
    // gives 3.
    return 1 + (rows - kFirstPageRows + kPageRows - 1) / kPageRows;
}

PageRows ReportPageRows(int page, int rows) {
    // Page 0, or any negative page, is the first page. Its count is clamped, so 30 rows gives {0,
    // 30}.
    if (page <= 0) return {0, std::clamp(rows, 0, kFirstPageRows)};
    const int first = kFirstPageRows + (page - 1) * kPageRows;
    // Page 2 of 200 rows starts at 52 + 54 = 106 and holds min(94, 54) = 54 rows. A page past the
    // end gets count 0.
    return {first, std::clamp(rows - first, 0, kPageRows)};
}

}  // namespace pabx
