#pragma once

#include <QList>
#include <QString>

namespace pabx::datagen {

struct ModelSpec;

// Where the system area ends: the zone data, carried in blocks, begins here.
inline constexpr int ZoneDataStart = 1250;
// Nothing of a model may reach the file-password record in the last 26 bytes of the image.
inline constexpr int ImageUsableEnd = 71974;

// Offsets of the system-parameter area, the same on every shipped model. The identification bytes
// (model number, family letters, version) must start at 0: before any definition is loaded the
// program looks for the model number in byte 0.
namespace SystemArea {
inline constexpr int MpuVer = 0;         // model number, 0, two family letters, two version digits
inline constexpr int SysTrfMax = 6;      // system records of a system-parameter download
inline constexpr int StTotal = 7;        // stations installed
inline constexpr int TkTotal = 8;        // CO lines installed
inline constexpr int MaxSt = 9;          // highest port number (stations + 1 on the fixed models)
inline constexpr int MaxTk = 10;         // CO lines the model takes
inline constexpr int StType = 16;        // 256 bytes: card type of each port
inline constexpr int StSlot = 272;       // 256 bytes: slot byte of each port
inline constexpr int StNdx = 528;        // 256 bytes: the station order list
inline constexpr int StPos = 784;        // 256 bytes: position of each port
inline constexpr int IpuCardIns = 1040;  // 48 bytes: card-inserted flags per slot
inline constexpr int IpuVer = 1088;      // 32 bytes: interface processor versions
inline constexpr int Tmp256 = 1120;      // 128 bytes: the exchange's scratch area
}  // namespace SystemArea

// One zone (or the tail block) in the model's memory map.
struct ZoneArea {
    QString key;      // the [ZoneBlocks] key, or "Tail" for the last block
    int address = 0;  // first byte
    int length = 0;   // bytes; 0 for a zone the model lacks
    int firstBlock = 0;
    int blockCount = 0;
    int end() const { return address + length; }
};

struct Block {
    int address = 0;
    int length = 0;
};

// A model's whole memory map: the zones cut into blocks, the speed-dial number and name areas with
// their blocks, the force-account-code table of the FAC models, and the offsets of single values.
struct MemoryMap {
    QList<ZoneArea> zones;  // the 47 [ZoneBlocks] zones in their order, then the tail block
    QList<Block> blocks;    // the block map, block number = index

    int zoneSpdNumber = 0, zoneSpdName = 0, spdBlockCount = 0, spdLastLength = 0;
    int facAddress = 0, facBlockCount = 0, facLastLength = 0;  // facBlockCount 0: no FAC table

    // Offsets inside the zones.
    int zone205 = 0, zone225 = 0, zone227 = 0, z307TitleNo = 0, z307Polarity = 0, z307ModemRs232 = 0,
        z500idx = 0, z501idx = 0, z502StType = 0, z502Dss = 0, z502CallRes = 0, z502StName = 0, z507Fac = 0,
        z508Sys = 0, z509Block2 = 0, smdr = 0, version = 0, zone310 = 0, z610Did1 = 0, zone612 = 0,
        zone613 = 0, zone615 = 0, zone618Offset = 0, zone403Nf = 0;

    const ZoneArea& zone(const QString& key) const;
    int totalBlocks() const { return int(blocks.size()); }
};

// The 47 [ZoneBlocks] keys in the order the definition lists them (and the zones lie in memory).
const QList<QString>& ZoneBlockKeys();

// Lays out a model's memory: zones one after the other from 1250, each cut into blocks of at most
// the model's block length, then the tail block (SMDR code and version), then the speed-dial areas
// and, on FAC models, the force-account-code table.
MemoryMap LayOutMemory(const ModelSpec& model);

}  // namespace pabx::datagen
