/*
 * Runs the pdftotext and pdftoppm command-line tools as child processes so tests can read a report
 * PDF back as text and look at its first page. PdfPages gives one text per page, TextLines reduces
 * a page to its non-blank lines, and PdfFirstPagePng renders page 1. Each call blocks up to 60
 * seconds for its tool, and any failure gives an empty result.
 */
#include "pdftext.h"

#include <QFile>
#include <QProcess>

namespace pabx::test {

QStringList PdfPages(const QString& pdfPath, QString* error) {
    QProcess tool;
    // The "-" output name sends the text to standard output, and -layout keeps the column
    // positions, so the '|' marks of the value columns stay on their lines.
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    // A timeout, a crash or a non-zero exit code all count as failure; the tool's standard error
    // becomes the message.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        if (error)
            *error =
                QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(tool.readAllStandardError());
        return {};
    }
    // Pages are separated by form feeds, so "p1\fp2\f" splits into "p1", "p2" and an empty piece,
    // and the empty piece is dropped.
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The text ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QStringList TextLines(const QString& page) {
    QStringList lines;
    // Trailing spaces are chopped and blank lines skipped, so callers index only lines that hold
    // text: lines.value(2) is the third such line.
    for (QString line : page.split(QLatin1Char('\n'))) {
        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
        if (!line.isEmpty()) lines.append(line);
    }
    return lines;
}

QString PdfFirstPagePng(const QString& pdfPath, const QString& pngBase) {
    QProcess tool;
    // -f 1 -l 1 renders page 1 alone, and -singlefile stops a page number being added to the name,
    // so the file is pngBase plus ".png".
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                pdfPath, pngBase});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    const QString png = pngBase + QStringLiteral(".png");
    return QFile::exists(png) ? png : QString();
}

}  // namespace pabx::test
