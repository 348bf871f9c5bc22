/*
 * Builds the Zone100 and Zone200 report rows from the page texts and the data image. Each reads
 * its grid's captions from column 0, rows 1 up to the last, and asks its zone layout, made from
 * the model, for each row's value.
 */
#include "systemreports.h"

#include "zones/systemzones.h"

namespace pabx {

void BuildZone100Report(ReportRows& rows, const ReportSource& source) {
    rows.heading(source.pages.caption(QStringLiteral("GB_100")), QString(), 3);
    const Zone100Layout layout(source.model);
    // A grid with a rowCount of 0 or 1 gives a last of -1 or 0, so the loop adds no rows.
    const int last = source.pages.rowCount(QStringLiteral("SG_100")) - 1;
    for (int r = 1; r <= last; ++r) {
        const QString caption = source.pages.cell(QStringLiteral("SG_100"), 0, r);
        // A row past the end of Zone100Names gets an empty name, and so no English end.
        const QString name =
            r < int(source.texts.Zone100Names.size()) ? source.texts.Zone100Names[size_t(r)] : QString();
        const std::optional<int> value = layout.value(source.image, r);
        const QString valueText = value ? QString::number(*value) : QString();
        // The caption's last "(" anywhere; the name's last "(" from its second character on, for the
        // name is printed from the character before it.
        const qsizetype q = caption.lastIndexOf(QLatin1Char('('));
        const qsizetype p = name.size() > 1 ? name.lastIndexOf(QLatin1Char('('), -1) : -1;
        // Example: the name "Abc (x)" gives p = 4 and an englishEnd of " (x)", the space before
        // the bracket included. A p of 0 or -1 gives nothing.
        const QString englishEnd = p >= 1 ? name.mid(p - 1) : QString();
        if (q >= 0) {
            rows.add(caption.left(q), QString(), QStringLiteral("|   ") + valueText, englishEnd);
        } else {
            // When the caption has no "(", the row carries the mark alone, with neither the value
            // nor the English end.
            rows.add(caption, QString(), QStringLiteral("|   "), QString());
        }
    }
}

void BuildZone200Report(ReportRows& rows, const ReportSource& source) {
    rows.heading(source.pages.caption(QStringLiteral("GB_200")));
    const Zone200Layout layout(source.model);
    const int last = source.pages.rowCount(QStringLiteral("SG_200")) - 1;
    for (int r = 1; r <= last; ++r) {
        rows.add(source.pages.cell(QStringLiteral("SG_200"), 0, r), QString(),
                 QStringLiteral("|    ") + layout.cellText(source.image, r), QString());
    }
}

}  // namespace pabx
