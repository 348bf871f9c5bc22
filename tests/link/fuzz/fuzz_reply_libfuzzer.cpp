/*
 * Hands each libFuzzer input unchanged to the reply handling check.
 */
#include "replyfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pabx::test::FuzzReplyHandling(data, size);
    return 0;
}
