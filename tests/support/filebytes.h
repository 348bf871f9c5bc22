#pragma once

#include <QByteArray>
#include <QString>

namespace pabx::test {

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

}  // namespace pabx::test
