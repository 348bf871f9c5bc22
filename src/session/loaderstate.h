#pragma once

#include <QString>

namespace pabx {

// The firmware loader's part of a session: whether the loader is open (the receive handler then hands
// the boot loader's replies to it), the speed it last chose and the image it last chose, kept from one
// opening of the loader to the next.
struct LoaderState {
    bool LoaderMode = false;
    int LoaderSpeedIndex = 2;  // an index into the loader's speed list
    QString FirmwarePath;
    qint64 FirmwareSize = 0;
};

}  // namespace pabx
