/*
 * Writes every generated runtime file through writeFile, which saves each file whole via QSaveFile
 * and records its relative name. The steps run in order: all definition files and their README,
 * then per model the data file, picture and possibly the protected sample. The data files are
 * built from the definitions just written to disk.
 */
#include "runtimegenerator.h"

#include "core/error.h"
#include "definitionwriter.h"
#include "imagebuilder.h"
#include "memorymap.h"
#include "productpicture.h"
#include "shippedmodels.h"

#include <QDir>
#include <QSaveFile>

namespace pabx::datagen {

namespace {

// Creates any missing folders for names with a subfolder. A failed open, short write or commit
// throws, and files written before it stay.
void writeFile(const QString& folder, const QString& name, const QByteArray& content, QStringList& written) {
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(QStringLiteral("%1 could not be written: %2").arg(path, file.errorString()));
    written << name;
}

}  // namespace

QStringList GenerateRuntimeData(const QString& runtimeFolder) {
    QStringList written;
    const QDir root(runtimeFolder);
    for (const ModelSpec& model : ShippedModels())
        writeFile(runtimeFolder, QStringLiteral("define/") + model.definitionFile,
                  DefinitionText(model, LayOutMemory(model)), written);
    writeFile(runtimeFolder, QStringLiteral("define/README.md"), MapDocument(ShippedModels()), written);

    for (const ModelSpec& model : ShippedModels()) {
        // The image is built by reading back the .ini written above, so the data file follows the
        // definition exactly as saved.
        const DataImage image =
            BuildDefaultImage(model, root.filePath(QStringLiteral("define/") + model.definitionFile));
        writeFile(runtimeFolder, QStringLiteral("dbf/") + model.dataFile, image.toByteArray(), written);
        writeFile(runtimeFolder, QStringLiteral("bmps/") + model.pictureFile, ProductPicture(model), written);

        // Only the model whose code matches the sample gets a second data file: a copy of its
        // image whose 26-byte password record is replaced.
        const ProtectedSample& sample = ShippedProtectedSample();
        if (sample.modelCode == model.modelCode) {
            QByteArray bytes = image.toByteArray();
            bytes.replace(DataImage::PasswordRecordOffset, 26,
                          FilePasswordRecord(sample.password.toLatin1(), quint32(model.modelCode)));
            writeFile(runtimeFolder, QStringLiteral("dbf/") + sample.dataFile, bytes, written);
        }
    }
    return written;
}

}  // namespace pabx::datagen
