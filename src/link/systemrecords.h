#pragma once

#include <QByteArray>
#include <cstdint>

namespace pabx {

class DataImage;
struct Model;

// The system records of the exchange land in the system area of the receive image, bytes 0 to
// SystemAreaEnd - 1; a store that would reach beyond it keeps only the bytes inside.
constexpr int SystemAreaEnd = 1250;

// Stores the counts of an identification record (type 0) at the offsets of the exchange's model:
// the records of this transfer, stations, CO lines and their maxima, with the model's fix-ups (model
// 10 always has 29 as its highest port; 0x80 there means 0xFF) and, on the models that number their
// stations plainly, the station order 1, 2, 3 ...
void StoreIdentificationCounts(DataImage& target, const Model& model, uint8_t modelCode,
                               const QByteArray& frame);

// Stores a system record of type 1 to 10 where the model keeps that table; other types store nothing.
// The part number (frame byte 4) tells the second half of a two-part table.
void StoreSystemRecord(DataImage& target, const Model& model, uint8_t modelCode, const QByteArray& frame);

}  // namespace pabx
