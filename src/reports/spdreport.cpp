/*
 * Builds the speed-dial report. It prints a heading from the GB_SPD caption, cut to 36 characters,
 * and then one row per data row of the SG_SPD grid. SpeedDialLayoutOf locates each entry's number
 * record and name record in the image. Entries beyond the layout, or records not wholly inside the
 * image, leave their fields blank.
 */
#include "spdreport.h"

#include "core/helpers.h"
#include "zones/speeddial.h"

namespace pabx {

void BuildSpdReport(ReportRows& rows, const ReportSource& source) {
    const QString grid = QStringLiteral("SG_SPD");
    rows.heading(source.pages.caption(QStringLiteral("GB_SPD")).left(36), ColumnMark() + source.message(37));
    const SpeedDialLayout layout = SpeedDialLayoutOf(source.model, source.image);
    // Row 0 of SG_SPD is its header. A grid with no rows gives -1, and the loop does not run.
    const int entries = source.pages.rowCount(grid) - 1;
    for (int r = 1; r <= entries; ++r) {
        const int entry = r - 1;
        QString choice, number, name;
        // An entry the speed-dial areas do not hold shows no values, as on the page.
        if (entry < layout.count) {
            const int record = layout.numberRecord(entry);
            choice = TwoDigitText(source.byteOr0(record));
            if (DataImage::inside(record + 1, speeddial::NameLength))
                number = SpdNumberText(source.image.bytes(record + 1, speeddial::NameLength));
            const int nameRecord = layout.nameRecord(entry);
            if (layout.showNames && DataImage::inside(nameRecord + 1, speeddial::NameLength))
                name = SpdNameText(source.image.bytes(nameRecord + 1, speeddial::NameLength));
        }
        // Each row's label is column 0 of the grid row.
        rows.add(source.pages.cell(grid, 0, r),
                 ColumnMark() + choice + QStringLiteral("  ") + number + QStringLiteral("  ") + name);
    }
}

}  // namespace pabx
