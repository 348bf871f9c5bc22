// The firmware fuzz target's short, repeatable pass: its seeds, then mutations of them, the same on
// every run.
#include "firmwarefuzz.h"
#include "support/fuzzsmoke.h"

int main(int argc, char** argv) {
    return pabx::test::RunFuzzSmoke("fuzz_firmware_smoke", pabx::test::FirmwareSeeds(),
                                    pabx::test::FuzzFirmwareImage, 200, argc, argv);
}
