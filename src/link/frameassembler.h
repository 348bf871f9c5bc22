#pragma once

#include <QByteArray>
#include <QList>

namespace pabx {

// Cuts the bytes arriving on the line into what the receive handler takes one at a time. A frame
// (01 FE ... or 02 FD ..., eight bytes of frame around as many data bytes as its length byte says)
// is handed on the moment its last byte is in, however the bytes were split into reads and whether
// or not more follow at once. Anything that does not start a frame (a modem's result text, the boot
// loader's prompts, line noise) is held until the line goes quiet and then handed on as one chunk:
// the owner calls flush() when its quiet time has passed without a byte, and likewise gives up on a
// frame cut short. Pure: no timer, no port.
class FrameAssembler final {
public:
    // Takes the bytes of one read; returns the frames they complete, in order.
    QList<QByteArray> feed(const QByteArray& bytes);
    // True while bytes are held that are not yet handed on: the owner's quiet timer must run.
    bool hasPending() const { return !m_pending.isEmpty(); }
    // True while the held bytes are the start of a frame still coming.
    bool holdsPartialFrame() const { return hasPending() && !m_text; }
    // The line went quiet: everything held, as one chunk (empty when nothing is held).
    QByteArray flush();
    void clear() { m_pending.clear(); }

private:
    QByteArray m_pending;
    // The held bytes began with something other than a frame: all of them wait for the quiet line.
    bool m_text = false;
};

}  // namespace pabx
