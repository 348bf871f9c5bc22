// The ini fuzz target's short, repeatable pass: its seeds, then mutations of them, the same on
// every run.
#include "inifuzz.h"
#include "support/fuzzsmoke.h"

int main(int argc, char** argv) {
    return pabx::test::RunFuzzSmoke("fuzz_ini_smoke", pabx::test::IniSeeds(), pabx::test::FuzzIniFile, 300,
                                    argc, argv);
}
