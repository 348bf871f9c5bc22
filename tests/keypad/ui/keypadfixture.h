#pragma once

#include <QList>
#include <QStringList>

#include "core/dataimage.h"
#include "core/model.h"
#include "keypad/ui/keypadsource.h"

namespace pabx::test {

// The key pad's view of a program, made in code: key tables at known places, eight telephone types
// (layouts 0, 1, 2, 3, 5, 6, 7 and 8), eight CO lines, a hundred function codes and twenty speed-dial
// entries. Writes land in the image and are counted; the data count as modified when a byte changes,
// as the data document does it, or when the page says so.
class KeyPadFixture final : public KeyPadSource {
public:
    static constexpr int PhoneKinds = 3000;   // Z500idx
    static constexpr int PhoneValues = 5000;  // Zone500 block address
    static constexpr int ConsoleKinds = 3400;
    static constexpr int ConsoleValues = 6000;

    KeyPadFixture();

    const Model& model() const override { return m; }
    const DataImage& image() const override { return data; }
    uint8_t modelCode() const override { return code; }
    QString noneText() const override { return QStringLiteral("None"); }
    QString groupCaption() const override { return QStringLiteral("Group "); }
    void writeKeyByte(int offset, uint8_t value) override;
    void markModified() override { modified = true; }

    // A key's bytes, group and key from 0.
    void setPhoneKey(int group, int key, uint8_t kind, uint8_t value);
    void setConsoleKey(int group, int key, uint8_t kind, uint8_t value);
    uint8_t phoneKind(int group, int key) const { return data.byte(PhoneKinds + 25 * group + key); }
    uint8_t phoneValue(int group, int key) const { return data.byte(PhoneValues + 25 * group + key); }
    uint8_t consoleKind(int group, int key) const { return data.byte(ConsoleKinds + 64 * group + key); }
    uint8_t consoleValue(int group, int key) const { return data.byte(ConsoleValues + 64 * group + key); }

    // The function names of CB_KeyFunc: ten of them, "00 Fn" .. "09 Fn".
    static QStringList functionNames();

    Model m;
    DataImage data;
    uint8_t code = 7;
    bool modified = false;
    QList<int> written;  // offsets, in the order of the writes
};

}  // namespace pabx::test
