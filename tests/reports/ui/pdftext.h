#pragma once

#include <QString>
#include <QStringList>

namespace pabx::test {

// The pages of a PDF file as `pdftotext -layout` reads them, one text per page; empty when the tool
// fails (the message then goes into error).
QStringList PdfPages(const QString& pdfPath, QString* error = nullptr);

// The lines of a page that hold text, right-trimmed.
QStringList TextLines(const QString& page);

// Page 1 of a PDF as a PNG (pdftoppm), for a look; the PNG's path, empty when it failed.
QString PdfFirstPagePng(const QString& pdfPath, const QString& pngBase);

}  // namespace pabx::test
