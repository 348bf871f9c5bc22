#pragma once

#include <Qt>

namespace pabx {

// The hidden key chords, each one key released while Ctrl, Alt and Shift (and no other modifier) are
// held: Ctrl+Alt+Shift+Z opens the Zone309 extension numbers on the main window (and shows chk309 in
// the transfer dialog), Ctrl+Alt+Shift+P shows the programming-password button of the settings.
enum class KeyChord { None, Zone309, ProgPwd };

KeyChord KeyChordOf(int key, Qt::KeyboardModifiers modifiers);

}  // namespace pabx
