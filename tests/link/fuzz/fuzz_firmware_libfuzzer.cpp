#include <QtGlobal>

#include "firmwarefuzz.h"
#include "support/fuzzsmoke.h"

// With PABX_FUZZ_SEEDS naming a folder, the target first writes its seeds there (scripts/fuzz.sh).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pabx::test::WriteFuzzSeeds(qEnvironmentVariable("PABX_FUZZ_SEEDS"), pabx::test::FirmwareSeeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pabx::test::FuzzFirmwareImage(data, size);
    return 0;
}
