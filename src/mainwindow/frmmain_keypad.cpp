// The key pad page's view of the main window: the model in force, the data image, the language
// texts the pad shows and the write of a key byte.
#include "frmmain.h"
#include "keypad/ui/keypadpage.h"
#include "keypad/ui/keypadsource.h"

namespace pabx {

namespace {

class MainWindowKeyPadSource final : public KeyPadSource {
public:
    explicit MainWindowKeyPadSource(Session& session) : m_session(session) {}

    const Model& model() const override { return m_session.model(); }
    const DataImage& image() const override { return m_session.document().image(); }
    uint8_t modelCode() const override { return m_session.state().ModelCode; }
    QString noneText() const override { return m_session.state().CBZero; }
    QString groupCaption() const override { return m_session.state().KeyGroupCaption; }
    // The document marks the data modified only when a byte really changes.
    void writeKeyByte(int offset, uint8_t value) override { m_session.document().setByte(offset, value); }
    void markModified() override { m_session.document().setModified(true); }

private:
    Session& m_session;
};

}  // namespace

void TfrmMain::attachKeyPad() {
    m_keyPadSource = std::make_unique<MainWindowKeyPadSource>(m_session);
    keyPadPage->attach(m_keyPadSource.get());
}

}  // namespace pabx
