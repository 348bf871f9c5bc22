/*
 * Writes the exchange's system records into the system area of a data image, at offsets taken from
 * a Model. Every write goes through put, which drops any offset outside 0 to SystemAreaEnd - 1, so
 * a record longer than its table is cut short instead of spilling past the area.
 * StoreIdentificationCounts stores the counts, including the highest-port byte. StoreSystemRecord
 * reads that byte back through maxSt to place the second halves of tables, so it must already be
 * stored. The model code then chooses, for each record type, which table takes the data.
 */
#include "systemrecords.h"

#include "core/dataimage.h"
#include "core/model.h"

namespace pabx {

namespace {

// One byte into the system area; anything outside it is dropped.
void put(DataImage& target, int offset, uint8_t value) {
    if (offset >= 0 && offset < SystemAreaEnd) target.setByte(offset, value);
}

void putAll(DataImage& target, int offset, const QByteArray& data) {
    for (qsizetype j = 0; j < data.size(); ++j) put(target, offset + int(j), uint8_t(data[j]));
}

// Reads 0 when MaxStAddr lies outside the image, so such a model fills no station order and puts
// second halves at their table's base offset.
uint8_t maxSt(const DataImage& target, const Model& model) {
    return DataImage::inside(model.MaxStAddr) ? target.byte(model.MaxStAddr) : 0;
}

// Ports 1 .. MaxSt in list order.
void fillStationOrder(DataImage& target, const Model& model) {
    const int count = maxSt(target, model);
    // With a stored MaxSt of 3 this writes 1, 2, 3 at StNdxAddr, +1 and +2; a stored 0 writes
    // nothing.
    for (int j = 0; j < count; ++j) put(target, model.StNdxAddr + j, uint8_t(j + 1));
}

bool is(uint8_t m, std::initializer_list<int> models) {
    for (const int candidate : models)
        if (m == candidate) return true;
    return false;
}

}  // namespace

void StoreIdentificationCounts(DataImage& target, const Model& model, uint8_t modelCode,
                               const QByteArray& frame) {
    // Bytes past the end of the frame read as 0, so a short identification frame stores zero
    // counts instead of reading out of range.
    const auto at = [&frame](int i) { return i < frame.size() ? uint8_t(frame[i]) : uint8_t(0); };
    put(target, model.SysTrfMaxAddr, at(14));
    put(target, model.StTotalAddr, at(15));
    put(target, model.TkTotalAddr, at(16));
    put(target, model.MaxStAddr, at(17));
    if (modelCode == 10 && maxSt(target, model) != 29) put(target, model.MaxStAddr, 29);
    put(target, model.MaxTkAddr, at(18));
    // Reads back the stored byte, so on any model a 0x80 that came from frame byte 17 becomes
    // 0xFF.
    if (maxSt(target, model) == 0x80) put(target, model.MaxStAddr, 0xFF);
    // Decides on the identification bytes already written at MpuVerAddr, not on modelCode, so
    // those bytes must be stored before this call.
    const uint8_t identified = DataImage::inside(model.MpuVerAddr) ? target.byte(model.MpuVerAddr) : 0;
    if (is(identified, {0, 2, 4, 6, 7, 8, 9})) fillStationOrder(target, model);
}

void StoreSystemRecord(DataImage& target, const Model& model, uint8_t m, const QByteArray& frame) {
    // Byte 6 is the data length and the data starts at byte 7; a frame without that header stores
    // nothing.
    if (frame.size() < 7) return;
    const int type = uint8_t(frame[2]);
    const bool secondPart = uint8_t(frame[4]) == 1;
    // mid stops at the end of the frame, so a length byte larger than what arrived stores only the
    // bytes present.
    const QByteArray d = frame.mid(7, uint8_t(frame[6]));
    const int st = maxSt(target, model);
    const bool big = is(m, {20, 21});
    switch (type) {
        case 1:
            // The big models keep the whole table in one record.
            putAll(target, model.StTypeAddr + (secondPart && !big ? 0 : 1), d);
            return;
        case 2:
            if (big) {
                putAll(target, model.StTypeAddr + 97, d);
                return;
            }
            // The second part starts MaxSt bytes into the slot table: with MaxSt 16 it lands at
            // StSlotAddr + 16.
            putAll(target, model.StSlotAddr + (secondPart ? st : 1), d);
            // Rewritten after every part of this table, replacing whatever the station-order table
            // held.
            fillStationOrder(target, model);
            return;
        case 3:
            if (big) putAll(target, model.StSlotAddr + 1, d);
            return;
        case 4:
            if (big)
                putAll(target, model.StSlotAddr + 97, d);
            else if (secondPart)
                putAll(target, model.StNdxAddr + st, d);
            else if (!is(m, {10, 11}))
                putAll(target, model.StNdxAddr, d);
            return;
        case 5:
            if (is(m, {15, 16, 18, 19}))
                fillStationOrder(target, model);
            else if (is(m, {13, 14}))
                putAll(target, model.StNdxAddr, d.left(st));
            else if (!big)
                putAll(target, model.StTypeAddr + 129, d);
            return;
        case 6:
            if (m == 19)
                putAll(target, model.StTypeAddr + 67, d);
            else if (!big)
                putAll(target, model.StSlotAddr + 129, d);
            return;
        case 7:
            if (m == 19)
                putAll(target, model.StSlotAddr + 67, d);
            else if (!big)
                putAll(target, model.StNdxAddr + 128, d);
            return;
        case 8:
            putAll(target, big ? model.StNdxAddr : model.IpuCardInsAddr, d);
            return;
        case 9:
            if (m == 19)
                putAll(target, model.StNdxAddr + st, d);
            else if (big)
                putAll(target, model.StNdxAddr + 96, d);
            else
                putAll(target, model.StPosAddr + 1, d);
            return;
        case 10:
            if (m == 19) {
                // Model 19 ignores the data and numbers ports from 67 upward, one per data byte: a
                // 3-byte record writes 67, 68, 69 at StNdxAddr + 66 to + 68.
                for (qsizetype j = 0; j < d.size(); ++j)
                    put(target, model.StNdxAddr + 66 + int(j), uint8_t(67 + j));
            } else {
                putAll(target, model.StPosAddr + 129, d);
            }
            return;
        default:
            // Unknown types store nothing, and so does type 0, the identification record.
            return;
    }
}

}  // namespace pabx
