#pragma once

#include <QString>

namespace pabx {

class IniFile;

// The port names the program shows, "COM1" to "COM8", stand for the devices that the start-up file's
// [ComPort] section names; without an entry COM1-COM4 are /dev/ttyS0-3 and COM5-COM8 /dev/ttyUSB0-3.
QString ComPortName(int number);
QString DefaultComPortDevice(int number);
QString ComPortDevice(const IniFile& startUp, int number);

enum class PortOpenFailure;

// What the user is told when COM<number> could not be opened: the port, the device it stands for and
// the start-up file's entry that maps it (or that could), and why, "in use" said as such; then what
// happens now, afterwards.
QString PortOpenMessage(const IniFile& startUp, int number, PortOpenFailure failure,
                        const QString& systemText, const QString& afterwards);

}  // namespace pabx
