#include "keyposindex.h"

#include "padlayouts.h"

namespace pabx {

namespace {

// The inverse of the layout table: the key of every position a layout carries, 0 elsewhere.
KeyPositionTable build() {
    KeyPositionTable table{};
    for (auto& layout : table) layout.fill(0);
    for (int code = 0; code < KeyTelephoneLayouts; ++code)
        for (int key = 0; key < 25; ++key)
            if (const std::optional<int> p = KeyTelephonePosition(code, key))
                table[size_t(code)][size_t(*p)] = static_cast<uint8_t>(key);
    return table;
}

}  // namespace

const KeyPositionTable& KeyPosIndex() {
    static const KeyPositionTable table = build();
    return table;
}

}  // namespace pabx
