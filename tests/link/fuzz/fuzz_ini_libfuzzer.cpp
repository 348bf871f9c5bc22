#include <QtGlobal>

#include "inifuzz.h"
#include "support/fuzzsmoke.h"

// With PABX_FUZZ_SEEDS naming a folder, the target first writes its seeds there (scripts/fuzz.sh).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pabx::test::WriteFuzzSeeds(qEnvironmentVariable("PABX_FUZZ_SEEDS"), pabx::test::IniSeeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pabx::test::FuzzIniFile(data, size);
    return 0;
}
