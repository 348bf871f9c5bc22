#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace pabx::test {

// One fuzz input: the bytes of a data file, opened as Open opens one, at the logic level: read whole
// and read-only, its file password judged, its model identified from the shipped start-up file and
// definitions, and a model put in force goes through the zone pages' layouts (FuzzModelPages).
// Aborts when a read calls a file whole that is not the input, refuses a whole file, judges the
// password the record itself gives back as wrong or another one as right, or identifies a model
// that is not the image's.
void FuzzDataFileOpen(const uint8_t* data, size_t size);

// The shipped data files and the inputs of faults found before.
QList<QByteArray> DataFileSeeds();

}  // namespace pabx::test
