/*
 * Builds the fixture's model and image. The key tables sit at the header's offsets: four telephone
 * groups of 25 keys and two console groups of 64. The rest of the image gets a byte pattern, while
 * every key byte is zeroed, so each key starts as kind 0 with value 0. writeKeyByte logs each
 * write and sets the modified flag only when the byte changes; the set and get helpers touch the
 * image directly and log nothing.
 */
#include "keypadfixture.h"

namespace pabx::test {

KeyPadFixture::KeyPadFixture() {
    m.Z500idx = PhoneKinds;
    m.Z501idx = ConsoleKinds;
    m.Zone500Block = 7;
    m.Zone501Block = 9;
    m.BlockTable[7] = BlockEntry{7, PhoneValues, 200};
    m.BlockTable[9] = BlockEntry{9, ConsoleValues, 256};
    m.Z500GroupCount = 4;
    m.Z501GroupCount = 2;
    m.Max_CO = 8;
    m.FuncMax = 100;
    m.PhoneTypeNames = {"Five columns",  "Three rows", "Columns", "Below",
                        "Three columns", "Compact",    "Basic",   "Single line"};
    m.PhoneTypeCode = {0, 1, 2, 3, 5, 6, 7, 8, 0, 0};
    // Speed-dial size byte 0 with names off: twenty entries.
    m.Zone225Addr = 700;
    m.Zone227Addr = 701;
    m.SPDTable227Disable[0].A = 20;
    // Every byte around the key tables holds something, so a stray write shows.
    for (int offset = 0; offset < DataImage::Size; ++offset)
        data.setByte(offset, uint8_t((offset * 13 + 5) & 0xFF));
    data.setByte(700, 0);
    data.setByte(701, 0);
    for (int i = 0; i < 4 * 25; ++i) {
        data.setByte(PhoneKinds + i, 0);
        data.setByte(PhoneValues + i, 0);
    }
    for (int i = 0; i < 2 * 64; ++i) {
        data.setByte(ConsoleKinds + i, 0);
        data.setByte(ConsoleValues + i, 0);
    }
}

void KeyPadFixture::writeKeyByte(int offset, uint8_t value) {
    // The offset is logged before the comparison, so writing the byte already there still shows up
    // in written.
    written.append(offset);
    if (data.byte(offset) == value) return;
    data.setByte(offset, value);
    modified = true;
}

void KeyPadFixture::setPhoneKey(int group, int key, uint8_t kind, uint8_t value) {
    data.setByte(PhoneKinds + 25 * group + key, kind);
    data.setByte(PhoneValues + 25 * group + key, value);
}

void KeyPadFixture::setConsoleKey(int group, int key, uint8_t kind, uint8_t value) {
    data.setByte(ConsoleKinds + 64 * group + key, kind);
    data.setByte(ConsoleValues + 64 * group + key, value);
}

QStringList KeyPadFixture::functionNames() {
    QStringList names;
    for (int n = 0; n < 10; ++n) names.append(QStringLiteral("0%1 Fn").arg(n));
    return names;
}

}  // namespace pabx::test
