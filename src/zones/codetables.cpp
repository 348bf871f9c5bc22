/*
 * Works out where the force account codes and the Zone406 to Zone411 passwords lie and how many
 * whole entries of each fit inside their zone, and backs the account-code grid's duplicate
 * warning. FacCodesOf picks between the Zone403NF table and Zone403 by the image's family letter
 * or the model code, then bounds the entry count by a span. PasswordTablesOf builds one bounded
 * table per password zone in a fixed order. EmptyFacText and DuplicateFacRow compare the texts the
 * grid shows, not the stored codes.
 */
#include "codetables.h"

#include "core/dataimage.h"
#include "core/model.h"
#include "core/modeldefinition.h"

namespace pabx {

namespace {
// The force-account-code table's blocks from the first on, as long as each starts where the one
// before it ended.
ZoneSpan facTableSpan(const Model& model) {
    // Slot 0 of FacBlockTable is skipped, so at most size - 1 blocks count: FacBlockCount 5 with a
    // four-entry table gives 3.
    const int count = std::min(model.FacBlockCount, int(model.FacBlockTable.size()) - 1);
    if (count <= 0) return {};
    const int start = model.FacBlockTable[1].Address;
    int end = start;
    for (int b = 1; b <= count; ++b) {
        const BlockEntry& block = model.FacBlockTable[size_t(b)];
        // A gap, an overlap or a negative length ends the run, so the span covers only the
        // contiguous blocks before it.
        if (block.Address != end || block.Length < 0) break;
        end += block.Length;
    }
    return {start, end - start};
}

constexpr int FacWidth = 8;
}  // namespace

FacCodes FacCodesOf(const Model& model, const ModelDefinition& definition, const DataImage& image,
                    int modelCode) {
    // Byte 2 is the data's first family letter.
    const bool ownTable = image.byte(2) == 'F' || modelCode == 17;
    FacCodes codes;
    ZoneSpan span;
    if (ownTable) {
        codes.table.base = model.Zone403NFAddr;
        codes.rows = std::max(0, definition.itemCount(QStringLiteral("Zone403NF")));
        span = facTableSpan(model);
        // A definition that places the table inside Zone403 keeps it there.
        if (!span.holds(codes.table.base, 0)) span = ZoneSpanOf(model, &Model::Zone403Block);
    } else {
        span = ZoneSpanOf(model, &Model::Zone403Block);
        codes.table.base = span.start;
        codes.rows = std::max(0, definition.itemCount(QStringLiteral("Zone403")));
    }
    codes.table.width = FacWidth;
    // The entry count is capped by what fits whole from base in steps of eight, so a short span
    // gives fewer entries than rows.
    codes.table.entries = span.fittingEntries(codes.table.base, FacWidth, codes.rows);
    return codes;
}

QList<DigitTable> PasswordTablesOf(const Model& model, const ModelDefinition& definition) {
    const QList<QPair<int Model::*, QString>> zones{
        {&Model::Zone406Block, QStringLiteral("Zone406")}, {&Model::Zone407Block, QStringLiteral("Zone407")},
        {&Model::Zone408Block, QStringLiteral("Zone408")}, {&Model::Zone409Block, QStringLiteral("Zone409")},
        {&Model::Zone410Block, QStringLiteral("Zone410")}, {&Model::Zone411Block, QStringLiteral("Zone411")}};
    QList<DigitTable> tables;
    for (const auto& [member, section] : zones) {
        const ZoneSpan span = ZoneSpanOf(model, member);
        DigitTable t;
        t.base = span.start;
        t.width = std::max(0, definition.pwdLength(section));
        // Each zone has its own width and row count from its own section, so the tables can differ
        // in size.
        t.entries = span.fittingEntries(span.start, t.width, definition.itemRowCount(section));
        tables << t;
    }
    return tables;
}

int PasswordRows(const ModelDefinition& definition) {
    return std::max(0, definition.itemRowCount(QStringLiteral("Zone406")));
}

bool EmptyFacText(const QString& text) {
    return text == QLatin1String("dddddddd") || text == QLatin1String("_ddddddd") ||
           text == QLatin1String("________");
}

// With shown {"123", "456", "123"}, editedRow 1 and text "123", the loop returns row 3; an
// editedRow of 3 would return row 1.
std::optional<int> DuplicateFacRow(const QStringList& shown, int editedRow, const QString& text) {
    if (EmptyFacText(text)) return std::nullopt;
    for (int row = 1; row <= shown.size(); ++row) {
        if (row != editedRow && shown[row - 1] == text) return row;
    }
    return std::nullopt;
}

}  // namespace pabx
