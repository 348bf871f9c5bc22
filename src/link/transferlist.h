#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace pabx {

class ModelDefinition;

// The zone boxes of the transfer dialog, as plain states: the dialog copies its check boxes in here.
struct TransferChoices {
    bool chkZ100 = false, chkZ200 = false;
    bool chk301 = false, chk302 = false, chk303 = false, chk305 = false, chk306 = false, chk307 = false,
         chk308 = false, chk309 = false, chk310 = false;
    bool chk400 = false, chk401 = false, chk402 = false, chk403 = false, chk405 = false, chk406 = false,
         chk407 = false, chk408 = false, chk409 = false, chk410 = false, chk411 = false;
    bool chk500 = false, chk501 = false, chk502 = false, chk503 = false, chk504 = false, chk505 = false,
         chk506 = false, chk507 = false, chk508 = false, chk509 = false;
    bool chk600 = false, chk601 = false, chk602 = false, chk603 = false, chk604 = false, chk605 = false,
         chk606 = false, chk607 = false, chk608 = false, chk609 = false, chk610 = false, chk611 = false,
         chk612 = false, chk613 = false, chk614 = false, chk615 = false, chk616 = false, chk618 = false;
};

// The blocks of a partial transfer, in the order they travel, each with the status line shown while
// it does.
struct TransferList {
    // One transfer carries at most this many blocks: the exchange counts them in one byte.
    static constexpr int MaxEntries = 255;

    QList<uint8_t> blocks;  // block numbers: indexes into the block table
    QStringList texts;      // "Zone305 " followed by the direction's text, one per block

    int count() const { return int(blocks.size()); }
};

// What the model in force needs to decide which section lists Zone403.
struct TransferListModel {
    const ModelDefinition& definition;
    uint8_t modelCode = 0;
    uint8_t imageByte2 = 0;  // byte 2 of DataImage, the first family letter
};

// Lists the blocks of every zone whose box is checked, in zone order and, within a zone, in the
// order of its [TransZoneNNN] section; each zone once, however many of its boxes are checked.
// chk614 lists Zone612's blocks and chk616 Zone615's; chk600 lists Zone600 and Zone601 (chk601 is
// only ever set together with it); chk618 lists nothing, as no section names Zone618's blocks. On a
// model whose force account codes travel in their own table, chk403 lists nothing.
//
// A list of more than MaxEntries blocks is refused before anything travels: nothing is returned.
std::optional<TransferList> BuildTransferList(const TransferChoices& choices, const TransferListModel& model,
                                              const QString& directionText);

}  // namespace pabx
