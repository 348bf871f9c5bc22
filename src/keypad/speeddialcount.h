#pragma once

#include "core/dataimage.h"
#include "core/model.h"

namespace pabx {

// SPDCount: the number of system speed-dial entries the data provide for, the A figure of the size
// record that the Zone225 byte chooses, from the names-on table when the Zone227 byte is not 0. A
// Zone225 byte above 9 chooses no record: no entries.
int SpeedDialCount(const Model& model, const DataImage& image);

}  // namespace pabx
