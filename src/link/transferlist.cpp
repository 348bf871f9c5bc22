/*
 * Turns the transfer dialog's zone boxes into an ordered list of block numbers. kRows maps each
 * zone to up to two boolean members of TransferChoices through pointers to members, and a zone is
 * listed when either member is set. A listed zone's blocks come from its section of the model
 * definition, each paired with the same status text. Zone 403 is skipped or read from another
 * section depending on the model's family, and a list over MaxEntries is refused whole.
 */
#include "transferlist.h"

#include <array>

#include "core/modeldefinition.h"
#include "core/modelloader.h"

namespace pabx {

namespace {

using Box = bool TransferChoices::*;

// One zone of the list: the boxes that list it (any one of them will do) and its number.
struct Row {
    int zone;
    // An unused second slot holds nullptr, which checked skips.
    std::array<Box, 2> boxes;
};

constexpr Box none = nullptr;

// The zones in the order they travel.
const std::array<Row, 47> kRows{{
    {100, {&TransferChoices::chkZ100, none}},
    {200, {&TransferChoices::chkZ200, none}},
    {301, {&TransferChoices::chk301, none}},
    {302, {&TransferChoices::chk302, none}},
    {303, {&TransferChoices::chk303, none}},
    {305, {&TransferChoices::chk305, none}},
    {306, {&TransferChoices::chk306, none}},
    {307, {&TransferChoices::chk307, none}},
    {308, {&TransferChoices::chk308, none}},
    {309, {&TransferChoices::chk309, none}},
    {310, {&TransferChoices::chk310, none}},
    {400, {&TransferChoices::chk400, none}},
    {401, {&TransferChoices::chk401, none}},
    {402, {&TransferChoices::chk402, none}},
    {403, {&TransferChoices::chk403, none}},
    {405, {&TransferChoices::chk405, none}},
    {406, {&TransferChoices::chk406, none}},
    {407, {&TransferChoices::chk407, none}},
    {408, {&TransferChoices::chk408, none}},
    {409, {&TransferChoices::chk409, none}},
    {410, {&TransferChoices::chk410, none}},
    {411, {&TransferChoices::chk411, none}},
    {500, {&TransferChoices::chk500, none}},
    {501, {&TransferChoices::chk501, none}},
    {502, {&TransferChoices::chk502, none}},
    {503, {&TransferChoices::chk503, none}},
    {504, {&TransferChoices::chk504, none}},
    {505, {&TransferChoices::chk505, none}},
    {506, {&TransferChoices::chk506, none}},
    {507, {&TransferChoices::chk507, none}},
    {508, {&TransferChoices::chk508, none}},
    {509, {&TransferChoices::chk509, none}},
    {600, {&TransferChoices::chk600, none}},
    {601, {&TransferChoices::chk600, none}},
    {602, {&TransferChoices::chk602, none}},
    {603, {&TransferChoices::chk603, none}},
    {604, {&TransferChoices::chk604, none}},
    {605, {&TransferChoices::chk605, none}},
    {606, {&TransferChoices::chk606, none}},
    {607, {&TransferChoices::chk607, none}},
    {608, {&TransferChoices::chk608, none}},
    {609, {&TransferChoices::chk609, none}},
    {610, {&TransferChoices::chk610, none}},
    {611, {&TransferChoices::chk611, none}},
    {612, {&TransferChoices::chk612, &TransferChoices::chk614}},
    {613, {&TransferChoices::chk613, none}},
    {615, {&TransferChoices::chk615, &TransferChoices::chk616}},
}};

// True as soon as any non-null box is set, so a row is listed once even when both of its boxes are
// checked.
bool checked(const TransferChoices& choices, const Row& row) {
    for (const Box box : row.boxes)
        if (box != nullptr && choices.*box) return true;
    return false;
}

}  // namespace

std::optional<TransferList> BuildTransferList(const TransferChoices& choices, const TransferListModel& model,
                                              const QString& directionText) {
    TransferList list;
    for (const Row& row : kRows) {
        if (!checked(choices, row)) continue;
        QString section = QStringLiteral("TransZone%1").arg(row.zone);
        if (row.zone == 403) {
            // On a model that IsFacModel picks from its code and family letter, Zone403
            // contributes no blocks at all.
            if (IsFacModel(model.modelCode, model.imageByte2)) continue;
            // The family letter 'F' takes Zone403's blocks from a section of its own.
            if (model.imageByte2 == 'F') section = QStringLiteral("TransZone403NF");
        }
        const QString text = QStringLiteral("Zone%1 ").arg(row.zone) + directionText;
        // blocks and texts grow in step, so entry k of one always belongs to entry k of the other.
        for (const uint8_t block : model.definition.transferBlocks(section)) {
            list.blocks.append(block);
            list.texts.append(text);
        }
    }
    // Checked only after the whole list is built: 255 blocks pass, 256 return nothing.
    if (list.count() > TransferList::MaxEntries) return std::nullopt;
    return list;
}

}  // namespace pabx
