/*
 * Bridges optional bit places to the image's bit-field read and the document's bit-field write; an
 * absent place reads nothing and writes nothing.
 */
#include "bitplace.h"

#include "core/datadocument.h"

namespace pabx {

std::optional<int> ReadPlace(const DataImage& image, const std::optional<BitPlace>& place) {
    if (!place) return std::nullopt;
    return image.bitField(place->offset, place->lo, place->hi);
}

void WritePlace(DataDocument& document, const std::optional<BitPlace>& place, int value) {
    if (place) document.setBitField(place->offset, uint8_t(value), place->lo, place->hi);
}

}  // namespace pabx
