#pragma once

#include <cstdint>
#include <optional>

#include "core/dataimage.h"
#include "core/model.h"
#include "keykind.h"

namespace pabx {

// Where the two bytes of one key lie in the data image.
struct KeyOffsets {
    int kind = 0;   // in the zone's kind table (KeyKindTable)
    int value = 0;  // in the zone's value table (KeyValueTable)
    bool operator==(const KeyOffsets&) const = default;
};

// The bytes of one key as the image holds them; the kind may be any byte.
struct KeyBytes {
    uint8_t kind = 0;
    uint8_t value = 0;
    bool operator==(const KeyBytes&) const = default;
};

// The key tables of one zone: the kind table at Z500idx (Z501idx) and the value table at the zone's
// block address, each keysPerGroup() bytes per group, group after group (KeyIndex = group * keys +
// key). The codec is bounded to its zone: a group outside 0 .. groupCount() - 1, a key outside the
// group, or a group whose bytes do not all lie inside the image has no offsets, so nothing is read
// or written for it.
class KeyCodec final {
public:
    KeyCodec(const Model& model, KeyZone zone);

    static int keysPerGroup(KeyZone zone) { return zone == KeyZone::KeyTelephone ? 25 : 64; }
    int keysPerGroup() const { return keysPerGroup(m_zone); }
    KeyZone zone() const { return m_zone; }
    // The groups the model gives the zone (never below 0).
    int groupCount() const { return m_groups; }
    // Whether every byte of the group lies in both tables and inside the image.
    bool groupUsable(int group) const;

    std::optional<KeyOffsets> offsets(int group, int key) const;
    std::optional<KeyBytes> read(const DataImage& image, int group, int key) const;

private:
    KeyZone m_zone;
    int m_kindTable = 0;
    int m_valueTable = 0;
    int m_groups = 0;
};

}  // namespace pabx
