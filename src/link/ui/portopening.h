#pragma once

#include <QString>

class QWidget;

namespace pabx {

class Link;
struct MainState;

// Opens the link's port on COM<number> (a device by the [ComPort] section of startUpFile) at
// baudRate, with the read interval of the link mode in force. A port that cannot be opened is named
// with its device in a message over parent that ends with afterwards; false then.
bool OpenComPort(Link& link, const MainState& state, const QString& startUpFile, int number, int baudRate,
                 QWidget* parent, const QString& afterwards);

}  // namespace pabx
