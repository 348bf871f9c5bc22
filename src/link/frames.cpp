#include "frames.h"

namespace pabx {

QByteArray BuildControlFrame(uint8_t code) {
    const char frame[8] = {0x01, char(0xFE), char(code), 0x00, char(uint8_t(~code)), char(0xFF), 0x00, 0x00};
    return QByteArray(frame, 8);
}

}  // namespace pabx
