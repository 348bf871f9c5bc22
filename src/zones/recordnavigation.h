#pragma once

#include <array>
#include <cstdint>

namespace pabx {

// The four record buttons step the station list (NavMode 0) or the CO line list (NavMode 1).
enum class RecordStep { First, Previous, Next, Last };

// The position a record button selects in a list of count items whose selected position is current
// (-1: nothing selected). Previous on the first and Next on the last keep the position; an empty
// list has nothing to select and gives -1.
int RecordNavigationTarget(RecordStep step, int current, int count);

// Which of the four digit boxes of an extension number (thousands, hundreds, tens, units) the station
// page shows for the extension-number length byte of the data image: 4 shows all, 3 the last three,
// anything else the last two.
std::array<bool, 4> ExtensionDigitBoxesVisible(uint8_t lengthByte);

}  // namespace pabx
