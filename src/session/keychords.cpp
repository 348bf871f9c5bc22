#include "keychords.h"

namespace pabx {

KeyChord KeyChordOf(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag says where a key sits, not which modifier is held.
    if ((modifiers & ~Qt::KeypadModifier) != (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return KeyChord::None;
    switch (key) {
        case Qt::Key_Z:
            return KeyChord::Zone309;
        case Qt::Key_P:
            return KeyChord::ProgPwd;
        default:
            return KeyChord::None;
    }
}

}  // namespace pabx
