#pragma once

#include <QString>

#include "transfer.h"

namespace pabx {

// The icon file of the "icons" folder that shows a link state, as the program names it: one set for
// the direct line (linkMode 0) and one for the modem. A picture that cannot be loaded is reported by
// this name followed by a blank.
QString LinkPictureFile(LinkPicture picture, int linkMode);

}  // namespace pabx
