/*
 * Checks that a download's data frame is sound and is the one the download asked for.
 */
#include "replycheck.h"

namespace pabx {

ReplyClass ClassifyDownloadReply(const QByteArray& chunk, const ExpectedBlock& expected) {
    const ReplyClass plain = ClassifyReply(chunk);
    if (plain != ReplyClass::ReplyData) return plain;
    if (chunk.size() < 8 || uint8_t(chunk[0]) != 0x02) return ReplyClass::ReplyOther;
    const auto at = [&chunk](qsizetype i) { return uint8_t(chunk[i]); };
    if (at(3) != uint8_t(~at(2)) || at(5) != 0xFF) return ReplyClass::ReplyOther;
    const int length = at(6);
    // The frame is seven header bytes, the data and one checksum byte, so a length of 2 needs a
    // chunk of 10 bytes.
    if (chunk.size() != length + 8) return ReplyClass::ReplyOther;
    unsigned sum = 0;
    for (int i = 0; i < length; ++i) sum += at(7 + i);
    // The checksum is the low byte of the sum of the data bytes: data 80 90 sums to 0x110, so the
    // checksum byte must be 10.
    if (uint8_t(sum & 0xFF) != at(7 + length)) return ReplyClass::ReplyOther;
    if (expected.block && at(2) != *expected.block) return ReplyClass::ReplyOther;
    if (expected.length && length != *expected.length) return ReplyClass::ReplyOther;
    // This applies even when an exact length is also given.
    if (length < expected.minLength) return ReplyClass::ReplyOther;
    return ReplyClass::ReplyData;
}

}  // namespace pabx
