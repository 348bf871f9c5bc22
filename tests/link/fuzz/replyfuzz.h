#pragma once

#include <cstddef>
#include <cstdint>

namespace pabx::test {

// One fuzz input: bytes as the line delivers them, cut into reads. Each read is one byte giving its
// length (0 to 255) and that many bytes; a 0 length stands for the line going quiet. Everything the
// frame assembly hands on goes through the reply classifiers. Aborts when the assembly loses, adds or
// reorders a byte, hands on a frame that its length byte does not describe, or a classifier calls a
// data frame sound that is not.
void FuzzReplyHandling(const uint8_t* data, size_t size);

}  // namespace pabx::test
