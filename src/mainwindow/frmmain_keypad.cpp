// The key pad page's view of the main window: the model in force, the data image, the language
// texts the pad shows and the write of a key byte.
#include "frmmain.h"
#include "keypad/ui/keypadpage.h"
#include "keypad/ui/keypadsource.h"

namespace pabx {

namespace {

class MainWindowKeyPadSource final : public KeyPadSource {
public:
    MainWindowKeyPadSource(MainState& state, const Model& model) : m_state(state), m_model(model) {}

    const Model& model() const override { return m_model; }
    const DataImage& image() const override { return m_state.dataImage; }
    uint8_t modelCode() const override { return m_state.ModelCode; }
    QString noneText() const override { return m_state.CBZero; }
    QString groupCaption() const override { return m_state.KeyGroupCaption; }
    void writeKeyByte(int offset, uint8_t value) override {
        // The data count as modified only when a byte really changes.
        if (m_state.dataImage.byte(offset) == value) return;
        m_state.dataImage.setByte(offset, value);
        m_state.CleanFlag = 0;
    }

private:
    MainState& m_state;
    const Model& m_model;
};

}  // namespace

void TfrmMain::attachKeyPad() {
    m_keyPadSource = std::make_unique<MainWindowKeyPadSource>(m_state, m_model);
    keyPadPage->attach(m_keyPadSource.get());
}

}  // namespace pabx
