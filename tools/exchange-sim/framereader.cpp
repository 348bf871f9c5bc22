/*
 * Splits the bytes received from the line into LineFrames. feed appends to a buffer and walks it,
 * emitting each frame once its length byte shows it is complete. Runs of other bytes go out as
 * Text, and an incomplete tail is kept for the next call. flush hands that tail on as Partial or
 * Text and empties the buffer.
 */
#include "framereader.h"

#include "linebytes.h"

namespace pabx::sim {

namespace {

bool startsFrame(const QByteArray& b, qsizetype i) {
    if (i + 1 >= b.size()) return false;
    const uint8_t b0 = uint8_t(b[i]), b1 = uint8_t(b[i + 1]);
    return (b0 == 0x01 && b1 == 0xFE) || (b0 == 0x02 && b1 == 0xFD);
}

// The last byte could be the first of a header whose second byte has not come yet.
bool mayStartFrame(const QByteArray& b, qsizetype i) {
    return i == b.size() - 1 && (uint8_t(b[i]) == 0x01 || uint8_t(b[i]) == 0x02);
}

// The caller guarantees all 8 + n bytes are present, so bytes[7 + n] is the checksum. The header
// rule differs by kind: for code 0x05, a command needs 00 FA FF and a data frame needs FA 00 FF.
LineFrame makeFrame(const QByteArray& bytes) {
    LineFrame f;
    f.bytes = bytes;
    const uint8_t kind = uint8_t(bytes[0]);
    f.kind = kind == 0x01 ? LineFrame::Kind::Command : LineFrame::Kind::Data;
    f.code = uint8_t(bytes[2]);
    const int n = uint8_t(bytes[6]);
    f.payload = bytes.mid(7, n);
    const uint8_t b3 = uint8_t(bytes[3]), b4 = uint8_t(bytes[4]), b5 = uint8_t(bytes[5]);
    if (f.kind == LineFrame::Kind::Command)
        f.headerOk = b3 == 0x00 && b4 == uint8_t(~f.code) && b5 == 0xFF;
    else
        f.headerOk = b3 == uint8_t(~f.code) && b4 == 0x00 && b5 == 0xFF;
    f.checksumOk = uint8_t(bytes[7 + n]) == sum8(f.payload);
    return f;
}

}  // namespace

QList<LineFrame> FrameReader::feed(const QByteArray& bytes) {
    m_buffer.append(bytes);
    QList<LineFrame> out;
    QByteArray text;
    auto flushText = [&] {
        if (text.isEmpty()) return;
        LineFrame t;
        t.kind = LineFrame::Kind::Text;
        t.bytes = text;
        out.append(t);
        text.clear();
    };
    qsizetype i = 0;
    while (i < m_buffer.size()) {
        if (!startsFrame(m_buffer, i)) {
            if (mayStartFrame(m_buffer, i)) break;
            text.append(m_buffer[i]);
            ++i;
            continue;
        }
        // The length byte at i + 6 must have arrived. A frame is 7 header bytes, n payload bytes
        // and one checksum, so n = 3 means 11 bytes.
        if (m_buffer.size() - i < 7) break;
        const qsizetype total = 8 + uint8_t(m_buffer[i + 6]);
        if (m_buffer.size() - i < total) break;
        // Pending text goes out before the frame, keeping everything in line order.
        flushText();
        out.append(makeFrame(m_buffer.mid(i, total)));
        i += total;
    }
    flushText();
    // What remains is an incomplete frame or a lone 01 or 02 at the very end.
    m_buffer.remove(0, i);
    return out;
}

QList<LineFrame> FrameReader::flush() {
    QList<LineFrame> out;
    if (m_buffer.isEmpty()) return out;
    LineFrame f;
    // Partial only when a full two-byte header opens the tail; a lone 01 is Text.
    f.kind = startsFrame(m_buffer, 0) ? LineFrame::Kind::Partial : LineFrame::Kind::Text;
    f.bytes = m_buffer;
    out.append(f);
    m_buffer.clear();
    return out;
}

}  // namespace pabx::sim
