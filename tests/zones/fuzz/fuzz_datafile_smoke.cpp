// The datafile fuzz target's short, repeatable pass: its seeds, then mutations of them, the same on
// every run.
#include "datafilefuzz.h"
#include "support/fuzzsmoke.h"

int main(int argc, char** argv) {
    return pabx::test::RunFuzzSmoke("fuzz_datafile_smoke", pabx::test::DataFileSeeds(),
                                    pabx::test::FuzzDataFileOpen, 300, argc, argv,
                                    pabx::test::Mutations::Bytes);
}
