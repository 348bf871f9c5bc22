/*
 * Opens the link's port on one COM number from the start-up file's device map, and reports a
 * failure in an error message over parent.
 */
#include "portopening.h"

#include "core/inifile.h"
#include "core/mainstate.h"
#include "link/comportmap.h"
#include "link/link.h"
#include "widgets/dialogservice.h"

namespace pabx {

bool OpenComPort(Link& link, const MainState& state, const QString& startUpFile, int number, int baudRate,
                 QWidget* parent, const QString& afterwards) {
    const IniFile startUp(startUpFile);
    PortSettings settings;
    settings.device = ComPortDevice(startUp, number);
    settings.baudRate = baudRate;
    // The interval follows the link mode in the state, so the same port opens with different
    // timing per mode.
    settings.readIntervalMs = link.timing().readIntervalMs(state.LinkMode);
    if (link.open(settings)) return true;
    DialogService::current().error(parent, PortOpenMessage(startUp, number, link.port().openFailure(),
                                                           link.port().errorString(), afterwards));
    return false;
}

}  // namespace pabx
