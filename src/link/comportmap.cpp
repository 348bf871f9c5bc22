/*
 * Maps the program's port numbers to device paths, taking the start-up file's [ComPort] entry when
 * it has one and a built-in default otherwise, and words the message shown when a port will not
 * open. PortOpenMessage resolves the device through ComPortDevice, so the message names that same
 * device.
 */
#include "comportmap.h"

#include <QDir>

#include "core/inifile.h"
#include "serialport.h"

namespace pabx {

QString ComPortName(int number) {
    return QStringLiteral("COM%1").arg(number);
}

QString DefaultComPortDevice(int number) {
    // Numbers 1 to 4 are serial devices counted from 0, and 5 to 8 are USB adapters: 3 gives
    // /dev/ttyS2, 6 gives /dev/ttyUSB1. Any other number gives an empty string.
    if (number >= 1 && number <= 4) return QStringLiteral("/dev/ttyS%1").arg(number - 1);
    if (number >= 5 && number <= 8) return QStringLiteral("/dev/ttyUSB%1").arg(number - 5);
    return {};
}

QString ComPortDevice(const IniFile& startUp, int number) {
    const QString device =
        startUp.readString(QStringLiteral("ComPort"), ComPortName(number), QString()).trimmed();
    // An entry that is empty or only blanks counts as no entry, so the default applies.
    return device.isEmpty() ? DefaultComPortDevice(number) : device;
}

QString PortOpenMessage(const IniFile& startUp, int number, PortOpenFailure failure,
                        const QString& systemText, const QString& afterwards) {
    const QString port = ComPortName(number);
    const QString device = ComPortDevice(startUp, number);
    QString why;
    switch (failure) {
        case PortOpenFailure::InUse:
            why = QStringLiteral("%1 is in use by another program").arg(device);
            break;
        case PortOpenFailure::NotFound:
            why = QStringLiteral("%1 does not exist").arg(device);
            break;
        case PortOpenFailure::NoAccess:
            why = QStringLiteral("you may not use %1 (%2)").arg(device, systemText);
            break;
        // Any other failure is told by the system's text alone, without naming the device.
        default:
            why = systemText;
            break;
    }
    const QString file = QDir::toNativeSeparators(startUp.path());
    // The raw entry is checked here, not the resolved device, so a port on its default is
    // described as such and the user is told where an entry would go.
    const bool mapped = !startUp.readString(QStringLiteral("ComPort"), port, QString()).trimmed().isEmpty();
    const QString map =
        mapped ? QStringLiteral("%1 stands for %2 by the entry [ComPort] %1 of %3.").arg(port, device, file)
               : QStringLiteral(
                     "%1 stands for %2 by default; an entry [ComPort] %1 in %3 can name "
                     "another device.")
                     .arg(port, device, file);
    return QStringLiteral("The serial port %1 cannot be opened: %2.\n\n%3 %4")
        .arg(port, why, map, afterwards);
}

}  // namespace pabx
