#include "frameassembler.h"

namespace pabx {

namespace {
// Whether the bytes can be the start of a frame: 01 FE or 02 FD, or the first of those bytes alone.
bool mayStartFrame(const QByteArray& bytes) {
    const auto b0 = uint8_t(bytes[0]);
    if (b0 != 0x01 && b0 != 0x02) return false;
    return bytes.size() < 2 || uint8_t(bytes[1]) == 0xFF - b0;
}

constexpr int kLengthOffset = 6;
}  // namespace

QList<QByteArray> FrameAssembler::feed(const QByteArray& bytes) {
    QList<QByteArray> frames;
    m_pending += bytes;
    while (!m_pending.isEmpty() && !m_text) {
        if (!mayStartFrame(m_pending)) {
            m_text = true;
            break;
        }
        if (m_pending.size() <= kLengthOffset) break;  // the length byte is still to come
        const int length = 8 + uint8_t(m_pending[kLengthOffset]);
        if (m_pending.size() < length) break;
        frames.append(m_pending.left(length));
        m_pending.remove(0, length);
    }
    return frames;
}

QByteArray FrameAssembler::flush() {
    m_text = false;
    return std::exchange(m_pending, {});
}

}  // namespace pabx
