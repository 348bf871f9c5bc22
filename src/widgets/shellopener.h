#pragma once

#include <QString>

#include "session/shellopen.h"

class QWidget;

namespace pabx {

// Hands a mail address, web address or manual to the desktop through the dialog service, once
// CheckedShellUrl has let it through. A value it refuses is not opened; the user is told why, naming
// the value, so that a wrong entry in the start-up file can be found. The desktop's own answer is not
// examined: a missing mail or web program leaves the program as it was.
// True when the address was handed on.
bool OpenShellTarget(QWidget* parent, ShellTarget target, const QString& value,
                     const QString& helpFolder = {});

}  // namespace pabx
