#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

#include "frames.h"

namespace pabx {

// What a download expects of the frame it waits for.
struct ExpectedBlock {
    std::optional<uint8_t> block;  // the block number asked for; none for the system records
    std::optional<int> length;     // the data bytes the store will take; none: the frame says
    int minLength = 0;             // the fewest data bytes the store can use
};

// Judges an answer a download received. The exchange's negative answer is ReplyNak as always. A data
// block frame counts as ReplyData only when it is whole and sound: its complement bytes agree (and
// byte 5 is 0xFF), it is
// exactly as long as its length byte says, its checksum adds up, and it carries the block number and
// the number of data bytes expected. Anything else, a chunk that merely starts with 0x07 included, is
// ReplyOther: storing it would put bytes into the image that the exchange never sent for that place.
ReplyClass ClassifyDownloadReply(const QByteArray& chunk, const ExpectedBlock& expected);

}  // namespace pabx
