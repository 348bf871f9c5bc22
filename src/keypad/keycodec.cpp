/*
 * Finds and reads the two bytes of one programmable key. The constructor takes the zone's
 * kind-table start, value-table start and group count from the model once. offsets() checks the
 * key against keysPerGroup() and the group through groupUsable(). read() fetches both bytes only
 * when offsets() gives them.
 */
#include "keycodec.h"

#include <algorithm>

namespace pabx {

KeyCodec::KeyCodec(const Model& model, KeyZone zone) : m_zone(zone) {
    const bool phones = zone == KeyZone::KeyTelephone;
    m_kindTable = phones ? model.Z500idx : model.Z501idx;
    m_valueTable = model.zoneAddress(phones ? model.Zone500Block : model.Zone501Block);
    m_groups = std::max(0, phones ? model.Z500GroupCount : model.Z501GroupCount);
}

bool KeyCodec::groupUsable(int group) const {
    if (group < 0 || group >= m_groups) return false;
    const int keys = keysPerGroup();
    // In 64-bit: a table start near the end of int's range must not wrap round into the image.
    const auto fits = [keys, group](int table) {
        // Example: telephone group 2 starts 50 bytes into each table, and its 25 bytes fit only if
        // table + 75 does not pass DataImage::Size.
        const long long first = static_cast<long long>(table) + static_cast<long long>(group) * keys;
        return first >= 0 && first + keys <= DataImage::Size;
    };
    return fits(m_kindTable) && fits(m_valueTable);
}

std::optional<KeyOffsets> KeyCodec::offsets(int group, int key) const {
    if (key < 0 || key >= keysPerGroup() || !groupUsable(group)) return std::nullopt;
    const int index = group * keysPerGroup() + key;
    return KeyOffsets{m_kindTable + index, m_valueTable + index};
}

std::optional<KeyBytes> KeyCodec::read(const DataImage& image, int group, int key) const {
    const std::optional<KeyOffsets> at = offsets(group, key);
    if (!at) return std::nullopt;
    return KeyBytes{image.byte(at->kind), image.byte(at->value)};
}

}  // namespace pabx
