#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace pabx::test {

// One fuzz input: the bytes of a firmware image file, read as the loader reads it and cut into the
// packets the sender sends. Aborts when the read is not the file, an image with packets to send is
// refused or one without is taken, or a packet does not carry the image's own bytes (the filler only
// past its end) under its number and checksum.
void FuzzFirmwareImage(const uint8_t* data, size_t size);

// The shipped test image, and the inputs of faults found before.
QList<QByteArray> FirmwareSeeds();

}  // namespace pabx::test
