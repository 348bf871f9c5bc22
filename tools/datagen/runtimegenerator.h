#pragma once

#include <QString>
#include <QStringList>

namespace pabx::datagen {

// Writes the installation data of every shipped model into a program folder (normally the source
// tree's runtime folder): define/<model>.ini and define/README.md, then, from those definition files,
// dbf/<model>.QVR and the protected sample, and bmps/<model>.bmp. Returns the files written,
// relative to the folder. Raises Error when a file cannot be written.
QStringList GenerateRuntimeData(const QString& runtimeFolder);

}  // namespace pabx::datagen
