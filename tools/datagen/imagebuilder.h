#pragma once

#include "core/dataimage.h"

#include <QByteArray>
#include <QString>

namespace pabx::datagen {

struct ModelSpec;

// The default data image of a model: an installation as the exchange would hand it over after
// commissioning, built at the places that the model's definition file (at definitionPath) gives.
// The last 26 bytes stay 0: the file is not protected.
DataImage BuildDefaultImage(const ModelSpec& model, const QString& definitionPath);

// The 26-byte file-password record of a protected data file: flag 1, eight multipliers from 1 to 99,
// eight 16-bit products (multiplier times character code, low byte first), the length. The
// multipliers come from seed, so that the shipped sample can be rebuilt byte for byte.
QByteArray FilePasswordRecord(const QByteArray& password, quint32 seed);

}  // namespace pabx::datagen
