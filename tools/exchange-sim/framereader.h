#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

namespace pabx::sim {

// One thing the exchange took off the line.
struct LineFrame {
    enum class Kind {
        Command,  // 01 FE ...
        Data,     // 02 FD ...
        Text,     // bytes that begin no frame (modem commands, stray bytes)
        Partial,  // the start of a frame that never completed
    };
    Kind kind = Kind::Text;
    QByteArray bytes;         // everything, as received
    uint8_t code = 0;         // control code or block number (byte 2)
    QByteArray payload;       // bytes 7 .. 7 + n - 1
    bool headerOk = false;    // bytes 3 to 5 as the kind requires
    bool checksumOk = false;  // the last byte is the sum of the payload

    bool good() const { return (kind == Kind::Command || kind == Kind::Data) && headerOk && checksumOk; }
};

// Cuts the received byte stream into frames by their length byte, whatever the pauses between the
// bytes: the program may send two frames back to back, or text between them. Bytes that begin no
// frame are handed on as text; the search for the next frame starts at every 01 FE and 02 FD.
class FrameReader final {
public:
    QList<LineFrame> feed(const QByteArray& bytes);
    // An incomplete frame left over (the line went quiet in the middle of it): handed on and dropped.
    QList<LineFrame> flush();
    bool pending() const { return !m_buffer.isEmpty(); }
    void clear() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};

}  // namespace pabx::sim
