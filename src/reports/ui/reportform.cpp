/*
 * Lays the rows of one report request out on printer pages and paints them through QPainter, in
 * report units that PagePainter turns into device pixels. paint draws the title band on the first
 * page only; on every page it then draws the column header line, the detail bands that
 * ReportPageRows gives that page, and the footer. setUpPrinter must run first so the page size and
 * margins match. preview and writePdf each set up a printer and call the same paint.
 */
#include "reportform.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "widgets/dialogservice.h"

namespace pabx {

namespace {

using namespace reportform;

QFont reportFont(double points, bool bold = false) {
    // Liberation Sans stands for Arial: the same widths, so the report's texts line up as designed.
    QFont font(QStringLiteral("Liberation Sans"));
    // The style hint lets Qt fall back to some sans-serif face when Liberation Sans is not
    // installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws in report units on one page of a printer: 1 unit = 1/96 inch from the printable area's
// top-left corner.
class PagePainter {
public:
    PagePainter(QPainter& painter, double unit) : m_p(painter), m_unit(unit) {}

    // Converts report units to device pixels. At 600 dpi, for example, one unit is 6.25 pixels.
    double px(double units) const { return units * m_unit; }

    // A text on one line from left, cut at the band's right edge.
    void leftText(double left, double top, double height, const QString& text, const QFont& font) {
        // A text that starts at or past the band's right edge would get a rectangle with no width,
        // so it is skipped.
        if (text.isEmpty() || left >= BandWidth) return;
        m_p.setFont(font);
        m_p.drawText(QRectF(px(left), px(top), px(BandWidth - left), px(height)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    // A text on one line that ends at right.
    void rightText(double right, double top, double height, const QString& text, const QFont& font) {
        if (text.isEmpty()) return;
        m_p.setFont(font);
        // The rectangle runs from x = 0 to right, so right alignment puts the text's end at right;
        // a text wider than that runs to the left.
        m_p.drawText(QRectF(0, px(top), px(right), px(height)),
                     Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    void line(double x1, double y1, double x2, double y2) {
        m_p.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
    }

private:
    QPainter& m_p;
    double m_unit;
};

}  // namespace

ReportForm::ReportForm(ReportHeading heading, ReportColumns columns, std::vector<ReportRowTexts> rows)
    : m_heading(std::move(heading)), m_columns(columns), m_rows(std::move(rows)) {}

void ReportForm::setUpPrinter(QPrinter& printer) {
    // With full page off, painter coordinates start at the printable area inside the margins,
    // which is where the report units are measured from.
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                      QPageLayout::Millimeter));
    printer.setDocName(jobTitle());
    printer.setCreator(jobTitle());
}

void ReportForm::paint(QPrinter& printer) const {
    QPainter painter;
    if (!painter.begin(&printer)) return;
    // The printer's resolution over 96 gives the device pixels per report unit.
    const double unit = printer.resolution() / 96.0;
    PagePainter page(painter, unit);
    // The printable height in report units; the footer is placed up from this value.
    const double pageHeight = printer.pageRect(QPrinter::DevicePixel).height() / unit;
    const QFont titleFont = reportFont(20, true);
    const QFont headFont = reportFont(10);
    const QFont detailFont = reportFont(9);
    QPen pen(Qt::black);
    // The pen is 0.75 unit wide but never thinner than one device pixel.
    pen.setWidthF(std::max(1.0, unit * 0.75));
    painter.setPen(pen);

    const int rowCount = int(m_rows.size());
    const int pages = pageCount();
    for (int p = 0; p < pages; ++p) {
        // Each page after the first needs newPage before anything is drawn on it.
        if (p > 0) printer.newPage();
        double y = 0;
        if (p == 0) {
            page.leftText(0, 2, TitleHeight, m_heading.title, titleFont);
            page.rightText(714, 0, 18, m_heading.version, headFont);
            page.rightText(714, 18, 18, m_heading.fileName, headFont);
            y += TitleHeight;
        }
        // The column header band is reserved on every page, and the line under it is also the top
        // edge of the first detail band.
        y += ColumnHeaderHeight;
        page.line(0, y, BandWidth, y);
        // ReportPageRows picks which rows go on page p; the page count comes from the same row
        // count.
        const PageRows rows = ReportPageRows(p, rowCount);
        for (int i = rows.first; i < rows.first + rows.count; ++i) {
            const ReportRowTexts& row = m_rows[size_t(i)];
            page.line(0, y, 0, y + DetailHeight);
            page.line(BandWidth, y, BandWidth, y + DetailHeight);
            page.line(0, y + DetailHeight, BandWidth, y + DetailHeight);
            for (size_t f = 0; f < row.size(); ++f) {
                // A column with no width holds its field's text without printing it.
                if (m_columns[f].width <= 0) continue;
                page.leftText(m_columns[f].left, y + 2, DetailHeight - 2, row[f], detailFont);
            }
            y += DetailHeight;
        }
        // The footer band sits at the bottom of the printable area, whatever number of rows the
        // page holds.
        const double footer = pageHeight - FooterHeight;
        page.leftText(0, footer - 2, FooterHeight + 2, m_heading.footer, detailFont);
        // The date ends at 665 units and the page number at 713, so the two sit side by side at
        // the right.
        page.rightText(665, footer, FooterHeight, m_heading.dateTime, headFont);
        page.rightText(713, footer, FooterHeight, QString::number(p + 1), headFont);
    }
    painter.end();
}

bool ReportForm::writePdf(const QString& path, QString* error) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer);
    paint(printer);
    // The PDF is judged written only when the file exists and is not empty after painting, since
    // paint returns no result.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        if (error) *error = QStringLiteral("The PDF file %1 could not be written.").arg(path);
        return false;
    }
    return true;
}

void ReportForm::preview(QWidget* parent) const {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("QuickRep1"));
    dialog.setWindowTitle(jobTitle());
    // The dialog asks for paint on its own printer every time it redraws the preview; the lambda
    // uses this form, which outlives the dialog because exec returns before preview does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { paint(*target); });
    DialogService::current().exec(dialog);
}

}  // namespace pabx
