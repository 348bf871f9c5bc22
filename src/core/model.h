#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace pabx {

class ModelDefinition;

// One block of the exchange's memory as it travels over the line: a block number on the line is an
// index into the block table.
struct BlockEntry {
    int Index = 0;
    int Address = 0;
    int Length = 0;
};

// One record of the speed-dial size tables.
struct SpeedDialSize {
    int A = 0;
    int B = 0;
};

// One zone of the definition's [ZoneBlocks] section: its first block and how many blocks it spans.
struct ZoneBlockEntry {
    int Index = 0;
    int FirstBlock = 0;
    int BlockCount = 0;
};

// Everything the program knows about one exchange model, as its definition file gives it. A model is
// loaded whole and replaced whole: nothing half-loaded is ever in force.
struct Model {
    QString fileName;  // the definition file this model came from; empty before the first load

    std::array<BlockEntry, 256> BlockTable{};
    std::array<BlockEntry, 256> SpeedDialBlockTable{};
    std::array<BlockEntry, 33> FacBlockTable{};  // record 0 is never filled
    std::array<SpeedDialSize, 10> SPDTable227Disable{};
    std::array<SpeedDialSize, 10> SPDTable227Enable{};
    std::array<SpeedDialSize, 10> SPDBlockTable227Disable{};
    std::array<SpeedDialSize, 10> SPDBlockTable227Enable{};
    std::array<ZoneBlockEntry, 47> ZoneBlockTable{};
    // Telephone types: the items of CB_PHONETYPE and the key layout code (a row of KeyPosIndex) of each.
    QStringList PhoneTypeNames;
    std::array<int, 10> PhoneTypeCode{};

    // Limits.
    int TotalBlock = 0;
    int SPDBlockCount = 0;
    int FacBlockCount = 0;
    uint8_t Max_CO = 0;
    uint8_t Curr_CO = 0;
    uint8_t Max_ST = 0;
    bool Dynamic = false;
    uint8_t FuncMax = 0;
    int ZoneSPDNumber = 0;
    int ZoneSPDName = 0;
    int Zone618Offset = 0;
    int Z500GroupCount = 0;
    int Z501GroupCount = 0;
    int SMDRAddr = 0;
    int VersionAddr = 0;

    // System-parameter offsets.
    int MpuVerAddr = 0, SysTrfMaxAddr = 0, StTotalAddr = 0, TkTotalAddr = 0, MaxStAddr = 0, MaxTkAddr = 0,
        StTypeAddr = 0, StSlotAddr = 0, StNdxAddr = 0, IpuCardInsAddr = 0, IpuVerAddr = 0, StPosAddr = 0,
        Tmp256Addr = 0;

    // First block of each zone, in the order of the definition's [ZoneBlocks] section.
    int Zone100Block = 0, Zone200Block = 0, Zone301Block = 0, Zone302Block = 0, Zone303Block = 0,
        Zone305Block = 0, Zone306Block = 0, Zone307Block = 0, Zone308Block = 0, Zone309Block = 0,
        Zone310Block = 0, Zone400Block = 0, Zone401Block = 0, Zone402Block = 0, Zone403Block = 0,
        Zone405Block = 0, Zone406Block = 0, Zone407Block = 0, Zone408Block = 0, Zone409Block = 0,
        Zone410Block = 0, Zone411Block = 0, Zone500Block = 0, Zone501Block = 0, Zone502Block = 0,
        Zone503Block = 0, Zone504Block = 0, Zone505Block = 0, Zone506Block = 0, Zone507Block = 0,
        Zone508Block = 0, Zone509Block = 0, Zone600Block = 0, Zone601Block = 0, Zone602Block = 0,
        Zone603Block = 0, Zone604Block = 0, Zone605Block = 0, Zone606Block = 0, Zone607Block = 0,
        Zone608Block = 0, Zone609Block = 0, Zone610Block = 0, Zone611Block = 0, Zone612Block = 0,
        Zone613Block = 0, Zone615Block = 0;

    // Data-image offsets the definition gives directly.
    int Zone225Addr = 0, Zone227Addr = 0, Zone205Addr = 0, Z307TitleNo = 0, Z307Polarity = 0,
        Z307ModemRS232 = 0, Zone403NFAddr = 0, Z507FACAddr = 0, Z508Sys = 0, Z509Block2 = 0, Z502STType = 0,
        Z502DSS = 0, Z502CallRes = 0, Z502STName = 0, Z500idx = 0, Z501idx = 0;

    // Start of a zone's data: the address of its first block.
    int zoneAddress(int firstBlock) const {
        return firstBlock >= 0 && firstBlock < int(BlockTable.size()) ? BlockTable[size_t(firstBlock)].Address
                                                                      : 0;
    }

    // The definition file this model was loaded from, kept whole so that the pages, the transfer
    // dialog and the reports read its other sections from the model in force. Before the first load
    // it is an empty definition: every key reads its default.
    std::shared_ptr<const ModelDefinition> definitionFile;
    const ModelDefinition& definition() const;

    // The 47 keys of [ZoneBlocks] in file order, each with the member that takes the zone's first block.
    struct ZoneBlockKey {
        const char* key;
        int Model::*member;
    };
    static const std::array<ZoneBlockKey, 47>& zoneBlockKeys();
};

}  // namespace pabx
