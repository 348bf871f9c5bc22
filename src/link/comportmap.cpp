#include "comportmap.h"

#include "core/inifile.h"

namespace pabx {

QString ComPortName(int number) {
    return QStringLiteral("COM%1").arg(number);
}

QString DefaultComPortDevice(int number) {
    if (number >= 1 && number <= 4) return QStringLiteral("/dev/ttyS%1").arg(number - 1);
    if (number >= 5 && number <= 8) return QStringLiteral("/dev/ttyUSB%1").arg(number - 5);
    return {};
}

QString ComPortDevice(const IniFile& startUp, int number) {
    const QString device = startUp.readString(QStringLiteral("ComPort"), ComPortName(number), QString()).trimmed();
    return device.isEmpty() ? DefaultComPortDevice(number) : device;
}

}  // namespace pabx
