/*
 * Feeds model identification one input at a time. FuzzModelIdentification puts the first two bytes
 * into image bytes 0 and 2 of an otherwise zeroed data image and writes the rest as both
 * Init/StartUp.ini and define/fuzz.ini. It then requires a refusal to carry a message, and an
 * accepted model to match image byte 0 before its pages are checked. ModelSeeds builds such inputs
 * from the shipped start-up list and definitions.
 */
#include "modelfuzz.h"

#include "core/dataimage.h"
#include "core/inifile.h"
#include "core/model.h"
#include "core/modelidentification.h"
#include "pagesfuzz.h"
#include "support/fuzzsmoke.h"
#include "support/testprogramfolder.h"

namespace pabx::test {

void FuzzModelIdentification(const uint8_t* data, size_t size) {
    // Fewer than two bytes leave no model number or family byte, so such inputs are skipped.
    if (size < 2) return;
    // One program folder for the whole run: each input replaces its two files.
    static const TestProgramFolder folder(false);
    const QByteArray text(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    folder.write(QStringLiteral("Init/StartUp.ini"), text);
    folder.write(QStringLiteral("define/fuzz.ini"), text);

    QByteArray bytes(DataImage::Size, '\0');
    bytes[0] = char(data[0]);
    bytes[2] = char(data[1]);
    DataImage image;
    image.assign(bytes);
    const IdentifyResult result = IdentifyModelFromImage(image, Model{}, IdentifyContext{});
    if (!result) {
        if (result.error.isEmpty()) FuzzFault("a model refused without a message");
        return;
    }
    const Identification& id = *result.identification;
    if (id.modelCode != data[0]) FuzzFault("the model number is not the image's");
    FuzzModelPages(id.model, image, id.modelCode);
}

QList<QByteArray> ModelSeeds() {
    const QString runtime = QStringLiteral(PABX_RUNTIME_SOURCE_DIR);
    const IniFile startUp(runtime + QStringLiteral("/Init/StartUp.ini"));
    QList<QByteArray> seeds;
    for (const QString& key : startUp.keys(QStringLiteral("PABXVersion"))) {
        const QString entry = startUp.readString(QStringLiteral("PABXVersion"), key, QString());
        const QString file = entry.section(QLatin1Char(','), 0, 0);
        const QList<QByteArray> definition = FilesOf(runtime + QStringLiteral("/define"), {file});
        if (definition.isEmpty()) continue;
        const int code = key.toInt();
        // Both family letters for each model: the force account code tables differ by them.
        for (const char family : {'F', 'X'}) {
            QByteArray seed;
            // E.g. key "7" with entry "abc.ini,rest" gives byte 7, then 'F', then
            // "[PABXVersion]\n7=fuzz.ini,rest\n\n" and the text of abc.ini; char(code) keeps only
            // the low 8 bits of the number.
            seed.append(char(code)).append(family);
            seed += "[PABXVersion]\n" + key.toLatin1() + "=fuzz.ini," +
                    entry.section(QLatin1Char(','), 1).toUtf8() + "\n\n" + definition.first();
            seeds << seed;
        }
    }
    seeds += FilesOf(QStringLiteral(PABX_FUZZ_CORPUS_DIR "/model"));
    return seeds;
}

}  // namespace pabx::test
