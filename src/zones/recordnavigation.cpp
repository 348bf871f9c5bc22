/*
 * Turns record-button presses and the extension length byte into list positions and digit-box
 * visibility, working from the arguments alone.
 */
#include "recordnavigation.h"

namespace pabx {

int RecordNavigationTarget(RecordStep step, int current, int count) {
    if (count <= 0) return -1;
    switch (step) {
        case RecordStep::First:
            return 0;
        case RecordStep::Last:
            return count - 1;
        case RecordStep::Previous:
            // A position left past the end steps back to the last item: count 5 with current 7
            // gives 4.
            if (current > 0) return current < count ? current - 1 : count - 1;
            return current < 0 ? -1 : 0;
        case RecordStep::Next:
            // From no selection (-1), Next selects position 0.
            if (current < count - 1) return current + 1;
            return count - 1;
    }
    return current;
}

std::array<bool, 4> ExtensionDigitBoxesVisible(uint8_t lengthByte) {
    switch (lengthByte) {
        case 4:
            return {true, true, true, true};
        case 3:
            return {false, true, true, true};
        default:
            return {false, false, true, true};
    }
}

}  // namespace pabx
