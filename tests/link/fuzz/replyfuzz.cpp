/*
 * Replays a fuzz input as a series of line reads into the frame assembler. It checks that
 * everything handed on adds up to exactly what was fed, in order. Each piece goes to the reply and
 * modem classifiers, and the run aborts on the first broken rule.
 */
#include "replyfuzz.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "link/frameassembler.h"
#include "link/frames.h"
#include "link/modemresults.h"
#include "link/replycheck.h"

namespace pabx::test {

namespace {

// Aborts so that the fuzzer records the input as a crash.
[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

bool startsFrame(const QByteArray& b) {
    return b.size() >= 2 && ((uint8_t(b[0]) == 0x01 && uint8_t(b[1]) == 0xFE) ||
                             (uint8_t(b[0]) == 0x02 && uint8_t(b[1]) == 0xFD));
}

void classify(const QByteArray& chunk, bool whole) {
    if (whole) {
        // A whole frame starts 01 FE or 02 FD and is 8 bytes plus its length byte at offset 6, so
        // a length of 3 means 11 bytes.
        if (!startsFrame(chunk) || chunk.size() < 8 || chunk.size() != 8 + uint8_t(chunk[6]))
            broken("a frame handed on that its length byte does not describe");
    }
    (void)ClassifyReply(chunk);
    (void)ModemResultsIn(chunk);
    // Number and length are taken from the chunk itself, with 0 where it is too short to hold
    // them.
    const uint8_t number = chunk.size() > 2 ? uint8_t(chunk[2]) : 0;
    const int length = chunk.size() > 6 ? uint8_t(chunk[6]) : 0;
    if (ClassifyDownloadReply(chunk, {number, length}) == ReplyClass::ReplyData) {
        // Only a sound data frame passes: rebuilt from its number and data it is the same frame, but
        // for byte 4, which a system record uses for its part number.
        QByteArray rebuilt = BuildDataBlockFrame(number, chunk.mid(7, length));
        if (rebuilt.size() > 4) rebuilt[4] = chunk[4];
        if (rebuilt != chunk) broken("an unsound frame passed the check");
    }
    (void)ClassifyDownloadReply(chunk, {std::nullopt, std::nullopt, 12});
}

}  // namespace

void FuzzReplyHandling(const uint8_t* data, size_t size) {
    FrameAssembler assembler;
    QByteArray fed, handedOn;
    size_t at = 0;
    while (at < size) {
        const size_t length = data[at++];
        const size_t take = std::min(length, size - at);
        // A flushed remainder may be a partial frame, so it is classified without the whole-frame
        // check.
        if (length == 0) {
            const QByteArray chunk = assembler.flush();
            handedOn += chunk;
            if (!chunk.isEmpty()) classify(chunk, false);
            continue;
        }
        const QByteArray read(reinterpret_cast<const char*>(data + at), qsizetype(take));
        at += take;
        fed += read;
        for (const QByteArray& frame : assembler.feed(read)) {
            handedOn += frame;
            classify(frame, true);
        }
    }
    handedOn += assembler.flush();
    if (handedOn != fed) broken("the assembly lost, added or reordered bytes");
}

}  // namespace pabx::test
