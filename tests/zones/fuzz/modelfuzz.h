#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace pabx::test {

// One fuzz input for the model identification: byte 0 is the model number in the data image, byte 1
// the image's byte 2 (the family letter), and the rest a text that stands both as the start-up file
// (its [PABXVersion] list names the definition "fuzz.ini") and as define\fuzz.ini. A model the
// identification puts in force goes through the zone pages' layouts (FuzzModelPages). Aborts when a
// model is put in force although its definition names a block or an offset outside the data image,
// when the identification refuses without saying why, or on any fault the layouts find.
void FuzzModelIdentification(const uint8_t* data, size_t size);

// The shipped model definitions, each behind a [PABXVersion] list naming it under its own model
// number, and the inputs of faults found before.
QList<QByteArray> ModelSeeds();

}  // namespace pabx::test
