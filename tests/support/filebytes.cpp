/*
 * Reads a whole file; a file that will not open gives empty bytes.
 */
#include "filebytes.h"

#include <QFile>

namespace pabx::test {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace pabx::test
