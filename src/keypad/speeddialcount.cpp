/*
 * Reads the size byte only after both addresses prove inside the image. A size byte past the
 * chosen table, or a negative A figure, gives 0.
 */
#include "speeddialcount.h"

#include <algorithm>

namespace pabx {

int SpeedDialCount(const Model& model, const DataImage& image) {
    if (!DataImage::inside(model.Zone225Addr) || !DataImage::inside(model.Zone227Addr)) return 0;
    const uint8_t size = image.byte(model.Zone225Addr);
    const auto& table =
        image.byte(model.Zone227Addr) != 0 ? model.SPDTable227Enable : model.SPDTable227Disable;
    if (size >= table.size()) return 0;
    return std::max(0, table[size].A);
}

}  // namespace pabx
