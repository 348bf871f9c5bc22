#pragma once

namespace pabx {

// The firmware loader's part of a session: whether the loader is open (the receive handler then hands
// the boot loader's replies to it) and the speed it last chose.
struct LoaderState {
    bool LoaderMode = false;
    int LoaderSpeedIndex = 2;  // an index into the loader's speed list
};

}  // namespace pabx
