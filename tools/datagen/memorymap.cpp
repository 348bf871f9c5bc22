/*
 * Lays out a model's data in the image. Each zone of ZoneBlockKeys, in that order, gets a length
 * from the model's counts, sits right after the one before it from ZoneDataStart on, and is cut
 * into blocks of the model's block length. A 16-byte tail closes the zone data. The speed-dial
 * records and, on FAC models, the force account codes follow at 256-byte boundaries, each as its
 * own run of 128-byte blocks. LayOutMemory also derives fixed addresses inside zones from the zone
 * starts, and throws Error when the layout overruns the image or the block limits.
 */
#include "memorymap.h"

#include "core/error.h"
#include "shippedmodels.h"

namespace pabx::datagen {

// Built once on first call. The order is the placement order LayOutMemory uses, so reordering or
// inserting a key moves every later zone address.
const QList<QString>& ZoneBlockKeys() {
    static const QList<QString> keys = [] {
        QList<QString> k = {QStringLiteral("Zone100"), QStringLiteral("Zone200")};
        for (int z : {301, 302, 303, 305, 306, 307, 308, 309, 310, 400, 401, 402, 403, 405, 406,
                      407, 408, 409, 410, 411, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509,
                      600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 615})
            k << QStringLiteral("Zone%1").arg(z);
        return k;
    }();
    return keys;
}

// A linear search by key. An unknown key throws rather than returning a default.
const ZoneArea& MemoryMap::zone(const QString& key) const {
    for (const ZoneArea& z : zones)
        if (z.key == key) return z;
    throw Error(QStringLiteral("The memory map has no zone %1").arg(key));
}

namespace {

// For example, roundUp(300, 256) = 512, while 512 stays 512. Step must be positive.
int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// Bytes each zone takes on a model.
int zoneLength(const ModelSpec& m, const QString& key) {
    const int s = m.maxSt + 1;  // row of the per-port tables: byte 0, then ports 1..maxSt
    const int co = m.currCo;
    // Drops the four-letter prefix, so "Zone309" gives 309. Any key not handled below reaches the
    // default branch and throws.
    const int zone = key.mid(4).toInt();
    switch (zone) {
        case 100:
            return 9 + m.max100;  // nine header bytes, then one byte per row
        case 200:
            return m.zone200Rows + 3;  // rows 1..26, the 16-bit pair, rows 28.. at row + 2
        case 301:
            return 8 * m.zone301Rows;
        case 302:
            return m.zone302Relays + 1;
        case 303:
            return 2 * m.zone303Sensors;
        case 305:
            return 3 * m.zone305Rows;
        case 306:
            return 4 * m.zone306Rows;
        case 307:
            return 4;  // options byte, title groups, polarity reversal, RS232 use
        case 308:
            return 284;  // the extension numbers of Zone309 follow 284 bytes after its start
        case 309:
            return 8 * m.maxSt;
        case 310:
            return 80;
        case 400:
            return m.zone400Rows * m.zone400Cols;
        case 401:
            return m.zone401Rows * m.zone401Cols;
        case 402:
            return m.zone402Rows * m.zone402Cols;
        case 403:
            // A FAC model keeps its codes outside the zone data, so this zone is empty there.
            return m.isFacModel() ? 0 : 8 * m.zone403Codes;
        case 405:
            return m.zone405Rows * co;
        case 406:
        case 407:
            return 11 * m.zone406Rows;
        case 408:
        case 409:
        case 410:
        case 411:
            return 3 * m.zone406Rows;
        case 500:
            return 2 * 25 * m.z500Groups;  // values, then kinds
        case 501:
            return 2 * 64 * m.z501Groups;
        case 502:
            return 6 * s + 12 * m.maxSt;  // numbers, types, call restriction, DSS masters, names
        case 503:
        case 504:
            return 4 * s;
        case 505:
        case 506:
            return s;
        case 507:
        case 508:
        case 509:
            return 2 * s;
        case 600:
        case 601:
            return co * m.zone600Cols;
        case 602:
            return m.zone602Rows * m.zone602Cols;
        case 603:
            return m.zone603Rows * co;
        case 604:
            return 4 * (co + 1) + 12 * co;  // four nibble rows, then the CO line names
        case 605:
        case 606:
        case 609:
        case 612:
        case 613:
        case 615:
            return co + 1;
        case 607:
            return m.zone607Rows * m.zone607Cols;
        case 608:
            // Only model code 9 adds 18 bytes ahead of the rows.
            return (m.modelCode == 9 ? 18 : 0) + m.zone608Rows * co;
        case 610:
        case 611:
            // Models without ISDN give these zones no bytes.
            return m.hasIsdn() ? 2 * (m.isdnEntries + 1) : 0;
        default:
            throw Error(QStringLiteral("No length is known for %1").arg(key));
    }
}

}  // namespace

MemoryMap LayOutMemory(const ModelSpec& m) {
    MemoryMap map;
    int cursor = ZoneDataStart;
    // Records the zone start and the index of its first block, then cuts it into blocks. With
    // length 300 and blockLength 128, the blocks are 128, 128 and 44 bytes and blockCount is 3. A
    // zero-length zone gets an entry with no blocks.
    auto place = [&](const QString& key, int length) {
        ZoneArea area{key, cursor, length, int(map.blocks.size()), 0};
        for (int done = 0; done < length; done += m.blockLength) {
            map.blocks << Block{cursor + done, std::min(m.blockLength, length - done)};
            ++area.blockCount;
        }
        cursor += length;
        map.zones << area;
    };
    for (const QString& key : ZoneBlockKeys()) place(key, zoneLength(m, key));
    place(QStringLiteral("Tail"), 16);  // SMDR code (8 bytes), version (8 bytes)

    const int s = m.maxSt + 1;
    map.zone205 = map.zone(QStringLiteral("Zone200")).address + 5;
    map.zone225 = map.zone(QStringLiteral("Zone200")).address + 25;
    map.zone227 = map.zone(QStringLiteral("Zone200")).address + 30;
    map.z307TitleNo = map.zone(QStringLiteral("Zone307")).address + 1;
    map.z307Polarity = map.zone(QStringLiteral("Zone307")).address + 2;
    map.z307ModemRs232 = map.zone(QStringLiteral("Zone307")).address + 3;
    map.zone310 = map.zone(QStringLiteral("Zone310")).address;
    // Skips the values half, so this points at the kinds.
    map.z500idx = map.zone(QStringLiteral("Zone500")).address + 25 * m.z500Groups;
    map.z501idx = map.zone(QStringLiteral("Zone501")).address + 64 * m.z501Groups;
    const int z502 = map.zone(QStringLiteral("Zone502")).address;
    // Zone502 holds numbers (2s), types (2s), call restriction (s), DSS masters (s) and then the
    // names, 6s + 12*maxSt in all, matching zoneLength.
    map.z502StType = z502 + 2 * s;
    map.z502CallRes = map.z502StType + 2 * s;
    map.z502Dss = map.z502CallRes + s;
    map.z502StName = map.z502Dss + s;
    map.z507Fac = map.zone(QStringLiteral("Zone507")).address + s;
    map.z508Sys = map.zone(QStringLiteral("Zone508")).address + s;
    map.z509Block2 = map.zone(QStringLiteral("Zone509")).address + s;
    // Points past the first half of Zone610 on ISDN models; otherwise this is the zone start
    // itself.
    map.z610Did1 = map.zone(QStringLiteral("Zone610")).address + (m.hasIsdn() ? m.isdnEntries + 1 : 0);
    map.zone618Offset = m.isdnEntries + 1;
    map.zone612 = map.zone(QStringLiteral("Zone612")).address;
    map.zone613 = map.zone(QStringLiteral("Zone613")).address;
    map.zone615 = map.zone(QStringLiteral("Zone615")).address;
    map.smdr = map.zone(QStringLiteral("Tail")).address;
    map.version = map.smdr + 8;

    // Speed dial: the number records, then the name records, travelling as one run of 128-byte blocks.
    map.zoneSpdNumber = roundUp(cursor, 256);
    // Each entry takes 16 bytes of number and 16 of name, hence 32 per entry below. With a
    // capacity of 50 that is 1600 bytes, 13 blocks, and a last block of 1600 - 1536 = 64 bytes.
    map.zoneSpdName = map.zoneSpdNumber + 16 * m.speedDialCapacity;
    const int spdBytes = 32 * m.speedDialCapacity;
    map.spdBlockCount = (spdBytes + 127) / 128;
    map.spdLastLength = spdBytes - 128 * (map.spdBlockCount - 1);
    cursor = map.zoneSpdNumber + spdBytes;

    // The force account codes of a FAC model lie outside the zone data, so that a download of all
    // data never copies old codes over codes just fetched on their own.
    if (m.isFacModel()) {
        // With 20 codes that is 160 bytes in 2 blocks, and the last block holds 32.
        map.facAddress = roundUp(cursor, 256);
        const int facBytes = 8 * m.facCodes;
        map.facBlockCount = (facBytes + 127) / 128;
        map.facLastLength = facBytes - 128 * (map.facBlockCount - 1);
        map.zone403Nf = map.facAddress;
        cursor = map.facAddress + facBytes;
    } else {
        // On other models the codes stay in Zone403, so zone403Nf always names where they are.
        map.zone403Nf = map.zone(QStringLiteral("Zone403")).address;
    }

    // The limits are checked only after everything is placed, so one check covers the zones, the
    // speed dial and the codes.
    if (cursor > ImageUsableEnd)
        throw Error(QStringLiteral("Model %1 does not fit the image").arg(m.modelCode));
    if (map.blocks.size() > 256 || map.spdBlockCount > 256 || map.facBlockCount > 32)
        throw Error(QStringLiteral("Model %1 has more blocks than the format holds").arg(m.modelCode));
    return map;
}

}  // namespace pabx::datagen
