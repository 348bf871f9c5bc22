#pragma once

#include <QByteArray>

namespace pabx::datagen {

struct ModelSpec;

// The product picture of a model for the System page: a small drawing of the exchange's cabinet with
// its card slots, CO line lamps and type label, as a 16-colour BMP file. Drawn pixel by pixel from
// the model's numbers, so that the same model always gives the same bytes.
QByteArray ProductPicture(const ModelSpec& model);

}  // namespace pabx::datagen
