#pragma once

#include <QByteArray>
#include <cstdint>

namespace pabx {

// Control codes of the 8-byte control frames.
enum class ControlCode : uint8_t {
    StartSystemDownload = 4,
    EndSession = 7,
};

// The control frame 01 FE code 00 ~code FF 00 00.
QByteArray BuildControlFrame(uint8_t code);
inline QByteArray BuildControlFrame(ControlCode code) { return BuildControlFrame(static_cast<uint8_t>(code)); }

}  // namespace pabx
