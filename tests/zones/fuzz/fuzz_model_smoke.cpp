// The model fuzz target's short, repeatable pass: its seeds, then mutations of them, the same on
// every run.
#include "modelfuzz.h"
#include "support/fuzzsmoke.h"

int main(int argc, char** argv) {
    return pabx::test::RunFuzzSmoke("fuzz_model_smoke", pabx::test::ModelSeeds(),
                                    pabx::test::FuzzModelIdentification, 1500, argc, argv);
}
