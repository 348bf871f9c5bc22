#pragma once

#include <QCoroTask>

#include "frames.h"

namespace pabx {

class Link;

// Sends the clock setting and waits once for the exchange's answer. Only a data answer sets the
// clock: a command frame (its acknowledgement or its refusal included), anything else or silence is a
// failure, and so is a port that does not take the frame. Nothing is sent again.
QCoro::Task<bool> SendClockSetting(Link& link, ClockValues values);

}  // namespace pabx
