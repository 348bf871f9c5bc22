#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "zonespan.h"

namespace pabx {

class DataImage;
struct Model;
class ModelDefinition;

// A table of digit strings: entry e is width digit codes at base + width * e; entries counts those
// that lie whole inside their zone.
struct DigitTable {
    int base = 0;
    int width = 0;
    int entries = 0;
};

// The force account codes (Zone403), eight digit codes each. With "F" as the data's first family
// letter, or on model 17, they are the table of their own at Zone403NF ([Zone403NF] ItemCount codes);
// otherwise Zone403 ([Zone403] ItemCount codes). rows is the count the definition asks for (the
// grid's data rows), entries what fits.
struct FacCodes {
    DigitTable table;
    int rows = 0;
};
FacCodes FacCodesOf(const Model& model, const ModelDefinition& definition, const DataImage& image,
                    int modelCode);

// The Zone406 to Zone411 passwords, one table per zone in column order: each zone's PWDLength digits
// per entry and its ItemRowCount entries, as many as fit inside the zone.
QList<DigitTable> PasswordTablesOf(const Model& model, const ModelDefinition& definition);
// The rows of the password grid: [Zone406] ItemRowCount.
int PasswordRows(const ModelDefinition& definition);

// A force account code whose text counts as no code for the duplicate warning.
bool EmptyFacText(const QString& text);
// The duplicate warning: the first row (from 1) other than editedRow whose shown text equals text;
// nothing for an empty code or no match. shown holds the text of rows 1, 2, ... as the grid shows them.
std::optional<int> DuplicateFacRow(const QStringList& shown, int editedRow, const QString& text);

}  // namespace pabx
